/*
 * Checks the certificate page in two languages by writing its captions as a CP1252 language file,
 * loading them back, making the page, writing it to PDF and reading the text out again with
 * pdftotext. Every expected text must appear in that output. A missing pdftotext fails the run at
 * the start rather than in each row.
 */
#include "AppDirFixture.h"
#include "files/Cp1252.h"
#include "report/ReportPdf.h"
#include "worksheets/CertificatePage.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// The captions use CRLF line ends; %1 in the last one takes the table number.
const QString English = u"[FTodaySummary]\r\nvCertificateTitle=Certificate\r\n"
                        "vCertificateAwardedLbl=This certificate is awarded to\r\n"
                        "vCertificateTableLbl=for mastering the table of\r\n"
                        "vCertificateFactsLbl=all twelve multiplications and all twelve divisions of %1\r\n"_s;
const QString German = u"[FTodaySummary]\r\nvCertificateTitle=Urkunde\r\nvCertificateAwardedLbl=Diese Urkunde erh\u00e4lt\r\n"
                       "vCertificateTableLbl=f\u00fcr das sichere K\u00f6nnen der Reihe\r\n"
                       "vCertificateFactsLbl=alle zw\u00f6lf Malaufgaben und Geteiltaufgaben der %1er-Reihe\r\n"_s;

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(u"pdftotext"_s, {path, u"-"_s});
    // If pdftotext hasn't finished within 30 seconds, the text is whatever it wrote so far and the
    // checks then fail.
    process.waitForFinished(30000);
    // simplified() folds line breaks and runs of spaces into single spaces, so an expected text
    // may span lines of the PDF.
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

} // namespace

// The certificate of a table, written to PDF and read back.
class tst_Certificate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void readBack_data();
    void readBack();
};

void tst_Certificate::initTestCase()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext is missing: scripts/setup.sh --tests installs it (poppler-utils)");
}

void tst_Certificate::readBack_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<int>("table");
    QTest::addColumn<QStringList>("shows");
    // With a name, the awarded line ends in the pupil's name.
    QTest::newRow("English, with a name")
        << u"en"_s << English << u"Ana"_s << 7
        << QStringList{u"Certificate"_s, u"This certificate is awarded to Ana"_s, u"for mastering the table of 7"_s,
                       u"all twelve multiplications and all twelve divisions of 7"_s, u"March 14, 2026"_s};
    // Without a name, the awarded line is followed directly by the table line, so the two are
    // expected together as one string.
    QTest::newRow("German, a line for the name")
        << u"de"_s << German << QString() << 12
        << QStringList{u"Urkunde"_s, u"Diese Urkunde erh\u00e4lt f\u00fcr das sichere K\u00f6nnen der Reihe 12"_s,
                       u"der 12er-Reihe"_s, u"14. M\u00e4rz 2026"_s};
}

void tst_Certificate::readBack()
{
    QFETCH(QString, language);
    QFETCH(QString, texts);
    QFETCH(QString, pupil);
    QFETCH(int, table);
    QFETCH(QStringList, shows);
    AppDirFixture dir;
    // Encoding to CP1252 makes the German umlauts go through that encoding on the way into the
    // language file.
    dir.write(u"sys/texts.lng"_s, Cp1252::encode(texts));
    const CaptionTexts captions = CaptionTexts::load(dir.path(u"sys/texts.lng"_s), u"FTodaySummary"_s);
    const ReportPage page = CertificatePage::make(captions, {pupil, table, QDate(2026, 3, 14), language});
    // The page has a NameLine item exactly when no pupil name is given.
    QCOMPARE(page.item(u"NameLine"_s) != nullptr, pupil.isEmpty());
    const QString pdf = dir.path(u"certificate.pdf"_s);
    // The PDF must be reported as written before it is read back.
    QCOMPARE(ReportPdf::write(pdf, u"Numerillo"_s, {page}), SafeFile::Result::Written);
    const QString text = pdfText(pdf);
    // Only containment is checked, so the order of the texts and any other text on the page don't
    // affect the result.
    for (const QString &shown : shows)
        QVERIFY2(text.contains(shown), qPrintable(shown + u" not in: "_s + text));
}

QTEST_MAIN(tst_Certificate)
#include "tst_Certificate.moc"
