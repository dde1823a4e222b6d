/*
 * Overrides a proxy style to draw its own group frame and a two-line focus frame. The focus frame
 * goes over focused line edits, push buttons, combo boxes and spin boxes. Toolbar extension
 * buttons get a chevron drawn in code. Pixel metrics listed in followsScale are multiplied by the
 * scale that ScaledBlock stores on the widget and rounded to whole pixels. Every other request
 * goes to the base style unchanged.
 */
#include "ProgramStyle.h"

#include "ScaledBlock.h"

#include <QPainter>
#include <QStyleOption>
#include <QPixmap>

void ProgramStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                 QPainter *painter, const QWidget *widget) const
{
    // Group boxes and focus rectangles are replaced outright; a line edit keeps the base frame and
    // gets the focus frame drawn over it.
    switch (element) {
    case PE_FrameGroupBox:
        drawGroupFrame(option, painter);
        return;
    case PE_FrameFocusRect:
        // Only the option's rect is used; its palette plays no part in the colour.
        drawFocusFrame(option->rect, painter);
        return;
    case PE_FrameLineEdit:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus)
            drawFocusFrame(option->rect, painter);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

// The platform's style frames a focused button only after a key moved the
// focus, or not at all.
void ProgramStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    QProxyStyle::drawControl(element, option, painter, widget);
    // Drawn after the button so it lies on top, one pixel further in than the button's rect.
    if (element == CE_PushButton && (option->state & State_HasFocus))
        drawFocusFrame(option->rect.adjusted(1, 1, -1, -1), painter);
}

void ProgramStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                      QPainter *painter, const QWidget *widget) const
{
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    // The whole control's rect is framed, arrow or buttons included, not only the edit field.
    if ((control == CC_ComboBox || control == CC_SpinBox) && (option->state & State_HasFocus))
        drawFocusFrame(option->rect, painter);
}

// A faint shade inside a rounded line. Only the line needs smoothing: a
// smoothed fill of the whole box is slow to draw and looks the same.
void ProgramStyle::drawGroupFrame(const QStyleOption *option, QPainter *painter)
{
    painter->save();
    // Black at alpha 10 of 255 darkens whatever lies beneath by about 4%.
    painter->fillRect(option->rect.adjusted(1, 1, -1, -1), QColor(0, 0, 0, 10));
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option->palette.color(QPalette::Dark), 1));
    painter->setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel line on pixel centres, so it stays within the rect
    // and lands sharp.
    painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    painter->restore();
}

// Dark enough to stand out on the light panels, with a light inner line
// that keeps it visible on the dark ones.
void ProgramStyle::drawFocusFrame(const QRect &rect, QPainter *painter)
{
    painter->save();
    // With smoothing off, the two-pixel line keeps to whole pixels.
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(focusColour(), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A 2-pixel pen centred on a rect inset by 1 covers the outer two pixel rows: for rect
    // 0,0,20,20 the stroke covers pixels 0 to 1 and 18 to 19.
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->setPen(QPen(QColor(255, 255, 255, 200), 1));
    // An integer rect's one-pixel outline reaches one pixel past its right and bottom edges, hence
    // -3 there. For rect 0,0,20,20 it outlines pixels 2 to 17, just inside the dark stroke.
    painter->drawRect(rect.adjusted(2, 2, -3, -3));
    painter->restore();
}

namespace {

// The sizes of indicators, sliders, button and frame margins, scroll bars and layout spacing are
// scaled with the block; any other metric keeps the base value.
bool followsScale(QStyle::PixelMetric metric)
{
    switch (metric) {
    case QStyle::PM_IndicatorWidth:
    case QStyle::PM_IndicatorHeight:
    case QStyle::PM_ExclusiveIndicatorWidth:
    case QStyle::PM_ExclusiveIndicatorHeight:
    case QStyle::PM_CheckBoxLabelSpacing:
    case QStyle::PM_RadioButtonLabelSpacing:
    case QStyle::PM_SliderThickness:
    case QStyle::PM_SliderLength:
    case QStyle::PM_SliderControlThickness:
    case QStyle::PM_SliderTickmarkOffset:
    case QStyle::PM_ButtonMargin:
    case QStyle::PM_DefaultFrameWidth:
    case QStyle::PM_SpinBoxFrameWidth:
    case QStyle::PM_ComboBoxFrameWidth:
    case QStyle::PM_ScrollBarExtent:
    case QStyle::PM_LayoutLeftMargin:
    case QStyle::PM_LayoutTopMargin:
    case QStyle::PM_LayoutRightMargin:
    case QStyle::PM_LayoutBottomMargin:
    case QStyle::PM_LayoutHorizontalSpacing:
    case QStyle::PM_LayoutVerticalSpacing:
        return true;
    default:
        return false;
    }
}

} // namespace

int ProgramStyle::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int size = QProxyStyle::pixelMetric(metric, option, widget);
    if (!followsScale(metric))
        return size;
    // A null widget, or one outside any scaled block, reads 1 and keeps the base value exactly; 13
    // at scale 1.5 gives qRound(19.5) = 20.
    const qreal scale = ScaledBlock::scaleOf(widget);
    return scale != 1.0 ? qRound(size * scale) : size;
}

QIcon ProgramStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);

    // A transparent 16 by 16 pixmap holds two open chevrons, at x 4 and x 9. Each is a line down
    // and right to the middle height and back.
    QPixmap chevron(16, 16);
    chevron.fill(Qt::transparent);
    QPainter painter(&chevron);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 1.6));
    if (icon == SP_ToolBarVerticalExtensionButton) {
        // Translating by 16 and then rotating 90 degrees turns the right-pointing chevrons
        // downward within the same 16 pixel square.
        painter.translate(16, 0);
        painter.rotate(90);
    }
    for (int x : {4, 9}) {
        painter.drawLine(QPointF(x, 4), QPointF(x + 3, 8));
        painter.drawLine(QPointF(x + 3, 8), QPointF(x, 12));
    }
    return QIcon(chevron);
}
