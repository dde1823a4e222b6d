#pragma once

#include <QSize>

class QWidget;

namespace ScreenCentre {

// Puts a top-level window, frame included, in the middle of its screen's
// free area. Before a window is first shown its frame is not known yet; the
// frame of another window of the program, once it has been on screen, stands
// in for it. A maximised or full-screen window stays where it is.
void place(QWidget *window);

// The most a top-level window's inside may take for its frame to stay within
// its screen's free area, with the frame as known now.
QSize room(const QWidget *window);

// A window in its normal state that is larger than that room.
bool tooLarge(const QWidget *window);

// Puts a window in its normal state that reaches beyond its screen's free
// area in the middle of it; leaves any other where it is.
void keepOnScreen(QWidget *window);

} // namespace ScreenCentre
