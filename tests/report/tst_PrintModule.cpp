/*
 * Exercises the print module loaded from NUMERILLO_PRINT_MODULE through LoadedPrintOutput. A
 * PrintJob carries the title, the page count, a paint callback that records each page, the button
 * captions and names, and the print and save callbacks. preview() leaves a window open after it
 * returns. The first test checks the drawn pages, the toolbar actions, their focus and accessible
 * names, and the Ctrl+P and Ctrl+S shortcuts. The second points at a module that does not exist
 * and expects preview and print to fail with an error text.
 */
#include "report/LoadedPrintOutput.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {

// Finds the preview by its object name among the visible top-level windows. It returns null once
// the window is closed, which the end of the first test waits for.
QWidget *preview()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"ReportPreview" && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

class tst_PrintModule : public QObject
{
    Q_OBJECT

private slots:
    void previewDrawsThePageAndOffersItsButtons();
    void missingModuleIsReported();
};

// Through the real module: the preview draws every page of the document and
// its buttons run what the program gave them; it lives on its own until closed.
void tst_PrintModule::previewDrawsThePageAndOffersItsButtons()
{
    LoadedPrintOutput output(QStringLiteral(NUMERILLO_PRINT_MODULE));
    QList<int> painted;
    int prints = 0;
    int saves = 0;
    PrintJob job;
    job.title = u"Sheet"_s;
    job.pageCount = 3;
    job.paint = [&](QPainter &painter, int page) {
        painted << page;
        painter.drawText(QPointF(100, 100), u"Hello"_s);
    };
    job.printCaption = u"Print it"_s;
    job.saveCaption = u"Keep it"_s;
    job.print = [&] { ++prints; };
    job.save = [&](QWidget *) { ++saves; };
    job.zoomOutName = u"Smaller"_s;
    job.zoomInName = u"Bigger"_s;
    job.wholePageName = u"All of it"_s;
    job.pageWidthName = u"As wide"_s;

    QString error;
    QVERIFY(output.preview(job, false, error));
    QWidget *window = preview();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), u"Sheet"_s);
    auto *view = window->findChild<QPrintPreviewWidget *>();
    QVERIFY(view);
    // QTRY_COMPARE keeps processing events until the preview reports all three pages.
    QTRY_COMPARE(view->pageCount(), 3);
    // Only the first three paint calls are compared, since later repaints may add more; those
    // three must be pages 0, 1 and 2 in order.
    QCOMPARE(painted.mid(0, 3), (QList<int>{0, 1, 2}));

    auto *tools = window->findChild<QToolBar *>(u"PreviewTools"_s);
    QVERIFY(tools);
    for (QAction *action : tools->actions()) {
        if (action->text() == u"Print it" || action->text() == u"Keep it")
            action->trigger();
    }
    QCOMPARE(prints, 1);
    QCOMPARE(saves, 1);

    // By keyboard: every button takes the focus and says what it does;
    // Ctrl+P prints and Ctrl+S saves.
    QStringList names;
    for (QAction *action : tools->actions()) {
        QWidget *button = tools->widgetForAction(action);
        if (action->isSeparator() || !button)
            continue;
        // A bitwise test, so any focus policy that includes tab focus passes.
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(button);
        names << said->text(QAccessible::Name);
    }
    // Separators are skipped, so the six names are the job's zoom, page and action captions in
    // toolbar order.
    QCOMPARE(names, QStringList({u"Smaller"_s, u"Bigger"_s, u"All of it"_s, u"As wide"_s, u"Print it"_s,
                                 u"Keep it"_s}));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->focusWidget(), Qt::Key_P, Qt::ControlModifier);
    QTest::keyClick(window->focusWidget(), Qt::Key_S, Qt::ControlModifier);
    // Each shortcut ran its callback once more, taking both counters from 1 to 2.
    QCOMPARE(prints, 2);
    QCOMPARE(saves, 2);
    window->close();
    QTRY_VERIFY(!preview());
}

void tst_PrintModule::missingModuleIsReported()
{
    QTemporaryDir dir;
    LoadedPrintOutput output(dir.filePath(u"numerillo-print"_s));
    QString error;
    QVERIFY(!output.preview(PrintJob(), true, error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QCOMPARE(output.print(PrintJob(), error), PrintOutput::Result::Failed);
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_PrintModule)
#include "tst_PrintModule.moc"
