/*
 * Tests the conversion of UTF-8 source text with LF line ends into the Windows-1252, CR LF bytes
 * that are delivered. fromSource returns an Encoded result holding either the bytes or, at the
 * first problem, a fault text with a 1-based line and column and empty bytes. isText decides by
 * file name which delivered files go through this conversion; sounds and pictures do not.
 */
#include "files/DeliveredText.h"

#include <QTest>

using namespace Qt::StringLiterals;

class tst_DeliveredText : public QObject
{
    Q_OBJECT

private slots:
    void encodesTexts_data();
    void encodesTexts();
    void namesTheFirstFault_data();
    void namesTheFirstFault();
    void tellsTextsFromOtherFiles_data();
    void tellsTextsFromOtherFiles();
};

void tst_DeliveredText::encodesTexts_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<QByteArray>("delivered");

    QTest::newRow("LF becomes CR LF") << QByteArray("[FStart]\nvQuitBtn=&Quit\n")
                                      << QByteArray("[FStart]\r\nvQuitBtn=&Quit\r\n");
    QTest::newRow("accents, euro, quotes, division sign")
        << QByteArray("Op\xc3\xa9rateur \xe2\x82\xac \xe2\x80\x9cx\xe2\x80\x9d 56 \xc3\xb7 7\n")
        << QByteArray("Op\xe9rateur \x80 \x93x\x94 56 \xf7 7\r\n");
    // Only LF is turned into CR LF. No line end is added after the last line, and the empty line
    // in between stays empty.
    QTest::newRow("no line end at the end") << QByteArray("a\n\nb") << QByteArray("a\r\n\r\nb");
    QTest::newRow("tab kept") << QByteArray("a\tb\n") << QByteArray("a\tb\r\n");
    QTest::newRow("empty") << QByteArray() << QByteArray();
}

void tst_DeliveredText::encodesTexts()
{
    QFETCH(QByteArray, source);
    QFETCH(QByteArray, delivered);
    const DeliveredText::Encoded text = DeliveredText::fromSource(source);
    QCOMPARE(text.fault, QString());
    QCOMPARE(text.bytes, delivered);
}

void tst_DeliveredText::namesTheFirstFault_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("fault");

    QTest::newRow("arrow") << QByteArray("ok\nab\xe2\x86\x92\n") << 2 << 3
                           << u"\"\u2192\" (U+2192) is not in Windows-1252"_s;
    // A character beyond 16 bits is reported by its full code point and counted as one column, not
    // as two UTF-16 halves.
    QTest::newRow("a character beyond 16 bits")
        << QByteArray("\xf0\x9f\x98\x80") << 1 << 1 << u"\"\U0001F600\" (U+1F600) is not in Windows-1252"_s;
    QTest::newRow("byte-order mark") << QByteArray("\xef\xbb\xbf[FStart]\n") << 1 << 1
                                     << u"byte-order mark: save the file as UTF-8 without one"_s;
    QTest::newRow("saved in Windows-1252") << QByteArray("a\n\nOp\xe9rateur\n") << 3 << 1
                                           << u"not UTF-8: save the file as UTF-8"_s;
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << 1 << 2 << u"carriage return: keep LF line ends"_s;
    QTest::newRow("control character") << QByteArray("a\x01") << 1 << 2 << u"control character U+0001"_s;
    // U+0081 is valid UTF-8 but is refused with the same control-character text as U+0001.
    QTest::newRow("undefined in the code page") << QByteArray("a\xc2\x81") << 1 << 2
                                                << u"control character U+0081"_s;
}

void tst_DeliveredText::namesTheFirstFault()
{
    QFETCH(QByteArray, source);
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, fault);
    const DeliveredText::Encoded text = DeliveredText::fromSource(source);
    QCOMPARE(text.fault, fault);
    QCOMPARE(text.line, line);
    QCOMPARE(text.column, column);
    // Whenever there is a fault, bytes stays empty, so no partial output comes back with it.
    QVERIFY(text.bytes.isEmpty());
}

void tst_DeliveredText::tellsTextsFromOtherFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("text");

    QTest::newRow("language file") << "sys/fr.lng" << true;
    QTest::newRow("list") << "sys/frOpSel.txt" << true;
    QTest::newRow("settings") << "sys/multable.ini" << true;
    // Help pages count as text, so they are converted like the language files and lists.
    QTest::newRow("help page") << "sys/fr-help.html" << true;
    QTest::newRow("sound") << "sounds/classic-right.wav" << false;
    QTest::newRow("picture") << "sys/help/logo.png" << false;
}

void tst_DeliveredText::tellsTextsFromOtherFiles()
{
    QFETCH(QString, name);
    QFETCH(bool, text);
    QCOMPARE(DeliveredText::isText(name), text);
}

QTEST_GUILESS_MAIN(tst_DeliveredText)
#include "tst_DeliveredText.moc"
