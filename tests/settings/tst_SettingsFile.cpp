/*
 * Checks how SettingsFile reads and writes the program's settings file through ProfileFile, inside
 * a temporary program folder from AppDirFixture. readFrom writes raw bytes as the settings file
 * and reads them into AppSettings and GradientSpec. The tests cover the defaults of an empty file
 * and how single stored keys are parsed, clamped or ignored. They also check the exact bytes
 * written when no file exists, and that writing keeps comments, sections and keys that
 * SettingsFile does not set.
 */
#include "AppDirFixture.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "settings/SettingsFile.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_SettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void emptyFileGivesDefaults();
    void readsStoredValues_data();
    void readsStoredValues();
    void writesSectionsInOrderFromNothing();
    void keepsWhatItDoesNotOwn();
};

namespace {

// Both outputs of one SettingsFile::read call.
struct Read
{
    AppSettings settings;
    GradientSpec background;
};

// The fixture exists only inside this call, so the file is written and read before the fixture
// goes, and the values are returned by copy.
Read readFrom(const QByteArray &contents)
{
    AppDirFixture dir;
    dir.write(DataFiles::settings(), contents);
    Read read;
    SettingsFile::read(ProfileFile(dir.path(DataFiles::settings())), read.settings, read.background);
    return read;
}

} // namespace

void tst_SettingsFile::emptyFileGivesDefaults()
{
    // An empty file leaves every value at its default, with both colours at 32647.
    const Read read = readFrom({});
    const AppSettings &s = read.settings;
    QCOMPARE(s.smallestMultiplicator, 1);
    QCOMPARE(s.thinkSeconds, 3);
    QCOMPARE(s.displayStep, 1);
    QCOMPARE(s.gaugeShown, true);
    QCOMPARE(s.gaugeColour, 32647);
    QCOMPARE(s.keypadColour, 32647);
    QCOMPARE(s.soundSet, 1);
    QCOMPARE(s.crossed, false);
    QCOMPARE(s.leftTextHidden, false);
    QCOMPARE(s.rightTextHidden, false);
    QCOMPARE(s.nameLine, false);
    const GradientSpec &b = read.background;
    QCOMPARE(b.StartColor, 0);
    QCOMPARE(b.MiddleColor, 0);
    QCOMPARE(b.EndColor, 0);
    QCOMPARE(b.DoubleGradient, false);
    QCOMPARE(b.Flipped, false);
    QCOMPARE(b.orientation, GradientSpec::goHorizontal);
}

void tst_SettingsFile::readsStoredValues_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("expected");

    // CalcColor accepts both $ and 0x hexadecimal: 0x7F87 is 7*4096 + 15*256 + 8*16 + 7 = 32647. A
    // word that is no number keeps the default.
    QTest::newRow("CalcColor in $ hexadecimal") << QByteArray("[GLOBAL]\r\nCalcColor=$7F87") << "CalcColor" << 32647;
    QTest::newRow("CalcColor in 0x hexadecimal") << QByteArray("[GLOBAL]\r\nCalcColor=0x7F87") << "CalcColor" << 32647;
    QTest::newRow("CalcColor as a word") << QByteArray("[GLOBAL]\r\nCalcColor=red") << "CalcColor" << 32647;
    QTest::newRow("Couleur negative") << QByteArray("[CHRONO]\r\nCouleur=-1") << "Couleur" << -1;
    // Section and key names are matched ignoring letter case.
    QTest::newRow("Range in lower-case names") << QByteArray("[global]\r\nrange=4") << "Range" << 4;
    // Range keeps only its low eight bits before clamping: 260 is 256 + 4, giving 4. The result is
    // then held to 1 to 12.
    QTest::newRow("Range low 8 bits then 1 to 12") << QByteArray("[GLOBAL]\r\nRange=260") << "Range" << 4;
    QTest::newRow("Range 0 is brought up to 1") << QByteArray("[GLOBAL]\r\nRange=0") << "Range" << 1;
    QTest::newRow("Range 13 is brought down to 12") << QByteArray("[GLOBAL]\r\nRange=13") << "Range" << 12;
    // Timer1 is held to 1 to 15, and Timer2 is capped at 4.
    QTest::newRow("Timer1 above 15") << QByteArray("[CHRONO]\r\nTimer1=40") << "Timer1" << 15;
    QTest::newRow("Timer1 negative") << QByteArray("[CHRONO]\r\nTimer1=-3") << "Timer1" << 1;
    QTest::newRow("Timer2 above 4") << QByteArray("[CHRONO]\r\nTimer2=9") << "Timer2" << 4;
    QTest::newRow("Bouton in range") << QByteArray("[SON]\r\nBouton=3") << "Bouton" << 3;
    // Bouton outside 0 to 5 falls to 0, the silent set.
    QTest::newRow("Bouton above 5 is silence") << QByteArray("[SON]\r\nBouton=6") << "Bouton" << 0;
    QTest::newRow("Bouton negative is silence") << QByteArray("[SON]\r\nBouton=-1") << "Bouton" << 0;
    QTest::newRow("Jauge 0") << QByteArray("[CHRONO]\r\nJauge=0") << "Jauge" << 0;
    // Flags read yes as set, and a stored 2 comes back as 1.
    QTest::newRow("Jauge yes") << QByteArray("[CHRONO]\r\nJauge=yes") << "Jauge" << 1;
    QTest::newRow("Inversion 2") << QByteArray("[CALCULS]\r\nInversion=2") << "Inversion" << 1;
    QTest::newRow("NameLine 1") << QByteArray("[PRINT]\r\nNameLine=1") << "NameLine" << 1;
    // A key is only read in its own section, so NameLine under GLOBAL leaves the default.
    QTest::newRow("NameLine in another section") << QByteArray("[GLOBAL]\r\nNameLine=1") << "NameLine" << 0;
    QTest::newRow("vertical background") << QByteArray("[BACKGRD]\r\nOrientation=1") << "Orientation" << int(GradientSpec::goVertical);
    QTest::newRow("background start colour") << QByteArray("[BACKGRD]\r\nStart=16777215") << "Start" << 16777215;
}

