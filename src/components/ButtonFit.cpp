/*
 * Widens the button to its caption's pixel advance, without ampersands, plus the style's button
 * margin and frame width on both sides.
 */
#include "ButtonFit.h"

#include <QPushButton>
#include <QStyle>

void fitCaption(QPushButton *button)
{
    const QStyle *style = button->style();
    const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                             + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
    button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'))
                            + margins);
}
