/*
 * Exercises ProfileFile, a reader and writer of bracketed-section key=value files. Each test
 * writes raw bytes to sys/test.ini in a temporary AppDirFixture folder, opens a ProfileFile on
 * that path, and checks what readString, readInteger or readBool return. It also checks the exact
 * bytes left on disk after writeInteger is followed by save(). A write reaches the disk only
 * through save(), and save() reports a SafeFile::Result that the tests compare against.
 */
#include "AppDirFixture.h"
#include "files/ProfileFile.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Every test except reportsUnwritableFile is data-driven: QTest runs it once for each row that its
// _data slot adds.
class tst_ProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void readsValues_data();
    void readsValues();
    void parsesIntegers_data();
    void parsesIntegers();
    void readsBooleans_data();
    void readsBooleans();
    void writesInPlace_data();
    void writesInPlace();
    void survivesBadFiles_data();
    void survivesBadFiles();
    void reportsUnwritableFile();
};

// Each row pairs raw file bytes with what readString must return for GLOBAL/Language, with
// "default" as the fallback.
void tst_ProfileFile::readsValues_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << QByteArray("[GLOBAL]\r\nLanguage=fr\r\n") << "fr";
    QTest::newRow("section and key in other letter case")
        << QByteArray("[global]\r\nLANGUAGE=fr\r\n") << "fr";
    // Blanks are trimmed around the bracketed section name, the key and the value. Quotes (next
    // row) then protect the inner spaces.
    QTest::newRow("blanks around") << QByteArray("  [ GLOBAL ]  \r\n  Language  =   fr  \r\n") << "fr";
    QTest::newRow("double quotes") << QByteArray("[GLOBAL]\r\nLanguage=\" fr \"\r\n") << " fr ";
    QTest::newRow("single quotes") << QByteArray("[GLOBAL]\r\nLanguage='fr'\r\n") << "fr";
    // Only the outermost pair is stripped, so ""fr"" reads as "fr" with its quotes kept.
    QTest::newRow("only one pair of quotes") << QByteArray("[GLOBAL]\r\nLanguage=\"\"fr\"\"\r\n") << "\"fr\"";
    // The line is split at the first '=', so later equals signs stay in the value.
    QTest::newRow("value after the first equals sign")
        << QByteArray("[GLOBAL]\r\nLanguage=a=b\r\n") << "a=b";
    // When a key repeats, the earlier line wins and the later one is ignored.
    QTest::newRow("first of duplicate keys")
        << QByteArray("[GLOBAL]\r\nLanguage=nl\r\nLanguage=de\r\n") << "nl";
    // GLOBAL is present but empty, and a match under OTHER does not count, so the fallback comes
    // back.
    QTest::newRow("key in another section only")
        << QByteArray("[OTHER]\r\nLanguage=nl\r\n[GLOBAL]\r\n") << "default";
    // An empty value counts as absent, not as an empty string.
    QTest::newRow("empty value gives the default") << QByteArray("[GLOBAL]\r\nLanguage=\r\n") << "default";
    QTest::newRow("LF line ends") << QByteArray("[GLOBAL]\nLanguage=fr\n") << "fr";
    QTest::newRow("no final line end") << QByteArray("[GLOBAL]\r\nLanguage=fr") << "fr";
    // Bytes above 127 are decoded through an 8-bit code page, as the row name says, and are not
    // decoded as UTF-8.
    QTest::newRow("Windows-1252 text") << QByteArray("[GLOBAL]\r\nLanguage=Fran\xe7\x61is \xf7\r\n")
                                       << QString::fromUtf8("Français ÷");
    // A 3000-character value comes back cut to its first 2047 characters.
    QTest::newRow("value cut to 2047 characters")
        << QByteArray("[GLOBAL]\r\nLanguage=" + QByteArray(3000, 'a') + "\r\n")
        << QString(2047, u'a');
}

void tst_ProfileFile::readsValues()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, expected);
    AppDirFixture dir;
    dir.write(u"sys/test.ini"_s, contents);

    // Reading goes through a const object, so readString needs no mutable state.
    const ProfileFile file(dir.path(u"sys/test.ini"_s));
    QCOMPARE(file.readString(u"GLOBAL"_s, u"Language"_s, u"default"_s), expected);
}

