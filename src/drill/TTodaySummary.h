#pragma once

#include "base/CaptionedDialog.h"
#include "practice/PracticeSummary.h"

class QLabel;
class QPushButton;

// The end of today's practice: the right answers, the facts that moved up,
// a star for each fact newly mastered, tomorrow's reviews, and for a table
// now mastered whole its certificate, to print or save as PDF.
class TTodaySummary : public CaptionedDialog
{
    Q_OBJECT

public:
    explicit TTodaySummary(AppContext &context);

    void showSummary(const PracticeSummary &summary);

    void CertificateBtnClick();

protected:
    void FormShow() override;

private:
    QString factText(const Fact &fact) const;

    PracticeSummary m_summary;
    QLabel *DoneLbl;
    QLabel *RightsLbl;
    QLabel *RisenLbl;
    QLabel *StarsImg;
    QLabel *TomorrowLbl;
    QLabel *TableLbl;
    QPushButton *CertificateBtn;
    QPushButton *CloseBtn;
};
