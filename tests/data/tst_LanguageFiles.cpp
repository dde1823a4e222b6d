// Checks the language data the build delivered beside the program: every
// key the sources name is listed in LanguageKeys, every language file holds a
// text for every listed key and no line the windows do not read, the files are
// Windows-1252 with CR LF line ends, the operator and sound event lists have
// their fixed shape, the drill comments fit the result line, keyboard
// accelerators don't clash within a window, and the short labels fit their
// controls. Reads, never writes.

#include "files/Cp1252.h"
#include "files/ProfileFile.h"
#include "files/TextLines.h"
#include "lang/LanguageKeys.h"
#include "lang/MessageTexts.h"

#include <QDirIterator>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Ends in "/" so the path helpers below append a name directly. The data function for the encoding
// test cuts off exactly SysDir.size() characters to name its rows, such as "en.lng".
const QString SysDir = QString::fromUtf8(NUMERILLO_PROGRAM_DIR "/sys/");
// The order matters: operatorListHasFourEntries_data gives en and fr their own rows and takes
// mid(2) for the rest.
const QStringList LanguageCodes = {u"en"_s, u"fr"_s, u"nl"_s, u"de"_s, u"it"_s, u"es"_s};

// For "fr" these give sys/fr.lng, sys/frOpSel.txt (no dash) and sys/fr-soundevents.txt.
QString languageFile(const QString &code) { return SysDir + code + u".lng"_s; }
QString operatorList(const QString &code) { return SysDir + code + u"OpSel.txt"_s; }
QString eventList(const QString &code) { return SysDir + code + u"-soundevents.txt"_s; }

// One text in a language file, addressed the way ProfileFile::readString takes it;
// inAcceleratorGroup compares both names with exact case.
struct Text
{
    QString section;
    QString key;
};

// The buttons and menu entries that are reachable at the same time. The help
// panel's close button sits in the start window and in the drill window, so it
// belongs to both; the two menus' entries only compete within their menu.
struct AcceleratorGroup
{
    // A label for failure messages only, turned into a string with QLatin1StringView when a clash
    // is reported.
    const char *window;
    // Every text here competes for accelerator letters with every other text in the same list, and
    // with no text outside it.
    QList<Text> texts;
};

