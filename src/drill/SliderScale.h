#pragma once

#include <QStringList>
#include <QWidget>

class QSlider;

// The labels of a horizontal slider's stops, each centred under its stop
// wherever the style draws it, so that the scale reads true at any width.
class SliderScale : public QWidget
{
    Q_OBJECT

public:
    // One label per value of the slider's range, from its minimum.
    SliderScale(QSlider *slider, const QStringList &labels, QWidget *parent);

    QSize sizeHint() const override;

    // The centre of a stop, in this widget's coordinates.
    int stopCentre(int value) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSlider *m_slider;
    QStringList m_labels;
};
