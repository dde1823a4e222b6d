// What the command line says of the data and the pupil when it opens the
// windows.

#include "pupils/StartOptions.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Data-driven test of StartOptions::parse: each row gives the arguments, the expected data folder
// and pupil, and the expected error text, which is empty when parsing succeeds.
class tst_StartOptions : public QObject
{
    Q_OBJECT

private slots:
    void parses_data();
    void parses();
};

void tst_StartOptions::parses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("error");

    QTest::newRow("nothing") << QStringList{} << QString() << QString() << QString();
    // The lists hold options alone, with no program name in front, since a row that starts with
    // "--data" expects that option to be read.
    QTest::newRow("both, apart") << QStringList{u"--data"_s, u"/mnt/class 3b"_s, u"--pupil"_s, u"Zo\u00eb"_s}
                                 << u"/mnt/class 3b"_s << u"Zo\u00eb"_s << QString();
    QTest::newRow("both, with =") << QStringList{u"--pupil=Anna Lena"_s, u"--data=/media/stick"_s}
                                  << u"/media/stick"_s << u"Anna Lena"_s << QString();
    // An option that parse does not know, here followed by the value xcb, gives no error and
    // leaves the data folder empty.
    QTest::newRow("the windowing system's own") << QStringList{u"-platform"_s, u"xcb"_s, u"--pupil"_s, u"Ben"_s}
                                                << QString() << u"Ben"_s << QString();
    // A single dash works like two, both with a separate value and with =.
    QTest::newRow("one dash") << QStringList{u"-pupil"_s, u"Ben"_s, u"-data=/media/stick"_s} << u"/media/stick"_s
                              << u"Ben"_s << QString();
    QTest::newRow("no name") << QStringList{u"--pupil"_s} << QString() << QString() << u"--pupil needs a value"_s;
    QTest::newRow("blank name") << QStringList{u"--pupil="_s} << QString() << QString()
                                << u"--pupil needs a value"_s;
    // A value that is only a space counts as missing, just like no value or an empty value after
    // =.
    QTest::newRow("no folder") << QStringList{u"--data"_s, u" "_s} << QString() << QString()
                               << u"--data needs a value"_s;
}

void tst_StartOptions::parses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, data);
    QFETCH(QString, pupil);
    QFETCH(QString, error);
    const StartOptions::Parsed parsed = StartOptions::parse(arguments);
    QCOMPARE(parsed.error, error);
    // Options are present exactly when the error text is empty, so the folder and pupil are only
    // checked on success.
    QCOMPARE(parsed.options.has_value(), error.isEmpty());
    if (parsed.options) {
        QCOMPARE(parsed.options->dataFolder, data);
        QCOMPARE(parsed.options->pupil, pupil);
    }
}

QTEST_GUILESS_MAIN(tst_StartOptions)
#include "tst_StartOptions.moc"
