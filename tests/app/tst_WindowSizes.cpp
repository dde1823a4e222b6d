// The start and drill windows on screens of several sizes: at the size they
// are laid out for, every control is where the design puts it; maximised,
// the tables and the drill grow with the window, proportions kept; on a small
// screen at double scale the windows open scaled down to fit, every control
// on the screen.

#include "DeliveredProgram.h"
#include "app/TFStart.h"
#include "components/ScaledBlock.h"
#include "drill/TFCalculator.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Three screens side by side for the offscreen platform: 1280 x 1024 and
// 1920 x 1080 at 100 %, and 1280 x 1024 at 200 %.
const char ScreensConfig[] = R"({ "screens": [
  { "name": "Normal", "x": 0, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
  { "name": "Wide", "x": 1280, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1 },
  { "name": "Double", "x": 3200, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 192, "logicalBaseDpi": 96, "dpr": 1 }
] })";

// Sizes the windows are laid out for at scale 1: the start window's background, the drill window's
// client area, and the tables panel inside the background.
const QSize StartBackground(748, 533);
const QSize DrillClient(746, 558);
const QSize TablesPanel(488, 383);

// Looks up a screen by the name given in ScreensConfig; an unknown name stops the whole run with
// qFatal.
QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    qFatal("No screen %s", qPrintable(name));
}

// Puts a hidden window on a screen, near its top left corner.
void putOn(QWidget *window, const QString &screenName)
{
    QScreen *screen = screenNamed(screenName);
    // setScreen picks the screen, and the move places the window 10 pixels in from the top left of
    // that screen's free area.
    window->setScreen(screen);
    window->move(screen->availableGeometry().topLeft() + QPoint(10, 10));
}

void showIn(QWidget *window, Qt::WindowState state)
{
    // WindowNoState shows the window at its own size; the other two states fill the screen.
    if (state == Qt::WindowMaximized)
        window->showMaximized();
    else if (state == Qt::WindowFullScreen)
        window->showFullScreen();
    else
        window->showNormal();
    // A failed QVERIFY here only returns from this helper; the failure is recorded, but the
    // calling test carries on.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The extra 20 ms gives the layout time to follow the resize.
    QTest::qWait(20);
}

// Every button and check box of the window lies whole on its screen's free area.
void verifyAllOnScreen(const QWidget *window)
{
    const QRect free = window->screen()->availableGeometry();
    // The frame must fit as well, not only the client area; the failure text gives its place and
    // size.
    QVERIFY2(free.contains(window->frameGeometry()), qPrintable(u"%1 frame %2,%3 %4x%5"_s.arg(window->objectName())
        .arg(window->frameGeometry().x()).arg(window->frameGeometry().y())
        .arg(window->frameGeometry().width()).arg(window->frameGeometry().height())));
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // Hidden buttons are skipped, as they need not fit.
        if (!button->isVisible())
            continue;
        // The button's rectangle in global coordinates, comparable with the screen's free area.
        const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(free.contains(place), qPrintable(button->objectName()));
    }
}

// Finds a control by object name anywhere under the window; a missing one stops the run with
// qFatal, so no test goes on with a null pointer.
QWidget *child(const QWidget *window, const char *name)
{
    auto *found = window->findChild<QWidget *>(QString::fromLatin1(name));
    if (!found)
        qFatal("No control %s", name);
    return found;
}

// Rows shared by the two double-scale tests: the window shown at its own size and maximised.
void addNormalAndMaximised()
{
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("normal") << Qt::WindowNoState;
    QTest::newRow("maximised") << Qt::WindowMaximized;
}

} // namespace

class tst_WindowSizes : public QObject
{
    Q_OBJECT

public:
    // QTEST_MAIN calls initMain before the application object exists, while the platform can still
    // be chosen.
    static void initMain();

private slots:
    void startWindowAsDesigned();
    void startWindowGrows_data();
    void startWindowGrows();
    void startWindowFitsASmallScreenAtDoubleScale_data();
    void startWindowFitsASmallScreenAtDoubleScale();
    void drillAsDesigned();
    void drillGrows_data();
    void drillGrows();
    void drillFitsASmallScreenAtDoubleScale_data();
    void drillFitsASmallScreenAtDoubleScale();
};

// The screens are the platform's, set before the application starts.
void tst_WindowSizes::initMain()
{
    // Static, so the folder and its file outlive this function while the platform reads them.
    static QTemporaryDir folder;
    const QString path = folder.filePath(u"screens.json"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ScreensConfig) < 0)
        qFatal("Cannot write the screens");
    file.close();
    // The offscreen platform reads the three screens from this file when the application starts.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
}

