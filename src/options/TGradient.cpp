/*
 * Paints a background from a GradientSpec as bands whose colours come from a GradientTable built
 * from that spec. Every setter goes through change, which does nothing for an unchanged value and
 * otherwise rebuilds the whole table and asks for a repaint. paintEvent only reads the table, so a
 * repaint never recomputes colours.
 */
#include "TGradient.h"

#include "components/ColorValue.h"

#include <QPainter>

TGradient::TGradient(QWidget *parent)
    : QWidget(parent)
{
    // Qt does not erase the widget before paintEvent; the band fills are what cover it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

template<typename T>
void TGradient::change(T &field, T value)
{
    if (field == value)
        return;
    field = value;
    // The table is rebuilt from the whole spec, so setSpec can rebuild it up to six times, once
    // per changed value.
    m_table = GradientTable(m_spec);
    update();
}

void TGradient::setStartColor(StoredColour color) { change(m_spec.StartColor, color); }
void TGradient::setMiddleColor(StoredColour color) { change(m_spec.MiddleColor, color); }
void TGradient::setEndColor(StoredColour color) { change(m_spec.EndColor, color); }
void TGradient::setOrientation(GradientSpec::Orientation orientation) { change(m_spec.orientation, orientation); }
void TGradient::setDoubleGradient(bool on) { change(m_spec.DoubleGradient, on); }
void TGradient::setFlipped(bool on) { change(m_spec.Flipped, on); }

void TGradient::setSpec(const GradientSpec &spec)
{
    setStartColor(spec.StartColor);
    setMiddleColor(spec.MiddleColor);
    setEndColor(spec.EndColor);
    setDoubleGradient(spec.DoubleGradient);
    setOrientation(spec.orientation);
    setFlipped(spec.Flipped);
}

// Neighbouring bands of one colour are filled as one rectangle, so a plain
// background takes a single fill.
void TGradient::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const bool vertical = m_spec.orientation == GradientSpec::goVertical;
    const int extent = vertical ? height() : width();
    const int thickness = GradientTable::bandThickness(extent);
    // Each pass covers a run of equal bands, and first then jumps past it; if bands 0 to 3 share a
    // colour, one rectangle runs from the start of band 0 to the end of band 3.
    for (int first = 0, last = 0; first < GradientTable::Bands; first = last + 1) {
        const StoredColour color = m_table.color(first);
        last = first;
        while (last + 1 < GradientTable::Bands && m_table.color(last + 1) == color)
            ++last;
        const int start = GradientTable::bandStart(first, extent);
        // The run ends where its last band ends, so the last band's thickness is added to its
        // start.
        const int length = GradientTable::bandStart(last, extent) + thickness - start;
        const QRect rect = vertical ? QRect(0, start, width(), length)
                                    : QRect(start, 0, length, height());
        painter.fillRect(rect, ColorValue::toColor(color));
    }
}
