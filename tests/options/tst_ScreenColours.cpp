/*
 * Drives the screen colour window and the background designer, both opened from the drill window.
 * The tests check that presets, a solid colour, flip, turn and designed colours show on the drill
 * window's background and top bar at once, reach the start window only when the window is closed
 * with BitBtn1, and are all undone by Cancel or Escape. ColourRun builds the whole window set over
 * a fixture folder whose settings give known background, keypad and gauge colours. It opens each
 * dialog by queueing the test body on a zero timer and then clicking the button that opens the
 * dialog, so the body runs while the dialog is open. Each ColorAnswers list gives, in order, the
 * colours the choosers return, with std::nullopt for a chooser that is cancelled, and openedOn
 * records the colour each chooser opened on.
 */
#include "AppDirFixture.h"
#include "ColorAnswers.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/TFStart.h"
#include "app/WindowSet.h"
#include "components/ColorValue.h"
#include "drill/TFCalculator.h"
#include "files/ProfileFile.h"
#include "options/BackgroundPresets.h"
#include "options/TFColor.h"
#include "options/TGradient.h"
#include "options/TMakeBackGround.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

// Registers GradientSpec as a meta-type so QFETCH and QCOMPARE can handle it.
Q_DECLARE_METATYPE(GradientSpec)

namespace {

// Red, Green and Grey equal the Start, Middle and End numbers written under BACKGRD below, and
// Keypad and Gauge equal CalcColor and Couleur. The tests compare against these constants to check
// that the stored values came back.
constexpr int Red = 255;
constexpr int Green = 255 << 8;
constexpr int Grey = 0x808080;
constexpr int Keypad = 32647;
constexpr int Gauge = 12345;

// The background the settings give: a double gradient from red through
// green to grey, top to bottom, not flipped.
GradientSpec storedBackground()
{
    GradientSpec spec;
    spec.StartColor = Red;
    spec.MiddleColor = Green;
    spec.EndColor = Grey;
    spec.DoubleGradient = true;
    return spec;
}

// Finds a preset by its caption. qFatal ends the run when no preset has that name, so the function
// never returns without a reference.
const BackgroundPresets::Preset &preset(const char *name)
{
    for (const auto &candidate : BackgroundPresets::all())
        if (qstrcmp(candidate.name, name) == 0)
            return candidate;
    qFatal("no preset %s", name);
}

// The drill window open over the start window, whose background the
// settings give, with sound off and English texts.
class ColourRun
{
public:
    ColourRun()
    {
        // Orientation=1 is the top-to-bottom direction of storedBackground; the quit test expects
        // 0 for horizontal.
        dir.write(u"sys/multable.ini"_s,
                  "[GLOBAL]\r\nLanguage=en\r\nCalcColor=32647\r\n[CHRONO]\r\nCouleur=12345\r\n[SON]\r\nBouton=0\r\n"
                  "[BACKGRD]\r\nStart=255\r\nMiddle=65280\r\nEnd=8421504\r\nDblGr=1\r\nFlipped=0\r\n"
                  "Orientation=1\r\n");
        dir.write(u"sys/choices.txt"_s, "3\r\n");
        dir.write(u"sys/en.lng"_s, "[FColor]\r\nvFcolorCaption=Screen colours\r\nvSolidColBtn=&Solid...\r\n"
                                   "vFactoryBtn=&Design\r\nvCancelCaptionBtn=&Cancel\r\nvFlipHint=Flip\r\n"
                                   "vTurnHint=Turn\r\nvGaugeColorHint=Gauge\r\nvKeypadColorHint=Keypad\r\n"
                                   "vAquaBtn=Aqua\r\nvOceanBtn=Ocean\r\nvNatureBtn=Nature\r\nvLilaBtn=Lila\r\n"
                                   "vHoneyBtn=Honey\r\nvMagmaBtn=Magma\r\nvPastelBtn=Pastel\r\n"
                                   "[MakeBackGround]\r\nvMakeBackGroundCaption=Background\r\n"
                                   "vTopColBtn=&Start colour\r\n");
        // The window pointers are read only after create succeeds, and qFatal stops the run
        // otherwise.
        windows = std::make_unique<WindowSet>(dir.path());
        if (!windows->create())
            qFatal("the windows could not be made");
        drill = windows->FCalculator;
        colours = windows->FColor;
        designer = windows->MakeBackGround;
        // The drill window takes the start window's background, so both start out equal to
        // storedBackground.
        drill->takeBackground(control<TGradient>(windows->FStart, u"Gradient1"_s)->spec());
        drill->show();
        // Lets the newly shown drill window handle its pending events before any test clicks into
        // it.
        QCoreApplication::processEvents();
    }