// Built once on first use and shared by acceleratorsDoNotClash and
// acceleratorsOnlyOnButtonsAndMenus, so a text added here is both checked for clashes and allowed
// to carry an "&". A text may sit in several groups, as vHelpCloseBtn does.
const QList<AcceleratorGroup> &acceleratorGroups()
{
    static const QList<AcceleratorGroup> groups = {
        {"start window",
         {{u"FStart"_s, u"vSelectAllBtn"_s}, {u"FStart"_s, u"vInverseSelBtn"_s},
          {u"FStart"_s, u"vExpertBtn"_s}, {u"FStart"_s, u"vStartWorkBtn"_s},
          {u"FStart"_s, u"vPrintCalcBtn"_s}, {u"FStart"_s, u"vQuitBtn"_s},
          {u"FStart"_s, u"vMenuFilesCaption"_s}, {u"FStart"_s, u"vMenuLangCaption"_s},
          {u"FStart"_s, u"vMenuAboutCaption"_s}, {u"FCalculator"_s, u"vHelpCloseBtn"_s},
          {u"FStart"_s, u"vTodayBtn"_s},
          {u"FStart"_s, u"vSwitchPupilBtn"_s}}},
        {"file menu",
         {{u"FStart"_s, u"vMenuProgressCaption"_s}, {u"FStart"_s, u"vMenuFullScreenCaption"_s},
          {u"FStart"_s, u"vMenuOverviewCaption"_s}, {u"FStart"_s, u"vMenuPupilsCaption"_s},
          {u"FStart"_s, u"vMenuQuitCaption"_s}}},
        {"help menu",
         {{u"FStart"_s, u"vMenuAboutIndexcaption"_s}, {u"FStart"_s, u"vMenuAbout1Caption"_s}}},
        {"drill window",
         {{u"FCalculator"_s, u"vCaptionBtn1"_s}, {u"FCalculator"_s, u"vCaptionBtn6"_s},
          {u"FCalculator"_s, u"vCaptionBtn8"_s}, {u"FCalculator"_s, u"vCaptionBtn10"_s},
          {u"FCalculator"_s, u"vCaptionBtn9"_s}, {u"FCalculator"_s, u"vCaptionBtn2"_s},
          {u"FCalculator"_s, u"vResetBtn"_s}, {u"FCalculator"_s, u"vTimerGoBtn"_s},
          {u"FCalculator"_s, u"vTimerStopBtn"_s}, {u"FCalculator"_s, u"vHelpCloseBtn"_s}}},
        {"expert options",
         {{u"FSwap"_s, u"vCrossYesRadioBtnCaption"_s}, {u"FSwap"_s, u"vCrossNoRadioBtnCaption"_s}}},
        {"sound options",
         {{u"FSound"_s, u"vListenCaptionBtn"_s}, {u"FSound"_s, u"vEditCaptionBtn"_s}}},
        {"sound set editor",
         {{u"FAudio"_s, u"vAssocOtherBtn"_s}, {u"FAudio"_s, u"vAssociateCaptionBtn"_s},
          {u"FAudio"_s, u"vCancelCaptionBtn"_s}}},
        {"after-record dialog",
         {{u"AfterRecordDlg"_s, u"vOKCaptionBtn"_s}, {u"AfterRecordDlg"_s, u"vCancelCaptionBtn"_s}}},
        {"record dialog",
         {{u"RecordDlg"_s, u"vNextOpRBCaption"_s}, {u"RecordDlg"_s, u"vNextErrRBCaption"_s},
          {u"RecordDlg"_s, u"vNoRecRBCaption"_s}}},
        {"print dialog",
         {{u"PrintDlg"_s, u"vRandomRBCaption"_s}, {u"PrintDlg"_s, u"vNoAnswerRBCaption"_s},
          {u"PrintDlg"_s, u"vWithAnswerRBCaption"_s}, {u"PrintDlg"_s, u"vGridRBCaption"_s},
          {u"PrintDlg"_s, u"vRG1Item0Lbl"_s}, {u"PrintDlg"_s, u"vRG1Item1Lbl"_s},
          {u"PrintDlg"_s, u"vPrintBtnCaption"_s}, {u"PrintDlg"_s, u"vCancelBtnCaption"_s},
          {u"PrintDlg"_s, u"vBlankGridRBCaption"_s}, {u"PrintDlg"_s, u"vCopiesLbl"_s},
          {u"PrintDlg"_s, u"vSeedLbl"_s}, {u"PrintDlg"_s, u"vAnswersCBCaption"_s},
          {u"PrintDlg"_s, u"vNameLineCBCaption"_s}}},
        {"screen colours",
         {{u"FColor"_s, u"vSolidColBtn"_s}, {u"FColor"_s, u"vFactoryBtn"_s}, {u"FColor"_s, u"vCancelCaptionBtn"_s}}},
        {"background",
         {{u"MakeBackGround"_s, u"vTopColBtn"_s}, {u"MakeBackGround"_s, u"vMidColBtn"_s},
          {u"MakeBackGround"_s, u"vEndColBtn"_s}}},
        {"progress",
         {{u"FProgress"_s, u"vDrillWeakBtn"_s}, {u"FProgress"_s, u"vWeakSheetBtn"_s},
          {u"FProgress"_s, u"vCloseBtn"_s}}},
        {"about box", {{u"FAbout"_s, u"vCloseBtn"_s}}},
        {"today's summary",
         {{u"FTodaySummary"_s, u"vCertificateBtn"_s}, {u"FTodaySummary"_s, u"vCloseBtn"_s}}},
        {"overview",
         {{u"FOverview"_s, u"vOpenBtn"_s}, {u"FOverview"_s, u"vExportBtn"_s}, {u"FOverview"_s, u"vCloseBtn"_s}}},
        {"who is practising", {{u"FPupilChoice"_s, u"vQuitBtn"_s}, {u"FPupilChoice"_s, u"vCancelBtn"_s}}},
        {"pupils",
         {{u"FPupils"_s, u"vListLbl"_s}, {u"FPupils"_s, u"vNameLbl"_s}, {u"FPupils"_s, u"vAddBtn"_s},
          {u"FPupils"_s, u"vRenameBtn"_s}, {u"FPupils"_s, u"vRemoveBtn"_s}, {u"FPupils"_s, u"vCloseBtn"_s}}},
    };
    return groups;
}

