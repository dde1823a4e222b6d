/*
 * Runs the worksheet command line from parsed arguments to a written PDF. It checks the target
 * file, picks the language and the pupils, then builds fixed, random, weak or today's sheets
 * through a SheetMaking and writes their pages. Choices come from the command line first and from
 * the saved files second. Each refusal writes a line to err and returns BadArgument or Failed.
 */
#include "SheetCommand.h"

#include "PdfTarget.h"
#include "SheetCommandLine.h"
#include "WeakFactSheet.h"
#include "Worksheets.h"
#include "base/Random.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "files/TextLines.h"
#include "files/DataPlace.h"
#include "history/HistoryFile.h"
#include "lang/LanguageCode.h"
#include "lang/OperatorList.h"
#include "practice/PracticePlan.h"
#include "pupils/KeptFolder.h"
#include "pupils/PupilList.h"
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

// The pupil's saved choice of tables; empty when there is none.
QList<int> savedTables(const DataPlace &place, const Pupil &pupil, QTextStream &err)
{
    const QString path = place.writable(DataFiles::choices(pupil.folder));
    const std::optional<QStringList> lines = TextLines::read(path);
    // An unreadable choice file is reported but not fatal: the caller gets no tables and reports
    // that in turn.
    if (!lines) {
        err << u"numerillo: cannot open file %1\n"_s.arg(QDir::toNativeSeparators(path));
        return {};
    }
    QList<int> tables = ChoiceFile::parse(*lines).tables;
    // Sorted and without repeats, as SheetChoices expects of its tables.
    std::sort(tables.begin(), tables.end());
    tables.erase(std::unique(tables.begin(), tables.end()), tables.end());
    return tables;
}

// The random sheets' choices: those given, else the pupil's saved ones.
SheetChoices choices(const SheetRequest &command, const QList<int> &tables, const AppSettings &saved,
                     const ProfileFile &settings)
{
    SheetChoices chosen;
    chosen.tables = tables;
    // The operator comes from the command line, else from the stored operator index, else
    // multiplication when that index maps to no OperatorKind.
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
        // Only CannotCreate gets its own reason; every other failed result reads "writing it
        // failed".
        const QString reason = written == SafeFile::Result::CannotCreate ? u"the file cannot be made"_s
                                                                        : u"writing it failed"_s;
        // The error names the path as typed. The success line names the absolute path actually
        // written, which may be where a link leads.
        err << u"numerillo: cannot write %1: %2\n"_s.arg(QDir::toNativeSeparators(given), reason);
        return Failed;
    }
    const QString count = pages.size() == 1 ? u"1 page"_s : u"%1 pages"_s.arg(pages.size());
    out << u"Wrote %1 to %2\n"_s.arg(count, QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
    return 0;
}

// The random and weak sheets of the command, for a pupil or for nobody in
// particular (the tables given, the program's own defaults).
struct SheetMaking
{
    // These are references: the request, the data place, the texts and the err stream must outlive
    // the SheetMaking, as they do inside run.
    const SheetRequest &command;
    const DataPlace &place;
    const CaptionTexts &texts;
    QString language;
    bool savedNameLine = false;
    QTextStream &err;
    Worksheets worksheets;

    // --name-line or --no-name-line on the command line wins over the computer's saved setting.
    SheetSetOptions options() const
    {
        SheetSetOptions set;
        set.copies = command.copies;
        set.answers = command.answers;
        set.nameLine = command.nameLine.value_or(savedNameLine);
        return set;
    }