    ~ColourRun()
    {
        // Only hides the drill window. The members are then destroyed in reverse order, so the
        // window set goes before the message recorder and the folder it was built from.
        drill->hide();
    }

    // Opens the screen colour window with the drill window's screen button;
    // inside runs while it is open, and Cancel closes it if inside did not.
    void openColours(const std::function<void()> &inside)
    {
        // The body is queued before the click because the click does not return until the window
        // has closed, as the check after it expects.
        whileOpen(colours, inside);
        QTest::mouseClick(control<QPushButton>(drill, u"BitBtn10"_s), Qt::LeftButton);
        QVERIFY(!colours->isVisible());
    }

    // Opens the background window with the Design button, from within the
    // screen colour window; it closes with its OK afterwards.
    void openDesigner(const std::function<void()> &inside)
    {
        whileOpen(designer, inside);
        click(colours, "BitBtn5");
    }

    static void click(QWidget *window, const char *name)
    {
        // If the button is missing, QVERIFY2 fails the test and returns from click alone, not from
        // the caller.
        auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
        QVERIFY2(button, name);
        // Presses a point four pixels in from the right edge at half height, instead of the
        // button's centre.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() - 4, button->height() / 2));
    }

    GradientSpec drillBackground() const { return control<TGradient>(drill, u"Gradient1"_s)->spec(); }
    GradientSpec startBackground() const { return control<TGradient>(windows->FStart, u"Gradient1"_s)->spec(); }
    AppSettings &settings() const { return windows->context.settings; }

    // The colour of the drill window's three top-bar panels, when they agree.
    int topBar() const
    {
        // Returns -1 when Panel17 or Panel18 differs from Panel16. No colour the tests compare
        // with is negative, so a split top bar always fails.
        const QColor colour = control<QFrame>(drill, u"Panel16"_s)->palette().color(QPalette::Window);
        for (QWidget *part : {control<QFrame>(drill, u"Panel17"_s), control<QFrame>(drill, u"Panel18"_s)})
            if (part->palette().color(QPalette::Window) != colour)
                return -1;
        return ColorValue::fromColor(colour).number();
    }

    int keypad() const
    {
        return ColorValue::fromColor(control<QFrame>(drill, u"Panel13"_s)->palette().color(QPalette::Window)).number();
    }

    AppDirFixture dir;
    MessageRecorder messages;
    std::unique_ptr<WindowSet> windows;
    TFCalculator *drill = nullptr;
    TFColor *colours = nullptr;
    TMakeBackGround *designer = nullptr;

private:
    static void whileOpen(QDialog *dialog, const std::function<void()> &inside)
    {
        // The dialog is the timer's context, so the body is dropped if the dialog is destroyed
        // first. QVERIFY inside the lambda returns only from the lambda. After the body runs,
        // reject closes a dialog that is still open, so the click that opened it can return.
        QTimer::singleShot(0, dialog, [dialog, inside] {
            QVERIFY(dialog->isVisible());
            inside();
            if (dialog->isVisible())
                dialog->reject();
        });
    }
};

} // namespace

class tst_ScreenColours : public QObject
{
    Q_OBJECT

private slots:
    void layout();
    void presetShowsAtOnceAndReachesTheStartWindowAtOk_data();
    void presetShowsAtOnceAndReachesTheStartWindowAtOk();
    void oceanFlipped();
    void lilaRunsLeftToRight();
    void solidThenFlipAndTurnChangeNothingVisible();
    void cancelPutsEverythingBack_data();
    void cancelPutsEverythingBack();
    void cancelledChooserChangesNothing_data();
    void cancelledChooserChangesNothing();
    void choosersOpenOnTheirLastColour();
    void keypadAndGaugeColoursAreWrittenAtQuit();
    void doubleGradientBoxOnOpening();
    void designedColoursShowAtOnce();
    void okGivesTheFocusBackToTheAnswer();
    void oddStoredColoursArePainted_data();
    void oddStoredColoursArePainted();
};

