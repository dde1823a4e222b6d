#pragma once

#include "base/CaptionedDialog.h"
#include "pupils/Pupil.h"

#include <optional>

class PupilList;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The pupils of the program, for the parent or the teacher: a pupil is
// added, renamed or removed; removing one first says whose answers and how
// many go, and asks.
class TFPupils : public CaptionedDialog
{
    Q_OBJECT

public:
    TFPupils(AppContext &context, PupilList &pupils);

    void LoadCaptions() override;

signals:
    // A pupil was added, renamed or removed.
    void pupilsChanged();
    // The pupil's files are gone.
    void pupilRemoved(const Pupil &pupil);

protected:
    void FormShow() override;

private:
    void AddBtnClick();
    void RenameBtnClick();
    void RemoveBtnClick();
    void PupilListBoxChange();
    void applyTexts();
    void showPupils(const QString &selected);
    std::optional<Pupil> selectedPupil() const;
    // The name typed, when it may be a pupil's beside the others; else the
    // reason is told.
    std::optional<QString> acceptedName(const std::optional<Pupil> &renamed);

    QLabel *ListLbl;
    QListWidget *PupilListBox;
    QLabel *NameLbl;
    QLineEdit *NameEdit;
    QPushButton *AddBtn;
    QPushButton *RenameBtn;
    QPushButton *RemoveBtn;
    QPushButton *CloseBtn;

    PupilList &m_pupils;
};
