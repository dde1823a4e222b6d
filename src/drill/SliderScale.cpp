/*
 * Draws one label per stop under a horizontal slider, placing each stop's centre from the slider's
 * own style geometry. paintEvent walks the labels from the slider's minimum, asks stopCentre for
 * each one and centres the text there.
 */
#include "SliderScale.h"

#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

#include <algorithm>

SliderScale::SliderScale(QSlider *slider, const QStringList &labels, QWidget *parent)
    : QWidget(parent)
    , m_slider(slider)
    , m_labels(labels)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize SliderScale::sizeHint() const
{
    return {m_slider->sizeHint().width(), fontMetrics().height()};
}

int SliderScale::stopCentre(int value) const
{
    QStyleOptionSlider option;
    option.initFrom(m_slider);
    option.orientation = Qt::Horizontal;
    option.minimum = m_slider->minimum();
    option.maximum = m_slider->maximum();
    option.sliderPosition = value;
    const QRect groove = m_slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, m_slider);
    const QRect handle = m_slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, m_slider);
    // The handle travels along the groove less its own width. For example, with groove 200, handle
    // 20, range 0 to 9 and value 9, the offset is 180 and the centre is at groove.x() + 190.
    const int span = groove.width() - handle.width();
    const int offset = QStyle::sliderPositionFromValue(option.minimum, option.maximum, value, span);
    const QPoint centre(groove.x() + offset + handle.width() / 2, 0);
    // The point is in the slider's coordinates; mapping through the shared window brings it into
    // this widget's coordinates even when the two have different parents.
    return mapFrom(window(), m_slider->mapTo(window(), centre)).x();
}

void SliderScale::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int height = fontMetrics().height();
    for (int i = 0; i < m_labels.size(); ++i) {
        const int centre = stopCentre(m_slider->minimum() + i);
        const int width = fontMetrics().horizontalAdvance(m_labels[i]);
        // Kept inside the widget at both ends.
        const int left = std::clamp(centre - width / 2, 0, std::max(0, this->width() - width));
        painter.drawText(QRect(left, 0, width, height), Qt::AlignCenter, m_labels[i]);
    }
}
