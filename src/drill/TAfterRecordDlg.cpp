/*
 * Builds the after-record dialog: a wrapping prompt over OK and Cancel, with its texts set each
 * time it is shown. OK asks the session for a review. Cancel and Escape both erase the recording,
 * and each erase the session reports, from here or elsewhere, shows a message.
 */
#include "TAfterRecordDlg.h"

#include "DrillSession.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/NamedChild.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TAfterRecordDlg::TAfterRecordDlg(AppContext &context, DrillSession &session)
    : CaptionedDialog(context, u"AfterRecordDlg"_s, u"vAfterRecordDlgCaption"_s)
    , m_session(session)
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
    // Erased here, at the end of a review or when the drill is left.
    connect(&session, &DrillSession::recordErased, this, &TAfterRecordDlg::showErasedMessage);
    LoadCaptions();
}

void TAfterRecordDlg::FormShow()
{
    CaptionedDialog::FormShow();
    Label1->setText(text(u"vWhatToDoLbl"_s));
    OKBtn->setText(text(u"vOKCaptionBtn"_s));
    CancelBtn->setText(text(u"vCancelCaptionBtn"_s));
    // Focus goes to OK, which is also the default button, so Enter starts the review.
    OKBtn->setFocus();
    fitToWidth(300);
}

void TAfterRecordDlg::OKBtnClick()
{
    m_session.review();
    accept();
}

void TAfterRecordDlg::CancelBtnClick()
{
    // The dialog closes before the erase, so a message raised by the erase appears after the
    // dialog has gone.
    done(Rejected);
    m_session.erase();
}

void TAfterRecordDlg::reject()
{
    // Escape takes the same path as Cancel, so the dialog never closes with the recording left in
    // place.
    CancelBtnClick();
}

void TAfterRecordDlg::showErasedMessage()
{
    Messages::show(text(u"vEraseOperationsMsg"_s));
}
