#pragma once

class QPushButton;

// Makes the button at least as wide as its whole caption and the style's
// margins each side of it, which the button's own size hint leaves a
// little short of. Called after each change of its text.
void fitCaption(QPushButton *button);
