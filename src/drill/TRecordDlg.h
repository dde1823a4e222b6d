#pragma once

#include "base/CaptionedDialog.h"

#include <array>

class DrillSession;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class TAfterRecordDlg;
class UpDown;

// The record dialog: record the next 10 to 100 operations or errors, or no
// recording. Its choice takes effect through OK, its only button; Escape
// closes it with the choice as it was.
class TRecordDlg : public CaptionedDialog
{
    Q_OBJECT

public:
    TRecordDlg(AppContext &context, DrillSession &session);

    void setAfterRecordDialog(TAfterRecordDlg *dialog) { m_afterRecord = dialog; }

    void OKBtnClick();

protected:
    void FormShow() override;

private:
    DrillSession &m_session;
    QLabel *Label1;
    QLabel *Label2; // the count's limits
    QLineEdit *Edit1;
    UpDown *UpDown1;
    std::array<QRadioButton *, 3> m_choices; // RadioButton1 to RadioButton3, in RecordMode's order
    QLabel *Label3;
    QPushButton *OKBtn;

    TAfterRecordDlg *m_afterRecord = nullptr;
};