void tst_SettingsFile::readsStoredValues()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, field);
    QFETCH(int, expected);
    const Read read = readFrom(contents);
    const AppSettings &s = read.settings;
    // Maps each stored key name to the value it fills, so a row names its key and compares one
    // number; colour fields go through number().
    const QHash<QString, int> fields = {
        {u"CalcColor"_s, s.keypadColour.number()}, {u"Couleur"_s, s.gaugeColour.number()},   {u"Range"_s, s.smallestMultiplicator},
        {u"Timer1"_s, s.thinkSeconds},       {u"Timer2"_s, s.displayStep},     {u"Bouton"_s, s.soundSet},
        {u"Jauge"_s, s.gaugeShown},         {u"Inversion"_s, s.crossed},     {u"NameLine"_s, s.nameLine},
        {u"Orientation"_s, int(read.background.orientation)},
        {u"Start"_s, read.background.StartColor.number()},
    };
    QCOMPARE(fields.value(field), expected);
}

void tst_SettingsFile::writesSectionsInOrderFromNothing()
{
    AppDirFixture dir;
    // Removing the file makes write start from nothing. The expected bytes therefore show the full
    // section order, CRLF line ends and the default of every value not set here.
    dir.remove(DataFiles::settings());
    SettingsFile::QuitValues values;
    values.language = u"fr"_s;
    values.range = 4;
    values.operation = -1;
    values.settings.rightTextHidden = true;
    values.settings.nameLine = true;
    values.background.orientation = GradientSpec::goVertical;
    // A negative colour is written unchanged, as Start=-5.
    values.background.StartColor = -5;

    ProfileFile file(dir.path(DataFiles::settings()));
    SettingsFile::write(file, values);
    // Nothing reaches the disk until save(), which must report Written.
    QCOMPARE(file.save(), SafeFile::Result::Written);

    QCOMPARE(dir.read(DataFiles::settings()),
             QByteArray("[GLOBAL]\r\nLanguage=fr\r\nRange=4\r\nHideTextLeft=0\r\nHideTextRight=1\r\n"
                        "CalcColor=32647\r\nOperation=-1\r\n"
                        "[CHRONO]\r\nTimer1=3\r\nTimer2=1\r\nJauge=1\r\nCouleur=32647\r\n"
                        "[SON]\r\nBouton=1\r\n"
                        "[BACKGRD]\r\nStart=-5\r\nMiddle=16711680\r\nEnd=8388608\r\nDblGr=0\r\n"
                        "Flipped=0\r\nOrientation=1\r\n"
                        "[CALCULS]\r\nInversion=0\r\n"
                        "[PRINT]\r\nNameLine=1\r\n"
                        "[PRACTICE]\r\nQuestions=20\r\n"));
}

void tst_SettingsFile::keepsWhatItDoesNotOwn()
{
    AppDirFixture dir;
    // The file holds a comment, a section that SettingsFile does not write, and a lower-case [son]
    // section with a foreign Volume key.
    dir.write(DataFiles::settings(),
              "; kept comment\r\n[PARENTS]\r\nNote=Tim, class 3\r\n[son]\r\nbouton=2\r\nVolume=7\r\n");
    ProfileFile file(dir.path(DataFiles::settings()));
    SettingsFile::write(file, SettingsFile::QuitValues{});
    QCOMPARE(file.save(), SafeFile::Result::Written);

    const ProfileFile written(dir.path(DataFiles::settings()));
    // After defaults are written, the foreign section and key survive. The bouton in the
    // lower-case section is replaced by the default 1, and the comment and foreign section stay at
    // the start.
    QCOMPARE(written.readString(u"PARENTS"_s, u"Note"_s), u"Tim, class 3"_s);
    QCOMPARE(written.readInteger(u"SON"_s, u"Volume"_s, 0), 7);
    QCOMPARE(written.readInteger(u"SON"_s, u"Bouton"_s, 0), 1);
    QVERIFY(dir.read(DataFiles::settings()).startsWith("; kept comment\r\n[PARENTS]\r\n"));
}

QTEST_GUILESS_MAIN(tst_SettingsFile)
#include "tst_SettingsFile.moc"