void tst_WindowSizes::startWindowAsDesigned()
{
    DeliveredProgram program(u"en"_s);
    TFStart *start = program.windows->FStart;
    putOn(start, u"Normal"_s);
    showIn(start, Qt::WindowNoState);
    QCOMPARE(child(start, "Gradient1")->size(), StartBackground);
    QCOMPARE(child(start, "Panel1")->geometry(), QRect(QPoint(130, 75), TablesPanel));
    QCOMPARE(child(start, "GroupBox1")->geometry(), QRect(23, 8, 442, 281));
    QCOMPARE(child(start, "CheckBox7")->geometry(), QRect(116, 26, 96, 22));
    QCOMPARE(child(start, "BitBtn2")->geometry(), QRect(224, 194, 200, 32));
    QCOMPARE(child(start, "Image4")->size(), QSize(153, 41));
    // scaleOf gives exactly 1 at the laid-out size.
    QCOMPARE(ScaledBlock::scaleOf(child(start, "BitBtn2")), 1.0);
}

void tst_WindowSizes::startWindowGrows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("maximised on 1280 x 1024") << u"Normal"_s;
    QTest::newRow("maximised on 1920 x 1080") << u"Wide"_s;
}

void tst_WindowSizes::startWindowGrows()
{
    QFETCH(QString, screen);
    DeliveredProgram program(u"en"_s);
    TFStart *start = program.windows->FStart;
    putOn(start, screen);
    showIn(start, Qt::WindowMaximized);
    const QSize area = child(start, "Gradient1")->size();
    // fitting gives the scale at which StartBackground fits the maximised area, expected above 1.7
    // on both screens.
    const qreal scale = ScaledBlock::fitting(StartBackground, area);
    QVERIFY2(scale > 1.7, qPrintable(QString::number(scale)));
    QCOMPARE(ScaledBlock::scaleOf(child(start, "BitBtn2")), scale);
    const QRect panel = child(start, "Panel1")->geometry();
    // Each length is scaled and rounded on its own, 488 * scale and 383 * scale.
    QCOMPARE(panel.size(), QSize(qRound(488 * scale), qRound(383 * scale)));
    // Centred, and filling the background in one direction.
    QVERIFY(qAbs(panel.center().x() - area.width() / 2) <= 1);
    QVERIFY(qAbs(panel.center().y() - area.height() / 2) <= 1);
    QVERIFY(qMin(area.width() - qRound(748 * scale), area.height() - qRound(533 * scale)) <= 1);
    const auto *seven = static_cast<QCheckBox *>(child(start, "CheckBox7"));
    // Edges are rounded one by one and the size is their difference, so the width is qRound(212 *
    // scale) - qRound(116 * scale). That can differ by one from qRound(96 * scale).
    QCOMPARE(seven->geometry(), QRect(qRound(116 * scale), qRound(26 * scale),
                                      qRound(212 * scale) - qRound(116 * scale), qRound(48 * scale) - qRound(26 * scale)));
    // Fonts grow with the block, to at least 1.6 times the window's own font size.
    QVERIFY(seven->fontInfo().pixelSize() >= 1.6 * QFontInfo(start->font()).pixelSize());
    QCOMPARE(child(start, "Image4")->size(), QSize(qRound(385 * scale) - qRound(232 * scale),
                                                   qRound(140 * scale) - qRound(99 * scale)));

    // Back to its own size, the window is as it was laid out.
    showIn(start, Qt::WindowNoState);
    // QTRY_COMPARE waits until the layout has returned after the restore.
    QTRY_COMPARE(child(start, "Panel1")->size(), TablesPanel);
    QCOMPARE(child(start, "CheckBox7")->geometry(), QRect(116, 26, 96, 22));
}

void tst_WindowSizes::startWindowFitsASmallScreenAtDoubleScale_data()
{
    addNormalAndMaximised();
}

void tst_WindowSizes::startWindowFitsASmallScreenAtDoubleScale()
{
    QFETCH(Qt::WindowState, state);
    DeliveredProgram program(u"en"_s);
    TFStart *start = program.windows->FStart;
    putOn(start, u"Double"_s);
    showIn(start, state);
    QCOMPARE(start->screen()->name(), u"Double"_s);
    // At double scale the screen is too small for the laid-out window, so the scale falls below 1.
    QVERIFY(ScaledBlock::scaleOf(child(start, "BitBtn2")) < 1.0);
    verifyAllOnScreen(start);
}

