#pragma once

#include "SheetCode.h"
#include "Worksheets.h"
#include "facts/OperatorKind.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the worksheet command line asks for; what it leaves out comes from
// the saved choices and settings.
struct SheetRequest
{
    QString pdfPath;
    WorksheetKind sheet = WorksheetKind::Random;
    std::optional<QList<int>> tables;     // ascending, without repeats
    std::optional<OperatorKind> operation;
    std::optional<bool> crossed;          // --crossed or --not-crossed
    std::optional<int> smallestMultiplicator;
    std::optional<QString> languageCode;
    int copies = 1;
    // The code of a set drawn again, with the sheet it starts from; it
    // brings the tables, the operator, the crossing and the smallest
    // multiplicator of its sheets.
    std::optional<SheetCode::Typed> seed;
    bool answers = false;
    std::optional<bool> nameLine;         // --name-line or --no-name-line
    std::optional<QDate> date;            // the day of --sheet today
    bool force = false;                   // writes over an existing file that is not a PDF
    std::optional<QString> pupil;         // whose choice, settings and history; AllPupils
    QString dataFolder;                   // the folder that keeps the data, if not the usual one
};

// The command line that writes worksheets to a PDF file without opening a
// window: numerillo --pdf FILE --sheet random|without|with|grid|weak|blank-grid [...].
// Options may be written with one dash or two; each may be given once.
namespace SheetCommandLine {

inline constexpr int MaxCopies = SheetCode::MaxSheets;
// --pupil all: a weak sheet for each pupil. A pupil called "all" is named
// in another letter case ("All") to be taken alone.
inline const QString AllPupils = QStringLiteral("all");

// Whether the arguments (without the program's name) are for this command
// line rather than the windows: any option but those of Qt's own that the
// windows take (such as -style or -platform). A mistyped option is then
// refused with the usage instead of opening a window.
bool isRequested(const QStringList &arguments);

struct Parsed
{
    std::optional<SheetRequest> request; // none for --help or an error
    QString error;                       // empty for --help
};
Parsed parse(const QStringList &arguments);

QString usage();

} // namespace SheetCommandLine