    // None, after a line on err, when there are no tables to draw from.
    // headed puts the pupil's name at the top of each sheet.
    std::optional<WorksheetSet> sheetsOf(const std::optional<Pupil> &pupil, bool headed)
    {
        // Without a pupil, the profile is opened with an empty path.
        const ProfileFile settings(pupil ? place.writable(DataFiles::pupilSettings(pupil->folder)) : QString());
        AppSettings saved;
        GradientSpec background;
        SettingsFile::read(settings, saved, background, SettingsFile::Keys::Pupil);
        RandomWorksheetRequest request;
        request.set = options();
        // headed is passed true only when several pupils are being written, so pupil is set here.
        if (headed)
            request.set.pupilName = pupil->name;
        std::optional<QList<Fact>> weakFacts;
        // Weak facts come only from a pupil's answer history, judged against today's date.
        if (command.sheet == WorksheetKind::WeakFacts && pupil)
            weakFacts = WeakFactSheet::facts(
                HistoryFile::read(place.writable(DataFiles::history(pupil->folder))).answers, QDate::currentDate());
        // A random sheet always draws from tables; a weak sheet does so only when no weak facts
        // were gathered.
        const bool drawsTables = command.sheet == WorksheetKind::Random || !weakFacts;
        // The saved choice is read only when it is needed.
        const QList<int> tables = command.tables                             ? *command.tables
                                  : drawsTables && !command.seed && pupil ? savedTables(place, *pupil, err)
                                                                           : QList<int>();
        // A seed carries its own tables, so only a draw without a seed needs them here.
        if (drawsTables && !command.seed && tables.isEmpty()) {
            err << (headed ? u"numerillo: no tables are chosen for %1: give them with --tables\n"_s.arg(pupil->name)
                           : u"numerillo: no tables are chosen: give them with --tables\n"_s)
                << SheetCommandLine::usage();
            return std::nullopt;
        }
        // A seed replaces the fresh code whole, choices included. A code typed without a sheet
        // number starts the set at sheet 1.
        request.code = SheetCode::fresh(choices(command, tables, saved, settings));
        if (command.seed) {
            request.code = command.seed->code;
            request.set.firstSheet = std::max(command.seed->sheet, 1);
        }
        request.languageCode = language;
        // When the operator list cannot be loaded, an empty list is handed to complete.
        request.operatorNames = OperatorList::complete(OperatorList::load(place, language).value_or(QStringList()));
        if (command.sheet == WorksheetKind::Random)
            return worksheets.makeRandom(texts, request);
        return worksheets.makeWeak(texts, request, weakFacts);
    }

    // Today's practice on paper: the series the drill would pose the pupil
    // on that day, chosen from the pupil's history and the tables given or
    // saved. headed puts the pupil's name at the top of the sheet.
    int writeToday(const Pupil &pupil, bool headed, const QString &path, QTextStream &out)
    {
        // Today's sheet always has a pupil, so the saved tables are read whenever --tables is
        // absent, seed or not.
        const QList<int> tables = command.tables ? *command.tables : savedTables(place, pupil, err);
        if (tables.isEmpty()) {
            err << u"numerillo: no tables are chosen: give them with --tables\n"_s << SheetCommandLine::usage();
            return BadArgument;
        }
        AppSettings saved;
        GradientSpec background;
        SettingsFile::read(ProfileFile(place.writable(DataFiles::pupilSettings(pupil.folder))), saved, background,
                           SettingsFile::Keys::Pupil);
        // The practice length comes from the pupil's settings, and the day from --date or today.
        const PracticeRequest practice{tables, command.date.value_or(QDate::currentDate()),
                                       PracticePlan::lengthOf(saved.practiceLength), pupil.name};
        const QList<Fact> series = PracticePlan::choose(
            HistoryFile::read(place.writable(DataFiles::history(pupil.folder))).answers, practice);
        SheetSetOptions set = options();
        if (headed)
            set.pupilName = pupil.name;
        // Writes the PDF at once and returns its status: today's sheet is never joined with other
        // sheets.
        return writePages(worksheets.makeToday(texts, set, series, language).pages(), command.pdfPath, path, out,
                          err);
    }
};

} // namespace

