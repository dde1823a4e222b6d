#pragma once

#include "base/CaptionedDialog.h"
#include "history/ProgressModel.h"
#include "pupils/Pupil.h"

#include <QStringList>

#include <optional>

class DailyChart;
class PupilList;
class PracticeCalendar;
class FactGrid;
class MasteryLegend;
class QLabel;
class QPushButton;

// What the history says the pupil knows: a grid of the multiplications and
// one of the divisions, the totals and the answers of the last eight weeks.
// Its two buttons ask for a drill and a worksheet of the weak facts.
class TFProgress : public CaptionedDialog
{
    Q_OBJECT

public:
    TFProgress(AppContext &context, const PupilList &pupils);

    void LoadCaptions() override;

    // Reads the history again and shows what it says.
    void refresh();
    // Shows the progress of a pupil, from the overview of the pupils. Another
    // pupil than the one practising is named in the title and gets no
    // weak-fact buttons, which act for the pupil practising.
    void showPupil(const Pupil &pupil);
    const ProgressModel &model() const { return m_model; }

signals:
    // The operations to review, as lines of the drill's record list; the
    // window has closed.
    void drillWeakFactsRequested(const QStringList &recordLines);
    void weakSheetRequested();

protected:
    void FormShow() override;

private:
    QLabel *MultiplyLbl;
    QLabel *DivideLbl;
    FactGrid *MultiplyGrid;
    FactGrid *DivideGrid;
    QLabel *AxesLbl;
    MasteryLegend *Legend;
    QLabel *TotalsLbl;
    QLabel *ChartLbl;
    DailyChart *Chart;
    QLabel *CalendarLbl;
    PracticeCalendar *Calendar;
    QPushButton *DrillWeakBtn;
    QPushButton *WeakSheetBtn;
    QPushButton *CloseBtn;

    void applyTexts();
    void showTotals();
    void DrillWeakBtnClick();

    const PupilList &m_pupils;
    ProgressModel m_model;
    // The pupil shown when not the one practising.
    std::optional<Pupil> m_other;
};
