/*
 * Lets the pupil edit a copy of a GradientSpec in a modal window. design stores the copy, runs the
 * window and returns the copy. Each colour button opens the colour dialog and, on a choice, writes
 * one field and emits backgroundChanged, so the live background follows every step. The check box
 * decides DoubleGradient and whether the middle colour can be picked.
 */
#include "TMakeBackGround.h"

#include "components/ColorValue.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"

#include <QCheckBox>
#include <QFrame>
#include <QPushButton>

using namespace Qt::StringLiterals;

TMakeBackGround::TMakeBackGround(AppContext &context)
    : CaptionedDialog(context, u"MakeBackGround"_s, u"vMakeBackGroundCaption"_s)
{
    makeFixedDialog();
    setFixedSize(177, 152);
    auto *frame = makeNamed<QFrame>(this, u"Panel1"_s);
    frame->setGeometry(8, 8, 161, 104);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);

    BitBtn1 = makeNamed<QPushButton>(frame, u"BitBtn1"_s);
    BitBtn2 = makeNamed<QPushButton>(frame, u"BitBtn2"_s);
    BitBtn3 = makeNamed<QPushButton>(frame, u"BitBtn3"_s);
    BitBtn1->setGeometry(8, 8, 145, 26);
    BitBtn2->setGeometry(30, 39, 123, 26);
    BitBtn3->setGeometry(8, 70, 145, 26);
    // At the left end of the middle colour's button, and usable while it is off.
    CheckBox1 = makeNamed<QCheckBox>(frame, u"CheckBox1"_s);
    CheckBox1->setGeometry(10, 44, 16, 16);
    // The box starts ticked, so the first opening turns DoubleGradient on, whatever the given spec
    // held.
    CheckBox1->setChecked(true);
    BitBtn4 = makeNamed<QPushButton>(this, u"BitBtn4"_s);
    BitBtn4->setGeometry(51, 118, 75, 26);
    BitBtn4->setText(u"OK"_s);
    BitBtn4->setDefault(true);

    connect(BitBtn1, &QPushButton::clicked, this, &TMakeBackGround::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TMakeBackGround::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TMakeBackGround::BitBtn3Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMakeBackGround::CheckBox1Click);
    // OK only closes the window; the edits are already in m_background.
    connect(BitBtn4, &QPushButton::clicked, this, &QDialog::accept);
    LoadCaptions();
}

GradientSpec TMakeBackGround::design(const GradientSpec &background)
{
    m_background = background;
    // The result of exec is not looked at, so closing the window any other way also returns the
    // edits made.
    exec();
    return m_background;
}

// The box keeps its state for the run, and the background follows it at
// every opening.
void TMakeBackGround::FormShow()
{
    CaptionedDialog::FormShow();
    BitBtn1->setText(text(u"vTopColBtn"_s));
    BitBtn2->setText(text(u"vMidColBtn"_s));
    // The check box has no text of its own, so it is named after the middle colour's button.
    ControlNames::name(CheckBox1, text(u"vMidColBtn"_s));
    BitBtn3->setText(text(u"vEndColBtn"_s));
    // Writes the box's state over the given spec's DoubleGradient and emits, so the background
    // matches the box from the moment the window opens.
    applyDoubleGradient();
}

void TMakeBackGround::BitBtn1Click()
{
    chooseColor(&GradientSpec::StartColor);
}

void TMakeBackGround::BitBtn2Click()
{
    chooseColor(&GradientSpec::MiddleColor);
}

void TMakeBackGround::BitBtn3Click()
{
    chooseColor(&GradientSpec::EndColor);
}

void TMakeBackGround::CheckBox1Click()
{
    applyDoubleGradient();
}

void TMakeBackGround::applyDoubleGradient()
{
    // The middle colour can be picked only while a double gradient is on.
    BitBtn2->setEnabled(CheckBox1->isChecked());
    m_background.DoubleGradient = CheckBox1->isChecked();
    emit backgroundChanged(m_background);
}

// The pointer to a member lets one method serve the start, middle and end colour buttons.
void TMakeBackGround::chooseColor(StoredColour GradientSpec::*color)
{
    // An empty result (the colour dialog cancelled) leaves the background alone and emits nothing.
    if (const std::optional<QColor> chosen = CD1.Execute()) {
        m_background.*color = ColorValue::fromColor(*chosen);
        emit backgroundChanged(m_background);
    }
}
