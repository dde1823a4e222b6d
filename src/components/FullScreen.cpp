#include "FullScreen.h"

#include <QKeyEvent>
#include <QWidget>

namespace FullScreen {

bool isOn(const QWidget *window)
{
    return window->windowState() & Qt::WindowFullScreen;
}

// The maximised flag stays, so that leaving full screen maximises again.
void toggle(QWidget *window)
{
    window->setWindowState(window->windowState() ^ Qt::WindowFullScreen);
}

bool takeKey(QWidget *window, const QKeyEvent *event)
{
    const bool leave = event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isOn(window);
    if (event->key() != Qt::Key_F11 && !leave)
        return false;
    toggle(window);
    return true;
}

} // namespace FullScreen
