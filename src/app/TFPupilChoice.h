#pragma once

#include "base/CaptionedDialog.h"
#include "pupils/Pupil.h"

#include <QList>

#include <optional>

class QGridLayout;
class QLabel;
class QPushButton;
class QScrollArea;

// "Who is practising?": a big button with each pupil's name, for the mouse
// or the keyboard (the arrows, a name's first letter, Enter). At start,
// leaving it ends the program; when switching, it keeps the pupil who
// practises.
class TFPupilChoice : public CaptionedDialog
{
    Q_OBJECT

public:
    enum class Purpose { Start, Switch };

    explicit TFPupilChoice(AppContext &context);

    // The pupil chosen; none when the window was left.
    std::optional<Pupil> ask(const QList<Pupil> &pupils, Purpose purpose);

protected:
    void FormShow() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void makeButtons();
    void moveFocus(qsizetype from, int key);
    void focusByLetter(qsizetype from, const QString &letter);
    int columns() const;

    QLabel *QuestionLbl;
    QScrollArea *PupilArea;
    QWidget *PupilPanel;
    QGridLayout *PupilGrid;
    QPushButton *CancelBtn;
    QList<QPushButton *> PupilBtns; // PupilBtn1, PupilBtn2, ... in the pupils' order

    QList<Pupil> m_pupils;
    Purpose m_purpose = Purpose::Start;
    std::optional<Pupil> m_chosen;
};