void tst_ScreenColours::layout()
{
    ColourRun run;
    run.openColours([&] {
        TFColor *c = run.colours;
        QCOMPARE(c->size(), QSize(362, 239));
        QCOMPARE(c->windowTitle(), u"Screen colours"_s);
        QCOMPARE(control<QPushButton>(c, u"Button8"_s)->text(), u"&Solid..."_s);
        QCOMPARE(control<QPushButton>(c, u"BitBtn5"_s)->text(), u"&Design"_s);
        QCOMPARE(control<QPushButton>(c, u"BitBtn4"_s)->text(), u"&Cancel"_s);
        const char *const captions[] = {"Aqua", "Ocean", "Nature", "Lila", "Honey", "Magma", "Pastel"};
        const char *const buttons[] = {"Button1", "Button2", "Button3", "Button4", "Button7", "Button5", "Button6"};
        for (int i = 0; i < 7; ++i) {
            // Gradient1 to Gradient7 pair with the buttons in the listed order, which puts Button7
            // (Honey) between Button4 and Button5.
            auto *swatch = c->findChild<TGradient *>(u"Gradient%1"_s.arg(i + 1));
            auto *button = c->findChild<QPushButton *>(QString::fromLatin1(buttons[i]));
            QVERIFY(swatch && button);
            QCOMPARE(button->text(), QString::fromLatin1(captions[i]));
            QCOMPARE(swatch->spec(), preset(captions[i]).background);
            // The swatch stands over its button, in two rows of four.
            QCOMPARE(swatch->geometry().center().x(), button->geometry().center().x());
            QVERIFY(swatch->geometry().bottom() < button->geometry().top());
        }
        const std::pair<const char *, QString> tools[] = {
            {"BitBtn2", u"Flip"_s}, {"BitBtn3", u"Turn"_s}, {"BitBtn7", u"Gauge"_s}, {"BitBtn6", u"Keypad"_s}};
        for (const auto &[name, hint] : tools) {
            auto *button = c->findChild<QPushButton *>(QString::fromLatin1(name));
            // Each tool button shows only an icon: its text is empty and its name reaches the user
            // only through the tooltip.
            QVERIFY2(button->text().isEmpty() && !button->icon().isNull(), name);
            QCOMPARE(button->toolTip(), hint);
        }
    });
}

void tst_ScreenColours::presetShowsAtOnceAndReachesTheStartWindowAtOk_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("preset");
    QTest::newRow("Aqua") << u"Button1"_s << u"Aqua"_s;
    QTest::newRow("Ocean") << u"Button2"_s << u"Ocean"_s;
    QTest::newRow("Nature") << u"Button3"_s << u"Nature"_s;
    QTest::newRow("Lila") << u"Button4"_s << u"Lila"_s;
    QTest::newRow("Honey") << u"Button7"_s << u"Honey"_s;
    QTest::newRow("Magma") << u"Button5"_s << u"Magma"_s;
    QTest::newRow("Pastel") << u"Button6"_s << u"Pastel"_s;
}

void tst_ScreenColours::presetShowsAtOnceAndReachesTheStartWindowAtOk()
{
    QFETCH(QString, button);
    QFETCH(QString, preset);
    // The leading :: reaches the namespace function, which the fetched QString named preset hides.
    const GradientSpec chosen = ::preset(qPrintable(preset)).background;
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, qPrintable(button));
        QCOMPARE(run.drillBackground(), chosen);
        // The top bar takes the chosen preset's start colour as soon as the swatch is clicked.
        QCOMPARE(run.topBar(), chosen.StartColor);
        QCOMPARE(run.startBackground(), storedBackground()); // not until OK
        run.click(run.colours, "BitBtn1");
    });
    QCOMPARE(run.startBackground(), chosen);
    QCOMPARE(run.drillBackground(), chosen);
}

void tst_ScreenColours::oceanFlipped()
{
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button2");
        // After BitBtn2 flips the background, the table's entry 0 is navy and its last entry is
        // 16777088. The top bar, which shows the colour at the top of the background, turns navy
        // too.
        run.click(run.colours, "BitBtn2");
        QVERIFY(run.drillBackground().Flipped);
        QCOMPARE(run.topBar(), GradientSpec::Navy);
        const GradientTable &table = control<TGradient>(run.drill, u"Gradient1"_s)->table();
        QCOMPARE(table.color(0), GradientSpec::Navy);
        QCOMPARE(table.color(GradientTable::Bands - 1), 16777088);
        run.click(run.colours, "BitBtn1");
    });
    QVERIFY(run.startBackground().Flipped);
    QCOMPARE(run.startBackground(), run.drillBackground());
    QCOMPARE(run.topBar(), GradientSpec::Navy);
}

