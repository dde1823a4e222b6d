#pragma once

#include <QColor>

#include <functional>
#include <optional>

// Every colour chooser of the program opens through here, so that tests can
// answer it instead of blocking on a dialog.
namespace ColorChooser {

// Opens on the given colour; the colour confirmed, or nothing when cancelled.
using Handler = std::function<std::optional<QColor>(const QColor &initial)>;

std::optional<QColor> choose(const QColor &initial);

// An empty handler brings back the real colour chooser.
void setHandler(Handler handler);

} // namespace ColorChooser
