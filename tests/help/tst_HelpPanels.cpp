/*
 * Drives the help panels of the start window and the drill window against a program folder written
 * to disk. It checks how each panel opens, is laid out, closes by button or key, routes clicked
 * links, decodes its page and refuses resources outside the page folder. Each test makes a
 * HelpRun, which writes settings, language files and pages into the folder before building the
 * WindowSet from its path. The test then opens help through the start window's menu action or the
 * drill's button. Afterwards it reads the recorders HelpRun holds for messages and opened links,
 * and most tests run once per window through a bool data column.
 */
#include "AppDirFixture.h"
#include "LinkRecorder.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "components/HtmlView.h"
#include "drill/TFCalculator.h"
#include "help/HelpPanel.h"
#include "options/TGradient.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// 10,000 characters plus ".html", 10,005 in all; clickLink's failure text shows only its first 40.
const QString LongTarget = QString(10000, u'x') + u".html"_s;

// The links of the fixture's English page, each on a line of its own.
const QStringList Links = {u"mailto:pupil@school.example"_s,
                           u"MAILTO:TEACHER@SCHOOL.EXAMPLE"_s,
                           u"http://numerillo.example/"_s,
                           u"HTTP://NUMERILLO.EXAMPLE/PAGE"_s,
                           u"https://numerillo.example/secure"_s,
                           u"HTTPS://NUMERILLO.EXAMPLE/"_s,
                           u"#tables"_s,
                           u"more.html"_s,
                           u"help/keypad.png"_s,
                           u"file:///etc/passwd"_s,
                           u"../outside.html"_s,
                           u"escape.html"_s,
                           LongTarget};

// Each link sits in a paragraph of its own, so it forms its own fragment for clickLink. The title
// is the name the accessibility check expects. The sixty filler paragraphs push the "tables"
// anchor down the page, so jumping to it must scroll the view.
QByteArray englishPage()
{
    QByteArray page = "<html><head><meta charset=\"windows-1252\"><title>English page</title></head>"
                      "<body><p>English help</p>";
    // Latin-1 conversion loses nothing here because every target in Links is plain ASCII.
    for (const QString &link : Links)
        page += "<p><a href=\"" + link.toLatin1() + "\">link</a></p>";
    // Adds an image missing from the help folder and one at an absolute system path;
    // readsNothingOutsideThePageFolder asks the view for both.
    page += "<img src=\"help/missing.png\"><img src=\"file:///etc/passwd\">";
    for (int i = 0; i < 60; ++i)
        page += "<p>More about the tables.</p>";
    page += "<h2><a name=\"tables\">Tables</a></h2><p>The tables.</p></body></html>";
    return page;
}

// Builds a language file with CR LF line ends whose [FCalculator] section sets the hint text and
// the close button's caption; the tests compare the panels' label and button texts with these two
// arguments.
QByteArray languageFile(const char *hint, const char *close)
{
    return QByteArray("[FCalculator]\r\nvHelpTopInfoLbl=") + hint + "\r\nvHelpCloseBtn=" + close
           + "\r\nvCaptionBtn1=&Back\r\n";
}