void tst_ScreenColours::lilaRunsLeftToRight()
{
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button4");
        QCOMPARE(run.drillBackground().orientation, GradientSpec::goHorizontal);
        // The grab is read at mid height. For a horizontal gradient, the left edge, the middle and
        // the right edge take the table's first, central and last colours.
        const QImage painted = control<TGradient>(run.drill, u"Gradient1"_s)->grab().toImage();
        const int y = painted.height() / 2;
        QCOMPARE(ColorValue::fromColor(painted.pixelColor(0, y)), 16693475);
        QCOMPARE(ColorValue::fromColor(painted.pixelColor(painted.width() / 2, y)), GradientSpec::White);
        QCOMPARE(ColorValue::fromColor(painted.pixelColor(painted.width() - 1, y)),
                 control<TGradient>(run.drill, u"Gradient1"_s)->table().color(GradientTable::Bands - 1));
        // Every line down the window has the same colour.
        QCOMPARE(painted.pixelColor(10, 0), painted.pixelColor(10, painted.height() - 1));
    });
}

void tst_ScreenColours::solidThenFlipAndTurnChangeNothingVisible()
{
    const int solid = 0x3070C0;
    // The single answer goes to the Solid chooser. It sets all three colours, so the flip and turn
    // afterwards leave every band and the top bar on that colour.
    ColorAnswers answers({solid});
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button8");
        const GradientSpec background = run.drillBackground();
        QCOMPARE(background.StartColor, solid);
        QCOMPARE(background.MiddleColor, solid);
        QCOMPARE(background.EndColor, solid);
        QCOMPARE(run.topBar(), solid);
        run.click(run.colours, "BitBtn2");
        run.click(run.colours, "BitBtn3");
        QVERIFY(run.drillBackground().Flipped);
        QCOMPARE(run.drillBackground().orientation, GradientSpec::goHorizontal);
        for (int band = 0; band < GradientTable::Bands; ++band)
            QCOMPARE(control<TGradient>(run.drill, u"Gradient1"_s)->table().color(band), solid);
        QCOMPARE(run.topBar(), solid);
        run.click(run.colours, "BitBtn1");
    });
    QCOMPARE(run.startBackground(), run.drillBackground());
}

void tst_ScreenColours::cancelPutsEverythingBack_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("Cancel") << false;
    QTest::newRow("Escape") << true;
}

// Magma, a flip, a turn, a designed end colour and new keypad and gauge
// colours, all undone.
void tst_ScreenColours::cancelPutsEverythingBack()
{
    QFETCH(bool, escape);
    // The answers go out in click order: 0x111111 to the keypad chooser (BitBtn6), 0x222222 to the
    // gauge chooser (BitBtn7), and 0x333333 to the designer's end colour (BitBtn3).
    ColorAnswers answers({0x111111, 0x222222, 0x333333});
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button5");
        QCOMPARE(run.drillBackground(), preset("Magma").background);
        run.click(run.colours, "BitBtn2");
        run.click(run.colours, "BitBtn3");
        run.click(run.colours, "BitBtn6");
        run.click(run.colours, "BitBtn7");
        // The keypad and gauge colours reach the settings as soon as they are chosen, so
        // cancelling has to restore the settings as well as the background.
        QCOMPARE(run.keypad(), 0x111111);
        QCOMPARE(run.settings().keypadColour, 0x111111);
        QCOMPARE(run.settings().gaugeColour, 0x222222);
        run.openDesigner([&] {
            run.click(run.designer, "CheckBox1");
            run.click(run.designer, "BitBtn3");
            run.click(run.designer, "BitBtn4");
        });
        QCOMPARE(run.drillBackground().EndColor, 0x333333);
        // Escape and the Cancel button must undo everything in the same way.
        if (escape)
            QTest::keyClick(run.colours, Qt::Key_Escape);
        else
            run.click(run.colours, "BitBtn4");
    });
    QCOMPARE(run.drillBackground(), storedBackground());
    QCOMPARE(run.startBackground(), storedBackground());
    QCOMPARE(run.topBar(), Red);
    QCOMPARE(run.keypad(), Keypad);
    QCOMPARE(run.settings().keypadColour, Keypad);
    QCOMPARE(run.settings().gaugeColour, Gauge);
}

