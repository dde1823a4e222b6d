/*
 * Reads the worksheet command line into a SheetRequest, and tells whether the arguments ask for it
 * at all rather than for the windows. parse declares every option to QCommandLineParser, refuses
 * repeats, then checks each option in turn and returns the first error as text. No request with no
 * error means help. usage gives the text shown after every error.
 */
#include "SheetCommandLine.h"

#include "facts/Limits.h"
#include "lang/LanguageCode.h"

#include <QCommandLineParser>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Help = u"help"_s;
// These options take no value. The pairs crossed/not-crossed and name-line/no-name-line are
// resolved by eitherFlag.
const QStringList Flags = {u"crossed"_s,      u"not-crossed"_s, u"answers"_s,
                           u"name-line"_s,    u"no-name-line"_s, u"force"_s};
const QStringList Valued = {u"pdf"_s,  u"sheet"_s,    u"tables"_s, u"operator"_s,
                            u"from"_s, u"language"_s, u"copies"_s, u"seed"_s, u"date"_s,
                            u"pupil"_s, u"data"_s};
// What the seed brings, and so may not be given beside it.
const QStringList DrawnFromTheSeed = {u"tables"_s, u"operator"_s, u"crossed"_s, u"not-crossed"_s, u"from"_s};

// The index in this list is cast to WorksheetKind, so its order must follow that enum's.
const QStringList Sheets = {u"random"_s, u"without"_s, u"with"_s, u"grid"_s, u"weak"_s, u"blank-grid"_s, u"today"_s};
// The index is cast to OperatorKind in the same way.
const QStringList Operators = {u"multiply"_s, u"divide"_s, u"alternate"_s, u"random"_s};

// The options Qt's application takes for the windows.
const QStringList WindowOptions = {
    u"platform"_s,        u"platformpluginpath"_s, u"platformtheme"_s, u"plugin"_s,   u"qmljsdebugger"_s,
    u"qwindowgeometry"_s, u"qwindowicon"_s,        u"qwindowtitle"_s,  u"reverse"_s,  u"session"_s,
    u"display"_s,         u"geometry"_s,           u"title"_s,         u"icon"_s,     u"name"_s,
    u"style"_s,           u"stylesheet"_s,         u"widgetcount"_s,   u"nograb"_s,   u"dograb"_s,
    u"sync"_s,            u"visual"_s,             u"ncols"_s,         u"cmap"_s,     u"testability"_s};

// The options the program with its windows takes too.
const QStringList ProgramOptions = {u"pupil"_s, u"data"_s, u"export-progress"_s};

// "--sheet=grid" and "-sheet" are both "sheet".
QString optionName(const QString &argument)
{
    // Only the name before any "=" counts.
    const QString name = argument.startsWith(u"--"_s) ? argument.mid(2) : argument.mid(1);
    return name.section(u'=', 0, 0);
}