namespace SheetCommand {

int run(const QString &programFolder, const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const SheetCommandLine::Parsed parsed = SheetCommandLine::parse(arguments);
    // No request and no error means help was asked for: the usage goes to out and the run
    // succeeds.
    if (!parsed.request) {
        if (parsed.error.isEmpty()) {
            out << SheetCommandLine::usage();
            return 0;
        }
        err << u"numerillo: "_s << parsed.error << u'\n' << SheetCommandLine::usage();
        return BadArgument;
    }
    const SheetRequest &command = *parsed.request;
    const DataPlace place = KeptFolder::forReading(DataPlace::decide(programFolder, command.dataFolder));
    // Every pupil's files lie under the kept sys folder.
    const PdfTarget::Checked target = PdfTarget::check(
        command.pdfPath, {programFolder, place.delivered(), place.writable(DataFiles::sys())}, command.force);
    if (!target.refusal.isEmpty()) {
        err << u"numerillo: "_s << target.refusal << u'\n';
        return Failed;
    }
    const ProfileFile computerSettings(place.readable(DataFiles::settings()));
    const QString language = command.languageCode.value_or(
        LanguageCode::atStartup(SettingsFile::storedLanguage(computerSettings), QLocale::system().language()));
    const QString languageFile = LanguageCode::languageFilePath(place, language);
    // A missing language file is only reported; the run goes on.
    if (!QFileInfo(languageFile).isFile())
        err << u"numerillo: cannot open file %1\n"_s.arg(QDir::toNativeSeparators(languageFile));
    const CaptionTexts texts = CaptionTexts::load(languageFile, u"PrintDlg"_s);

    PupilList pupils(place);
    // The name of the default first pupil is set from the language before the list is loaded.
    pupils.setFirstName(CaptionTexts::load(languageFile, u"FPupils"_s).text(u"vFirstPupilName"_s));
    pupils.load();
    QList<Pupil> whose;
    // --pupil all takes every pupil, a name takes that one pupil, and with neither a lone pupil is
    // used.
    if (command.pupil == SheetCommandLine::AllPupils) {
        whose = pupils.pupils();
    } else if (command.pupil) {
        const std::optional<Pupil> named = pupils.find(*command.pupil);
        if (!named) {
            err << u"numerillo: there is no pupil called %1\n"_s.arg(*command.pupil);
            return BadArgument;
        }
        whose << *named;
    } else if (pupils.pupils().size() == 1) {
        whose << pupils.pupils().first();
    } else if (command.sheet == WorksheetKind::WeakFacts || command.sheet == WorksheetKind::Today) {
        // A day's series is one pupil's.
        err << (pupils.pupils().isEmpty()                 ? u"numerillo: there is no pupil yet\n"_s
                : command.sheet == WorksheetKind::Today ? u"numerillo: there are several pupils: name one with --pupil\n"_s
                                                         : u"numerillo: there are several pupils: name one with --pupil, "
                                                           "or all of them with --pupil all\n"_s);
        // Reached only for weak and today's sheets. Other sheets go on with whose empty and are
        // made for nobody.
        return BadArgument;
    }

    AppSettings computer;
    GradientSpec background;
    SettingsFile::read(computerSettings, computer, background, SettingsFile::Keys::Computer);
    // The computer's name-line setting is the default for every sheet.
    SheetMaking making{command, place, texts, language, computer.nameLine, err};
    if (command.sheet == WorksheetKind::Today)
        return making.writeToday(whose.first(), pupils.pupils().size() > 1, target.path, out);
    // Seeded before any fresh code is drawn.
    Random::seedFromClock();
    QList<ReportPage> pages;
    if (command.sheet != WorksheetKind::Random && command.sheet != WorksheetKind::WeakFacts) {
        pages = making.worksheets.makeFixed(command.sheet, texts, making.options());
    } else {
        // One pupil's sheets after another's, then all their keys.
        WorksheetSet made;
        // With no pupil the loop runs once, for nobody.
        const QList<std::optional<Pupil>> sets = whose.isEmpty() ? QList<std::optional<Pupil>>{std::nullopt}
                                                                 : QList<std::optional<Pupil>>(whose.begin(), whose.end());
        for (const std::optional<Pupil> &pupil : sets) {
            // Headed only when several pupils' sheets are joined, so that each can be told apart
            // by name.
            const std::optional<WorksheetSet> one = making.sheetsOf(pupil, whose.size() > 1);
            // One pupil without tables stops the whole run, and nothing is written.
            if (!one)
                return BadArgument;
            // Sheets and keys are gathered apart, so every key comes after every sheet.
            made.sheets += one->sheets;
            made.keys += one->keys;
        }
        pages = made.pages();
    }

    return writePages(pages, command.pdfPath, target.path, out, err);
}

} // namespace SheetCommand