// A linear search through all groups; the comparison is case-sensitive, so a section or key
// spelled with other capitals than in LanguageKeys counts as outside every group.
bool inAcceleratorGroup(const QString &section, const QString &key)
{
    for (const auto &group : acceleratorGroups()) {
        for (const auto &text : group.texts) {
            if (text.section == section && text.key == key)
                return true;
        }
    }
    return false;
}

// The accelerator letter of a caption: the character after a single "&"
// ("&&" is a literal ampersand). No value when there is none; an error text
// when the "&" leads nowhere or the caption has two of them.
struct Accelerator
{
    // Stored lower-cased, so "&Print" and "&pause" both give 'p' and clash.
    std::optional<QChar> letter;
    // Empty when the caption is well formed; a later fault overwrites an earlier one, so only the
    // last is reported.
    QString error;
};

// Example: "Save && &Quit" skips the "&&" pair, then takes 'q' from "&Quit". "A&" and "& B" give
// the error for a lone "&"; "&One &Two" keeps 'o' and sets "two accelerators". A caption with no
// "&" gives neither letter nor error.
Accelerator acceleratorOf(const QString &caption)
{
    Accelerator found;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&')
            continue;
        if (i + 1 < caption.size() && caption[i + 1] == u'&') {
            // Steps past the second "&" as well, so "&&&X" reads as a literal "&" followed by
            // accelerator 'x'.
            ++i;
            continue;
        }
        // Digits are accepted as accelerator letters too; a space or punctuation after "&" is not.
        if (i + 1 >= caption.size() || !caption[i + 1].isLetterOrNumber())
            found.error = u"\"&\" not followed by a letter"_s;
        else if (found.letter)
            found.error = u"two accelerators"_s;
        else
            found.letter = caption[i + 1].toLower();
    }
    return found;
}

// Gives the caption as the control paints it, so widths are measured on shown text. "&&" is first
// parked as U+0001, each remaining single "&" is removed, then U+0001 becomes "&": "Fish &&
// &Chips" gives "Fish & Chips".
QString withoutAccelerator(QString caption)
{
    static const QRegularExpression single(u"&(?!&)"_s);
    return caption.replace(u"&&"_s, u"\u0001"_s).remove(single).replace(u'\u0001', u'&');
}

// The windows use Arial at 13 pixels; Liberation Sans has the same metrics.
std::optional<QFontMetrics> windowFontMetrics()
{
    // Requests the font; QFontInfo then reports which family the system actually matched.
    QFont font(u"Arial"_s);
    font.setPixelSize(13);
    const QString family = QFontInfo(font).family();
    // Any other family would measure with other widths, so the caller skips rather than judge by a
    // fallback font.
    if (family != u"Arial"_s && family != u"Liberation Sans"_s)
        return std::nullopt;
    return QFontMetrics(font);
}

// Adds only the code column, with one row per language named by its code.
void addLanguageRows()
{
    QTest::addColumn<QString>("code");
    for (const QString &code : LanguageCodes)
        QTest::newRow(qPrintable(code)) << code;
}

} // namespace