std::optional<int> wholeNumber(const QString &text, int lowest, int highest)
{
    bool ok = false;
    // Spaces around the number are allowed; an empty or non-numeric text makes toInt fail.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<QList<int>> tableList(const QString &text)
{
    QList<int> tables;
    // An empty part, as in "2,,5", fails the whole list. Repeats are dropped and the rest sorted,
    // so "7,2,7" gives 2, 7.
    for (const QString &part : text.split(u',')) {
        const std::optional<int> table = wholeNumber(part, Limits::Factors.smallest, Limits::Factors.largest);
        if (!table)
            return std::nullopt;
        if (!tables.contains(*table))
            tables << *table;
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

// Yes, no, or neither of a pair of opposite flags; an error for both.
std::optional<bool> eitherFlag(const QCommandLineParser &parser, const QString &yes, const QString &no,
                               QString &error)
{
    // When both are set, the error is recorded but a value is still returned; parse looks at the
    // error after both pairs.
    if (parser.isSet(yes) && parser.isSet(no))
        error = u"--%1 and --%2 cannot go together"_s.arg(yes, no);
    if (parser.isSet(yes))
        return true;
    if (parser.isSet(no))
        return false;
    return std::nullopt;
}

QString checkSeed(const QCommandLineParser &parser, SheetRequest &command)
{
    // A --seed with an empty value gives an empty text, which SheetCode::parse refuses.
    const std::optional<SheetCode::Typed> seed = SheetCode::parse(parser.value(u"seed"_s));
    if (!seed)
        return u"--seed takes the code of a sheet, such as %1, or %2 for the seventh sheet of its set"_s.arg(
            SheetCode().text(), SheetCode().text(7));
    if (command.sheet != WorksheetKind::Random)
        return u"--seed draws random sheets again: it goes with --sheet random"_s;
    for (const QString &name : DrawnFromTheSeed) {
        if (parser.isSet(name))
            return u"--seed brings the tables, the operator, the crossing and the smallest multiplicator "
                   "of its sheets: leave out --%1"_s.arg(name);
    }
    // Relies on --sheet and --copies being parsed first. A code for sheet 7 with 30 copies ends at
    // sheet 36, within 500; sheet 495 with 10 copies would end at 504 and is refused. Sheet 0
    // counts as 1.
    if (std::max(seed->sheet, 1) + command.copies - 1 > SheetCode::MaxSheets)
        return u"a set has at most %1 sheets"_s.arg(SheetCode::MaxSheets);
    command.seed = seed;
    return {};
}

} // namespace

namespace SheetCommandLine {

// --language alone starts the windows in that language.
bool isRequested(const QStringList &arguments)
{
    // True as soon as one argument is an option other than the windows' own, the shared program
    // options or --language. A lone "-" and plain values never count, so "--language fr" alone
    // still starts the windows.
    return std::any_of(arguments.begin(), arguments.end(), [](const QString &argument) {
        return argument.startsWith(u'-') && argument != u"-" && !WindowOptions.contains(optionName(argument))
               && optionName(argument) != u"language" && !ProgramOptions.contains(optionName(argument));
    });
}

QString usage()
{
    // Each .arg fills every occurrence of the lowest-numbered placeholder, so all the %1 and %2 in
    // the text take the limits.
    return u"usage: numerillo --pdf FILE --sheet random|without|with|grid|blank-grid|weak|today [--tables 2,5,7]\n"
           "                 [--operator multiply|divide|alternate|random] [--crossed|--not-crossed]\n"
           "                 [--from N] [--language en|fr|nl|de|it|es|New] [--copies N] [--seed CODE]\n"
           "                 [--answers] [--name-line|--no-name-line] [--force] [--date YYYY-MM-DD]\n"
           "                 [--pupil NAME|all] [--data DIR]\n"
           "Writes worksheets to the PDF file FILE, one per page, and opens no window.\n"
           "What is not given comes from the pupil's saved choice of tables and settings.\n"
           "  --sheet         blank-grid is the grid without its products; weak is a random\n"
           "                  sheet of the weak facts of the pupil's history; today is the series of\n"
           "                  today's practice, the questions the drill would pose\n"
           "  --tables        the tables of the random sheet, %1 to %2\n"
           "  --operator      the operations of the random sheet\n"
           "  --crossed       now and then writes the table first in a multiplication;\n"
           "  --not-crossed   never does\n"
           "  --from          the smallest multiplicator, %1 to %2\n"
           "  --language      the language of the texts\n"
           "  --copies        the number of sheets, each random sheet freshly drawn and\n"
           "                  numbered (\"Sheet 7 of 30\") (default: 1)\n"
           "  --seed          draws again the random sheets of the code in a sheet's footer,\n"
           "                  with its tables and options: K7MQ-4XRB for its set, K7MQ-4XRB-7\n"
           "                  for its seventh sheet on\n"
           "  --answers       adds an answer key for each random, weak or today sheet after the sheets\n"
           "  --name-line     puts name, date and score lines at the top of each sheet;\n"
           "  --no-name-line  leaves them out\n"
           "  --force         writes over FILE even when it is not a PDF file\n"
           "  --date          the day of today's practice (default: today)\n"
           "  --pupil         the pupil whose choice, settings and history are used; needed\n"
           "                  when there are several pupils; all, with --sheet weak, writes\n"
           "                  one weak sheet for each pupil, headed with the pupil's name\n"
           "  --data          the folder that keeps the pupils' data (default: the usual one)\n"
           "Options may be written with one dash or two, each at most once.\n"
           "\n"
           "usage: numerillo [--language en|fr|nl|de|it|es|New] [--pupil NAME] [--data DIR]\n"
           "Starts Numerillo's windows in that language, as that pupil, with the data kept\n"
           "in DIR. The saved language stays as it is, unless another one is chosen in the\n"
           "Language menu.\n"_s
        .arg(Limits::Factors.smallest)
        .arg(Limits::Factors.largest);
}

Parsed parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // So that "-sheet" is read as the long option sheet rather than as single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QString &name : Valued)
        parser.addOption(QCommandLineOption(name, QString(), u"value"_s));
    for (const QString &name : Flags)
        parser.addOption(QCommandLineOption(name));
    parser.addOption(QCommandLineOption(QStringList{Help, u"h"_s}));
    // The parser takes its first argument as the program name, so one is put in front.
    if (!parser.parse(QStringList{u"numerillo"_s} + arguments))
        return {std::nullopt, parser.errorText()};
    // optionNames lists a name once for each time it is given, which lets repeats be counted.
    QStringList given = parser.optionNames();
    given.replaceInStrings(u"^h$"_s, Help);
    for (const QString &name : given) {
        // Checked before help, so even a repeated --help is an error.
        if (given.count(name) > 1)
            return {std::nullopt, u"--%1 is given more than once"_s.arg(name)};
    }
    // Help wins over every other check: an empty Parsed, with no request and no error.
    if (parser.isSet(Help))
        return {};
    if (!parser.positionalArguments().isEmpty())
        return {std::nullopt, u"unexpected argument '%1'"_s.arg(parser.positionalArguments().first())};

    SheetRequest command;
    command.pdfPath = parser.value(u"pdf"_s);
    if (command.pdfPath.isEmpty())
        return {std::nullopt, u"--pdf FILE is required"_s};
    // A missing --sheet gives an empty value, which is not in the list and so gets the same error.
    const qsizetype sheet = Sheets.indexOf(parser.value(u"sheet"_s));
    if (sheet < 0)
        return {std::nullopt, u"--sheet must be random, without, with, grid, blank-grid, weak or today"_s};
    command.sheet = WorksheetKind(sheet);
    if (parser.isSet(u"tables"_s)) {
        command.tables = tableList(parser.value(u"tables"_s));
        if (!command.tables)
            return {std::nullopt, u"--tables takes tables from %1 to %2 separated by commas, such as 2,5,7"_s
                                      .arg(Limits::Factors.smallest).arg(Limits::Factors.largest)};
    }
    if (parser.isSet(u"operator"_s)) {
        const qsizetype index = Operators.indexOf(parser.value(u"operator"_s));
        if (index < 0)
            return {std::nullopt, u"--operator must be multiply, divide, alternate or random"_s};
        command.operation = OperatorKind(index);
    }
    QString error;
    // Both pairs are read before the error is tested; when both clash, the later name-line message
    // overwrites the crossing one.
    command.crossed = eitherFlag(parser, u"crossed"_s, u"not-crossed"_s, error);
    command.nameLine = eitherFlag(parser, u"name-line"_s, u"no-name-line"_s, error);
    if (!error.isEmpty())
        return {std::nullopt, error};
    command.force = parser.isSet(u"force"_s);
    if (parser.isSet(u"from"_s)) {
        command.smallestMultiplicator = wholeNumber(parser.value(u"from"_s), Limits::Factors.smallest, Limits::Factors.largest);
        if (!command.smallestMultiplicator)
            return {std::nullopt, u"--from takes a whole number from %1 to %2"_s.arg(Limits::Factors.smallest)
                                      .arg(Limits::Factors.largest)};
    }
    if (parser.isSet(u"language"_s)) {
        if (!LanguageCode::menuCodes().contains(parser.value(u"language"_s)))
            return {std::nullopt, u"--language must be en, fr, nl, de, it, es or New"_s};
        command.languageCode = parser.value(u"language"_s);
    }
    if (parser.isSet(u"copies"_s)) {
        const std::optional<int> copies = wholeNumber(parser.value(u"copies"_s), 1, MaxCopies);
        if (!copies)
            return {std::nullopt, u"--copies takes a whole number from 1 to %1"_s.arg(MaxCopies)};
        command.copies = *copies;
    }
    if (parser.isSet(u"seed"_s)) {
        // Must come after --sheet and --copies, which checkSeed reads.
        error = checkSeed(parser, command);
        if (!error.isEmpty())
            return {std::nullopt, error};
    }
    if (parser.isSet(u"date"_s)) {
        if (command.sheet != WorksheetKind::Today)
            return {std::nullopt, u"--date goes with --sheet today"_s};
        // Only a strict YYYY-MM-DD text gives a valid QDate; any other leaves it invalid, and it
        // is refused below.
        command.date = QDate::fromString(parser.value(u"date"_s), Qt::ISODate);
        if (!command.date->isValid())
            return {std::nullopt, u"--date takes a day written YYYY-MM-DD, such as 2026-03-14"_s};
    }
    command.answers = parser.isSet(u"answers"_s);
    // Fixed sheets have no separate key: their keyed forms are other sheet kinds.
    if (command.answers && command.sheet != WorksheetKind::Random && command.sheet != WorksheetKind::WeakFacts
        && command.sheet != WorksheetKind::Today)
        return {std::nullopt, u"--answers goes with --sheet random, weak or today; the sheet with answers is the key "
                              "of the one without, and the grid that of the blank grid"_s};
    if (parser.isSet(u"pupil"_s)) {
        command.pupil = parser.value(u"pupil"_s);
        // A name of only spaces is refused; the name itself is kept untrimmed.
        if (command.pupil->trimmed().isEmpty())
            return {std::nullopt, u"--pupil takes the name of a pupil"_s};
        // Only a weak sheet can be made for every pupil at once.
        if (command.pupil == AllPupils && command.sheet != WorksheetKind::WeakFacts)
            return {std::nullopt, u"--pupil all goes with --sheet weak"_s};
    }
    if (parser.isSet(u"data"_s)) {
        command.dataFolder = parser.value(u"data"_s);
        // An empty value, as from "--data=", is refused.
        if (command.dataFolder.isEmpty())
            return {std::nullopt, u"--data takes a folder"_s};
    }
    return {command, QString()};
}

} // namespace SheetCommandLine