void tst_ScreenColours::cancelledChooserChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("inDesigner");
    QTest::newRow("solid") << u"Button8"_s << false;
    QTest::newRow("keypad") << u"BitBtn6"_s << false;
    QTest::newRow("gauge") << u"BitBtn7"_s << false;
    QTest::newRow("start colour") << u"BitBtn1"_s << true;
    QTest::newRow("middle colour") << u"BitBtn2"_s << true;
    QTest::newRow("end colour") << u"BitBtn3"_s << true;
}

void tst_ScreenColours::cancelledChooserChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(bool, inDesigner);
    // One cancelled answer serves the one chooser each row opens, and openedOn.size() being 1
    // confirms that exactly one chooser opened.
    ColorAnswers answers({std::nullopt});
    ColourRun run;
    run.openColours([&] {
        if (inDesigner)
            run.openDesigner([&] { run.click(run.designer, qPrintable(button)); });
        else
            run.click(run.colours, qPrintable(button));
        QCOMPARE(answers.openedOn.size(), 1);
        QCOMPARE(run.drillBackground(), storedBackground());
        QCOMPARE(run.topBar(), Red);
        QCOMPARE(run.keypad(), Keypad);
        QCOMPARE(run.settings().keypadColour, Keypad);
        QCOMPARE(run.settings().gaugeColour, Gauge);
        run.click(run.colours, "BitBtn1");
    });
    QCOMPARE(run.startBackground(), storedBackground());
}

void tst_ScreenColours::choosersOpenOnTheirLastColour()
{
    ColorAnswers answers({0x0000AA, std::nullopt, 0x00BB00, 0x00CC00});
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button8");
        run.click(run.colours, "BitBtn6"); // cancelled: the last colour stays
        run.openDesigner([&] {
            run.click(run.designer, "BitBtn1");
            run.click(run.designer, "BitBtn3");
        });
        run.click(run.colours, "BitBtn7");
    });
    // The screen colour window's choosers open on 0, then on 0x0000AA from the solid choice, and
    // the gauge chooser still opens on 0x0000AA after the cancelled keypad chooser. The designer's
    // start chooser opens on 0, and its end chooser opens on 0x00BB00, the colour just chosen
    // there.
    QCOMPARE(answers.openedOn, QList<int>({0, 0x0000AA, 0, 0x00BB00, 0x0000AA}));
}

void tst_ScreenColours::keypadAndGaugeColoursAreWrittenAtQuit()
{
    ColorAnswers answers({0x445566, 0x778899});
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button4");
        run.click(run.colours, "BitBtn6");
        run.click(run.colours, "BitBtn7");
        run.click(run.colours, "BitBtn1");
    });
    QCOMPARE(run.keypad(), 0x445566);
    run.drill->hide();
    // With the drill window hidden, calling the start window's BitBtn1Click writes the settings
    // file, which is then read back from the same path.
    run.windows->FStart->BitBtn1Click();
    const ProfileFile written(run.dir.path(u"sys/multable.ini"_s));
    QCOMPARE(written.readString(u"GLOBAL"_s, u"CalcColor"_s), QString::number(0x445566));
    QCOMPARE(written.readString(u"CHRONO"_s, u"Couleur"_s), QString::number(0x778899));
    const GradientSpec lila = preset("Lila").background;
    QCOMPARE(written.readString(u"BACKGRD"_s, u"Start"_s), QString::number(lila.StartColor.number()));
    QCOMPARE(written.readString(u"BACKGRD"_s, u"Middle"_s), QString::number(lila.MiddleColor.number()));
    QCOMPARE(written.readString(u"BACKGRD"_s, u"End"_s), QString::number(lila.EndColor.number()));
    QCOMPARE(written.readString(u"BACKGRD"_s, u"DblGr"_s), u"1"_s);
    QCOMPARE(written.readString(u"BACKGRD"_s, u"Flipped"_s), u"0"_s);
    QCOMPARE(written.readString(u"BACKGRD"_s, u"Orientation"_s), u"0"_s); // horizontal
}

