/*
 * Builds a control that steps a whole number with two stacked arrow buttons and shows it in a
 * separate line edit, its buddy. A click or auto-repeat on a button, and Up or Down in the buddy,
 * go through step(). step() calls setValue(), which clamps the value to the range, writes the
 * buddy's text and emits valueChanged only on a real change. step() then has the SpokenNotice say
 * the resulting value.
 */
#include "UpDown.h"

#include "ControlNames.h"
#include "SpokenNotice.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

UpDown::UpDown(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
    , m_notice(new SpokenNotice(this))
{
    m_up->setObjectName(u"up"_s);
    m_down->setObjectName(u"down"_s);
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    m_up->setAutoRepeat(true);
    m_down->setAutoRepeat(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (QToolButton *button : {m_up, m_down}) {
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        button->setFixedWidth(17);
        // The buttons never take the focus, so the keyboard stays in the buddy, where the event
        // filter turns the arrow keys into steps.
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
    }
    connect(m_up, &QToolButton::clicked, this, &UpDown::stepUp);
    connect(m_down, &QToolButton::clicked, this, &UpDown::stepDown);
}

void UpDown::setBuddy(QLineEdit *edit)
{
    m_buddy = edit;
    // Read-only: the value changes only by stepping or by setValue(), never by typed text.
    m_buddy->setReadOnly(true);
    m_buddy->setText(QString::number(m_value));
    m_buddy->installEventFilter(this);
}

void UpDown::setRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
    // Clamps the current value into the new range. For example, 50 with a new range of 0 to 10
    // becomes 10 and emits valueChanged. std::clamp requires minimum <= maximum.
    setValue(m_value);
}

void UpDown::setSingleStep(int step)
{
    m_step = step;
}

void UpDown::setButtonNames(const QString &up, const QString &down)
{
    ControlNames::namePicture(m_up, up);
    ControlNames::namePicture(m_down, down);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, m_minimum, m_maximum);
    // The buddy is rewritten even when the value is unchanged, so it always shows the clamped
    // number.
    if (m_buddy)
        m_buddy->setText(QString::number(value));
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged(value);
}

// The value is said also when it stays at a bound, so the user hears where
// it stands.
void UpDown::step(int by)
{
    // At a bound the clamp undoes the step: 100 with a maximum of 100 stays 100, emits nothing,
    // and is still said.
    setValue(m_value + by);
    m_notice->say(QString::number(m_value));
}

// The arrow keys in the box step the value, as the buttons do.
bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            key == Qt::Key_Up ? stepUp() : stepDown();
            // Consuming the key keeps the line edit from handling Up or Down itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
