#include "ScreenCentre.h"

#include <QApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QMargins frameOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inside = window->geometry();
    return {inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
            frame.bottom() - inside.bottom()};
}

// The frame of another window that has been on screen.
QMargins otherFrame(const QWidget *window)
{
    for (const QWidget *other : QApplication::topLevelWidgets()) {
        if (const QMargins frame = frameOf(other); other != window && !frame.isNull())
            return frame;
    }
    return {};
}

const QScreen *screenOf(const QWidget *window)
{
    return window->screen() ? window->screen() : QGuiApplication::primaryScreen();
}

bool fillsScreen(const QWidget *window)
{
    return window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}

// The window's frame, or another window's while its own is not known yet.
QMargins knownFrame(const QWidget *window)
{
    const QMargins own = frameOf(window);
    return own.isNull() ? otherFrame(window) : own;
}

} // namespace

void ScreenCentre::place(QWidget *window)
{
    if (fillsScreen(window))
        return;
    const QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QMargins own = frameOf(window);
    const QMargins frame = knownFrame(window);
    QRect outside = window->geometry().marginsAdded(frame);
    const QRect free = screen->availableGeometry();
    outside.moveCenter(free.center());
    // A window larger than the screen keeps its title bar on it.
    outside.moveTopLeft(QPoint(std::max(outside.left(), free.left()), std::max(outside.top(), free.top())));
    // Until the window has had its frame, a move places its inside.
    window->move(own.isNull() ? outside.topLeft() + QPoint(frame.left(), frame.top()) : outside.topLeft());
}

QSize ScreenCentre::room(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (!screen)
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    return screen->availableGeometry().marginsRemoved(knownFrame(window)).size();
}

bool ScreenCentre::tooLarge(const QWidget *window)
{
    const QSize free = room(window);
    return !fillsScreen(window) && (window->width() > free.width() || window->height() > free.height());
}

void ScreenCentre::keepOnScreen(QWidget *window)
{
    const QScreen *screen = screenOf(window);
    if (screen && !fillsScreen(window) && !screen->availableGeometry().contains(window->frameGeometry()))
        place(window);
}
