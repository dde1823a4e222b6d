/*
 * Tests the language helpers. LanguageCode picks the startup language from a stored code and the
 * system language, and reads --language from command-line arguments. CaptionTexts loads one
 * section of a language file and looks up its texts. LanguageKeys lists the sections and their
 * keys. looksUpTexts writes its file under a folder from AppDirFixture before loading it.
 */
#include "AppDirFixture.h"
#include "lang/CaptionTexts.h"
#include "lang/LanguageCode.h"
#include "lang/LanguageKeys.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_Languages : public QObject
{
    Q_OBJECT

private slots:
    void startupLanguage_data();
    void startupLanguage();
    void languageOfTheCommandLine_data();
    void languageOfTheCommandLine();
    void looksUpTexts_data();
    void looksUpTexts();
    void keysAreUniqueWithinASection();
};

void tst_Languages::startupLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QLocale::Language>("system");
    QTest::addColumn<QString>("expected");

    // A stored code is kept as written, even in capitals, if it is at most 8 letters, digits, - or
    // _. Otherwise the system language decides, and in these rows only a French system gives fr;
    // German and English give en.
    QTest::newRow("stored code") << "de" << QLocale::French << "de";
    QTest::newRow("stored in capitals stays so") << "EN" << QLocale::English << "EN";
    QTest::newRow("longer than 8 characters") << "abcdefghij" << QLocale::English << "en";
    QTest::newRow("a path") << "../../zz" << QLocale::French << "fr";
    QTest::newRow("a blank") << " fr" << QLocale::English << "en";
    QTest::newRow("8 letters, digits, - and _") << "pt-BR_1x" << QLocale::English << "pt-BR_1x";
    QTest::newRow("none stored on a French system") << "" << QLocale::French << "fr";
    QTest::newRow("none stored on a German system") << "" << QLocale::German << "en";
}

void tst_Languages::startupLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QLocale::Language, system);
    QFETCH(QString, expected);
    QCOMPARE(LanguageCode::atStartup(stored, system), expected);
}

void tst_Languages::languageOfTheCommandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    // value_or maps an absent code to "-", so a row can say that no code was given.
    QTest::addColumn<QString>("code"); // "-" for none
    QTest::addColumn<bool>("refused");
    QTest::newRow("none") << QStringList() << "-" << false;
    QTest::newRow("other arguments") << QStringList{u"-platform"_s, u"xcb"_s} << "-" << false;
    // Accepted forms are --language X, --language=X and -language X, and other arguments are
    // ignored. Unlike a stored code, a command-line code must be one of the listed ones, in lower
    // case. When the option is given twice, the first value is reported and the request is
    // refused.
    QTest::newRow("--language de") << QStringList{u"--language"_s, u"de"_s} << "de" << false;
    QTest::newRow("--language=New") << QStringList{u"-style"_s, u"x"_s, u"--language=New"_s} << "New" << false;
    QTest::newRow("one dash") << QStringList{u"-language"_s, u"it"_s} << "it" << false;
    QTest::newRow("unknown code") << QStringList{u"--language"_s, u"pt"_s} << "pt" << true;
    QTest::newRow("code in capitals") << QStringList{u"--language"_s, u"EN"_s} << "EN" << true;
    QTest::newRow("a path") << QStringList{u"--language=../../x"_s} << "../../x" << true;
    QTest::newRow("no code") << QStringList{u"--language"_s} << "" << true;
    QTest::newRow("given twice") << QStringList{u"--language"_s, u"de"_s, u"--language=it"_s} << "de" << true;
}

void tst_Languages::languageOfTheCommandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, code);
    QFETCH(bool, refused);
    const LanguageCode::Requested requested = LanguageCode::fromArguments(arguments);
    QCOMPARE(requested.code.value_or(u"-"_s), code);
    QCOMPARE(requested.error.isEmpty(), !refused);
    // The message is checked only for rows with fewer than three arguments, which leaves out the
    // given-twice row.
    if (refused && arguments.size() < 3)
        QCOMPARE(requested.error, u"--language must be en, fr, nl, de, it, es or New"_s);
}

void tst_Languages::looksUpTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    // Lines end in CRLF. A key written in capitals is still found, so lookup ignores case.
    const QByteArray startOnly("[FStart]\r\nvQuitBtn=Quit Numerillo\r\nVSTARTWORKBTN=Go\r\n");
    QTest::newRow("key of the section") << startOnly << "FStart" << "vQuitBtn" << "Quit Numerillo";
    QTest::newRow("key written in capitals") << startOnly << "FStart" << "vStartWorkBtn" << "Go";
    QTest::newRow("missing key") << startOnly << "FStart" << "vComment" << "";
    QTest::newRow("missing section") << startOnly << "FSwap" << "vFSWapCaption" << "";
    // A missing vQRPrintGridCaption in PrintDlg yields "xxx", even with no file at all, while
    // other missing keys yield an empty text.
    QTest::newRow("missing grid title") << startOnly << "PrintDlg" << "vQRPrintGridCaption" << "xxx";
    QTest::newRow("grid title present") << QByteArray("[PrintDlg]\r\nvQRPrintGridCaption=Grid\r\n")
                                        << "PrintDlg" << "vQRPrintGridCaption" << "Grid";
    // An empty array means no file is written at all.
    QTest::newRow("missing file") << QByteArray() << "FStart" << "vQuitBtn" << "";
    QTest::newRow("missing file, grid title") << QByteArray() << "PrintDlg" << "vQRPrintGridCaption" << "xxx";
    // Bytes outside ASCII are read as Windows-1252, giving the guillemets.
    QTest::newRow("Windows-1252 accents") << QByteArray("[FSwap]\r\nvFSWapCaption=Options \xab Expert \xbb\r\n")
                                          << "FSwap" << "vFSWapCaption" << u"Options \u00ab Expert \u00bb"_s;
}

void tst_Languages::looksUpTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    AppDirFixture dir;
    if (!file.isEmpty())
        dir.write(u"sys/xx.lng"_s, file);

    const CaptionTexts texts = CaptionTexts::load(dir.path(u"sys/xx.lng"_s), section);
    QCOMPARE(texts.text(key), expected);
}

void tst_Languages::keysAreUniqueWithinASection()
{
    for (const QString &section : LanguageKeys::sections()) {
        QStringList lowered;
        for (const QString &key : LanguageKeys::keys(section))
            lowered << key.toLower();
        lowered.removeDuplicates();
        // Keys are compared in lower case because lookup ignores case, so two keys differing only
        // in case would collide.
        QCOMPARE(lowered.size(), LanguageKeys::keys(section).size());
    }
}

QTEST_GUILESS_MAIN(tst_Languages)
#include "tst_Languages.moc"
