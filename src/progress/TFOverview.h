#pragma once

#include "base/CaptionedDialog.h"
#include "pupils/PupilSummary.h"

#include <QList>

class PupilList;
class QFileDialog;
class QPushButton;
class QTableWidget;
class QTimer;

// Every pupil at a glance, for the parent or the teacher: the answers of
// the last seven days, the share of right answers, the facts mastered and
// the last day practised. A pupil chosen opens that pupil's progress; the
// export writes every pupil's figures fact by fact to a CSV file.
//
// The window opens at once with the names; each pupil's figures follow as
// their history is read, one pupil per turn of the event loop.
class TFOverview : public CaptionedDialog
{
    Q_OBJECT

public:
    TFOverview(AppContext &context, PupilList &pupils);

    void LoadCaptions() override;

signals:
    // The pupil's progress window is asked for; the overview stays open.
    void progressRequested(const Pupil &pupil);

protected:
    void FormShow() override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void OpenBtnClick();
    void ExportBtnClick();
    void summariseNext();
    void showRow(int row);
    // The texts of a pupil's row: the name, and the figures once they are read.
    QStringList rowTexts(const PupilSummary &summary, bool summarised) const;
    int cellWidth(const QString &shown) const;
    void fitToContents();
    void applyTexts();
    // The answers of the pupil: the current pupil's include those not saved yet.
    QList<Answer> answersOf(const Pupil &pupil) const;

    QTableWidget *OverviewTable;
    QPushButton *OpenBtn;
    QPushButton *ExportBtn;
    QPushButton *CloseBtn;
    QTimer *m_next;

    PupilList &m_pupils;
    QList<PupilSummary> m_summaries;
    QList<bool> m_summarised;
};
