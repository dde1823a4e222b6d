/*
 * Records the design geometry of a tree of widgets and reapplies it at any scale. addRoot walks
 * the root and its non-window children. For each control it stores the place, size limits,
 * margins, font, frame line widths, icon size and every layout's margins and spacings. It does not
 * descend into spin boxes, combo boxes, scroll areas or line edits. setScale rewrites all of these
 * from the stored values, never from the current ones, so repeated scaling gathers no rounding. It
 * then redraws the kept pictures and icons. The scale is also stored on each widget for scaleOf to
 * read back.
 */
#include "ScaledBlock.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace {

// A dynamic property that holds the block's current scale on each widget taken.
const char *const ScaleProperty = "numerilloScale";

bool holds(const QLayout *layout, const QWidget *widget)
{
    // Searches nested layouts recursively, so a widget in a sub-layout of the parent's layout also
    // counts as placed.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == widget || (item->layout() && holds(item->layout(), widget)))
            return true;
    }
    return false;
}

// A control that its parent's layout places has no place of its own.
bool placedByLayout(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    return parent && parent->layout() && holds(parent->layout(), widget);
}

// Controls that arrange the parts Qt makes inside them themselves.
bool arrangesItsParts(const QWidget *widget)
{
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QLineEdit *>(widget);
}

int scaledLength(int length, qreal scale)
{
    return int(std::lround(length * scale));
}

} // namespace

void ScaledBlock::addRoot(QWidget *root)
{
    // setScale rescales only widgets taken before it is called; children added later are left as
    // they are.
    take(root, true);
}

void ScaledBlock::take(QWidget *widget, bool root)
{
    // Geometry is kept only for a freely placed widget; a layout-placed one gets a null rect. The
    // root's font is always kept, but a child's only when set on it explicitly, so inherited fonts
    // follow the scaled parent.
    Control control{widget,
                    root,
                    placedByLayout(widget) ? QRect() : widget->geometry(),
                    widget->minimumSize(),
                    widget->maximumSize(),
                    widget->contentsMargins(),
                    root || widget->testAttribute(Qt::WA_SetFont),
                    widget->font()};
    if (const auto *frame = qobject_cast<const QFrame *>(widget)) {
        control.lineWidth = frame->lineWidth();
        control.midLineWidth = frame->midLineWidth();
    }
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        control.iconSize = button->iconSize();
    m_controls.push_back(control);
    widget->setProperty(ScaleProperty, m_scale);

    if (QLayout *layout = widget->layout()) {
        // An explicit stack visits the widget's layout and all layouts nested in it; a child
        // widget's own layout is recorded when that child is taken.
        std::vector<QLayout *> layouts{layout};
        while (!layouts.empty()) {
            QLayout *next = layouts.back();
            layouts.pop_back();
            const auto *grid = qobject_cast<const QGridLayout *>(next);
            // A layout that is not a grid stores -1 for the two grid spacings.
            m_spacings.push_back({next, next->contentsMargins(), next->spacing(),
                                  grid ? grid->horizontalSpacing() : -1, grid ? grid->verticalSpacing() : -1});
            for (int i = 0; i < next->count(); ++i) {
                if (QLayout *inner = next->itemAt(i)->layout())
                    layouts.push_back(inner);
            }
        }
    }
    // Such a control is itself recorded, but its children are not taken.
    if (arrangesItsParts(widget))
        return;
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        // Child windows are skipped and keep their own sizes.
        if (!child->isWindow())
            take(child, false);
    }
}

void ScaledBlock::keepPicture(QLabel *label, Drawing draw)
{
    m_pictures.push_back({label, std::move(draw)});
}

void ScaledBlock::keepIcon(QAbstractButton *button, Drawing draw)
{
    m_pictures.push_back({button, std::move(draw)});
}

void ScaledBlock::redraw(const QWidget *widget)
{
    // A widget kept more than once is drawn by each of its drawings in turn.
    for (const Picture &picture : m_pictures) {
        if (picture.widget == widget)
            draw(picture);
    }
}

void ScaledBlock::setScale(qreal scale)
{
    // An unchanged scale leaves every widget as it is.
    if (scale == m_scale)
        return;
    m_scale = scale;
    for (const Control &control : m_controls)
        apply(control);
    for (const Spacing &spacing : m_spacings) {
        // Null layouts are skipped.
        if (!spacing.layout)
            continue;
        spacing.layout->setContentsMargins(scaled(spacing.margins));
        // A grid sets its two spacings separately, and a negative stored value leaves the current
        // one. Any other layout sets its single spacing.
        if (auto *grid = qobject_cast<QGridLayout *>(spacing.layout.data())) {
            if (spacing.horizontal >= 0)
                grid->setHorizontalSpacing(scaled(spacing.horizontal));
            if (spacing.vertical >= 0)
                grid->setVerticalSpacing(scaled(spacing.vertical));
        } else if (spacing.spacing >= 0) {
            spacing.layout->setSpacing(scaled(spacing.spacing));
        }
    }
    // Pictures come last, so a button's icon is drawn at the icon size just scaled.
    for (const Picture &picture : m_pictures)
        draw(picture);
}