// A program folder with English and French help, sound off, the start
// window and the drill window ready to be shown.
class HelpRun
{
public:
    HelpRun()
    {
        dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=0\r\n");
        dir.write(u"sys/choices.txt"_s, "3\r\n");
        dir.write(u"sys/en.lng"_s, languageFile("Click the blue words.", "&Close"));
        dir.write(u"sys/fr.lng"_s, languageFile("Cliquez sur les mots bleus.", "&Fermer"));
        dir.write(u"sys/enOpSel.txt"_s, "Multiply\r\nDivide\r\nAlternate\r\nRandom\r\n");
        dir.write(u"sys/en-help.html"_s, englishPage());
        // The literal is split after \xe7 because a hex escape takes every hex digit that follows
        // it, so writing it together with "ais" would swallow the "a" into the escape.
        dir.write(u"sys/fr-help.html"_s, "<html><body><p>Aide en fran\xe7" "ais</p></body></html>");
        dir.write(u"sys/more.html"_s, "<html><body><p>Another page</p></body></html>");
        // An empty file, so the help folder holds the target of the keypad link.
        dir.write(u"sys/help/keypad.png"_s, QByteArray());
        // Sits one folder above sys, which is where "../outside.html" leads from the page folder.
        dir.write(u"outside.html"_s, "<html><body><p>Outside</p></body></html>");
        // A symbolic link inside the page folder whose target lies outside it: its name passes a
        // check on the path text alone, yet linkRouting and readsNothingOutsideThePageFolder
        // expect it refused.
        QFile::link(u"/etc/passwd"_s, dir.path(u"sys/escape.html"_s));
        windows = std::make_unique<WindowSet>(dir.path());
        // qFatal ends the whole test run, since no test can go on without the windows.
        if (!windows->create())
            qFatal("the windows could not be made");
        start = windows->FStart;
        drill = windows->FCalculator;
    }

    // The body runs before the members are destroyed, so windows still exists while both windows
    // are hidden.
    ~HelpRun()
    {
        drill->hide();
        start->hide();
    }

    // Opens the start window's help from its menu.
    void openStartHelp()
    {
        start->show();
        control<QAction>(start, u"Help1"_s)->trigger();
    }

    // Shows the drill window and opens its help with its button.
    void openDrillHelp()
    {
        drill->show();
        // Lets the newly shown window handle its pending events before the button is clicked.
        QCoreApplication::processEvents();
        QTest::mouseClick(control<QPushButton>(drill, u"BitBtn9"_s), Qt::LeftButton);
    }

    void openHelp(bool inDrill)
    {
        if (inDrill)
            openDrillHelp();
        else
            openStartHelp();
    }

    // The start window's panel is named Panel4 and the drill's Panel14.
    HelpPanel *panel(bool inDrill) const { return inDrill ? control<HelpPanel>(drill, u"Panel14"_s) : control<HelpPanel>(start, u"Panel4"_s); }
    HtmlView *page(bool inDrill) const { return panel(inDrill)->findChild<HtmlView *>(u"htmlLite1"_s); }

    // Clicks the link with the given target where it stands on the page.
    static void clickLink(HtmlView *view, const QString &target)
    {
        // Walks every block and fragment and clicks the first fragment whose href equals target
        // exactly, so each capitalised target finds its own link. The cursor goes one character
        // into the fragment rather than onto its first boundary, and ensureCursorVisible scrolls
        // the link into view. The click then lands at the centre of the cursor rectangle, which
        // QTextEdit gives in viewport coordinates.
        for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                if (fragment.charFormat().anchorHref() != target)
                    continue;
                QTextCursor cursor(view->document());
                cursor.setPosition(fragment.position() + 1);
                view->setTextCursor(cursor);
                view->ensureCursorVisible();
                const QPoint at = view->cursorRect(cursor).center();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
                return;
            }
        }
        // QFAIL records a failure and returns from this helper; the target is cut to 40 characters
        // so LongTarget does not flood the log.
        QFAIL(qPrintable(u"no link to "_s + target.left(40)));
    }

    // Returns the names of the disabled controls among six in the drill's top bar, in the order
    // listed. A test can then compare the result with all six while help is open, or with an empty
    // list once it has closed.
    QStringList drillTopBarDisabled() const
    {
        QStringList disabled;
        for (const char *name : {"BitBtn1", "BitBtn6", "BitBtn8", "BitBtn9", "BitBtn10", "OpSel"}) {
            if (!drill->findChild<QWidget *>(QString::fromLatin1(name))->isEnabled())
                disabled << QString::fromLatin1(name);
        }
        return disabled;
    }

    // Declared before windows, so the folder exists when the constructor builds windows and is
    // destroyed only after it.
    AppDirFixture dir;
    // Collects the message texts the program shows; tests expect it empty on success or holding
    // exactly the expected message.
    MessageRecorder messages;
    // links.opened lists the URLs handed on to be opened outside the help view.
    LinkRecorder links;
    std::unique_ptr<WindowSet> windows;
    TFStart *start = nullptr;
    TFCalculator *drill = nullptr;
};

} // namespace

