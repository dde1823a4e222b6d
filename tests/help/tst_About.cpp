#include "help/TFAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace Qt::StringLiterals;

class tst_About : public QObject
{
    Q_OBJECT

private slots:
    void versionLine_data();
    void versionLine();
    void showsTheVersionOfTheBuild();
    void itsButtonClosesIt();
    void itemsFillTheBoxWithoutOverlapping();
};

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
    QCOMPARE(TFAbout::versionLine(numbers[0], numbers[1], numbers[2], numbers[3]), line);
}

void tst_About::showsTheVersionOfTheBuild()
{
    TFAbout about;
    QCOMPARE(about.size(), QSize(281, 266));
    QCOMPARE(about.windowTitle(), u"About Numerillo"_s);
    const auto *version = about.findChild<QLabel *>(u"Label2"_s);
    QCOMPARE(version->text(), u"Version: " EXPECTED_VERSION "     Build: " EXPECTED_BUILD ""_s);
    QCOMPARE(version->pos(), QPoint(16, 84));
}

void tst_About::itsButtonClosesIt()
{
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *button = about.findChild<QPushButton *>(u"BitBtn1"_s);
    QVERIFY(button && button->isDefault());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!about.isVisible());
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
    TFAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QList<QWidget *> items;
    for (QWidget *item : about.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QVERIFY2(about.rect().contains(item->geometry()), qPrintable(item->objectName()));
        if (auto *label = qobject_cast<QLabel *>(item); label && label->text().isEmpty())
            QVERIFY2(!label->pixmap().isNull(), qPrintable(label->objectName()));
        for (const QWidget *other : std::as_const(items))
            QVERIFY2(!item->geometry().intersects(other->geometry()),
                     qPrintable(item->objectName() + u" over "_s + other->objectName()));
        items << item;
    }
    QVERIFY(items.size() >= 8);
}

QTEST_MAIN(tst_About)
#include "tst_About.moc"
