#pragma once

#include <QFont>
#include <QMargins>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLayout;
class QWidget;

// A block of controls laid out at fixed places, shown larger or smaller as a
// whole: the places and sizes of its controls, their fonts, margins, frame
// lines, the style's indicators and the pictures drawn in code all follow one
// scale, so that the block keeps its proportions and stays crisp at any size.
// At scale 1 every control is exactly where and as it was laid out.
//
// The design is taken from the controls as they stand when a root is added;
// the roots' own places are the window's to set, their sizes follow the scale.
class ScaledBlock
{
public:
    // Draws a picture at the size asked for.
    using Drawing = std::function<QPixmap(QSize)>;

    // Takes the design of the widget and of everything inside it.
    void addRoot(QWidget *root);

    // A label's picture, drawn again at the label's scaled size.
    void keepPicture(QLabel *label, Drawing draw);
    // A button's icon, drawn again at its scaled icon size.
    void keepIcon(QAbstractButton *button, Drawing draw);
    // Draws a kept picture or icon again, after what it shows has changed.
    void redraw(const QWidget *widget);

    void setScale(qreal scale);
    qreal scale() const { return m_scale; }

    int scaled(int length) const;
    QSize scaled(const QSize &size) const;
    QRect scaled(const QRect &rect) const;

    // The scale a control of a block is shown at: 1 outside any block. The
    // program's style draws its indicators and handles at this scale.
    static qreal scaleOf(const QWidget *widget);

    // The largest scale at which a design fits in an area, never negative.
    static qreal fitting(const QSize &design, const QSize &area);
    // The design, or the design scaled down to fit in the room where it
    // does not.
    static QSize smallestWhole(const QSize &design, const QSize &room);

private:
    struct Control
    {
        QPointer<QWidget> widget;
        bool root;           // placed by the window, sized by the block
        QRect geometry;      // empty for a control its parent's layout places
        QSize minimum;
        QSize maximum;
        QMargins contents;
        bool ownFont;
        QFont font;
        int lineWidth = -1;  // a frame's, -1 for other controls
        int midLineWidth = 0;
        QSize iconSize;      // a button's, empty for other controls
    };
    struct Spacing
    {
        QPointer<QLayout> layout;
        QMargins margins;
        int spacing;
        int horizontal;
        int vertical;
    };
    struct Picture
    {
        QPointer<QWidget> widget;
        Drawing draw;
    };

    void take(QWidget *widget, bool root);
    void apply(const Control &control) const;
    void applyFont(const Control &control) const;
    void draw(const Picture &picture) const;
    QMargins scaled(const QMargins &margins) const;
    QSize scaledLimit(const QSize &size) const;

    std::vector<Control> m_controls;
    std::vector<Spacing> m_spacings;
    std::vector<Picture> m_pictures;
    qreal m_scale = 1.0;
};