class tst_HelpPanels : public QObject
{
    Q_OBJECT

private slots:
    void startPanelOpensFromTheMenu();
    void drillPanelOpensFromItsButton();
    void hiddenPanelsHaveTheirBarLaidOut_data();
    void hiddenPanelsHaveTheirBarLaidOut();
    void enterClosesTheDrillPanel();
    void enterClosesTheStartPanelInsteadOfStartingADrill();
    void keysCloseThePanelAfterALink_data();
    void keysCloseThePanelAfterALink();
    void closingTheDrillWindowLeavesItWhole();
    void heightFollowsTheBackground_data();
    void heightFollowsTheBackground();
    void linkRouting_data();
    void linkRouting();
    void missingPage_data();
    void missingPage();
    void languageChangeShowsTheNewPageAtTheNextOpening_data();
    void languageChangeShowsTheNewPageAtTheNextOpening();
    void pageEncoding_data();
    void pageEncoding();
    void hostilePages_data();
    void hostilePages();
    void readsNothingOutsideThePageFolder();
};

void tst_HelpPanels::startPanelOpensFromTheMenu()
{
    HelpRun run;
    run.openStartHelp();
    HelpPanel *panel = control<HelpPanel>(run.start, u"Panel4"_s);
    QVERIFY(panel->isVisible());
    // The height is the background's minus 20, as heightFollowsTheBackground also checks at other
    // window sizes.
    QCOMPARE(panel->geometry(), QRect(129, 7, 489, control<TGradient>(run.start, u"Gradient1"_s)->height() - 20));
    QCOMPARE(panel->findChild<QLabel *>(u"Label5"_s)->text(), u"Click the blue words."_s);
    QCOMPARE(panel->findChild<QLabel *>(u"Label5"_s)->font(), QFont(u"Arial"_s, 10));
    QCOMPARE(panel->findChild<QWidget *>(u"Panel5"_s)->height(), 41);
    QCOMPARE(panel->findChild<QPushButton *>(u"BitBtn6"_s)->text(), u"&Close"_s);
    HtmlView *page = run.page(false);
    QVERIFY(page->toPlainText().startsWith(u"English help"_s));
    // The start page uses Times New Roman while the drill page uses Arial; the hint label above
    // uses Arial 10.
    QCOMPARE(page->document()->defaultFont().family(), u"Times New Roman"_s);
    // Opening moves keyboard focus to the page, so Return and Escape reach it at once.
    QCOMPARE(page->window()->focusWidget(), page);
    // A screen reader names the page after its title and reads its text from top to bottom.
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(page);
    QCOMPARE(said->text(QAccessible::Name), u"English page"_s);
    QVERIFY(said->state().focusable);
    QVERIFY(said->textInterface());
    QVERIFY(said->textInterface()->text(0, said->textInterface()->characterCount()).startsWith(u"English help"_s));
    // The start panel's close button is BitBtn6, while the drill's is BitBtn4.
    QTest::mouseClick(panel->findChild<QPushButton *>(u"BitBtn6"_s), Qt::LeftButton);
    QVERIFY(panel->isHidden());
}

