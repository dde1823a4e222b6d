// The notice that says texts to a screen reader: what the accessibility
// interface tells about it, and that a pupil sees nothing of it.

#include "ScreenReaderLog.h"
#include "components/SpokenNotice.h"

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class tst_SpokenNotice : public QObject
{
    Q_OBJECT

private slots:
    void saysEachTextAsANotificationInAStatusBar();
    void takesNoRoomAndNoFocus();
};

void tst_SpokenNotice::saysEachTextAsANotificationInAStatusBar()
{
    QWidget window;
    auto *answer = new QLineEdit(&window);
    auto *notice = new SpokenNotice(&window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The focus sits on the edit box, so the last check shows that saying a text leaves it there.
    answer->setFocus();
    ScreenReaderLog log;

    notice->say(u"7 times 4"_s);
    notice->say(u"7 times 4"_s); // the same again is said again
    notice->say(u"Well done! 7 times 4 is 28. 8 times 3"_s);

    // Every call is logged as its own entry, in order, repeats included.
    QCOMPARE(log.said, QStringList({u"7 times 4"_s, u"7 times 4"_s, u"Well done! 7 times 4 is 28. 8 times 3"_s}));
    QCOMPARE(notice->text(), u"Well done! 7 times 4 is 28. 8 times 3"_s);
    // The notice shows itself as a status bar with one notification child, whose name is the last
    // text said.
    QAccessibleInterface *bar = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(bar->role(), QAccessible::StatusBar);
    QCOMPARE(bar->childCount(), 1);
    QCOMPARE(bar->child(0)->role(), QAccessible::Notification);
    QCOMPARE(bar->child(0)->text(QAccessible::Name), notice->text());
    QVERIFY(answer->hasFocus());
}

void tst_SpokenNotice::takesNoRoomAndNoFocus()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLineEdit(&window));
    auto *notice = new SpokenNotice(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    notice->say(u"5 times 5"_s);
    // Even after saying a text the notice stays hidden and takes no space, although it is no part
    // of the layout.
    QVERIFY(notice->isHidden());
    QCOMPARE(notice->size(), QSize(0, 0));
    QCOMPARE(notice->focusPolicy(), Qt::NoFocus);
    // A Tab through the window must never land on the notice.
    QTest::keyClick(&window, Qt::Key_Tab);
    QVERIFY(!notice->hasFocus());
}

QTEST_MAIN(tst_SpokenNotice)
#include "tst_SpokenNotice.moc"
