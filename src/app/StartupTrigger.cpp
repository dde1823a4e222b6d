/*
 * Finishes start-up exactly once, on whichever comes first: the first painting of the start
 * window's background, the pupil's first key, click, wheel, touch or close, or a 250 ms timer. An
 * application-wide event filter watches for these until fire() or disarm() ends the watch; fire()
 * takes the finish function out before calling it, so it runs at most once.
 */
#include "StartupTrigger.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr std::chrono::milliseconds StartupWithoutDrawing{250};

} // namespace

StartupTrigger::StartupTrigger(QWidget *background, std::function<bool()> finish, QObject *parent)
    : QObject(parent)
    , m_background(background)
    , m_finish(std::move(finish))
{
    // Watches every event until then.
    qApp->installEventFilter(this);
    QTimer::singleShot(StartupWithoutDrawing, this, &StartupTrigger::fire);
}

bool StartupTrigger::fire()
{
    if (!m_finish)
        return false;
    // With the function taken out first, a fire() from inside finish, from a later event or from
    // the timer returns false at once.
    const std::function<bool()> finish = std::exchange(m_finish, {});
    disarm();
    return finish();
}

void StartupTrigger::disarm()
{
    m_finish = {};
    qApp->removeEventFilter(this);
}

bool StartupTrigger::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Paint:
        // Firing from the queue rather than here lets this paint event reach the background before
        // finish runs.
        if (watched == static_cast<QObject *>(m_background))
            QTimer::singleShot(0, this, &StartupTrigger::fire);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::Close:
        // The event is swallowed only when finish says it took it; otherwise, with start-up
        // finished, it goes on to its widget.
        if (fire())
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