// Each row gives text and the int that parseInteger yields, with 99 standing for an empty
// optional.
void tst_ProfileFile::parsesIntegers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("decimal") << "32647" << 32647;
    QTest::newRow("negative") << "-12" << -12;
    QTest::newRow("plus sign") << "+12" << 12;
    // $7F87 is 7*4096 + 15*256 + 8*16 + 7 = 32647, the same value as the decimal row.
    QTest::newRow("dollar hexadecimal") << "$7F87" << 32647;
    QTest::newRow("0x hexadecimal") << "0x7F87" << 32647;
    QTest::newRow("0X hexadecimal") << "0X7f87" << 32647;
    // Eight hex digits fill 32 bits and wrap as a signed int. Nine digits (below) are rejected
    // instead.
    QTest::newRow("eight hexadecimal digits wrap") << "$FFFFFFFF" << -1;
    QTest::newRow("word") << "red" << 99;
    QTest::newRow("number and text") << "12abc" << 99;
    QTest::newRow("decimal with a point") << "1.5" << 99;
    // A decimal value beyond int range is rejected, not wrapped.
    QTest::newRow("too large") << "99999999999" << 99;
    QTest::newRow("nine hexadecimal digits") << "$123456789" << 99;
    QTest::newRow("sign alone") << "-" << 99;
    QTest::newRow("two signs") << "--5" << 99;
    QTest::newRow("empty") << "" << 99;
}

void tst_ProfileFile::parsesIntegers()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(ProfileFile::parseInteger(text).value_or(99), expected);
}

// readBool treats 0 as false and any other integer as true. "yes" does not parse, so the passed
// default, true, comes back.
void tst_ProfileFile::readsBooleans_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("expected");

    QTest::newRow("0 is false") << QByteArray("0") << false;
    QTest::newRow("1 is true") << QByteArray("1") << true;
    QTest::newRow("2 is true") << QByteArray("2") << true;
    QTest::newRow("yes is the default") << QByteArray("yes") << true;
}

void tst_ProfileFile::readsBooleans()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, expected);
    AppDirFixture dir;
    dir.write(u"sys/test.ini"_s, "[CHRONO]\r\nJauge=" + value + "\r\n");

    const ProfileFile file(dir.path(u"sys/test.ini"_s));
    QCOMPARE(file.readBool(u"CHRONO"_s, u"Jauge"_s, true), expected);
}

// Each row gives the file bytes before writeInteger(SON, Bouton, 5) and the exact bytes save()
// must leave.
void tst_ProfileFile::writesInPlace_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");

    // The key is matched regardless of letter case and keeps its own spelling and the blank before
    // '='. The old value is replaced right after '=', and every other line stays byte for byte.
    QTest::newRow("replaces the value where it stands")
        << QByteArray("; note\r\n[SON]\r\nbouton = 3\r\nOther=x\r\n")
        << QByteArray("; note\r\n[SON]\r\nbouton =5\r\nOther=x\r\n");
    // A new key goes after the section's last non-blank line, so the blank line before [NEXT]
    // stays between the sections.
    QTest::newRow("adds the key at the end of its section")
        << QByteArray("[SON]\r\nOther=x\r\n\r\n[NEXT]\r\nA=1\r\n")
        << QByteArray("[SON]\r\nOther=x\r\nBouton=5\r\n\r\n[NEXT]\r\nA=1\r\n");
    // The last line lacks a line end, so CRLF is added before the new section is appended.
    QTest::newRow("adds the section at the end of the file")
        << QByteArray("[OTHER]\r\nA=1") << QByteArray("[OTHER]\r\nA=1\r\n[SON]\r\nBouton=5\r\n");
    QTest::newRow("creates a missing file") << QByteArray() << QByteArray("[SON]\r\nBouton=5\r\n");
    // An LF-only file keeps LF on the edited line, and bytes that are not text pass through
    // unchanged.
    QTest::newRow("keeps LF lines and unknown bytes")
        << QByteArray("[X]\n\x81\x8d odd\n[SON]\nBouton=1\n")
        << QByteArray("[X]\n\x81\x8d odd\n[SON]\nBouton=5\n");
    // A final lone CR is completed to CRLF before the added line.
    QTest::newRow("an added key after a last line ending with a lone CR")
        << QByteArray("[SON]\r\nOther=x\r") << QByteArray("[SON]\r\nOther=x\r\nBouton=5\r\n");
    // Only the final line end is completed; the interior lone CR stays as it was.
    QTest::newRow("an added section after a last line ending with a lone CR")
        << QByteArray("[OTHER]\rA=1\r") << QByteArray("[OTHER]\rA=1\r\n[SON]\r\nBouton=5\r\n");
    // The byte-order mark stays in front and does not become part of the first section name.
    QTest::newRow("keeps a byte-order mark")
        << QByteArray("\xEF\xBB\xBF[SON]\r\nBouton=1\r\n")
        << QByteArray("\xEF\xBB\xBF[SON]\r\nBouton=5\r\n");
}

