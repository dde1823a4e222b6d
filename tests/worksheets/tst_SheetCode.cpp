/*
 * Checks how a sheet's choices and seed become a printed code and back. SheetCode builds the text,
 * and SheetCode::parse reads what a teacher types and returns the code with an optional sheet
 * number. Fixed expectations tie a code and a seed to the exact draws of SheetDraws and
 * RandomSheetGenerator. The tests cover the round trip, the spellings that are tolerated, input
 * that is refused, the character set, and how far the codes of nearby seeds differ.
 */
#include "base/Random.h"
#include "worksheets/RandomSheetGenerator.h"
#include "worksheets/SheetCode.h"
#include "worksheets/SheetDraws.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

class tst_SheetCode : public QObject
{
    Q_OBJECT

private slots:
    void standsForItsChoicesAndSeed_data();
    void standsForItsChoicesAndSeed();
    void readsWhatATeacherTypes_data();
    void readsWhatATeacherTypes();
    void refusesWhatIsNoCode_data();
    void refusesWhatIsNoCode();
    void showsNoCharacterThatReadsAsAnother();
    void codesOfTheSameChoicesLookUnalike();
    void drawsTheSameInEveryBuild();
};

void tst_SheetCode::standsForItsChoicesAndSeed_data()
{
    QTest::addColumn<SheetChoices>("choices");
    QTest::addColumn<quint32>("seed");
    // The rows reach both ends: one table with seed 0, and every table with the last seed, Seeds -
    // 1.
    QTest::newRow("one table, first seed") << SheetChoices{{1}, OperatorKind::Multiply, false, 1} << 0u;
    QTest::newRow("every table, last seed")
        << SheetChoices{{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, OperatorKind::Random, true, 12}
        << SheetCode::Seeds - 1;
    QTest::newRow("some tables, divide") << SheetChoices{{2, 5, 7}, OperatorKind::Divide, false, 3} << 123456u;
    QTest::newRow("table 12, alternate, crossed")
        << SheetChoices{{12}, OperatorKind::Alternate, true, 6} << 2000000u;
}

void tst_SheetCode::standsForItsChoicesAndSeed()
{
    QFETCH(SheetChoices, choices);
    QFETCH(quint32, seed);
    const SheetCode code(choices, seed);
    const QString text = code.text();
    // Length counts the code characters only; the text adds the hyphen that splits them into two
    // halves.
    QCOMPARE(text.size(), SheetCode::Length + 1);

    const std::optional<SheetCode::Typed> read = SheetCode::parse(text);
    QVERIFY(read);
    QCOMPARE(read->code.choices(), choices);
    QCOMPARE(read->code.seed(), seed);
    // A code typed without a number reads as sheet 0.
    QCOMPARE(read->sheet, 0);

    // text(n) appends the sheet number after a hyphen, and parsing it back keeps the code and the
    // number apart.
    QCOMPARE(code.text(7), text + u"-7"_s);
    const std::optional<SheetCode::Typed> seventh = SheetCode::parse(code.text(7));
    QVERIFY(seventh);
    QCOMPARE(seventh->code, code);
    QCOMPARE(seventh->sheet, 7);
}

void tst_SheetCode::readsWhatATeacherTypes_data()
{
    const QString shown = SheetCode(SheetChoices{{3, 4}, OperatorKind::Alternate, true, 2}, 4242).text();
    // The plain form drops the hyphen. The rows below add lower case, spaces, an en dash before
    // the sheet number, and 500, the largest number accepted.
    const QString plain = QString(shown).remove(u'-');
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("sheet");
    QTest::newRow("as shown") << shown << 0;
    QTest::newRow("small letters") << shown.toLower() << 0;
    QTest::newRow("no hyphen") << plain << 0;
    QTest::newRow("spaces around and inside") << u"  "_s + plain.left(2) + u" "_s + plain.mid(2) + u" "_s << 0;
    QTest::newRow("a long dash, sheet 12") << shown + u"\u201312"_s << 12;
    QTest::newRow("no hyphen, sheet 500") << plain + u"-500"_s << 500;
}

void tst_SheetCode::readsWhatATeacherTypes()
{
    QFETCH(QString, typed);
    QFETCH(int, sheet);
    const std::optional<SheetCode::Typed> read = SheetCode::parse(typed);
    QVERIFY(read);
    QCOMPARE(read->code, SheetCode(SheetChoices{{3, 4}, OperatorKind::Alternate, true, 2}, 4242));
    QCOMPARE(read->sheet, sheet);
}

void tst_SheetCode::refusesWhatIsNoCode_data()
{
    const QString shown = SheetCode(SheetChoices{{9}, OperatorKind::Multiply, false, 1}, 77).text();
    QTest::addColumn<QString>("typed");
    QTest::newRow("nothing") << QString();
    // shown holds 8 code characters and a hyphen, so chopping one leaves seven characters and
    // appending one makes nine.
    QTest::newRow("seven characters") << shown.chopped(1);
    QTest::newRow("nine characters") << shown + u"A"_s;
    QTest::newRow("a zero") << u"0"_s + shown.mid(1);
    QTest::newRow("a letter O") << u"O"_s + shown.mid(1);
    QTest::newRow("a one") << shown.chopped(1) + u"1"_s;
    QTest::newRow("a letter I") << shown.chopped(1) + u"I"_s;
    QTest::newRow("a letter L") << shown.chopped(1) + u"L"_s;
    // Sheet numbers run from 1 to 500, so 0 and 501 are refused; digits joined without a separator
    // only lengthen the code.
    QTest::newRow("sheet 0") << shown + u"-0"_s;
    QTest::newRow("sheet 501") << shown + u"-501"_s;
    QTest::newRow("sheet without its hyphen") << shown + u"7"_s;
    QTest::newRow("two hyphens") << shown.left(4) + u"--"_s + shown.mid(5);
}

void tst_SheetCode::refusesWhatIsNoCode()
{
    QFETCH(QString, typed);
    QVERIFY(!SheetCode::parse(typed));
}

void tst_SheetCode::showsNoCharacterThatReadsAsAnother()
{
    // Digits 2 to 9 and the capitals other than I, L and O, in two groups of four.
    static const QRegularExpression form(u"^[2-9A-HJKMNP-Z]{4}-[2-9A-HJKMNP-Z]{4}$"_s);
    Random::seed(3);
    // 500 fresh codes over varied tables, all four operator kinds, both crossing values and varied
    // starting multiplicators.
    for (int i = 0; i < 500; ++i) {
        const QString text = SheetCode::fresh(SheetChoices{{i % 12 + 1}, OperatorKind(i % 4), i % 3 == 0, i % 12 + 1})
                                 .text();
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
    }
}

// Neighbouring seeds, or the same seed with other choices, give codes that
// a teacher cannot take for one another.
void tst_SheetCode::codesOfTheSameChoicesLookUnalike()
{
    const SheetChoices choices{{2, 5, 7}, OperatorKind::Multiply, false, 1};
    SheetChoices other = choices;
    other.crossed = true;
    QSet<QString> seen;
    // For 200 consecutive seeds, each code is compared place by place with the next seed's code
    // and with the same seed crossed; at least 4 of the 8 places must differ.
    for (quint32 seed = 1000; seed < 1200; ++seed) {
        const QString text = SheetCode(choices, seed).text().remove(u'-');
        const QString next = SheetCode(choices, seed + 1).text().remove(u'-');
        const QString crossed = SheetCode(other, seed).text().remove(u'-');
        int differences = 0;
        int crossedDifferences = 0;
        for (int i = 0; i < SheetCode::Length; ++i) {
            differences += text[i] != next[i];
            crossedDifferences += text[i] != crossed[i];
        }
        QVERIFY2(differences >= 4, qPrintable(text + u' ' + next));
        QVERIFY2(crossedDifferences >= 4, qPrintable(text + u' ' + crossed));
        seen << text.right(4);
    }
    // More than 190 of the 200 second halves must be distinct.
    QVERIFY(seen.size() > 190);
}

// A code printed on a sheet draws that sheet again with any later build:
// what it stands for, and the draws of a seed, are fixed.
void tst_SheetCode::drawsTheSameInEveryBuild()
{
    SheetDraws draws(20240611);
    QList<int> drawn;
    // Pinned results of below(n) from one seed, each between 0 and n - 1. A change here would make
    // printed codes draw other sheets.
    for (int n : {2, 3, 7, 12, 100, 1000, 65537, 2, 2, 11})
        drawn << draws.below(n);
    QCOMPARE(drawn, (QList<int>{0, 1, 1, 9, 56, 809, 27042, 0, 0, 5}));

    // A printed code with pinned choices and seed. Its request is rebuilt by hand with
    // multiplicators 3 to 12, to match the starting multiplicator 3.
    const std::optional<SheetCode::Typed> printed = SheetCode::parse(u"UKFM-H6C7"_s);
    QVERIFY(printed);
    QCOMPARE(printed->code.choices(), (SheetChoices{{2, 5, 7}, OperatorKind::Random, true, 3}));
    QCOMPARE(printed->code.seed(), 987654u);
    RandomSheetRequest request{{2, 5, 7}, {}, OperatorKind::Random, true, u"en"_s};
    for (int m = 3; m <= 12; ++m)
        request.multiplicators << m;
    SheetDraws sheetDraws(printed->code.seed());
    const RandomSheetGenerator::Drawn sheet = RandomSheetGenerator().draw(request, sheetDraws);
    QStringList first;
    // The first six questions of the first column are pinned as text, with the division sign and
    // single spaces.
    for (int i = 0; i < 6; ++i)
        first << sheet[0][i].question;
    const QString by = u" \u00f7 "_s;
    QCOMPARE(first, (QStringList{u"84"_s + by + u"7"_s, u"20"_s + by + u"5"_s, u"84"_s + by + u"7"_s,
                                 u"10"_s + by + u"2"_s, u"45"_s + by + u"5"_s, u"24"_s + by + u"2"_s}));
}

QTEST_GUILESS_MAIN(tst_SheetCode)
#include "tst_SheetCode.moc"
