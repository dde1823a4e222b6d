/*
 * Builds the record dialog in a grid: a count field stepped by an up-down, three radio buttons for
 * the recording mode, an info text and OK. Each change of the up-down writes the count straight
 * into the session's recording, while the mode reaches the session only through OK. FormShow
 * refills every text from the captions and puts back the session's count and mode. OKBtnClick
 * finds the checked button, hands its index to the session as a RecordMode, and when the session
 * returns true opens the after-record dialog, which must be set through setAfterRecordDialog
 * beforehand.
 */
#include "TRecordDlg.h"

#include "DrillSession.h"
#include "TAfterRecordDlg.h"
#include "base/AppContext.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "components/UpDown.h"
#include "facts/Limits.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

TRecordDlg::TRecordDlg(AppContext &context, DrillSession &session)
    : CaptionedDialog(context, u"RecordDlg"_s, u"vRecordDlgCaption"_s)
    , m_session(session)
{
    makeFixedDialog();
    auto *grid = new QGridLayout(this);
    Label1 = makeNamed<QLabel>(this, u"Label1"_s);
    Edit1 = makeNamed<QLineEdit>(this, u"Edit1"_s);
    Edit1->setFixedWidth(40);
    Edit1->setAlignment(Qt::AlignRight);
    UpDown1 = makeNamed<UpDown>(this, u"UpDown1"_s);
    UpDown1->setBuddy(Edit1);
    // The count runs from 10 to 100 and moves by 10 at each step.
    UpDown1->setRange(Limits::RecordCounts.smallest, Limits::RecordCounts.largest);
    UpDown1->setSingleStep(Limits::RecordCountStep);
    Label2 = makeNamed<QLabel>(this, u"Label2"_s);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(UpDown1, 0, 2);
    grid->addWidget(Label2, 1, 1, 1, 2);
    for (int i = 0; i < 3; ++i) {
        // Button i stands for RecordMode value i, an order that both FormShow and OKBtnClick rely
        // on.
        m_choices[i] = makeNamed<QRadioButton>(this, u"RadioButton%1"_s.arg(i + 1));
        grid->addWidget(m_choices[i], 2 + i, 0, 1, 3);
    }
    Label3 = makeNamed<QLabel>(this, u"Label3"_s);
    Label3->setWordWrap(true);
    grid->addWidget(Label3, 5, 0, 1, 3);
    OKBtn = makeNamed<QPushButton>(this, u"OKBtn"_s);
    OKBtn->setText(u"OK"_s);
    OKBtn->setDefault(true);
    grid->addWidget(OKBtn, 6, 0, 1, 3, Qt::AlignCenter);
    connect(OKBtn, &QPushButton::clicked, this, &TRecordDlg::OKBtnClick);
    // The count goes into the session's recording at each change, not only when OK is pressed.
    connect(UpDown1, &UpDown::valueChanged, this, [this](int count) { m_session.recording().setCount(count); });
    LoadCaptions();
}

// The texts, the count and the choice in force, each time the dialog opens.
void TRecordDlg::FormShow()
{
    CaptionedDialog::FormShow();
    Label1->setText(text(u"vRecNextLbl"_s));
    Label2->setText(text(u"vCountLimitsLbl"_s)
                        .replace(u"%1"_s, QString::number(Limits::RecordCounts.smallest))
                        .replace(u"%2"_s, QString::number(Limits::RecordCounts.largest)));
    m_choices[0]->setText(text(u"vNextOpRBCaption"_s));
    m_choices[1]->setText(text(u"vNextErrRBCaption"_s));
    m_choices[2]->setText(text(u"vNoRecRBCaption"_s));
    Label3->setText(text(u"vInfoLbl"_s));
    ControlNames::name(Edit1, text(u"vRecNextLbl"_s));
    UpDown1->setButtonNames(text(u"vUpHint"_s), text(u"vDownHint"_s));
    const Recording &recording = m_session.recording();
    UpDown1->setValue(recording.count());
    // The mode's integer value indexes m_choices directly, so RecordMode needs exactly three
    // values in the buttons' order.
    QRadioButton *chosen = m_choices[int(recording.mode())];
    chosen->setChecked(true);
    chosen->setFocus();
    fitToWidth(320);
}

void TRecordDlg::OKBtnClick()
{
    // FormShow always checks one button, and sibling radio buttons are exclusive, so this loop
    // stops at 0, 1 or 2.
    int chosen = 0;
    while (!m_choices[chosen]->isChecked())
        ++chosen;
    // Off with lines recorded so far: they are offered for review or erase.
    if (m_session.chooseRecording(RecordMode(chosen))) {
        // The record dialog closes before the after-record dialog runs modally on its own.
        accept();
        m_afterRecord->exec();
        return;
    }
    accept();
}
