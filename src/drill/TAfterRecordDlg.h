#pragma once

#include "base/CaptionedDialog.h"

class DrillSession;
class QLabel;
class QPushButton;

// Offered when a recording is complete or broken off: drill the recorded
// operations again, or erase them. Escape erases, so the pupil always gets
// back to the drill. It also tells the pupil when a record is erased.
class TAfterRecordDlg : public CaptionedDialog
{
    Q_OBJECT

public:
    TAfterRecordDlg(AppContext &context, DrillSession &session);

    void OKBtnClick();     // review
    void CancelBtnClick(); // erase

    void reject() override;

protected:
    void FormShow() override;

private:
    void showErasedMessage();

    DrillSession &m_session;
    QLabel *Label1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;
};