void tst_ProfileFile::writesInPlace()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    AppDirFixture dir;
    const QString path = dir.path(u"sys/test.ini"_s);
    // An empty "before" means the file must not exist at all, not that it exists with no bytes.
    if (!before.isEmpty())
        dir.write(u"sys/test.ini"_s, before);
    else
        dir.remove(u"sys/test.ini"_s);

    ProfileFile file(path);
    file.writeInteger(u"SON"_s, u"Bouton"_s, 5);
    QCOMPARE(file.save(), SafeFile::Result::Written);
    QCOMPARE(dir.read(u"sys/test.ini"_s), after);
    // A fresh object, looking up the key in other letter case, confirms the saved value is
    // readable.
    QCOMPARE(ProfileFile(path).readInteger(u"son"_s, u"BOUTON"_s, 0), 5);
}

void tst_ProfileFile::survivesBadFiles_data()
{
    QTest::addColumn<QByteArray>("contents");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no sections") << QByteArray("Bouton=3\r\nRange=4\r\n");
    QTest::newRow("lines without equals sign") << QByteArray("[SON]\r\nBouton\r\nnothing here\r\n");
    QTest::newRow("one megabyte line") << QByteArray("[SON]\r\n" + QByteArray(1 << 20, 'x') + "\r\n");
    // The length is given explicitly because the literal holds zero bytes, which would otherwise
    // end it early.
    QTest::newRow("binary bytes") << QByteArray("\x00\x01\xff\xfe[\x00]=\x00\r\n\x1a", 12);
    QTest::newRow("unclosed section") << QByteArray("[SON\r\nOther=1\r\n");
}

// A damaged file gives the default for every key, and writing it back keeps
// its lines.
void tst_ProfileFile::survivesBadFiles()
{
    // Whatever the damage, the lookup yields its default, and the new section is appended after
    // the untouched original bytes.
    QFETCH(QByteArray, contents);
    AppDirFixture dir;
    dir.write(u"sys/test.ini"_s, contents);
    const QString path = dir.path(u"sys/test.ini"_s);

    ProfileFile file(path);
    QCOMPARE(file.readInteger(u"SON"_s, u"Bouton"_s, 1), 1);
    file.writeInteger(u"CHRONO"_s, u"Timer1"_s, 7);
    QCOMPARE(file.save(), SafeFile::Result::Written);

    const QByteArray written = dir.read(u"sys/test.ini"_s);
    // The original bytes must survive as a prefix of the saved file.
    QVERIFY(written.startsWith(contents));
    QCOMPARE(ProfileFile(path).readInteger(u"CHRONO"_s, u"Timer1"_s, 0), 7);
}

// Something in the way of the file stands for a disk that refuses the write.
void tst_ProfileFile::reportsUnwritableFile()
{
    AppDirFixture dir;
    // A folder created at the file's own path stands in the way of the write.
    QDir().mkpath(dir.path(u"sys/test.ini"_s));

    ProfileFile file(dir.path(u"sys/test.ini"_s));
    // A folder at the path does not count as an existing file.
    QVERIFY(!file.exists());
    file.writeInteger(u"SON"_s, u"Bouton"_s, 5);
    QCOMPARE(file.save(), SafeFile::Result::CannotCreate);
    // The failed save leaves the folder in place rather than replacing it.
    QVERIFY(QFileInfo(dir.path(u"sys/test.ini"_s)).isDir());
}

// No widgets are involved, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ProfileFile)
#include "tst_ProfileFile.moc"