// Each slot with a _data partner runs once per row of that table; the others run once.
class tst_LanguageFiles : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyNamedInTheSourcesIsListed();
    void everyKeyHasText_data() { addLanguageRows(); }
    void everyKeyHasText();
    void everyLineIsRead_data() { addLanguageRows(); }
    void everyLineIsRead();
    void englishMessagesAreTheProgramsOwn();
    void filesAreWindows1252WithCrLf_data();
    void filesAreWindows1252WithCrLf();
    void operatorListHasFourEntries_data();
    void operatorListHasFourEntries();
    void eventListHasEightNumberedTitles_data() { addLanguageRows(); }
    void eventListHasEightNumberedTitles();
    void commentsFitTwentyCharacters_data() { addLanguageRows(); }
    void commentsFitTwentyCharacters();
    void acceleratorsDoNotClash_data() { addLanguageRows(); }
    void acceleratorsDoNotClash();
    void acceleratorsOnlyOnButtonsAndMenus_data() { addLanguageRows(); }
    void acceleratorsOnlyOnButtonsAndMenus();
    void shortLabelsFitTheirControls_data() { addLanguageRows(); }
    void shortLabelsFitTheirControls();
};

// Collects every missing section/key pair before failing, so one run lists all the gaps in a
// language. A text that reads back empty counts as missing.
void tst_LanguageFiles::everyKeyHasText()
{
    QFETCH(QString, code);
    const ProfileFile file(languageFile(code));
    QVERIFY2(file.exists(), qPrintable(file.path()));

    QStringList missing;
    for (const QString &section : LanguageKeys::sections()) {
        for (const QString &key : LanguageKeys::keys(section)) {
            if (file.readString(section, key).isEmpty())
                missing << section + u'/' + key;
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(u"no text for "_s + missing.join(u", ")));
}

// The regex only finds keys written as u"v…"_s literals with a capital after the v; a key built at
// run time or written another way is not seen.
void tst_LanguageFiles::everyKeyNamedInTheSourcesIsListed()
{
    // A window reads its texts by keys written as literals: "vSomething".
    // One the list lacks would be blank in every language.
    static const QRegularExpression keyLiteral(uR"re(u"(v[A-Z][A-Za-z0-9]*)"_s)re"_s);
    // Lower-cased on both sides, so a literal that differs from a listed key only in capitals
    // still counts as listed.
    QSet<QString> listed;
    for (const QString &section : LanguageKeys::sections()) {
        for (const QString &key : LanguageKeys::keys(section))
            listed.insert(key.toLower());
    }
    QStringList unlisted;
    const QString sources = QString::fromUtf8(NUMERILLO_SOURCE_DIR "/src");
    // Walks every .h and .cpp below src; the failure message drops the source directory and its
    // slash to give a relative path.
    QDirIterator files(sources, {u"*.h"_s, u"*.cpp"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile source(files.next());
        QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(source.fileName()));
        const QString text = QString::fromUtf8(source.readAll());
        for (const auto &match : keyLiteral.globalMatch(text)) {
            if (!listed.contains(match.captured(1).toLower()))
                unlisted << source.fileName().mid(sources.size() + 1) + u": "_s + match.captured(1);
        }
    }
    QVERIFY2(unlisted.isEmpty(), qPrintable(u"keys not in LanguageKeys: "_s + unlisted.join(u", ")));
}

// Keeps the current section from the last header and checks each key against that section's list.
// Capitals are ignored, as in the other lookups here.
void tst_LanguageFiles::everyLineIsRead()
{
    // The program reads the keys LanguageKeys lists in their sections; any
    // other line is text no window shows.
    QFETCH(QString, code);
    const auto lines = TextLines::read(languageFile(code));
    QVERIFY2(lines, qPrintable(languageFile(code)));

    QStringList unread;
    // Holds the latest header even when that header was reported, so every key under an unknown
    // section is reported as well.
    QString section;
    QSet<QString> sectionsSeen;
    QSet<QString> keysSeen;
    for (qsizetype index = 0; index < lines->size(); ++index) {
        // Lines are trimmed first, so indented headers and keys are accepted; the message gives a
        // one-based line number.
        const QString line = lines->at(index).trimmed();
        const QString where = u"line %1 \"%2\""_s.arg(index + 1).arg(line);
        if (line.isEmpty())
            continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            if (!LanguageKeys::sections().contains(section, Qt::CaseInsensitive))
                unread << where + u": a section no window reads"_s;
            else if (sectionsSeen.contains(section.toLower()))
                unread << where + u": the section a second time"_s;
            sectionsSeen.insert(section.toLower());
            // Duplicate keys are only sought within one section; the same key under two sections
            // is allowed.
            keysSeen.clear();
            continue;
        }
        // Without "=", left(-1) returns the whole line, but the first branch reports it before the
        // key lookup.
        const qsizetype equals = line.indexOf(u'=');
        const QString key = line.left(equals).trimmed();
        if (equals < 0)
            unread << where + u": neither a section nor a key"_s;
        else if (!LanguageKeys::keys(section).contains(key, Qt::CaseInsensitive))
            unread << where + u": a key no window reads in [%1]"_s.arg(section);
        else if (keysSeen.contains(key.toLower()))
            unread << where + u": the key a second time"_s;
        keysSeen.insert(key.toLower());
    }
    QVERIFY2(unread.isEmpty(), qPrintable(unread.join(u"; "_s)));
}