void tst_ScreenColours::doubleGradientBoxOnOpening()
{
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button2"); // Ocean: single
        QVERIFY(!run.drillBackground().DoubleGradient);
        run.openDesigner([&] {
            // Opening the designer checks the box and makes the background double at once,
            // although Ocean is single.
            QVERIFY(control<QCheckBox>(run.designer, u"CheckBox1"_s)->isChecked());
            QVERIFY(run.drillBackground().DoubleGradient); // at once
            QVERIFY(control<QPushButton>(run.designer, u"BitBtn2"_s)->isEnabled());
            QCOMPARE(control<QPushButton>(run.designer, u"BitBtn1"_s)->text(), u"&Start colour"_s);
            QCOMPARE(run.designer->windowTitle(), u"Background"_s);
            run.click(run.designer, "CheckBox1");
            QVERIFY(!control<QPushButton>(run.designer, u"BitBtn2"_s)->isEnabled());
            QVERIFY(!run.drillBackground().DoubleGradient);
        });
        QVERIFY(!run.drillBackground().DoubleGradient);
        // Nature is double, but on reopening, the designer keeps the box unchecked from before and
        // turns the background single.
        run.click(run.colours, "Button3"); // Nature: double
        run.openDesigner([&] {
            // The box kept its state, and the background follows it.
            QVERIFY(!control<QCheckBox>(run.designer, u"CheckBox1"_s)->isChecked());
            QVERIFY(!run.drillBackground().DoubleGradient);
        });
        run.click(run.colours, "BitBtn4");
    });
    // Cancel brings back the stored double background despite both visits to the designer.
    QCOMPARE(run.drillBackground(), storedBackground());
    QVERIFY(run.drillBackground().DoubleGradient);
}

// The top bar follows the first colour, at the top of the background, also
// when the background is flipped.
void tst_ScreenColours::designedColoursShowAtOnce()
{
    ColorAnswers answers({0x010203, 0x040506, 0x070809, 0x0A0B0C});
    ColourRun run;
    run.openColours([&] {
        run.openDesigner([&] {
            run.click(run.designer, "BitBtn1");
            QCOMPARE(run.drillBackground().StartColor, 0x010203);
            QCOMPARE(run.topBar(), 0x010203);
            run.click(run.designer, "BitBtn2");
            QCOMPARE(run.drillBackground().MiddleColor, 0x040506);
            run.click(run.designer, "BitBtn3");
            QCOMPARE(run.drillBackground().EndColor, 0x070809);
        });
        // After the flip, the end colour is at the top, so the top bar shows 0x070809, and a later
        // start colour leaves it there.
        run.click(run.colours, "BitBtn2");
        QCOMPARE(run.topBar(), 0x070809);
        run.openDesigner([&] { run.click(run.designer, "BitBtn1"); });
        QCOMPARE(run.drillBackground().StartColor, 0x0A0B0C);
        QCOMPARE(run.topBar(), 0x070809);
        run.click(run.colours, "BitBtn1");
    });
    QCOMPARE(run.startBackground(), run.drillBackground());
}

void tst_ScreenColours::okGivesTheFocusBackToTheAnswer()
{
    ColourRun run;
    // The drill window is made active first, so there is focus for the closing dialog to hand
    // back.
    run.drill->activateWindow();
    run.openColours([&] { run.click(run.colours, "BitBtn1"); });
    QCOMPARE(run.drill->focusWidget(), control<QLineEdit>(run.drill, u"Ans"_s));
}

void tst_ScreenColours::oddStoredColoursArePainted_data()
{
    QTest::addColumn<int>("colour");
    // Only the low 24 bits are painted, so 0x7F123456 shows as 0x123456, -1 as 0xFFFFFF and the
    // smallest int as 0.
    QTest::newRow("beyond 24 bits") << int(0x7F123456);
    QTest::newRow("negative") << -1;
    QTest::newRow("smallest") << std::numeric_limits<int>::min();
}

// Whatever 32-bit value reaches the windows, they paint its low 24 bits.
void tst_ScreenColours::oddStoredColoursArePainted()
{
    QFETCH(int, colour);
    // The same value answers both the Solid chooser and the keypad chooser.
    ColorAnswers answers({colour, colour});
    ColourRun run;
    run.openColours([&] {
        run.click(run.colours, "Button8");
        run.click(run.colours, "BitBtn6");
        QCOMPARE(run.topBar(), colour & 0xFFFFFF);
        QCOMPARE(run.keypad(), colour & 0xFFFFFF);
        const QImage painted = control<TGradient>(run.drill, u"Gradient1"_s)->grab().toImage();
        QCOMPARE(ColorValue::fromColor(painted.pixelColor(5, 5)), colour & 0xFFFFFF);
        run.click(run.colours, "BitBtn1");
    });
}

QTEST_MAIN(tst_ScreenColours)
#include "tst_ScreenColours.moc"