void tst_HelpPanels::drillPanelOpensFromItsButton()
{
    HelpRun run;
    run.openDrillHelp();
    TFCalculator *d = run.drill;
    HelpPanel *panel = control<HelpPanel>(d, u"Panel14"_s);
    QVERIFY(panel->isVisible());
    // geometry() is in the parent's coordinates and rect() in Panel12's own. Matching centres
    // therefore place the panel in the middle of Panel12, which is its parent as checked below.
    QCOMPARE(panel->geometry().center().x(), control<QWidget>(d, u"Panel12"_s)->rect().center().x());
    QCOMPARE(panel->x(), 127);
    QCOMPARE(panel->width(), 491);
    QCOMPARE(panel->height(), control<TGradient>(d, u"Gradient1"_s)->height() - 40);
    QCOMPARE(panel->findChild<QWidget *>(u"Panel15"_s)->height(), 38);
    QCOMPARE(panel->findChild<QLabel *>(u"Label1"_s)->text(), u"Click the blue words."_s);
    // While help is open the drill's Panel5 and Button1 are hidden and every top-bar control is
    // disabled; closing must bring all of them back.
    QVERIFY(control<QFrame>(d, u"Panel5"_s)->isHidden());
    QVERIFY(control<QPushButton>(d, u"Button1"_s)->isHidden());
    QCOMPARE(run.drillTopBarDisabled(),
             QStringList({u"BitBtn1"_s, u"BitBtn6"_s, u"BitBtn8"_s, u"BitBtn9"_s, u"BitBtn10"_s, u"OpSel"_s}));
    HtmlView *page = run.page(true);
    QCOMPARE(page->document()->defaultFont().family(), u"Arial"_s);
    // The drill page has a left margin of 5 and no top margin.
    QCOMPARE(page->document()->rootFrame()->frameFormat().leftMargin(), 5.0);
    QCOMPARE(page->document()->rootFrame()->frameFormat().topMargin(), 0.0);
    QCOMPARE(page->window()->focusWidget(), page);
    // In front of the other controls of the drill area.
    QCOMPARE(control<QWidget>(d, u"Panel12"_s)->children().last(), panel);

    QTest::mouseClick(panel->findChild<QPushButton *>(u"BitBtn4"_s), Qt::LeftButton);
    QVERIFY(panel->isHidden());
    QVERIFY(control<QFrame>(d, u"Panel5"_s)->isVisible());
    QVERIFY(!control<QPushButton>(d, u"Button1"_s)->isHidden());
    QVERIFY(run.drillTopBarDisabled().isEmpty());
    // Closing hands keyboard focus back to the answer field.
    QCOMPARE(d->focusWidget(), control<QLineEdit>(d, u"Ans"_s));
}

void tst_HelpPanels::hiddenPanelsHaveTheirBarLaidOut_data()
{
    QTest::addColumn<bool>("inDrill");
    QTest::newRow("start") << false;
    QTest::newRow("drill") << true;
}

// Before help is first opened, the hint already has the place it gets on
// screen: what measures the window's texts sees the real room.
void tst_HelpPanels::hiddenPanelsHaveTheirBarLaidOut()
{
    QFETCH(bool, inDrill);
    HelpRun run;
    QWidget *window = inDrill ? static_cast<QWidget *>(run.drill) : run.start;
    window->show();
    QCoreApplication::processEvents();
    HelpPanel *panel = run.panel(inDrill);
    const auto *hint = panel->findChild<QLabel *>(inDrill ? u"Label1"_s : u"Label5"_s);
    QVERIFY(panel->isHidden());
    const QRect hidden = hint->geometry();
    // A hint wider than half the panel shows its bar was already laid out while hidden; on failure
    // the width is printed.
    QVERIFY2(hidden.width() > panel->width() / 2, qPrintable(QString::number(hidden.width())));

    run.openHelp(inDrill);
    QVERIFY(panel->isVisible());
    // Opening the panel must not move or resize the hint.
    QCOMPARE(hint->geometry(), hidden);
}

