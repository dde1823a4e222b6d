/*
 * Builds and runs the dialog for three practice settings: whether multiplicators are crossed, the
 * smallest multiplicator, and the practice length. Three sunken panels and a note-and-OK row are
 * stacked in a vertical layout. The radio buttons and the length list write to the settings as
 * soon as they change, but the smallest multiplicator is stored only by the OK path. FormShow
 * reloads every control from the settings before setting captions. applySmallestMultiplicator runs
 * the same OK path from code, and while the dialog is hidden that path does not call accept.
 */
#include "TFSwap.h"

#include "base/AppContext.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "components/UpDown.h"
#include "facts/Limits.h"
#include "practice/PracticePlan.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Gives each group the sunken, styled frame also used by the colour dialog.
QFrame *framedPanel(QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    return frame;
}

} // namespace

TFSwap::TFSwap(AppContext &context)
    : CaptionedDialog(context, u"FSwap"_s, u"vFSWapCaption"_s)
    , Label1(makeNamed<QLabel>(this, u"Label1"_s))
    , RadioButton1(makeNamed<QRadioButton>(this, u"RadioButton1"_s))
    , RadioButton2(makeNamed<QRadioButton>(this, u"RadioButton2"_s))
    , Label2(makeNamed<QLabel>(this, u"Label2"_s))
    , Edit1(makeNamed<QLineEdit>(this, u"Edit1"_s))
    , UpDown1(makeNamed<UpDown>(this, u"UpDown1"_s))
    , Label3(makeNamed<QLabel>(this, u"Label3"_s))
    , PracticeLengthLbl(makeNamed<QLabel>(this, u"PracticeLengthLbl"_s))
    , PracticeLengthBox(makeNamed<QComboBox>(this, u"PracticeLengthBox"_s))
    , BitBtn1(makeNamed<QPushButton>(this, u"BitBtn1"_s))
{
    // The radio buttons use a bold copy of the dialog's own font.
    QFont bold = font();
    bold.setBold(true);
    RadioButton1->setFont(bold);
    RadioButton2->setFont(bold);
    Label1->setWordWrap(true);
    Label2->setWordWrap(true);
    Label3->setWordWrap(true);
    Label3->setStyleSheet(u"color: #505050;"_s);
    Edit1->setFixedWidth(40);
    Edit1->setAlignment(Qt::AlignCenter);
    // The up-down control is paired with the edit through setBuddy and given the edit's height.
    UpDown1->setFixedHeight(Edit1->sizeHint().height());
    UpDown1->setBuddy(Edit1);
    // The range comes from Limits::Factors, and the start value from the stored setting.
    UpDown1->setRange(Limits::Factors.smallest, Limits::Factors.largest);
    UpDown1->setValue(context.settings.smallestMultiplicator);
    BitBtn1->setDefault(true);
    BitBtn1->setMinimumWidth(90);

    QFrame *crossing = framedPanel(this);
    auto *crossingLayout = new QGridLayout(crossing);
    // Label1 spans both rows beside the two radio buttons, and column 0 takes the spare width.
    crossingLayout->addWidget(Label1, 0, 0, 2, 1);
    crossingLayout->addWidget(RadioButton1, 0, 1);
    crossingLayout->addWidget(RadioButton2, 1, 1);
    crossingLayout->setColumnStretch(0, 1);

    QFrame *smallest = framedPanel(this);
    auto *smallestLayout = new QHBoxLayout(smallest);
    smallestLayout->addWidget(Label2, 1);
    smallestLayout->addWidget(Edit1);
    smallestLayout->addWidget(UpDown1);
    // Zero spacing keeps the edit and the up-down control side by side with no gap.
    smallestLayout->setSpacing(0);

    QFrame *practice = framedPanel(this);
    auto *practiceLayout = new QHBoxLayout(practice);
    PracticeLengthLbl->setWordWrap(true);
    PracticeLengthLbl->setBuddy(PracticeLengthBox);
    practiceLayout->addWidget(PracticeLengthLbl, 1);
    practiceLayout->addWidget(PracticeLengthBox);
    // Each item shows its length and also holds it as data, so lookups go by data rather than by
    // position.
    for (const int length : PracticePlan::Lengths)
        PracticeLengthBox->addItem(QString::number(length), length);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Label3, 1);
    // OK sits at the bottom of the row, beside the note, however many lines the note wraps to.
    bottom->addWidget(BitBtn1, 0, Qt::AlignBottom);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(crossing);
    layout->addWidget(smallest);
    layout->addWidget(practice);
    layout->addLayout(bottom);

    (context.settings.crossed ? RadioButton1 : RadioButton2)->setChecked(true);
    // clicked fires only on user action, not on setChecked, so the checks set in FormShow do not
    // write the settings.
    connect(RadioButton1, &QRadioButton::clicked, this, &TFSwap::RadioButton1Click);
    connect(RadioButton2, &QRadioButton::clicked, this, &TFSwap::RadioButton2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TFSwap::BitBtn1Click);
    // Connected after the items are added, so filling the list does not call the handler.
    connect(PracticeLengthBox, &QComboBox::currentIndexChanged, this, &TFSwap::PracticeLengthBoxChange);

    LoadCaptions();
    makeFixedDialog();
}

