#pragma once

#include <QString>

#include <functional>
#include <optional>

class QWidget;

// Every file dialog of the program opens through here, so that tests can
// answer it instead of blocking on a dialog.
namespace FileChooser {

// Asks where to save, proposing a folder and a name; the path chosen, or
// nothing when cancelled. A name typed without a suffix takes the filter's.
using SaveHandler = std::function<std::optional<QString>(const QString &proposedPath)>;

std::optional<QString> saveFile(QWidget *parent, const QString &caption, const QString &proposedPath,
                                const QString &filter, const QString &suffix);

// An empty handler brings back the real dialog.
void setSaveHandler(SaveHandler handler);

} // namespace FileChooser
