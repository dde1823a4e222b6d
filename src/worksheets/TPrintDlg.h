#pragma once

#include "Worksheets.h"
#include "base/CaptionedDialog.h"

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The print dialog: one of the worksheets for the chosen tables, on screen
// (a preview) or on paper (the default printer). The random sheet comes as a
// set of several different sheets, drawn afresh or again from a sheet code,
// with their answer keys when asked; every sheet may have name lines.
class TPrintDlg : public CaptionedDialog
{
    Q_OBJECT

public:
    explicit TPrintDlg(AppContext &context);

    // Where the drill window's operator is read: -1 until the drill window
    // has been shown, and then the dialog follows it.
    void setDrillOperator(std::function<int()> drillOperator);

    void OKBtnClick();

    // A random sheet of the weak facts of the history, on screen.
    void previewWeakFactsSheet();

protected:
    void FormShow() override;

private:
    void loadOperators();
    void selectOperator();
    void enableSetControls();
    SheetChoices chosen() const;
    RandomWorksheetRequest freshRequest() const;
    std::optional<RandomWorksheetRequest> randomRequest() const;
    // False when nothing came out.
    bool produce(const QList<ReportPage> &pages, WorksheetKind kind, bool modalPreview);

    QRadioButton *RadioButton3;
    QComboBox *OperBox;
    QLabel *CopiesLabel;
    QSpinBox *CopiesBox;
    QLabel *SeedLabel;
    QLineEdit *SeedEdit;
    QCheckBox *AnswersBox;
    QRadioButton *RadioButton2;
    QRadioButton *RadioButton1;
    QRadioButton *RadioButton4;
    QRadioButton *RadioButton5;
    QGroupBox *GroupBox1;
    QCheckBox *NameLineBox;
    QGroupBox *RadioGroup1;
    std::array<QRadioButton *, 2> RadioGroup1Items;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    std::function<int()> m_drillOperator;
    Worksheets m_worksheets;
};
