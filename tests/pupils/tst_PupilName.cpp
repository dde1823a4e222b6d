// The names a pupil may have, and the folders made of them: the awkward
// names as a table, each accepted and kept safely or refused.

#include "files/Cp1252.h"
#include "pupils/PupilFolders.h"
#include "pupils/PupilName.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Problem = PupilName::Problem;
// Registers Problem with the meta-type system so it can be a QTest data column.
Q_DECLARE_METATYPE(PupilName::Problem)

class tst_PupilName : public QObject
{
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void takenFoldersGetANumber_data();
    void takenFoldersGetANumber();
    void foldersFoundOnDisk_data();
    void foldersFoundOnDisk();
    void sortsByLettersAndNumbers();
};

void tst_PupilName::names_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("others");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("folder");

    const QStringList none;
    QTest::newRow("plain") << u"Anna"_s << none << Problem::None << u"Anna"_s << u"anna"_s;
    // Blanks around the name are dropped from both the shown name and the folder, and the inner
    // space becomes a dash.
    QTest::newRow("blanks around") << u"  Anna Lena  "_s << none << Problem::None << u"Anna Lena"_s << u"anna-lena"_s;
    // Every character that file names forbid is kept in the shown name but turns into a dash in
    // the folder.
    QTest::newRow("forbidden in file names") << u"a/b\\c:d*e?f\"g<h>i|j"_s << none << Problem::None
                                             << u"a/b\\c:d*e?f\"g<h>i|j"_s << u"a-b-c-d-e-f-g-h-i-j"_s;
    QTest::newRow("leading dot") << u".hidden"_s << none << Problem::None << u".hidden"_s << u"hidden"_s;
    // When no letters are left for a folder, it falls back to "pupil".
    QTest::newRow("two dots") << u".."_s << none << Problem::None << u".."_s << u"pupil"_s;
    QTest::newRow("a path") << u"../../etc"_s << none << Problem::None << u"../../etc"_s << u"etc"_s;
    QTest::newRow("accents") << u"Zo\u00eb M\u00fcller"_s << none << Problem::None << u"Zo\u00eb M\u00fcller"_s
                             << u"zoe-muller"_s;
    // A base letter followed by a separate accent mark is shown as the single accented letter, and
    // the folder drops the accent.
    QTest::newRow("accent typed apart") << u"Zoe\u0308"_s << none << Problem::None << u"Zo\u00eb"_s << u"zoe"_s;
    // A letter with no plain Latin base is left out of the folder.
    QTest::newRow("outside Windows-1252") << u"\u0141ucja"_s << none << Problem::None << u"\u0141ucja"_s << u"ucja"_s;
    QTest::newRow("no Latin letters") << u"\u674e\u96f7"_s << none << Problem::None << u"\u674e\u96f7"_s << u"pupil"_s;
    // A device name gets "-2" even when no folder is taken.
    QTest::newRow("a device name") << u"Con"_s << none << Problem::None << u"Con"_s << u"con-2"_s;
    // Folders are cut to 24 characters: "maximiliane-charlotte-vo" is 11 + 1 + 9 + 1 + 2.
    QTest::newRow("long, for a folder") << u"Maximiliane-Charlotte von Hohenberg"_s << none << Problem::None
                                        << u"Maximiliane-Charlotte von Hohenberg"_s << u"maximiliane-charlotte-vo"_s;
    QTest::newRow("empty") << QString() << none << Problem::Empty << QString() << QString();
    QTest::newRow("only spaces") << u"     "_s << none << Problem::Empty << QString() << QString();
    QTest::newRow("200 characters") << QString(200, u'a') << none << Problem::TooLong << QString() << QString();
    // 41 characters are refused and 40 accepted, yet the 40-character name still gives a folder of
    // only 24.
    QTest::newRow("41 characters") << QString(41, u'a') << none << Problem::TooLong << QString() << QString();
    QTest::newRow("40 characters") << QString(40, u'a') << none << Problem::None << QString(40, u'a')
                                   << QString(24, u'a');
    QTest::newRow("a tab inside") << u"Anna\tLena"_s << none << Problem::Invisible << QString() << QString();
    QTest::newRow("a line break inside") << u"Anna\nLena"_s << none << Problem::Invisible << QString() << QString();
    // A lone high surrogate counts as an invisible character, while a whole emoji is accepted and
    // simply left out of the folder.
    QTest::newRow("half a character") << u"Anna"_s + QChar(0xD83D) << none << Problem::Invisible << QString()
                                      << QString();
    QTest::newRow("a whole emoji") << u"Anna \U0001F600"_s << none << Problem::None << u"Anna \U0001F600"_s
                                   << u"anna"_s;
    // Names are compared without regard to case and after accent marks are joined to their
    // letters.
    QTest::newRow("taken, other letter case") << u"ANNA"_s << QStringList{u"anna"_s} << Problem::Taken << QString()
                                              << QString();
    QTest::newRow("taken, accent typed apart") << u"Zoe\u0308"_s << QStringList{u"zo\u00cb"_s} << Problem::Taken
                                               << QString() << QString();
    // A different accent makes a different name, even though both names give the folder "zoe".
    QTest::newRow("another accent is another name") << u"Zo\u00e9"_s << QStringList{u"Zo\u00eb"_s}
                                                    << Problem::None << u"Zo\u00e9"_s << u"zoe"_s;
}

