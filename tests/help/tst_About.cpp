/*
 * Tests the about dialog TFAbout, which takes its texts from per-language .lng files found through
 * an AppContext. AboutRun prepares a fixture folder holding English and French files and points
 * the context at it with English selected. The tests check the version line format, the dialog's
 * size and label positions, and a language switch applied with LoadCaptions before showing. They
 * also check closing by button, Enter and Escape, and that every direct child lies inside the box
 * without overlapping another.
 */
#include "AppDirFixture.h"
#include "base/AppContext.h"
#include "help/TFAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// A program folder with the about box's texts in English and French.
class AboutRun
{
public:
    // The English file holds every key. The French file lacks the vHolds keys, so the dialog must
    // cope with a partial translation.
    AboutRun()
    {
        dir.write(u"sys/en.lng"_s, "[FAbout]\r\nvFAboutCaption=About Numerillo\r\n"
                                   "vPurposeLbl=Learn and Drill Multiplication Tables\r\nvVersionLbl=Version:\r\n"
                                   "vBuildLbl=Build:\r\nvNoticeLbl=Made here.\r\nvCloseBtn=&Close\r\n"
                                   "vHoldsTablesLbl=Tables 1 to 12\r\nvHoldsOperationsLbl=Multiplication and division\r\n"
                                   "vHoldsDrillLbl=Written and mental drill\r\nvHoldsSheetsLbl=Worksheets to print\r\n");
        dir.write(u"sys/fr.lng"_s, "[FAbout]\r\nvFAboutCaption=\xc0 propos de Numerillo\r\n"
                                   "vPurposeLbl=Apprendre les tables\r\nvVersionLbl=Version :\r\n"
                                   "vBuildLbl=Compilation :\r\nvNoticeLbl=Fait ici.\r\nvCloseBtn=&Fermer\r\n");
        // The context's data place is the fixture root, so the dialog looks for the files under
        // its sys folder.
        context.place = DataPlace(dir.path());
        context.LanguageCode = u"en"_s;
    }

    AppDirFixture dir;
    AppContext context;
};

// Looks the label up among the dialog's children by its object name.
QString labelText(const TFAbout &about, const char *name)
{
    return about.findChild<QLabel *>(QString::fromLatin1(name))->text();
}

} // namespace

class tst_About : public QObject
{
    Q_OBJECT

private slots:
    void versionLine_data();
    void versionLine();
    void showsTheVersionOfTheBuild();
    void textsFollowTheLanguage();
    void closes_data();
    void closes();
    void itsButtonClosesIt();
    void itemsFillTheBoxWithoutOverlapping();
};

// The line is the version label, major.minor.patch, five spaces, the build label and the build
// number. Zeros and 65535 are passed through unchanged.
void tst_About::versionLine_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<QString>("line");
    QTest::newRow("release") << QList<int>{2, 2, 1, 137} << u"Version: 2.2.1     Build: 137"_s;
    QTest::newRow("unknown") << QList<int>{0, 0, 0, 0} << u"Version: 0.0.0     Build: 0"_s;
    QTest::newRow("largest") << QList<int>{65535, 10, 0, 65535} << u"Version: 65535.10.0     Build: 65535"_s;
}

void tst_About::versionLine()
{
    QFETCH(QList<int>, numbers);
    QFETCH(QString, line);
    QCOMPARE(TFAbout::versionLine(u"Version:"_s, u"Build:"_s, numbers[0], numbers[1], numbers[2], numbers[3]), line);
}

void tst_About::showsTheVersionOfTheBuild()
{
    AboutRun run;
    TFAbout about(run.context);
    about.show();
    // The shown dialog has a fixed size of 281 by 266.
    QCOMPARE(about.size(), QSize(281, 266));
    QCOMPARE(about.windowTitle(), u"About Numerillo"_s);
    QCOMPARE(labelText(about, "Label1"), u"Learn and Drill Multiplication Tables"_s);
    // EXPECTED_VERSION and EXPECTED_BUILD are pasted into the literal, tying the check to the
    // numbers of the build under test.
    QCOMPARE(labelText(about, "Label2"), u"Version: " EXPECTED_VERSION "     Build: " EXPECTED_BUILD ""_s);
    QCOMPARE(about.findChild<QLabel *>(u"Label2"_s)->pos(), QPoint(16, 84));
}

// The box is made once; a change of language shows at its next opening.
void tst_About::textsFollowTheLanguage()
{
    AboutRun run;
    TFAbout about(run.context);
    // Changing the code alone changes nothing. LoadCaptions must re-read the texts before the
    // dialog is shown.
    run.context.LanguageCode = u"fr"_s;
    about.LoadCaptions();
    about.show();
    QCOMPARE(about.windowTitle(), u"\u00c0 propos de Numerillo"_s);
    QCOMPARE(labelText(about, "Label1"), u"Apprendre les tables"_s);
    // The French labels carry their own spacing before the colon, and versionLine keeps it.
    QCOMPARE(labelText(about, "Label2"), u"Version : " EXPECTED_VERSION "     Compilation : " EXPECTED_BUILD ""_s);
    QCOMPARE(labelText(about, "Label8"), u"Fait ici."_s);
    QCOMPARE(about.findChild<QPushButton *>(u"CloseBtn"_s)->text(), u"&Fermer"_s);
}

void tst_About::closes_data()
{
    // A key of 0 means the button is clicked instead of a key being pressed.
    QTest::addColumn<int>("key"); // none: a click on the button
    QTest::newRow("button") << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void tst_About::closes()
{
    QFETCH(int, key);
    AboutRun run;
    TFAbout about(run.context);
    about.show();
    auto *button = about.findChild<QPushButton *>(u"CloseBtn"_s);
    QVERIFY(button->isVisible());
    // The button must lie wholly inside the dialog, so the click lands on it.
    QVERIFY(about.rect().contains(button->geometry()));
    if (key)
        QTest::keyClick(&about, Qt::Key(key));
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(about.isHidden());
}

void tst_About::itsButtonClosesIt()
{
    AboutRun run;
    TFAbout about(run.context);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *button = about.findChild<QPushButton *>(u"CloseBtn"_s);
    // The button is the default one, which is why Return closes the dialog too.
    QVERIFY(button && button->isDefault());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!about.isVisible());
    // Closing through the button accepts the dialog rather than rejecting it.
    QCOMPARE(about.result(), int(QDialog::Accepted));
    // Enter closes it too.
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(&about, Qt::Key_Return);
    QVERIFY(!about.isVisible());
}

// Every picture, text and button lies whole in the box, none over another,
// and the pictures are drawn.
void tst_About::itemsFillTheBoxWithoutOverlapping()
{
    AboutRun run;
    TFAbout about(run.context);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QList<QWidget *> items;
    // Only direct children are checked. Each one is compared with every child checked before it,
    // so every pair is tested once.
    for (QWidget *item : about.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(about.rect().contains(item->geometry()), qPrintable(item->objectName()));
        // A label with no text counts as a picture and must have a pixmap set.
        if (auto *label = qobject_cast<QLabel *>(item); label && label->text().isEmpty())
            QVERIFY2(!label->pixmap().isNull(), qPrintable(label->objectName()));
        for (const QWidget *other : std::as_const(items))
            QVERIFY2(!item->geometry().intersects(other->geometry()),
                     qPrintable(item->objectName() + u" over "_s + other->objectName()));
        items << item;
    }
    // The box must hold at least eight direct children.
    QVERIFY(items.size() >= 8);
}

// Widgets are created, so a full GUI application is needed.
QTEST_MAIN(tst_About)
#include "tst_About.moc"
