/*
 * Keeps the result line's text colour, picture and screen-reader name in step with one of three
 * states. showVerdict and showState set the state and then the text. show repaints only when the
 * state actually changes. paint colours the text, shows the picture for verdicts alone and renames
 * it.
 */
#include "VerdictLine.h"

#include "DrillIcons.h"
#include "components/ControlNames.h"

#include <QLabel>

// Dark enough to read on the white result panel at the size of the counters'
// captions; still green and red at a glance.
QColor VerdictLine::colour(State state)
{
    switch (state) {
    case State::Right:
        return QColor(0, 112, 0);
    case State::Wrong:
        return QColor(192, 0, 0);
    case State::Waiting:
        break;
    }
    return QColor(90, 90, 90);
}

VerdictLine::VerdictLine(QLabel *line, QLabel *picture)
    : m_line(line)
    , m_picture(picture)
{
    // Painting once here makes the line start grey with its picture hidden.
    paint();
}

void VerdictLine::showVerdict(bool right, const QString &operation)
{
    show(right ? State::Right : State::Wrong);
    m_line->setText(operation);
}

void VerdictLine::showState(const QString &text)
{
    show(State::Waiting);
    m_line->setText(text);
}

void VerdictLine::show(State state)
{
    // An unchanged state skips the repaint; the caller still sets the new text.
    if (state == m_state)
        return;
    m_state = state;
    paint();
}

void VerdictLine::paint()
{
    QPalette palette = m_line->palette();
    palette.setColor(QPalette::WindowText, colour(m_state));
    m_line->setPalette(palette);
    m_picture->setVisible(m_state != State::Waiting);
    // The pixmap is drawn at the label's current size. Waiting gets the cross, though it stays
    // hidden.
    m_picture->setPixmap(picture(m_picture->size()));
    namePicture();
}

QPixmap VerdictLine::picture(QSize size) const
{
    return m_state == State::Right ? DrillIcons::checkMark(size.width()) : DrillIcons::cross(size.width());
}

void VerdictLine::setNames(const QString &right, const QString &wrong)
{
    m_rightName = right;
    m_wrongName = wrong;
    // The names apply at once to the picture now shown.
    namePicture();
}

void VerdictLine::namePicture()
{
    ControlNames::namePicture(m_picture, m_state == State::Right ? m_rightName : m_wrongName);
}