void tst_HelpPanels::enterClosesTheDrillPanel()
{
    HelpRun run;
    run.openDrillHelp();
    QTest::keyClick(run.page(true), Qt::Key_Return);
    QVERIFY(control<HelpPanel>(run.drill, u"Panel14"_s)->isHidden());
    QVERIFY(control<QFrame>(run.drill, u"Panel5"_s)->isVisible());
    // Enter answers again.
    const int operations = run.windows->drill.state().OperationCount;
    QTest::keyClicks(control<QLineEdit>(run.drill, u"Ans"_s), u"5"_s);
    QTest::keyClick(control<QLineEdit>(run.drill, u"Ans"_s), Qt::Key_Return);
    // One more operation shows the Return reached the answer field and was not taken by the closed
    // panel.
    QCOMPARE(run.windows->drill.state().OperationCount, operations + 1);
}

void tst_HelpPanels::enterClosesTheStartPanelInsteadOfStartingADrill()
{
    HelpRun run;
    run.openStartHelp();
    QVERIFY(control<QPushButton>(run.start, u"BitBtn2"_s)->isEnabled()); // a table is ticked
    bool drillStarted = false;
    // A zero-delay timer with the drill as context. If Return started a drill that runs its own
    // event loop, the timer fires inside that loop, records it and rejects the drill so keyClick
    // can return. Otherwise it fires in processEvents below and finds the drill hidden.
    QTimer::singleShot(0, run.drill, [&] {
        if (run.drill->isVisible()) {
            drillStarted = true;
            run.drill->reject();
        }
    });
    QTest::keyClick(run.page(false), Qt::Key_Return);
    QCoreApplication::processEvents();
    QVERIFY(control<HelpPanel>(run.start, u"Panel4"_s)->isHidden());
    QVERIFY(!drillStarted);
}

void tst_HelpPanels::keysCloseThePanelAfterALink_data()
{
    QTest::addColumn<bool>("inDrill");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    for (bool inDrill : {false, true}) {
        const char *window = inDrill ? "drill" : "start";
        // Both Return and keypad Enter are covered; an empty target skips the click, so Escape is
        // also tested on its own.
        QTest::addRow("%s: Enter after a mail link", window) << inDrill << Links[0] << int(Qt::Key_Return);
        QTest::addRow("%s: Enter after a web link", window) << inDrill << Links[2] << int(Qt::Key_Enter);
        QTest::addRow("%s: Enter after an anchor", window) << inDrill << Links[6] << int(Qt::Key_Return);
        QTest::addRow("%s: Escape after a web link", window) << inDrill << Links[3] << int(Qt::Key_Escape);
        QTest::addRow("%s: Escape", window) << inDrill << QString() << int(Qt::Key_Escape);
    }
}

// The key closes the panel whatever was clicked last; a link the user
// clicked is not opened once more.
void tst_HelpPanels::keysCloseThePanelAfterALink()
{
    QFETCH(bool, inDrill);
    QFETCH(QString, target);
    QFETCH(int, key);
    HelpRun run;
    run.openHelp(inDrill);
    HtmlView *page = run.page(inDrill);
    // Makes the panel's window active so the key event below reaches its focus widget.
    QApplication::setActiveWindow(page->window());
    if (!target.isEmpty())
        HelpRun::clickLink(page, target);
    // Copied after the click, so the comparison below catches only a link opened again by the key.
    const QList<QUrl> opened = run.links.opened;
    // The key goes to whatever holds focus after the click, not straight to the page.
    QTest::keyClick(page->window()->focusWidget(), Qt::Key(key));
    QVERIFY(run.panel(inDrill)->isHidden());
    QCOMPARE(run.links.opened, opened);
    if (inDrill) {
        QVERIFY(run.drill->isVisible()); // Escape closes the help, not the drill
        // Closing gives focus back to the answer field, just as the close button does.
        QCOMPARE(run.drill->focusWidget(), control<QLineEdit>(run.drill, u"Ans"_s));
    }
}

