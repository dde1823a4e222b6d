// The arrows that step a count: by key and by click, between the bounds,
// and what a screen reader hears of it.

#include "ScreenReaderLog.h"
#include "components/UpDown.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;

class tst_UpDown : public QObject
{
    Q_OBJECT

private slots:
    void stepsAreShownAndSaid();
};

void tst_UpDown::stepsAreShownAndSaid()
{
    QWidget window;
    auto *box = new QLineEdit(&window);
    auto *arrows = new UpDown(&window);
    arrows->move(50, 0);
    arrows->setBuddy(box);
    arrows->setRange(10, 100);
    arrows->setSingleStep(10);
    arrows->setValue(90);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QSignalSpy changed(arrows, &UpDown::valueChanged);
    ScreenReaderLog log;

    QTest::keyClick(box, Qt::Key_Up);
    QTest::keyClick(box, Qt::Key_Up); // stays at the top, and says so
    QCOMPARE(box->text(), u"100"_s);
    QTest::mouseClick(arrows->findChild<QToolButton *>(u"down"_s), Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_Down);
    QCOMPARE(box->text(), u"80"_s);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(log.take(), QStringList({u"100"_s, u"100"_s, u"90"_s, u"80"_s}));

    arrows->setValue(10); // from the program: shown, not said
    QCOMPARE(box->text(), u"10"_s);
    QVERIFY(log.said.isEmpty());
    QVERIFY(box->hasFocus());
}

QTEST_MAIN(tst_UpDown)
#include "tst_UpDown.moc"