void tst_WindowSizes::drillAsDesigned()
{
    DeliveredProgram program(u"en"_s);
    TFCalculator *drill = program.windows->FCalculator;
    putOn(drill, u"Normal"_s);
    showIn(drill, Qt::WindowNoState);
    // At its own size, the drill window is exactly DrillClient.
    QCOMPARE(drill->size(), DrillClient);
    QCOMPARE(child(drill, "Panel8")->geometry(), QRect(0, 0, 746, 41));
    QCOMPARE(child(drill, "Panel5")->geometry(), QRect(129, 94, 488, 329));
    QCOMPARE(child(drill, "Ans")->geometry(), QRect(140, 7, 80, 34));
    QCOMPARE(child(drill, "BitBtn9")->size(), QSize(102, 26));
    // BitBtn9 sits 7 pixels down from the window's top.
    QCOMPARE(child(drill, "BitBtn9")->mapTo(drill, QPoint(0, 0)).y(), 7);
    QCOMPARE(child(drill, "Panel14")->width(), 491);
    QCOMPARE(ScaledBlock::scaleOf(child(drill, "Ans")), 1.0);
    // Ans uses a 24-pixel font at scale 1, which grows with the block when the window grows.
    QCOMPARE(QFontInfo(child(drill, "Ans")->font()).pixelSize(), 24);
}

void tst_WindowSizes::drillGrows_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised on 1280 x 1024") << u"Normal"_s << Qt::WindowMaximized;
    QTest::newRow("maximised on 1920 x 1080") << u"Wide"_s << Qt::WindowMaximized;
    QTest::newRow("full screen on 1920 x 1080") << u"Wide"_s << Qt::WindowFullScreen;
}

void tst_WindowSizes::drillGrows()
{
    QFETCH(QString, screen);
    QFETCH(Qt::WindowState, state);
    DeliveredProgram program(u"en"_s);
    TFCalculator *drill = program.windows->FCalculator;
    putOn(drill, screen);
    showIn(drill, state);
    // The scale comes from the drill window's whole client size measured against DrillClient.
    const qreal scale = ScaledBlock::fitting(DrillClient, drill->size());
    QVERIFY2(scale > 1.6, qPrintable(QString::number(scale)));
    // s scales and rounds one length; for example, s(41) is the top bar's height.
    const auto s = [scale](int length) { return qRound(length * scale); };
    QCOMPARE(ScaledBlock::scaleOf(child(drill, "Ans")), scale);
    // The top bar, the drill and its help panel grow as one, proportions kept.
    QCOMPARE(child(drill, "Panel8")->height(), s(41));
    const QRect block = child(drill, "Panel5")->geometry();
    QCOMPARE(block.size(), QSize(s(488), s(329)));
    // Panel5 is centred in Panel12 to within one pixel in both directions.
    const QRect area = child(drill, "Panel12")->rect();
    QVERIFY(qAbs(block.center().x() - area.center().x()) <= 1);
    QVERIFY(qAbs(block.center().y() - area.center().y()) <= 1);
    // Again edges are rounded before subtracting, so the width is s(220) - s(140), not s(80).
    QCOMPARE(child(drill, "Ans")->geometry(), QRect(s(140), s(7), s(220) - s(140), s(41) - s(7)));
    QCOMPARE(QFontInfo(child(drill, "Ans")->font()).pixelSize(), s(24));
    // The help button, the fifth in the bar, at 430 in its row.
    QCOMPARE(child(drill, "BitBtn9")->size(), QSize(s(532) - s(430), s(33) - s(7)));
    QCOMPARE(child(drill, "Panel14")->width(), s(491));
    verifyAllOnScreen(drill);

    // Back to its own size, the window is as it was laid out.
    showIn(drill, Qt::WindowNoState);
    // QTRY_COMPARE waits until the window is back at DrillClient before its controls are checked.
    QTRY_COMPARE(drill->size(), DrillClient);
    QCOMPARE(child(drill, "Panel5")->geometry(), QRect(129, 94, 488, 329));
    QCOMPARE(child(drill, "Ans")->geometry(), QRect(140, 7, 80, 34));
    QCOMPARE(QFontInfo(child(drill, "Ans")->font()).pixelSize(), 24);
}

void tst_WindowSizes::drillFitsASmallScreenAtDoubleScale_data()
{
    addNormalAndMaximised();
}

// 200 % on 1280 x 1024 leaves 640 x 512 to the window: it opens scaled down,
// every button on the screen.
void tst_WindowSizes::drillFitsASmallScreenAtDoubleScale()
{
    QFETCH(Qt::WindowState, state);
    DeliveredProgram program(u"en"_s);
    TFCalculator *drill = program.windows->FCalculator;
    putOn(drill, u"Double"_s);
    showIn(drill, state);
    QCOMPARE(drill->screen()->name(), u"Double"_s);
    const qreal scale = ScaledBlock::scaleOf(child(drill, "Ans"));
    // The drill opens scaled down, but by less than 15 percent.
    QVERIFY2(scale < 1.0 && scale > 0.85, qPrintable(QString::number(scale)));
    // The scale is exactly what fitting gives for the window's size.
    QCOMPARE(scale, ScaledBlock::fitting(DrillClient, drill->size()));
    verifyAllOnScreen(drill);
}

// The screens must exist before the application starts, which initMain ensures.
QTEST_MAIN(tst_WindowSizes)
#include "tst_WindowSizes.moc"