void tst_HelpPanels::closingTheDrillWindowLeavesItWhole()
{
    HelpRun run;
    run.openDrillHelp();
    // Closes the drill while its help is open. On showing it again the panel must be hidden and
    // the drill restored, as if the help had been closed first.
    run.drill->reject();
    QVERIFY(!run.drill->isVisible());
    run.drill->show();
    QCoreApplication::processEvents();
    QVERIFY(control<HelpPanel>(run.drill, u"Panel14"_s)->isHidden());
    QVERIFY(control<QFrame>(run.drill, u"Panel5"_s)->isVisible());
    QVERIFY(control<QPushButton>(run.drill, u"Button1"_s)->isVisible());
    QVERIFY(run.drillTopBarDisabled().isEmpty());
}

void tst_HelpPanels::heightFollowsTheBackground_data()
{
    QTest::addColumn<bool>("inDrill");
    QTest::addColumn<int>("less");
    QTest::newRow("start window") << false << 20;
    QTest::newRow("drill window") << true << 40;
}

void tst_HelpPanels::heightFollowsTheBackground()
{
    QFETCH(bool, inDrill);
    QFETCH(int, less);
    HelpRun run;
    run.openHelp(inDrill);
    QWidget *window = inDrill ? static_cast<QWidget *>(run.drill) : run.start;
    const TGradient *background = inDrill ? control<TGradient>(run.drill, u"Gradient1"_s) : control<TGradient>(run.start, u"Gradient1"_s);
    // Two sizes, larger then smaller, so the panel must follow the window both as it grows and as
    // it shrinks.
    for (const QSize size : {QSize(1000, 800), QSize(900, 620)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        HelpPanel *panel = run.panel(inDrill);
        QCOMPARE(panel->height(), background->height() - less);
        QCOMPARE(panel->geometry().center().x(), background->rect().center().x());
        // The page's bottom edge must stay within the panel's height after each resize.
        QVERIFY(run.page(inDrill)->geometry().bottom() < panel->height());
    }
}

void tst_HelpPanels::linkRouting_data()
{
    QTest::addColumn<bool>("inDrill");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("toTheSystem");
    QTest::addColumn<QString>("shows"); // the page's text afterwards

    for (bool inDrill : {false, true}) {
        const char *window = inDrill ? "drill" : "start";
        // Returns the new row with its name prefixed by the window and with inDrill already
        // streamed, so each line below only adds the remaining columns.
        const auto row = [&](const char *name) -> QTestData & { return QTest::addRow("%s: %s", window, name) << inDrill; };
        // Mail and web targets in any letter case go to the system, while the page stays on the
        // English help.
        row("mail") << Links[0] << true << u"English help"_s;
        row("mail in capitals") << Links[1] << true << u"English help"_s;
        row("web") << Links[2] << true << u"English help"_s;
        row("web in capitals") << Links[3] << true << u"English help"_s;
        row("secure web") << Links[4] << true << u"English help"_s;
        row("secure web in capitals") << Links[5] << true << u"English help"_s;
        // An anchor and a page in the help folder are followed inside the view. A system file, a
        // path above the folder, a symbolic link leading out of it and an over-long target all
        // leave the page as it was and open nothing.
        row("anchor") << Links[6] << false << u"English help"_s;
        row("local page") << Links[7] << false << u"Another page"_s;
        row("system file") << Links[9] << false << u"English help"_s;
        row("page above the help folder") << Links[10] << false << u"English help"_s;
        row("link that leads out of the folder") << Links[11] << false << u"English help"_s;
        row("target of 10,000 characters") << Links[12] << false << u"English help"_s;
    }
}

void tst_HelpPanels::linkRouting()
{
    QFETCH(bool, inDrill);
    QFETCH(QString, target);
    QFETCH(bool, toTheSystem);
    QFETCH(QString, shows);
    HelpRun run;
    run.openHelp(inDrill);
    HtmlView *page = run.page(inDrill);
    const QUrl before = page->source();
    HelpRun::clickLink(page, target);
    // Expects exactly one URL, equal to the target, for system links, and none for the rest.
    QCOMPARE(run.links.opened, toTheSystem ? QList<QUrl>{QUrl(target)} : QList<QUrl>{});
    QVERIFY2(page->toPlainText().startsWith(shows), qPrintable(page->toPlainText().left(60)));
    // The filler paragraphs of englishPage put the anchor below the first screen, so following it
    // both sets the source's fragment and scrolls the view.
    if (target.startsWith(u'#')) {
        QCOMPARE(page->source().fragment(), u"tables"_s);
        QVERIFY(page->verticalScrollBar()->value() > 0);
    } else if (shows == u"English help"_s) {
        QCOMPARE(page->source(), before);
    }
    QVERIFY(!page->isBackwardAvailable()); // no history of visited pages
    // No message is shown, even for refused links.
    QVERIFY(run.messages.messages.isEmpty());
}

void tst_HelpPanels::missingPage_data()
{
    QTest::addColumn<bool>("inDrill");
    QTest::newRow("start window") << false;
    QTest::newRow("drill window") << true;
}

void tst_HelpPanels::missingPage()
{
    QFETCH(bool, inDrill);
    HelpRun run;
    // The English page is removed before opening, so the panel tries to load a file that is
    // missing.
    run.dir.remove(u"sys/en-help.html"_s);
    run.openHelp(inDrill);
    // Expects exactly one message, naming the full path with the platform's separators.
    QCOMPARE(run.messages.messages,
             QStringList{u"Can't locate file: "_s + QDir::toNativeSeparators(run.dir.path(u"sys/en-help.html"_s))});
    QVERIFY(run.panel(inDrill)->isHidden());
    // A failed opening leaves the drill as it was, with its top bar enabled and Panel5 and Button1
    // shown.
    if (inDrill) {
        QVERIFY(run.drillTopBarDisabled().isEmpty());
        QVERIFY(control<QFrame>(run.drill, u"Panel5"_s)->isVisible());
        QVERIFY(control<QPushButton>(run.drill, u"Button1"_s)->isVisible());
    }
}

void tst_HelpPanels::languageChangeShowsTheNewPageAtTheNextOpening_data()
{
    // Uses the same start and drill rows as missingPage.
    missingPage_data();
}

void tst_HelpPanels::languageChangeShowsTheNewPageAtTheNextOpening()
{
    QFETCH(bool, inDrill);
    HelpRun run;
    run.openHelp(inDrill);
    QVERIFY(run.page(inDrill)->toPlainText().startsWith(u"English help"_s));
    // The language is changed from the start window; the open panel keeps its page until it is
    // closed and opened again.
    run.start->selectLanguage(u"fr"_s);
    QVERIFY(run.page(inDrill)->toPlainText().startsWith(u"English help"_s)); // until it opens again
    QTest::mouseClick(run.panel(inDrill)->closeButton(), Qt::LeftButton);
    run.openHelp(inDrill);
    QCOMPARE(run.page(inDrill)->toPlainText(), u"Aide en fran\u00e7ais"_s);
    // After reopening, the close caption also comes from fr.lng.
    QCOMPARE(run.panel(inDrill)->closeButton()->text(), u"&Fermer"_s);
}

void tst_HelpPanels::pageEncoding_data()
{
    // Each row holds the same text in a different byte form: undeclared, declared Windows-1252,
    // declared UTF-8 through http-equiv, and a UTF-8 byte order mark. The test expects one string
    // from all four.
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("undeclared: Windows-1252") << QByteArray("<p>\x80 5 \xf7 \xe9t\xe9</p>");
    QTest::newRow("declared Windows-1252")
        << QByteArray("<meta charset=\"windows-1252\"><p>\x80 5 \xf7 \xe9t\xe9</p>");
    QTest::newRow("declared UTF-8")
        << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                      "<p>\xe2\x82\xac 5 \xc3\xb7 \xc3\xa9t\xc3\xa9</p>");
    QTest::newRow("UTF-8 byte order mark") << QByteArray("\xef\xbb\xbf<p>\xe2\x82\xac 5 \xc3\xb7 \xc3\xa9t\xc3\xa9</p>");
}

