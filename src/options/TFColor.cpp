/*
 * Builds and runs the screen colour dialog. The constructor lays out a framed panel with a 4 by 2
 * grid of seven preset swatches plus a solid-colour cell, each with a button below it. A column of
 * tool buttons sits at the right, and OK and Cancel sit below the frame. adjust stores the drill
 * background and runs exec. FormShow sets the captions and snapshots the keypad colour, gauge
 * colour and m_background. Every background change goes through setBackground, which tells the
 * drill window at once. OK passes the background on to the start window, while Cancel and Escape
 * restore the snapshot.
 */
#include "TFColor.h"

#include "BackgroundPresets.h"
#include "OptionIcons.h"
#include "TGradient.h"
#include "TMakeBackGround.h"
#include "base/AppContext.h"
#include "components/ColorValue.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QSize ClientSize(362, 239);
const QRect FrameRect(8, 8, 346, 186);
const int ColumnWidth = 62;
const QSize SwatchSize(58, 42);
const int SwatchRows[] = {12, 100};
const int ButtonHeight = 24;
const int ToolsLeft = 272;
const QSize ToolSize(64, 30);

// The swatches in their order on screen and the buttons under them.
const char *const PresetButtonNames[BackgroundPresets::Count] = {"Button1", "Button2", "Button3", "Button4",
                                                                 "Button7", "Button5", "Button6"};

// Eight cells, four per row. Example: index 5 is column 1, row 1, so its swatch starts at x = 10 +
// 62 = 72, y = 100.
QRect swatchRect(int index)
{
    return QRect(QPoint(10 + (index % 4) * ColumnWidth, SwatchRows[index / 4]), SwatchSize);
}

QRect buttonRect(int index)
{
    const QRect swatch = swatchRect(index);
    // QRect's bottom() is top + height - 1. A first-row swatch ends at 53, so its button spans 56
    // to 79, clear of the second row at 100.
    return QRect(swatch.left(), swatch.bottom() + 3, swatch.width(), ButtonHeight);
}

} // namespace

TFColor::TFColor(AppContext &context)
    : CaptionedDialog(context, u"FColor"_s, u"vFcolorCaption"_s)
    , Panel1(makeNamed<QFrame>(this, u"Panel1"_s))
{
    makeFixedDialog();
    setFixedSize(ClientSize);
    Panel1->setGeometry(FrameRect);
    Panel1->setFrameShape(QFrame::StyledPanel);
    Panel1->setFrameShadow(QFrame::Sunken);
    buildSwatches();
    buildTools();
    LoadCaptions();
}

void TFColor::buildSwatches()
{
    const auto &presets = BackgroundPresets::all();
    for (int i = 0; i < BackgroundPresets::Count; ++i) {
        // Swatch object names follow the index, unlike the button names in PresetButtonNames.
        TGradient *swatch = makeNamed<TGradient>(Panel1, u"Gradient%1"_s.arg(i + 1));
        swatch->setGeometry(swatchRect(i));
        swatch->setSpec(presets[i].background);
        Gradients[i] = swatch;
        QPushButton *button = makeNamed<QPushButton>(Panel1, QString::fromLatin1(PresetButtonNames[i]));
        button->setGeometry(buttonRect(i));
        // Each button captures its own swatch, so a click applies the spec that swatch was given
        // just above.
        connect(button, &QPushButton::clicked, this, [this, swatch] { ChangeMenuColor(swatch); });
        PresetButtons[i] = button;
    }
    // Index 7 is the last cell of the grid (column 3, row 1) and holds the palette picture with
    // the solid-colour button.
    const int solid = BackgroundPresets::Count;
    Image1 = makeNamed<QLabel>(Panel1, u"Image1"_s);
    Image1->setGeometry(swatchRect(solid));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setPixmap(OptionIcons::palette(36));
    Button8 = makeNamed<QPushButton>(Panel1, u"Button8"_s);
    Button8->setGeometry(buttonRect(solid));
    connect(Button8, &QPushButton::clicked, this, &TFColor::Button8Click);
}

void TFColor::buildTools()
{
    // A vertical rule at x = 262 separates the swatch grid from the tool column at 272.
    auto *line = new QFrame(Panel1);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(ToolsLeft - 10, 10, 2, FrameRect.height() - 20);

    // One row per tool gives the member that receives the button, its object name, its picture and
    // its click handler. The loop below builds them all alike.
    const struct
    {
        QPushButton *TFColor::*member;
        const char *name;
        QPixmap picture;
        void (TFColor::*handler)();
    } tools[] = {
        {&TFColor::BitBtn2, "BitBtn2", OptionIcons::flip(24), &TFColor::BitBtn2Click},
        {&TFColor::BitBtn3, "BitBtn3", OptionIcons::turn(24), &TFColor::BitBtn3Click},
        {&TFColor::BitBtn5, "BitBtn5", QPixmap(), &TFColor::BitBtn5Click},
        {&TFColor::BitBtn7, "BitBtn7", OptionIcons::thermometer(24), &TFColor::BitBtn7Click},
        {&TFColor::BitBtn6, "BitBtn6", OptionIcons::calculator(24), &TFColor::BitBtn6Click},
    };
    int y = 12;
    for (const auto &tool : tools) {
        QPushButton *button = makeNamed<QPushButton>(Panel1, QString::fromLatin1(tool.name));
        button->setGeometry(QRect(QPoint(ToolsLeft, y), ToolSize));
        if (!tool.picture.isNull()) {
            button->setIcon(tool.picture);
            button->setIconSize(QSize(24, 24));
        }
        connect(button, &QPushButton::clicked, this, tool.handler);
        // Stores the new button in the member named by the row, through the pointer to member.
        this->*tool.member = button;
        // Tools stack 34 apart from y = 12, so the fifth ends at 148 + 30 = 178, inside the
        // frame's 186.
        y += ToolSize.height() + 4;
    }

    // OK and Cancel belong to the dialog, not the panel. They sit at y = 203, below the frame's
    // bottom edge at 194.
    BitBtn1 = makeNamed<QPushButton>(this, u"BitBtn1"_s);
    BitBtn1->setGeometry(188, 203, 80, 28);
    BitBtn1->setText(u"OK"_s);
    BitBtn1->setDefault(true);
    BitBtn4 = makeNamed<QPushButton>(this, u"BitBtn4"_s);
    BitBtn4->setGeometry(274, 203, 80, 28);
    connect(BitBtn1, &QPushButton::clicked, this, &TFColor::BitBtn1Click);
    connect(BitBtn4, &QPushButton::clicked, this, &TFColor::BitBtn4Click);
}

