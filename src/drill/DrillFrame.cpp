/*
 * Fills and styles the fixed parts of the drill window, all reached through the shared
 * TFCalculatorUi. It sets captions and accessible names looked up by key in CaptionTexts, along
 * with the side texts and the help bar's texts. It loads two textures through the program's file
 * reader, once only. It applies the background gradient and tints the top bar panels in the
 * gradient's first colour. It also sets the keypad colour, enables or disables the top bar, and
 * shows or hides the side texts as AppSettings says. The only state of its own is the flag that
 * stops the textures from loading twice.
 */
#include "DrillFrame.h"

#include "PracticeStrip.h"
#include "TFCalculatorUi.h"
#include "base/AppContext.h"
#include "components/ColorValue.h"
#include "components/ControlNames.h"
#include "components/DropDownList.h"
#include "components/LinkLabel.h"
#include "files/SafeFile.h"
#include "help/HelpPanel.h"
#include "lang/CaptionTexts.h"
#include "options/TGradient.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

using namespace Qt::StringLiterals;

DrillFrame::DrillFrame(TFCalculatorUi &ui, AppContext &context, const CaptionTexts &texts)
    : m_ui(ui)
    , m_context(context)
    , m_texts(texts)
{
}

void DrillFrame::showCaptions()
{
    // Every caption and name below is looked up through this lambda, by its key.
    const auto text = [this](const QString &key) { return m_texts.text(key); };
    m_ui.BitBtn1->setText(text(u"vCaptionBtn1"_s));
    m_ui.BitBtn6->setText(text(u"vCaptionBtn6"_s));
    m_ui.BitBtn8->setText(text(u"vCaptionBtn8"_s));
    m_ui.BitBtn10->setText(text(u"vCaptionBtn10"_s));
    m_ui.BitBtn9->setText(text(u"vCaptionBtn9"_s));
    m_ui.BitBtn2->setText(text(u"vCaptionBtn2"_s));
    m_ui.Label13->setText(text(u"vLastCalcLbl"_s));
    m_ui.Label7->setText(text(u"vOperationLbl"_s));
    m_ui.Label9->setText(text(u"vErrorsLbl"_s));
    m_ui.Label22->setText(text(u"vAverageLbl"_s));
    m_ui.BitBtn3->setText(text(u"vResetBtn"_s));
    m_ui.GroupBox1->setTitle(text(u"vThinkTimeCaption"_s));
    // The think time and the display time both use the same vSecondsLbl text for their seconds
    // labels.
    m_ui.ThinkSecondsLbl->setText(text(u"vSecondsLbl"_s));
    m_ui.RadioGroup1->setTitle(text(u"vGaugeCaption"_s));
    m_ui.RadioGroup1Items[0]->setText(text(u"vGaugeVisibleItem"_s));
    m_ui.RadioGroup1Items[1]->setText(text(u"vGaugeHiddenItem"_s));
    m_ui.RadioGroup2->setTitle(text(u"vModeCaption"_s));
    m_ui.RadioGroup2Items[0]->setText(text(u"vModeWrittenItem"_s));
    m_ui.RadioGroup2Items[1]->setText(text(u"vModeMentalItem"_s));
    m_ui.GroupBox2->setTitle(text(u"vDispAnswerCaption"_s));
    m_ui.DisplaySecondsLbl->setText(text(u"vSecondsLbl"_s));
    ControlNames::name(m_ui.Ans, text(u"vAnswerHint"_s));
    ControlNames::namePicture(m_ui.BitBtn11, text(u"vClearHint"_s));
    ControlNames::namePicture(m_ui.BitBtn7, text(u"vRecordHint"_s));
    ControlNames::namePicture(m_ui.SpeedButton11, text(u"vAnswerHelpHint"_s));
    // Gauge1 is named by the gauge choice's title, and Button1 by the caption also shown on
    // BitBtn2, so a screen reader announces the same words as the visible captions.
    ControlNames::name(m_ui.Gauge1, text(u"vGaugeCaption"_s));
    ControlNames::name(m_ui.Button1, text(u"vCaptionBtn2"_s));
    ControlNames::name(m_ui.TrackBar1, text(u"vTimerSwitchHint"_s));
    ControlNames::name(m_ui.Memo1, text(u"vRecordListHint"_s));
    ControlNames::name(m_ui.TodayStrip, text(u"vTodayStripHint"_s));
    m_ui.TodayStrip->setStepText(text(u"vTodayStepLbl"_s));
}