// A page made by a user in the program's own code page shows right, and so
// does one that names another encoding.
void tst_HelpPanels::pageEncoding()
{
    QFETCH(QByteArray, content);
    HelpRun run;
    // Overwrites the page written by HelpRun before help is first opened.
    run.dir.write(u"sys/en-help.html"_s, content);
    run.openStartHelp();
    QCOMPARE(run.page(false)->toPlainText(), u"\u20ac 5 \u00f7 \u00e9t\u00e9"_s);
}

void tst_HelpPanels::hostilePages_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("begins");
    // An empty begins passes startsWith for any text, so the first two rows only check that the
    // panel opened without a message and within the size cap.
    QTest::newRow("empty") << QByteArray() << QString();
    // The explicit length of 10 keeps the embedded zero bytes; without it the array would stop at
    // the first zero and be empty.
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe\x89PNG\x00\x00", 10) << QString();
    QByteArray huge = "<html><body><p>Huge page</p>";
    // Grows until the page reaches at least 5 × 1024 × 1024 = 5,242,880 bytes.
    while (huge.size() < 5 * 1024 * 1024)
        huge += "<p>Lots and lots of text about the multiplication tables.</p>";
    QTest::newRow("5 MB") << huge << u"Huge page"_s;
}

void tst_HelpPanels::hostilePages()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, begins);
    HelpRun run;
    run.dir.write(u"sys/en-help.html"_s, content);
    run.openStartHelp();
    // Any content, even empty or binary, still opens the panel without a message.
    QVERIFY(control<HelpPanel>(run.start, u"Panel4"_s)->isVisible());
    QVERIFY(run.messages.messages.isEmpty());
    const QString shown = run.page(false)->toPlainText();
    QVERIFY(shown.startsWith(begins));
    // Whatever the input size, the shown text is no longer than HtmlView::MaxBytes characters.
    QVERIFY(shown.size() <= HtmlView::MaxBytes);
}

