#include "SheetCommand.h"

#include "PdfTarget.h"
#include "SheetCommandLine.h"
#include "WeakFactSheet.h"
#include "Worksheets.h"
#include "base/Random.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/TextLines.h"
#include "history/HistoryFile.h"
#include "practice/PracticePlan.h"
#include "lang/LanguageCode.h"
#include "lang/OperatorList.h"
#include "report/ReportPdf.h"
#include "settings/ChoiceFile.h"
#include "settings/GradientSpec.h"
#include "settings/SettingsFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

constexpr int BadArgument = 2;
constexpr int Failed = 1;

// The saved choice of tables; empty when there is none.
QList<int> savedTables(const QString &appDir, QTextStream &err)
{
    const QString path = appDir + DataFiles::choices();
    const std::optional<QStringList> lines = TextLines::read(path);
    if (!lines) {
        err << u"numerillo: cannot open file %1\n"_s.arg(QDir::toNativeSeparators(path));
        return {};
    }
    QList<int> tables = ChoiceFile::parse(*lines).tables;
    std::sort(tables.begin(), tables.end());
    tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
    return tables;
}

// The random sheets' choices: those given, else the saved ones.
SheetChoices choices(const SheetRequest &command, const QList<int> &tables, const AppSettings &saved,
                     const ProfileFile &settings)
{
    SheetChoices chosen;
    chosen.tables = tables;
    chosen.operation = command.operation.value_or(
        OperatorKinds::fromIndex(SettingsFile::storedOperationIndex(settings)).value_or(OperatorKind::Multiply));
    chosen.crossed = command.crossed.value_or(saved.crossed);
    chosen.smallestMultiplicator = command.smallestMultiplicator.value_or(saved.smallestMultiplicator);
    return chosen;
}

int writePages(const QList<ReportPage> &pages, const QString &given, const QString &path, QTextStream &out,
               QTextStream &err)
{
    const SafeFile::Result written = ReportPdf::write(path, u"Numerillo"_s, pages);
    if (written != SafeFile::Result::Written) {
        const QString reason = written == SafeFile::Result::CannotCreate ? u"the file cannot be made"_s
                                                                        : u"writing it failed"_s;
        err << u"numerillo: cannot write %1: %2\n"_s.arg(QDir::toNativeSeparators(given), reason);
        return Failed;
    }
    const QString count = pages.size() == 1 ? u"1 page"_s : u"%1 pages"_s.arg(pages.size());
    out << u"Wrote %1 to %2\n"_s.arg(count, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return 0;
}

// Today's practice on paper: the series the drill would pose on that day,
// chosen from the history and the tables given or saved.
int writeToday(const SheetRequest &command, const QString &path, const CaptionTexts &texts, const QString &language,
               const AppSettings &saved, const QString &appDir, QTextStream &out, QTextStream &err)
{
    const QList<int> tables = command.tables ? *command.tables : savedTables(appDir, err);
    if (tables.isEmpty()) {
        err << u"numerillo: no tables are chosen: give them with --tables\n"_s << SheetCommandLine::usage();
        return BadArgument;
    }
    const PracticeRequest practice{tables, command.date.value_or(QDate::currentDate()),
                                   PracticePlan::lengthOf(saved.practiceLength), QString()};
    const QList<Fact> series = PracticePlan::choose(HistoryFile::read(appDir + DataFiles::history()).answers, practice);
    SheetSetOptions set;
    set.copies = command.copies;
    set.answers = command.answers;
    set.nameLine = command.nameLine.value_or(saved.nameLine);
    return writePages(Worksheets().makeToday(texts, set, series, language).pages(), command.pdfPath, path, out, err);
}

} // namespace

namespace SheetCommand {

int run(const QString &appDir, const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const SheetCommandLine::Parsed parsed = SheetCommandLine::parse(arguments);
    if (!parsed.request) {
        if (parsed.error.isEmpty()) {
            out << SheetCommandLine::usage();
            return 0;
        }
        err << u"numerillo: "_s << parsed.error << u'\n' << SheetCommandLine::usage();
        return BadArgument;
    }
    const SheetRequest &command = *parsed.request;
    const QString historyPath = appDir + DataFiles::history();
    const PdfTarget::Checked target
        = PdfTarget::check(command.pdfPath, {appDir, QFileInfo(historyPath).absolutePath()}, command.force);
    if (!target.refusal.isEmpty()) {
        err << u"numerillo: "_s << target.refusal << u'\n';
        return Failed;
    }

    const ProfileFile settings(appDir + DataFiles::settings());
    AppSettings saved;
    GradientSpec background;
    SettingsFile::read(settings, saved, background);
    const QString language = command.languageCode.value_or(
        LanguageCode::atStartup(SettingsFile::storedLanguage(settings), QLocale::system().language()));
    const QString languageFile = LanguageCode::languageFilePath(appDir, language);
    if (!QFileInfo(languageFile).isFile())
        err << u"numerillo: cannot open file %1\n"_s.arg(QDir::toNativeSeparators(languageFile));
    const CaptionTexts texts = CaptionTexts::load(languageFile, u"PrintDlg"_s);

    RandomWorksheetRequest request;
    request.set.copies = command.copies;
    request.set.answers = command.answers;
    request.set.nameLine = command.nameLine.value_or(saved.nameLine);
    std::optional<QList<Fact>> weakFacts;
    if (command.sheet == WorksheetKind::WeakFacts)
        weakFacts = WeakFactSheet::facts(HistoryFile::read(historyPath).answers,
                                         QDate::currentDate());
    if (command.sheet == WorksheetKind::Today)
        return writeToday(command, target.path, texts, language, saved, appDir, out, err);
    const bool drawsTables = command.sheet == WorksheetKind::Random
                             || (command.sheet == WorksheetKind::WeakFacts && !weakFacts);
    Random::seedFromClock();
    if (command.sheet == WorksheetKind::Random || command.sheet == WorksheetKind::WeakFacts) {
        // The saved choice is read only when it is needed.
        const QList<int> tables = command.tables      ? *command.tables
                                  : drawsTables && !command.seed ? savedTables(appDir, err)
                                                                 : QList<int>();
        if (drawsTables && !command.seed && tables.isEmpty()) {
            err << u"numerillo: no tables are chosen: give them with --tables\n"_s << SheetCommandLine::usage();
            return BadArgument;
        }
        request.code = SheetCode::fresh(choices(command, tables, saved, settings));
        if (command.seed) {
            request.code = command.seed->code;
            request.set.firstSheet = std::max(command.seed->sheet, 1);
        }
        request.languageCode = language;
        request.operatorNames = OperatorList::complete(OperatorList::load(appDir, language).value_or(QStringList()));
    }

    Worksheets worksheets;
    QList<ReportPage> pages;
    if (command.sheet == WorksheetKind::Random)
        pages = worksheets.makeRandom(texts, request).pages();
    else if (command.sheet == WorksheetKind::WeakFacts)
        pages = worksheets.makeWeak(texts, request, weakFacts).pages();
    else
        pages = worksheets.makeFixed(command.sheet, texts, request.set);

    return writePages(pages, command.pdfPath, target.path, out, err);
}

} // namespace SheetCommand