// English reads exactly as the program's own texts, which it shows when a
// language file lacks a message.
void tst_LanguageFiles::englishMessagesAreTheProgramsOwn()
{
    // The section name is held as a UTF-16 constant, hence fromUtf16. QCOMPARE stops at the first
    // message that differs.
    const ProfileFile file(languageFile(u"en"_s));
    const QString section = QString::fromUtf16(MessageTexts::Section);
    for (const QString &key : MessageTexts::keys())
        QCOMPARE(file.readString(section, key), MessageTexts::english(key));
}

// Three files for each of six languages, so eighteen rows.
void tst_LanguageFiles::filesAreWindows1252WithCrLf_data()
{
    QTest::addColumn<QString>("path");
    for (const QString &code : LanguageCodes) {
        for (const QString &path : {languageFile(code), operatorList(code), eventList(code)})
            QTest::newRow(qPrintable(path.mid(SysDir.size()))) << path;
    }
}

void tst_LanguageFiles::filesAreWindows1252WithCrLf()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.isEmpty());

    // A byte-order mark would show as stray characters before the first section header.
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "UTF-8 byte-order mark");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = quint8(bytes[i]);
        // Zero at the last byte, so nothing is read past the end and a final CR fails the bare-CR
        // check.
        const auto next = i + 1 < bytes.size() ? quint8(bytes[i + 1]) : 0;
        // A UTF-8 lead byte followed by a continuation byte: text saved as UTF-8.
        QVERIFY2(!(byte >= 0xC2 && byte <= 0xF4 && next >= 0x80 && next <= 0xBF),
                 qPrintable(u"UTF-8 sequence at byte %1"_s.arg(i)));
        // Bytes that Windows-1252 leaves undefined.
        QVERIFY2(byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D,
                 qPrintable(u"undefined byte at %1"_s.arg(i)));
        // Below 0x20 only CR and LF pass; a tab fails.
        QVERIFY2(byte >= 0x20 || byte == '\r' || byte == '\n',
                 qPrintable(u"control character at byte %1"_s.arg(i)));
        if (byte == '\n')
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', qPrintable(u"bare LF at byte %1"_s.arg(i)));
        if (byte == '\r')
            QVERIFY2(next == '\n', qPrintable(u"bare CR at byte %1"_s.arg(i)));
    }
    // The last line must end with CR LF as well, so an empty trailing line is not needed.
    QVERIFY2(bytes.endsWith("\r\n"), "last line not ended by CR LF");

    // Decoding and encoding again must give back the same bytes, and encode must report every
    // character as encodable.
    bool encodable = false;
    QCOMPARE(Cp1252::encode(Cp1252::decode(bytes), &encodable), bytes);
    QVERIFY(encodable);
}

