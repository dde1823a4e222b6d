#pragma once

#include "base/CaptionedDialog.h"

class DrillActions;
struct DrillRecord;
class QLabel;
class QPushButton;

// Offered when a recording is complete or broken off: drill the recorded
// operations again, or erase them. Escape erases, so the pupil always gets
// back to the drill.
class TAfterRecordDlg : public CaptionedDialog
{
    Q_OBJECT

public:
    TAfterRecordDlg(AppContext &context, DrillRecord &drill);

    void setDrill(DrillActions *drill) { m_drill = drill; }

    void OKBtnClick();     // review
    void CancelBtnClick(); // erase, also when the drill is left or a review ends

    void reject() override;

protected:
    void FormShow() override;

private:
    DrillRecord &m_record;
    QLabel *Label1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    DrillActions *m_drill = nullptr;
};
