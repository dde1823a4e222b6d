#pragma once

#include "StartOptions.h"

#include <QString>

class QTextStream;

// numerillo --export-progress FILE.csv [--pupil NAME] [--data DIR]: writes
// the figures of every pupil (or of the one named) fact by fact to a CSV
// file without opening a window. Returns the exit status: 0 done, 1 the file
// could not be written, 2 an unknown pupil.
namespace ProgressCommand {

int run(const QString &programFolder, const StartOptions &options, QTextStream &err);

} // namespace ProgressCommand
