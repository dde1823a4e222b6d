#pragma once

#include "Worksheets.h"

#include <QString>

// What a worksheet is called where the user meets it: the title of its
// preview window and the name proposed for its PDF file.
namespace SheetName {

// The sheet's choice in the print dialog, without its shortcut; the weak
// facts' sheet by its title.
QString of(WorksheetKind kind, const CaptionTexts &texts);

// "Multiplication grid - Numerillo".
QString windowTitle(const QString &name);

// "Multiplication grid.pdf": the name without the characters that file
// systems refuse; the program's name when nothing is left.
QString pdfFileName(const QString &name);

} // namespace SheetName
