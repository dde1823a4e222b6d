#include "DrillRecord.h"
#include "TAfterRecordDlg.h"

#include "DrillActions.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/NamedChild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAfterRecordDlg::TAfterRecordDlg(AppContext &context, DrillRecord &drill)
    : CaptionedDialog(context, u"AfterRecordDlg"_s, u"vAfterRecordDlgCaption"_s)
    , m_record(drill)
{
    makeFixedDialog();
    auto *column = new QVBoxLayout(this);
    Label1 = makeNamed<QLabel>(this, u"Label1"_s);
    Label1->setWordWrap(true);
    column->addWidget(Label1);
    auto *buttons = new QHBoxLayout;
    OKBtn = makeNamed<QPushButton>(this, u"OKBtn"_s);
    OKBtn->setDefault(true);
    CancelBtn = makeNamed<QPushButton>(this, u"CancelBtn"_s);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    column->addLayout(buttons);
    connect(OKBtn, &QPushButton::clicked, this, &TAfterRecordDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TAfterRecordDlg::CancelBtnClick);
    LoadCaptions();
}

void TAfterRecordDlg::FormShow()
{
    CaptionedDialog::FormShow();
    Label1->setText(text(u"vWhatToDoLbl"_s));
    OKBtn->setText(text(u"vOKCaptionBtn"_s));
    CancelBtn->setText(text(u"vCancelCaptionBtn"_s));
    OKBtn->setFocus();
    fitToWidth(300);
}

// The reset poses a generated question before the review starts, so the
// first recorded operation comes with the caller's next question, as
// operation 1.
void TAfterRecordDlg::OKBtnClick()
{
    Recording &recording = m_record.recording;
    m_drill->stopChronometer();
    m_drill->BitBtn3Click();
    recording.startReview();
    m_drill->setRecordCaption(recording.caption());
    accept();
}

void TAfterRecordDlg::CancelBtnClick()
{
    m_drill->setRecordCaption(QString());
    m_record.recording.erase();
    done(Rejected);
    m_drill->switchChronometerOff();
    m_drill->BitBtn3Click();
    Messages::show(text(u"vEraseOperationsMsg"_s));
    m_drill->stopChronometer();
    m_record.state.OperationCount = 0;
}

void TAfterRecordDlg::reject()
{
    CancelBtnClick();
}