void ScaledBlock::apply(const Control &control) const
{
    QWidget *widget = control.widget;
    if (!widget)
        return;
    widget->setProperty(ScaleProperty, m_scale);
    applyFont(control);
    // Growing, the largest size goes first, so that the smallest never
    // passes it; shrinking, the other way round.
    const QSize minimum = scaled(control.minimum);
    const QSize maximum = scaledLimit(control.maximum);
    // Take minimum 100 and maximum 120, currently at scale 0.5, so the present maximum is 60.
    // Scaling to 2 gives minimum 200, which is above 60, so the maximum of 240 is set first.
    if (minimum.width() > widget->maximumWidth() || minimum.height() > widget->maximumHeight()) {
        widget->setMaximumSize(maximum);
        widget->setMinimumSize(minimum);
    } else {
        widget->setMinimumSize(minimum);
        widget->setMaximumSize(maximum);
    }
    // The root is only resized and keeps its position; a child with a recorded rect is moved and
    // resized; a layout-placed child is left to its layout.
    if (control.root)
        widget->resize(scaled(control.geometry.size()));
    else if (!control.geometry.isNull())
        widget->setGeometry(scaled(control.geometry));
    if (!control.contents.isNull())
        widget->setContentsMargins(scaled(control.contents));
    if (auto *frame = qobject_cast<QFrame *>(widget); frame && control.lineWidth >= 0) {
        // A line stays at least one pixel wide.
        frame->setLineWidth(control.lineWidth > 0 ? std::max(1, scaled(control.lineWidth)) : 0);
        frame->setMidLineWidth(scaled(control.midLineWidth));
    }
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && control.iconSize.isValid())
        button->setIconSize(scaled(control.iconSize));
}

void ScaledBlock::applyFont(const Control &control) const
{
    if (!control.ownFont)
        return;
    QFont font = control.font;
    if (m_scale != 1.0) {
        // Pixel-sized fonts scale in whole pixels, never below 1; point sizes scale exactly, so 9
        // pt at 1.5 is 13.5 pt. At scale 1 the stored font comes back unchanged.
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, scaled(font.pixelSize())));
        else
            font.setPointSizeF(font.pointSizeF() * m_scale);
    }
    control.widget->setFont(font);
}

void ScaledBlock::draw(const Picture &picture) const
{
    // A label's pixmap is drawn at the label's current size, a button's icon at its icon size.
    if (auto *label = qobject_cast<QLabel *>(picture.widget.data()))
        label->setPixmap(picture.draw(label->size()));
    else if (auto *button = qobject_cast<QAbstractButton *>(picture.widget.data()))
        button->setIcon(QIcon(picture.draw(button->iconSize())));
}

int ScaledBlock::scaled(int length) const
{
    // lround rounds halves away from zero: 2.5 gives 3, -2.5 gives -3.
    return scaledLength(length, m_scale);
}

QSize ScaledBlock::scaled(const QSize &size) const
{
    return {scaled(size.width()), scaled(size.height())};
}

// The edges are scaled, not the size, so that controls that touch go on
// touching.
QRect ScaledBlock::scaled(const QRect &rect) const
{
    // At 1.5, a control at x 1 of width 1 gets left 2 and right 3. A neighbour starting at x 2
    // also gets left 3, so the edges still meet.
    const int left = scaled(rect.x());
    const int top = scaled(rect.y());
    return {left, top, scaled(rect.x() + rect.width()) - left, scaled(rect.y() + rect.height()) - top};
}

QMargins ScaledBlock::scaled(const QMargins &margins) const
{
    return {scaled(margins.left()), scaled(margins.top()), scaled(margins.right()), scaled(margins.bottom())};
}

// No limit stays no limit.
QSize ScaledBlock::scaledLimit(const QSize &size) const
{
    // Any finite limit is held at QWIDGETSIZE_MAX, which scaling up could otherwise pass.
    const auto limit = [this](int length) { return length >= QWIDGETSIZE_MAX ? length : std::min(QWIDGETSIZE_MAX, scaled(length)); };
    return {limit(size.width()), limit(size.height())};
}

qreal ScaledBlock::scaleOf(const QWidget *widget)
{
    const QVariant scale = widget ? widget->property(ScaleProperty) : QVariant();
    // Null, or any widget no block has taken, reads scale 1.
    return scale.isValid() ? scale.toReal() : 1.0;
}

qreal ScaledBlock::fitting(const QSize &design, const QSize &area)
{
    // A design with a zero or negative side reads scale 1 rather than dividing by it.
    if (design.isEmpty())
        return 1.0;
    // The smaller ratio makes the design fit both ways: 800×600 in 1200×600 gives min(1.5, 1.0) =
    // 1.0. A negative ratio is raised to 0.
    return std::max(0.0, std::min(qreal(area.width()) / design.width(), qreal(area.height()) / design.height()));
}

QSize ScaledBlock::smallestWhole(const QSize &design, const QSize &room)
{
    // Never above 1: 800×600 in 400×600 gives scale 0.5 and size 400×300, while a larger room
    // gives the design itself.
    const qreal scale = std::min(1.0, fitting(design, room));
    return {int(design.width() * scale), int(design.height() * scale)};
}