// An empty expected list means only the shape is checked for that language.
void tst_LanguageFiles::operatorListHasFourEntries_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("expected");
    // The program writes these two lists itself when they are missing, so the
    // delivered ones must read the same.
    QTest::newRow("en") << u"en"_s
                        << QStringList{u"Operator: Multiply"_s, u"Operator: Divide"_s,
                                       u"Operator: Alternate"_s, u"Operator: Random"_s};
    QTest::newRow("fr") << u"fr"_s
                        << QStringList{u"Opérateur: Multiplier"_s, u"Opérateur: Diviser"_s,
                                       u"Opérateur: Alterné"_s, u"Opérateur: Aléatoire"_s};
    // The languages after the first two, which get no fixed texts.
    for (const QString &code : LanguageCodes.mid(2))
        QTest::newRow(qPrintable(code)) << code << QStringList{};
}

void tst_LanguageFiles::operatorListHasFourEntries()
{
    QFETCH(QString, code);
    QFETCH(QStringList, expected);
    const auto lines = TextLines::read(operatorList(code));
    QVERIFY2(lines, qPrintable(operatorList(code)));
    // Exactly four lines, none blank, none with leading or trailing spaces, and all four
    // different.
    QCOMPARE(lines->size(), 4);
    for (const QString &line : *lines)
        QVERIFY2(!line.trimmed().isEmpty() && line == line.trimmed(), qPrintable(line));
    QCOMPARE(QSet<QString>(lines->begin(), lines->end()).size(), 4);
    if (!expected.isEmpty())
        QCOMPARE(*lines, expected);
}

// Each title must end in its number in order. Example: "Right answer (3)" has 16 characters: the
// last three are "(3)", the fourth from the end is a space, and "Right answer" is left before it.
// Only one-digit numbers fit the three-character rule.
void tst_LanguageFiles::eventListHasEightNumberedTitles()
{
    QFETCH(QString, code);
    const auto lines = TextLines::read(eventList(code));
    QVERIFY2(lines, qPrintable(eventList(code)));
    QCOMPARE(lines->size(), 8);
    for (int event = 1; event <= 8; ++event) {
        const QString &title = lines->at(event - 1);
        const QString number = u"(%1)"_s.arg(event);
        // The sound set editor shows the last three characters as the number.
        QVERIFY2(title.right(3) == number, qPrintable(title));
        QVERIFY2(title.size() > 4 && title.at(title.size() - 4) == u' '
                     && !title.left(title.size() - 4).trimmed().isEmpty(),
                 qPrintable(title));
    }
}

// Five result comments of the drill window; each must be present and at most 20 characters,
// counted in UTF-16 units.
void tst_LanguageFiles::commentsFitTwentyCharacters()
{
    QFETCH(QString, code);
    const ProfileFile file(languageFile(code));
    for (const QString &key : {u"vResultRightLbl"_s, u"vResultWrongLbl"_s, u"vResultLateLbl"_s,
                               u"vResultRightLateLbl"_s, u"vResultWrongLateLbl"_s}) {
        const QString comment = file.readString(u"FCalculator"_s, key);
        QVERIFY2(!comment.isEmpty() && comment.size() <= 20,
                 qPrintable(key + u": \""_s + comment + u'"'));
    }
}