void TFColor::FormShow()
{
    CaptionedDialog::FormShow();
    for (int i = 0; i < BackgroundPresets::Count; ++i)
        PresetButtons[i]->setText(text(QString::fromUtf16(BackgroundPresets::all()[i].captionKey)));
    Button8->setText(text(u"vSolidColBtn"_s));
    BitBtn5->setText(text(u"vFactoryBtn"_s));
    BitBtn4->setText(text(u"vCancelCaptionBtn"_s));
    // The picture buttons say what they do when the pointer rests on them.
    ControlNames::namePicture(BitBtn2, text(u"vFlipHint"_s));
    ControlNames::namePicture(BitBtn3, text(u"vTurnHint"_s));
    ControlNames::namePicture(BitBtn7, text(u"vGaugeColorHint"_s));
    ControlNames::namePicture(BitBtn6, text(u"vKeypadColorHint"_s));
    const AppSettings &settings = context().settings;
    // Cancel restores from this snapshot. m_background must already hold the drill background,
    // which adjust assigns before exec.
    m_snapshot = {settings.keypadColour, settings.gaugeColour, m_background};
}

void TFColor::adjust(const GradientSpec &drillBackground)
{
    m_background = drillBackground;
    exec();
}

void TFColor::setBackground(const GradientSpec &background)
{
    m_background = background;
    // Each change is emitted right away, so the drill window shows it while the dialog is still
    // open.
    emit drillBackgroundChanged(m_background);
}

// The start window follows at OK or Cancel, which both give it its final
// background: it is hidden while the drill window is open.
void TFColor::ChangeMenuColor(const TGradient *swatch)
{
    // The swatch's whole spec replaces the background, including its orientation and flip.
    setBackground(swatch->spec());
}

void TFColor::Button8Click()
{
    // ColorDialog1 is shared by the solid, keypad and gauge choosers, so each opens on the last
    // colour picked in any of them.
    const std::optional<QColor> colour = ColorDialog1.Execute();
    if (!colour)
        return;
    // The copy keeps orientation, flip and double flag. With all three colours equal, the result
    // is one flat colour whatever those flags are.
    GradientSpec solid = m_background;
    solid.StartColor = solid.MiddleColor = solid.EndColor = ColorValue::fromColor(*colour);
    setBackground(solid);
}

void TFColor::BitBtn2Click()
{
    GradientSpec flipped = m_background;
    // A second click toggles the flip back.
    flipped.Flipped = !flipped.Flipped;
    setBackground(flipped);
}

void TFColor::BitBtn3Click()
{
    GradientSpec turned = m_background;
    // Vertical becomes horizontal, and any other orientation becomes vertical.
    turned.orientation = turned.orientation == GradientSpec::goVertical ? GradientSpec::goHorizontal
                                                                        : GradientSpec::goVertical;
    setBackground(turned);
}

void TFColor::BitBtn5Click()
{
    // Without a design window this button does nothing; otherwise the returned spec replaces the
    // background.
    if (m_dialogs.design)
        setBackground(m_dialogs.design->design(m_background));
}

void TFColor::BitBtn6Click()
{
    if (const std::optional<QColor> colour = ColorDialog1.Execute()) {
        // The keypad colour is stored and also emitted, so the keypad repaints at once.
        context().settings.keypadColour = ColorValue::fromColor(*colour);
        emit keypadColourChanged(*colour);
    }
}

// The gauge takes its colour when the drill window prepares the next operation.
void TFColor::BitBtn7Click()
{
    if (const std::optional<QColor> colour = ColorDialog1.Execute())
        context().settings.gaugeColour = ColorValue::fromColor(*colour);
}

void TFColor::BitBtn1Click()
{
    // OK leaves the settings as they are, since the keypad and gauge colours were already stored
    // when chosen.
    emit startBackgroundChanged(m_background);
    accept();
}

void TFColor::BitBtn4Click()
{
    AppSettings &settings = context().settings;
    // Both colours return to their values when the window opened. The keypad gets the restored
    // colour, and setBackground shows the old background on the drill window.
    settings.keypadColour = m_snapshot.keypadColour;
    settings.gaugeColour = m_snapshot.gaugeColour;
    emit keypadColourChanged(ColorValue::toColor(settings.keypadColour));
    setBackground(m_snapshot.background);
    emit startBackgroundChanged(m_background);
    // This calls the base class's reject, not the override, which would call this method again
    // without end.
    CaptionedDialog::reject();
}

void TFColor::reject()
{
    // Escape and closing the window take the full Cancel path, so the settings and backgrounds are
    // restored.
    BitBtn4Click();
}