// What lies outside the page's folder gives nothing to show, and nothing
// that would make Qt's document read the file itself.
void tst_HelpPanels::readsNothingOutsideThePageFolder()
{
    HelpRun run;
    run.openDrillHelp();
    HtmlView *page = run.page(true);
    // Calls the view's loadResource directly, as the document would for an img tag.
    const QImage nothing = page->loadResource(QTextDocument::ImageResource, QUrl(u"file:///etc/passwd"_s)).value<QImage>();
    // A refused image comes back as a single pixel with alpha 0, which is a transparent
    // placeholder.
    QCOMPARE(nothing.size(), QSize(1, 1));
    QCOMPARE(nothing.pixelColor(0, 0).alpha(), 0);
    // A missing image, and a file in the folder that is not an image, both give the same
    // placeholder.
    QCOMPARE(page->loadResource(QTextDocument::ImageResource, QUrl(u"help/missing.png"_s)).value<QImage>(), nothing);
    QCOMPARE(page->loadResource(QTextDocument::ImageResource, QUrl(u"more.html"_s)).value<QImage>(), nothing);
    for (const char *outside : {"../outside.html", "escape.html"}) {
        const QVariant refused = page->loadResource(QTextDocument::HtmlResource, QUrl(QString::fromLatin1(outside)));
        // Refused pages come back as an empty QString rather than an invalid QVariant.
        QCOMPARE(refused.typeId(), QMetaType::QString);
        QVERIFY(refused.toString().isEmpty());
    }
    // A page inside the folder still loads.
    QVERIFY(page->loadResource(QTextDocument::HtmlResource, QUrl(u"more.html"_s)).toString().contains(u"Another page"_s));
}

QTEST_MAIN(tst_HelpPanels)
#include "tst_HelpPanels.moc"