void TFSwap::FormShow()
{
    // The controls are reloaded on each show because the settings may have changed while the
    // dialog was hidden.
    UpDown1->setValue(context().settings.smallestMultiplicator);
    // The stored value goes through PracticePlan::lengthOf and is then looked up by item data.
    // setCurrentIndex fires PracticeLengthBoxChange, which writes that length back to the
    // settings.
    const int length = PracticeLengthBox->findData(PracticePlan::lengthOf(context().settings.practiceLength));
    PracticeLengthBox->setCurrentIndex(length);
    // The pupil practising may have changed since the dialog was made.
    (context().settings.crossed ? RadioButton1 : RadioButton2)->setChecked(true);
    CaptionedDialog::FormShow();
    Label1->setText(text(u"vCrossMultiplicatorsLbl"_s));
    RadioButton1->setText(text(u"vCrossYesRadioBtnCaption"_s));
    RadioButton2->setText(text(u"vCrossNoRadioBtnCaption"_s));
    Label2->setText(text(u"vSmallestMultiplicatorLbl"_s));
    // The edit is named with the same text as the label beside it.
    ControlNames::name(Edit1, text(u"vSmallestMultiplicatorLbl"_s));
    UpDown1->setButtonNames(text(u"vUpHint"_s), text(u"vDownHint"_s));
    Label3->setText(text(u"vSeeHelpFileLbl"_s));
    PracticeLengthLbl->setText(text(u"vPracticeLengthLbl"_s));
    ControlNames::name(PracticeLengthBox, text(u"vPracticeLengthLbl"_s));
    // The OK caption is not taken from the language file.
    BitBtn1->setText(u"OK"_s);
    // Comes last, after every caption is in place.
    fitToWidth(420);
}

void TFSwap::RadioButton1Click()
{
    // Stored at once, with no OK needed.
    context().settings.crossed = true;
}

void TFSwap::RadioButton2Click()
{
    context().settings.crossed = false;
}

void TFSwap::PracticeLengthBoxChange(int index)
{
    // A -1 index means no item is selected, as when findData finds no match; the setting is then
    // left alone.
    if (index >= 0)
        context().settings.practiceLength = qint8(PracticeLengthBox->itemData(index).toInt());
}

void TFSwap::BitBtn1Click()
{
    // The value is stored as qint8 and emitted as an int.
    context().settings.smallestMultiplicator = qint8(UpDown1->value());
    emit smallestMultiplicatorChosen(UpDown1->value());
    // The visibility check lets applySmallestMultiplicator use this path while the dialog is
    // hidden without calling accept.
    if (isVisible())
        accept();
}

void TFSwap::applySmallestMultiplicator(int smallest)
{
    // Whatever UpDown1 holds after setValue is what BitBtn1Click stores and emits.
    UpDown1->setValue(smallest);
    BitBtn1Click();
}

// Escape closes the dialog the way its only button does.
void TFSwap::reject()
{
    BitBtn1Click();
}
