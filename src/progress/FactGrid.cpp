/*
 * Draws a 12 by 12 grid of the facts of one sign, with the table as the row and the multiplicator
 * as the column. Row 0 and column 0 hold the numbers, and each cell is coloured by its mastery in
 * the ProgressModel; with no model, every cell is NotSeen. A focused cell, moved by arrow keys or
 * a click, gets a tooltip and an accessible description, which SpokenNotice also speaks. The model
 * and texts can be replaced at any time.
 */
#include "FactGrid.h"

#include "components/SpokenNotice.h"
#include "history/ProgressModel.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QToolTip>

FactGrid::FactGrid(FactSign sign, QWidget *parent)
    : QWidget(parent)
    , m_sign(sign)
    , m_notice(new SpokenNotice(this))
{
    // The grid takes the focus both by Tab and by a click.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
}

void FactGrid::setModel(const ProgressModel *model)
{
    m_model = model;
    // Refreshes what a screen reader tells of the focused cell once the states change.
    setAccessibleDescription(cellTip(currentFact()));
    update();
}

void FactGrid::setTexts(const Texts &texts)
{
    m_texts = texts;
    setAccessibleDescription(cellTip(currentFact()));
    update();
}

Fact FactGrid::factAt(int row, int column) const
{
    return {row, column, m_sign};
}

QString FactGrid::cellTip(const Fact &fact) const
{
    // The first character of divisionSign is used, with ':' when it is empty.
    const QString name = fact.text(m_texts.divisionSign.isEmpty() ? QChar(u':') : m_texts.divisionSign.at(0));
    if (m_texts.cellTip.isEmpty() || m_texts.notSeenTip.isEmpty()) // no language file
        return name;
    // With no model or an unseen fact, the tip gives only the fact's name.
    if (!m_model || m_model->record(fact).state == MasteryState::NotSeen)
        return m_texts.notSeenTip.arg(name);
    const FactRecord &record = m_model->record(fact);
    // States are looked up by their enum value; a median of 2400 ms shows as 2.4 seconds with the
    // locale's decimal sign.
    return m_texts.cellTip.arg(name, m_texts.states[size_t(record.state)])
        .arg(record.attempts)
        .arg(record.rights)
        .arg(m_texts.locale.toString(record.medianMilliseconds / 1000.0, 'f', 1));
}

int FactGrid::cellSize() const
{
    // Cells grow with the font: a font 16 pixels high gives 24-pixel cells.
    return fontMetrics().height() + 8;
}

QRect FactGrid::cellRect(int row, int column) const
{
    const int size = cellSize();
    return {column * size, row * size, size, size};
}

QSize FactGrid::sizeHint() const
{
    // 13 cells make the headers and the grid; the extra pixel fits the right and bottom edge drawn
    // by drawRect.
    const int side = (Fact::Side + 1) * cellSize() + 1;
    return {side, side};
}

std::optional<QPoint> FactGrid::cellAt(const QPoint &point) const
{
    // Division truncates toward zero, so a point just left of or above the widget gives 0; the
    // explicit negative checks catch it.
    const int column = point.x() / cellSize();
    const int row = point.y() / cellSize();
    if (point.x() < 0 || point.y() < 0 || row < 1 || column < 1 || row > Fact::Side
        || column > Fact::Side)
        return std::nullopt;
    // x is the column and y the row, so callers pass y first to cellRect and factAt.
    return QPoint(column, row);
}

void FactGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(palette().color(QPalette::WindowText));
    for (int i = 1; i <= Fact::Side; ++i) {
        painter.drawText(cellRect(0, i), Qt::AlignCenter, QString::number(i));
        painter.drawText(cellRect(i, 0), Qt::AlignCenter, QString::number(i));
    }
    for (int row = 1; row <= Fact::Side; ++row) {
        for (int column = 1; column <= Fact::Side; ++column) {
            const MasteryState state = m_model ? m_model->record(factAt(row, column)).state
                                               : MasteryState::NotSeen;
            const QRect cell = cellRect(row, column);
            painter.fillRect(cell, MasteryLook::fill(state));
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            MasteryLook::drawSymbol(painter, cell, state);
        }
    }
    if (hasFocus()) {
        // A 3-pixel ring inset by 1 stays inside the focused cell.
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cellRect(m_row, m_column).adjusted(1, 1, -1, -1));
    }
}

bool FactGrid::event(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto *help = static_cast<QHelpEvent *>(event);
    // Giving the cell's rectangle keeps the tip up while the pointer stays in that cell.
    if (const auto cell = cellAt(help->pos()))
        QToolTip::showText(help->globalPos(), cellTip(factAt(cell->y(), cell->x())), this,
                           cellRect(cell->y(), cell->x()));
    else
        QToolTip::hideText();
    // Returning true marks the tooltip event as handled, also when nothing is shown.
    return true;
}

void FactGrid::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        moveTo(m_row, m_column - 1);
        break;
    case Qt::Key_Right:
        moveTo(m_row, m_column + 1);
        break;
    case Qt::Key_Up:
        moveTo(m_row - 1, m_column);
        break;
    case Qt::Key_Down:
        moveTo(m_row + 1, m_column);
        break;
    default:
        // Other keys, Tab among them, go to QWidget, so focus can still leave the grid.
        QWidget::keyPressEvent(event);
    }
}

void FactGrid::mousePressEvent(QMouseEvent *event)
{
    // Clicks on the headers or outside the grid neither take the focus nor move it.
    if (const auto cell = cellAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        moveTo(cell->y(), cell->x());
    }
}

// The tip shows when the pupil brings the focus here, not when the window
// gives it on opening.
void FactGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)
        showCurrentTip();
    update();
}

void FactGrid::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void FactGrid::moveTo(int row, int column)
{
    // Moves past an edge stay on the edge cell; the header row and column are never reached.
    m_row = std::clamp(row, 1, int(Fact::Side));
    m_column = std::clamp(column, 1, int(Fact::Side));
    showCurrentTip();
    // showCurrentTip has just set the description, so the notice speaks the new cell's tip.
    m_notice->say(accessibleDescription());
    update();
}

// The tip of the focused cell, shown beside it; a screen reader reads it
// with the grid's name when the grid takes the focus.
void FactGrid::showCurrentTip()
{
    const QString tip = cellTip(currentFact());
    setAccessibleDescription(tip);
    const QRect cell = cellRect(m_row, m_column);
    // The tip is placed at the cell's bottom right corner, in global coordinates.
    QToolTip::showText(mapToGlobal(cell.bottomRight()), tip, this, cell);
}