// The table of letters in use starts empty for each group, so one letter may recur in different
// windows. Captions without an "&", including ones missing from the file, take no letter. Two
// captions with 'p' in one group fail, naming both keys.
void tst_LanguageFiles::acceleratorsDoNotClash()
{
    QFETCH(QString, code);
    const ProfileFile file(languageFile(code));
    for (const auto &group : acceleratorGroups()) {
        QHash<QChar, QString> taken;
        for (const auto &text : group.texts) {
            const QString caption = file.readString(text.section, text.key);
            const Accelerator accelerator = acceleratorOf(caption);
            QVERIFY2(accelerator.error.isEmpty(),
                     qPrintable(text.key + u": "_s + accelerator.error));
            if (!accelerator.letter)
                continue;
            const QChar letter = *accelerator.letter;
            QVERIFY2(!taken.contains(letter),
                     qPrintable(u"%1: \"%2\" in %3 and %4"_s.arg(QLatin1StringView(group.window))
                                    .arg(letter).arg(taken.value(letter), text.key)));
            taken.insert(letter, text.key);
        }
    }
}

// Only a found letter counts here, so "&&" passes, and so does a lone "&" before a space, which
// gives an error but no letter.
void tst_LanguageFiles::acceleratorsOnlyOnButtonsAndMenus()
{
    // Titles, labels and the texts printed on the worksheets would show a
    // stray "&" as it stands.
    QFETCH(QString, code);
    const ProfileFile file(languageFile(code));
    QStringList stray;
    for (const QString &section : LanguageKeys::sections()) {
        for (const QString &key : LanguageKeys::keys(section)) {
            if (!inAcceleratorGroup(section, key)
                && acceleratorOf(file.readString(section, key)).letter)
                stray << section + u'/' + key;
        }
    }
    QVERIFY2(stray.isEmpty(), qPrintable(u"\"&\" in "_s + stray.join(u", ")));
}

void tst_LanguageFiles::shortLabelsFitTheirControls()
{
    QFETCH(QString, code);
    // Skipped rather than failed when no Arial-compatible font exists, so results do not depend on
    // the machine's fallback font.
    const auto metrics = windowFontMetrics();
    if (!metrics)
        QSKIP("no font with Arial's metrics");

    // Room for text: a drill top-bar button is 102 px wide with a picture, a
    // start-window button about 200 px with a picture, the operator list
    // 151 px less its arrow, and an event title one of two radio columns in
    // the 423-px sound set editor.
    const ProfileFile file(languageFile(code));
    // Returns an empty string when the text fits and a message when it does not; the empty ones
    // are dropped before the final check.
    const auto check = [&](const QString &text, int room) {
        const int width = metrics->horizontalAdvance(withoutAccelerator(text));
        return width <= room ? QString() : u"\"%1\" is %2 px, room %3"_s.arg(text).arg(width).arg(room);
    };
    QStringList tooWide;
    for (const QString &key : {u"vCaptionBtn1"_s, u"vCaptionBtn6"_s, u"vCaptionBtn8"_s,
                               u"vCaptionBtn10"_s, u"vCaptionBtn9"_s}) {
        const QString caption = file.readString(u"FCalculator"_s, key);
        // The caption must be one word: the check is that it holds no space.
        QVERIFY2(!caption.contains(u' '), qPrintable(key + u": one word, not \""_s + caption + u'"'));
        tooWide << check(caption, 70);
    }
    for (const QString &key : {u"vSelectAllBtn"_s, u"vInverseSelBtn"_s, u"vExpertBtn"_s,
                               u"vStartWorkBtn"_s, u"vPrintCalcBtn"_s, u"vQuitBtn"_s})
        tooWide << check(file.readString(u"FStart"_s, key), 160);
    // A missing list adds no failures here; the list tests report it. The room of 121 px is 151 px
    // less 30 for the arrow.
    for (const QString &line : TextLines::read(operatorList(code)).value_or(QStringList{}))
        tooWide << check(line, 121);
    for (const QString &title : TextLines::read(eventList(code)).value_or(QStringList{}))
        tooWide << check(title, 175);
    // Leaves only the messages of texts that are too wide.
    tooWide.removeAll(QString());
    QVERIFY2(tooWide.isEmpty(), qPrintable(tooWide.join(u"; ")));
}

// Creates the application object that the font lookups need, then runs the slots in declaration
// order, each after its data function.
QTEST_MAIN(tst_LanguageFiles)
#include "tst_LanguageFiles.moc"
