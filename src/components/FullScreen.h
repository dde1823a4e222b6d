#pragma once

class QKeyEvent;
class QWidget;

// A window made to fill the whole screen, with no frame or task bar, and
// given back its former state (normal or maximised): by F11 in every window
// that passes its keys here, and by Escape while it fills the screen.
namespace FullScreen {

bool isOn(const QWidget *window);
void toggle(QWidget *window);

// Takes F11, and Escape in full screen; false for any other key.
bool takeKey(QWidget *window, const QKeyEvent *event);

} // namespace FullScreen