void DrillFrame::showSideTexts()
{
    // The help panel's bar takes its info text and its close button's caption in one call.
    m_ui.Panel14->setTexts(m_texts.text(u"vHelpTopInfoLbl"_s), m_texts.text(u"vHelpCloseBtn"_s));
    m_ui.Label16->setText(m_texts.text(u"vRightInfoText1Lbl"_s));
    m_ui.Label18->setText(m_texts.text(u"vRightInfoText2Lbl"_s));
    m_ui.Label19->setText(m_texts.text(u"vRightInfoText3Lbl"_s));
    m_ui.Label17->setText(m_texts.text(u"vLeftInfoTextTopLbl"_s));
    m_ui.Label25->setText(m_texts.text(u"vLeftInfoTextBotLbl"_s));
}

// Read through the program's reader, which opens only regular files.
QPixmap DrillFrame::picture(const QString &relative) const
{
    QPixmap pixmap;
    // If the file cannot be read, or its bytes do not decode as an image, the pixmap stays null
    // and the label shows nothing.
    if (const auto bytes = SafeFile::read(m_context.place.readable(relative)))
        pixmap.loadFromData(*bytes);
    return pixmap;
}

void DrillFrame::loadTextures()
{
    if (m_texturesLoaded)
        return;
    // The flag is set before reading, so a texture that failed to load is not retried on later
    // calls.
    m_texturesLoaded = true;
    m_ui.Image2->setPixmap(picture(u"pictures/keypad-texture.jpg"_s));
    m_ui.Image4->setPixmap(picture(u"pictures/help-texture.jpg"_s));
}

void DrillFrame::takeBackground(const GradientSpec &spec)
{
    m_ui.Gradient1->setSpec(spec);
    // The top bar follows the gradient's first colour, so it always matches the top of the
    // background.
    colourTopBar(ColorValue::toColor(spec.firstColor()));
}

void DrillFrame::colourTopBar(const QColor &colour)
{
    for (QFrame *part : {m_ui.Panel16, m_ui.Panel17, m_ui.Panel18, m_ui.Panel8})
        TFCalculatorUi::setBackground(part, colour);
}

void DrillFrame::setKeypadColour(const QColor &colour)
{
    TFCalculatorUi::setBackground(m_ui.Panel13, colour);
}

void DrillFrame::enableTopBar(bool enabled)
{
    // The list's type is spelled out because the buttons and OpSel are different pointer types,
    // which a plain braced list could not deduce.
    for (QWidget *control : std::initializer_list<QWidget *>{m_ui.BitBtn1, m_ui.BitBtn6, m_ui.BitBtn8, m_ui.BitBtn9,
                                                             m_ui.BitBtn10, m_ui.OpSel})
        control->setEnabled(enabled);
}

void DrillFrame::showLeftText()
{
    const bool hidden = m_context.settings.leftTextHidden;
    m_ui.Label17->setVisible(!hidden);
    m_ui.Label25->setVisible(!hidden);
    // The link's caption offers the opposite action: vViewInfoLbl while the text is hidden,
    // vHideTextLbl while it is shown.
    m_ui.Label26->setText(m_texts.text(hidden ? u"vViewInfoLbl"_s : u"vHideTextLbl"_s));
    // The link is placed again after its caption changes.
    m_ui.placeLeftLink();
}

void DrillFrame::showRightText()
{
    const bool hidden = m_context.settings.rightTextHidden;
    // The right side works the other way round from the left: Image4 and Image6 are visible
    // exactly while the right text is hidden.
    m_ui.Image4->setVisible(hidden);
    m_ui.Image6->setVisible(hidden);
    m_ui.Label27->setText(m_texts.text(hidden ? u"vViewInfoLbl"_s : u"vHideTextLbl"_s));
    // Keeps the link above Image4 and Image6, which may just have been shown.
    m_ui.Label27->raise();
}
