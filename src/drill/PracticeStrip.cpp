/*
 * Paints today's series as a row of rounded steps over a progress bar whose value counts the
 * questions answered and whose maximum is the series length, and keeps the accessible description
 * saying which question is on screen.
 */
#include "PracticeStrip.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

PracticeStrip::PracticeStrip(QWidget *parent)
    : QProgressBar(parent)
{
    setTextVisible(false);
    setRange(0, 1);
    setValue(0);
}

void PracticeStrip::setStepText(const QString &pattern)
{
    m_pattern = pattern;
    // The current value and maximum are reused, so the description takes the new pattern at once.
    showSteps(value(), maximum());
}

void PracticeStrip::showSteps(int answered, int length)
{
    setRange(0, std::max(length, 1));
    setValue(std::clamp(answered, 0, maximum()));
    // The question on screen follows those answered but never goes beyond the length: 20 answered
    // of 20 reads 20 of 20.
    const int onScreen = std::min(answered + 1, length);
    setAccessibleDescription(m_pattern.arg(onScreen).arg(length));
    setFormat(accessibleDescription());
    update();
}

void PracticeStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int steps = maximum();
    const qreal gap = 3;
    // The steps share what the gaps leave: 20 steps have 19 gaps of 3 pixels.
    const qreal width = (rect().width() - gap * (steps - 1)) / steps;
    const QColor done(0, 150, 70);
    for (int i = 0; i < steps; ++i) {
        const QRectF step(i * (width + gap), 2, width, rect().height() - 4);
        QPainterPath shape;
        shape.addRoundedRect(step.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        painter.fillPath(shape, i < value() ? done : QColor(255, 255, 255, 200));
        // The first step not yet answered is framed thicker and darker.
        const bool onScreen = i == value();
        painter.setPen(QPen(onScreen ? QColor(0, 0, 0) : QColor(90, 90, 90), onScreen ? 2 : 1));
        painter.drawPath(shape);
    }
}