// An accepted name is shown as typed (blanks around aside), kept in the
// settings file as Windows-1252 text and read back unchanged.
void tst_PupilName::names()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, others);
    QFETCH(Problem, problem);
    QFETCH(QString, shown);
    QFETCH(QString, folder);

    // A name is cleaned before it is checked, and check is always handed the cleaned form.
    const QString name = PupilName::cleaned(typed);
    QCOMPARE(PupilName::check(name, others), problem);
    if (problem != Problem::None)
        return;
    QCOMPARE(name, shown);
    bool encodable = false;
    // The stored form has to encode into Windows-1252 without loss, even for letters outside it or
    // an emoji, and fromStored must give back the same name.
    Cp1252::encode(PupilName::stored(name), &encodable);
    QVERIFY(encodable);
    QCOMPARE(PupilName::fromStored(PupilName::stored(name)), name);
    // With no taken folders, forName gives the base folder, which must pass the same validity
    // check used for folders found on disk.
    const QString made = PupilFolders::forName(name, {});
    QCOMPARE(made, folder);
    QVERIFY(PupilFolders::isValid(made));
}

void tst_PupilName::takenFoldersGetANumber_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("folder");

    QTest::newRow("free") << u"Ben"_s << QStringList{u"anna"_s} << u"ben"_s;
    // Numbering starts at 2.
    QTest::newRow("taken") << u"Anna"_s << QStringList{u"anna"_s} << u"anna-2"_s;
    // Taken folders are compared without regard to case: ANNA and Anna-2 make the next free one
    // anna-3.
    QTest::newRow("taken in capitals") << u"Anna"_s << QStringList{u"ANNA"_s, u"Anna-2"_s} << u"anna-3"_s;
    // é and ë both give "zoe", so the second name gets a number.
    QTest::newRow("same letters, other accent") << u"Zo\u00e9"_s << QStringList{u"zoe"_s} << u"zoe-2"_s;
    // The taken list stands for every entry in the pupils folder, files included.
    QTest::newRow("a file in the way") << u"Ben"_s << QStringList{u"ben"_s, u"ben-2"_s} << u"ben-3"_s;
}

void tst_PupilName::takenFoldersGetANumber()
{
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, folder);
    QCOMPARE(PupilFolders::forName(name, taken), folder);
}

void tst_PupilName::foldersFoundOnDisk_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("valid");

    QTest::newRow("made by the program") << u"zoe-muller-2"_s << true;
    // Capitals and an underscore are accepted in a folder made by hand.
    QTest::newRow("made by hand") << u"Anna_B"_s << true;
    QTest::newRow("dot") << u"."_s << false;
    QTest::newRow("two dots") << u".."_s << false;
    QTest::newRow("hidden") << u".anna"_s << false;
    QTest::newRow("a space") << u"anna b"_s << false;
    QTest::newRow("a backup") << u"anna.bak"_s << false;
    QTest::newRow("starts with a dash") << u"-anna"_s << false;
    QTest::newRow("accent") << u"zo\u00eb"_s << false;
    // 49 characters are already too long for a folder found on disk.
    QTest::newRow("too long") << QString(49, u'a') << false;
}

void tst_PupilName::foldersFoundOnDisk()
{
    QFETCH(QString, folder);
    QFETCH(bool, valid);
    QCOMPARE(PupilFolders::isValid(folder), valid);
}

void tst_PupilName::sortsByLettersAndNumbers()
{
    // Numbers are compared by value, so 1, 2, 02, 2b and 10 come out in that order. Letter case is
    // ignored, and É sorts with E, so "Émile" comes before "Emma" on the next letter.
    QStringList names = {u"Pupil 10"_s, u"ben"_s, u"\u00c9mile"_s, u"Pupil 2b"_s, u"Zo\u00e9"_s,
                         u"pupil 02"_s, u"anna"_s, u"Pupil 1"_s, u"Emma"_s, u"Pupil 2"_s};
    std::ranges::sort(names, PupilName::lessThan);
    QCOMPARE(names, (QStringList{u"anna"_s, u"ben"_s, u"\u00c9mile"_s, u"Emma"_s, u"Pupil 1"_s, u"Pupil 2"_s,
                                 u"pupil 02"_s, u"Pupil 2b"_s, u"Pupil 10"_s, u"Zo\u00e9"_s}));
}

QTEST_GUILESS_MAIN(tst_PupilName)
#include "tst_PupilName.moc"
