/*
 * Builds and runs the print dialog. The constructor lays out the sheet buttons, the set controls
 * under the random sheet and the screen-or-printer choice, and FormShow refills every text from
 * the current language each time the dialog opens. OK turns the checked button into pages through
 * the dialog's Worksheets object and hands them to WorksheetOutput, which shows or prints them.
 * The operator box is reloaded before every use and takes the drill window's operator first, then
 * the pupil's stored one. previewWeakFactsSheet uses the same operator rule and fresh request
 * without going through OK.
 */
#include "TPrintDlg.h"

#include "SheetName.h"
#include "WeakFactSheet.h"
#include "WorksheetOutput.h"
#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/ControlNames.h"
#include "components/NamedChild.h"
#include "files/DataFiles.h"
#include "files/ProfileFile.h"
#include "lang/OperatorList.h"
#include "settings/SettingsFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Indent sets the set controls in under the random sheet's button; CodeWidth fits the seed field,
// which holds at most 20 characters.
constexpr int DialogWidth = 430;
constexpr int Indent = 24;
constexpr int CodeWidth = 110;

// A row of controls set in under the random sheet's button.
QHBoxLayout *indented(QVBoxLayout *column)
{
    // The spacing goes in before anything the caller adds, so every widget of the row starts
    // Indent pixels in.
    auto *row = new QHBoxLayout;
    row->addSpacing(Indent);
    column->addLayout(row);
    return row;
}

} // namespace

// The initializers run in the order the header declares the members, whatever order they are
// written in here.
TPrintDlg::TPrintDlg(AppContext &context)
    : CaptionedDialog(context, u"PrintDlg"_s, u"vPrintDlgCaption"_s)
    , RadioButton3(makeNamed<QRadioButton>(this, u"RadioButton3"_s))
    , OperBox(makeNamed<QComboBox>(this, u"OperBox"_s))
    , CopiesLabel(makeNamed<QLabel>(this, u"CopiesLabel"_s))
    , CopiesBox(makeNamed<QSpinBox>(this, u"CopiesBox"_s))
    , SeedLabel(makeNamed<QLabel>(this, u"SeedLabel"_s))
    , SeedEdit(makeNamed<QLineEdit>(this, u"SeedEdit"_s))
    , AnswersBox(makeNamed<QCheckBox>(this, u"AnswersBox"_s))
    , RadioButton2(makeNamed<QRadioButton>(this, u"RadioButton2"_s))
    , RadioButton1(makeNamed<QRadioButton>(this, u"RadioButton1"_s))
    , RadioButton4(makeNamed<QRadioButton>(this, u"RadioButton4"_s))
    , RadioButton5(makeNamed<QRadioButton>(this, u"RadioButton5"_s))
    , GroupBox1(makeNamed<QGroupBox>(this, u"GroupBox1"_s))
    , NameLineBox(makeNamed<QCheckBox>(this, u"NameLineBox"_s))
    , RadioGroup1(makeNamed<QGroupBox>(this, u"RadioGroup1"_s))
    , RadioGroup1Items{makeNamed<QRadioButton>(this, u"RadioGroup1Item0"_s),
                       makeNamed<QRadioButton>(this, u"RadioGroup1Item1"_s)}
    , OKBtn(makeNamed<QPushButton>(this, u"OKBtn"_s))
    , CancelBtn(makeNamed<QPushButton>(this, u"CancelBtn"_s))
{
    makeFixedDialog();

    auto *sheetLayout = new QVBoxLayout(GroupBox1);
    sheetLayout->addWidget(RadioButton3);
    QHBoxLayout *operatorRow = indented(sheetLayout);
    operatorRow->addWidget(OperBox, 1);
    operatorRow->addSpacing(Indent);
    QHBoxLayout *setRow = indented(sheetLayout);
    setRow->addWidget(CopiesLabel);
    setRow->addWidget(CopiesBox);
    setRow->addSpacing(12);
    setRow->addWidget(SeedLabel);
    setRow->addWidget(SeedEdit);
    setRow->addStretch();
    indented(sheetLayout)->addWidget(AnswersBox);
    sheetLayout->addSpacing(6);
    for (QRadioButton *button : {RadioButton2, RadioButton1, RadioButton4, RadioButton5})
        sheetLayout->addWidget(button);
    // The random sheet is the starting choice.
    RadioButton3->setChecked(true);

    // The same bound that randomRequest applies to a set drawn again from a typed code.
    CopiesBox->setRange(1, SheetCode::MaxSheets);
    CopiesLabel->setBuddy(CopiesBox);
    SeedLabel->setBuddy(SeedEdit);
    SeedEdit->setFixedWidth(CodeWidth);
    SeedEdit->setMaxLength(20);

    auto *outputLayout = new QVBoxLayout(RadioGroup1);
    for (QRadioButton *item : RadioGroup1Items)
        outputLayout->addWidget(item);
    // Item 0 means the screen: produce previews when it is checked and prints otherwise.
    RadioGroup1Items[0]->setChecked(true);

    auto *buttons = new QVBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(RadioGroup1);
    bottom->addStretch();
    bottom->addLayout(buttons);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(NameLineBox);
    layout->addLayout(bottom);

    // toggled fires on both checking and unchecking, so choosing any fixed sheet greys the set
    // controls; a typed code re-checks the operator box.
    connect(RadioButton3, &QRadioButton::toggled, this, &TPrintDlg::enableSetControls);
    connect(SeedEdit, &QLineEdit::textChanged, this, &TPrintDlg::enableSetControls);
    connect(OKBtn, &QPushButton::clicked, this, &TPrintDlg::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &TPrintDlg::reject);
    LoadCaptions();
}

void TPrintDlg::setDrillOperator(std::function<int()> drillOperator)
{
    m_drillOperator = std::move(drillOperator);
}

void TPrintDlg::FormShow()
{
    CaptionedDialog::FormShow();
    // The operator is selected only after the box is refilled, because clearing the box drops its
    // current index.
    loadOperators();
    selectOperator();
    RadioButton3->setText(text(u"vRandomRBCaption"_s));
    RadioButton2->setText(text(u"vNoAnswerRBCaption"_s));
    RadioButton1->setText(text(u"vWithAnswerRBCaption"_s));
    RadioButton4->setText(text(u"vGridRBCaption"_s));
    RadioButton5->setText(text(u"vBlankGridRBCaption"_s));
    CopiesLabel->setText(text(u"vCopiesLbl"_s));
    SeedLabel->setText(text(u"vSeedLbl"_s));
    AnswersBox->setText(text(u"vAnswersCBCaption"_s));
    NameLineBox->setText(text(u"vNameLineCBCaption"_s));
    // Every opening draws afresh until a code is typed.
    SeedEdit->clear();
    // The setting is the one OK writes back, so the tick is kept from one opening to the next.
    NameLineBox->setChecked(context().settings.nameLine);
    // Called here because neither clearing an empty field nor an unchanged button emits a signal
    // that would set the controls' state.
    enableSetControls();
    // The choice of sheets has no title of its own: it answers the
    // dialog's question.
    ControlNames::name(GroupBox1, text(u"vPrintDlgCaption"_s));
    RadioGroup1->setTitle(text(u"vRadioGroup1Caption"_s));
    RadioGroup1Items[0]->setText(text(u"vRG1Item0Lbl"_s));
    RadioGroup1Items[1]->setText(text(u"vRG1Item1Lbl"_s));
    OKBtn->setText(text(u"vPrintBtnCaption"_s));
    CancelBtn->setText(text(u"vCancelBtnCaption"_s));
    m_worksheets.presetTexts(texts());
    fitToWidth(DialogWidth);
}

void TPrintDlg::loadOperators()
{
    const AppContext &ctx = context();
    const std::optional<QStringList> names = OperatorList::load(ctx.place, ctx.LanguageCode);
    // A missing list is reported, but the box is still filled from an empty list.
    if (!names)
        Messages::showCannotOpen(OperatorList::path(ctx.place, ctx.LanguageCode));
    OperBox->clear();
    OperBox->addItems(OperatorList::complete(names.value_or(QStringList())));
}

// The drill window's operator once it has been shown; before that the one
// stored in the settings, which is set right in the file when it names none.
void TPrintDlg::selectOperator()
{
    // -1 when no reader was set or the drill window has not been shown; an index outside the box
    // falls through to the settings.
    const int drill = m_drillOperator ? m_drillOperator() : -1;
    if (drill >= 0 && drill < OperBox->count()) {
        OperBox->setCurrentIndex(drill);
        return;
    }
    ProfileFile settings(context().pupilSettingsFile());
    const int stored = SettingsFile::storedOperationIndex(settings);
    if (stored >= 0 && stored < OperBox->count()) {
        OperBox->setCurrentIndex(stored);
        return;
    }
    // With no usable stored index, the first operator is chosen and written back at once; the
    // result of saving goes to showFailure with the file's path.
    OperBox->setCurrentIndex(0);
    SettingsFile::writeOperation(settings, 0);
    Messages::showFailure(settings.save(), settings.path());
}

// The set's count, code and keys belong to the random sheet; a typed code
// brings its own operator.
void TPrintDlg::enableSetControls()
{
    const bool random = RadioButton3->isChecked();
    for (QWidget *control : std::initializer_list<QWidget *>{CopiesLabel, CopiesBox, SeedLabel, SeedEdit, AnswersBox})
        control->setEnabled(random);
    // Whitespace alone counts as no code, as in randomRequest.
    OperBox->setEnabled(SeedEdit->text().trimmed().isEmpty());
}

// When nothing came out (no printer, say), the dialog stays open so that
// the user can choose the screen instead.
void TPrintDlg::OKBtnClick()
{
    // Stored before anything is drawn, because freshRequest reads the name line from the settings
    // rather than from the box; it stays even when nothing comes out.
    context().settings.nameLine = NameLineBox->isChecked();
    SheetSetOptions fixed;
    fixed.nameLine = NameLineBox->isChecked();
    bool produced = true;
    if (RadioButton3->isChecked()) {
        const std::optional<RandomWorksheetRequest> request = randomRequest();
        if (!request) {
            // The dialog stays open with the typed code shown in the message and selected in the
            // field, ready to be typed again.
            Messages::show(text(u"vBadCodeMsg"_s).replace(u"%s"_s, SeedEdit->text().trimmed()));
            SeedEdit->setFocus();
            SeedEdit->selectAll();
            return;
        }
        // Only the random set's preview is modal; the fixed sheets' previews are not.
        produced = produce(m_worksheets.makeRandom(texts(), *request).pages(), WorksheetKind::Random, true);
    } else {
        // The four buttons share GroupBox1 as parent, so at most one is checked and produce runs
        // at most once; with none checked, produced stays true and the dialog closes.
        for (const auto &[button, kind] : {std::pair{RadioButton2, WorksheetKind::WithoutAnswers},
                                           std::pair{RadioButton1, WorksheetKind::WithAnswers},
                                           std::pair{RadioButton4, WorksheetKind::Grid},
                                           std::pair{RadioButton5, WorksheetKind::BlankGrid}}) {
            if (button->isChecked())
                produced = produce(m_worksheets.makeFixed(kind, texts(), fixed), kind, false);
        }
    }
    if (produced)
        accept();
}

// The ticked tables, the operator of the dialog and the expert options.
SheetChoices TPrintDlg::chosen() const
{
    const AppContext &ctx = context();
    SheetChoices choices;
    choices.tables = ctx.chosenTables;
    // An index with no operator kind, such as -1 from an empty box, falls back to multiplication.
    choices.operation = OperatorKinds::fromIndex(OperBox->currentIndex()).value_or(OperatorKind::Multiply);
    choices.crossed = ctx.settings.crossed;
    choices.smallestMultiplicator = ctx.settings.smallestMultiplicator;
    return choices;
}

// One sheet drawn afresh from the dialog's choices.
RandomWorksheetRequest TPrintDlg::freshRequest() const
{
    RandomWorksheetRequest request;
    request.code = SheetCode::fresh(chosen());
    request.languageCode = context().LanguageCode;
    // The names go in the box's order, so an operator's index picks its name in the current
    // language.
    for (int i = 0; i < OperBox->count(); ++i)
        request.operatorNames << OperBox->itemText(i);
    // Copies and answer keys are left as they are; randomRequest sets them, and the weak facts'
    // sheet takes them as they come.
    request.set.nameLine = context().settings.nameLine;
    return request;
}

// The set asked for; none when the typed code is not one.
std::optional<RandomWorksheetRequest> TPrintDlg::randomRequest() const
{
    RandomWorksheetRequest request = freshRequest();
    request.set.copies = CopiesBox->value();
    request.set.answers = AnswersBox->isChecked();
    const QString typed = SeedEdit->text().trimmed();
    if (typed.isEmpty())
        return request;
    const std::optional<SheetCode::Typed> code = SheetCode::parse(typed);
    if (!code)
        return std::nullopt;
    request.code = code->code;
    // A code whose sheet is below 1 starts the set at its first sheet.
    request.set.firstSheet = std::max(code->sheet, 1);
    // A set ends with its last possible sheet.
    request.set.copies = std::min(request.set.copies, SheetCode::MaxSheets - request.set.firstSheet + 1);
    return request;
}

// The operator of the fallback sheet follows the dialog's rule.
void TPrintDlg::previewWeakFactsSheet()
{
    // Reloaded here too, because this preview can be asked for without the dialog having been
    // shown, and chosen() and freshRequest read the box.
    loadOperators();
    selectOperator();
    AppContext &ctx = context();
    // The facts are picked from the history's answers as of today.
    const auto facts = WeakFactSheet::facts(ctx.history.answers(), QDate::currentDate());
    WorksheetOutput(texts()).preview(m_worksheets.makeWeak(texts(), freshRequest(), facts).pages(),
                                     SheetName::of(WorksheetKind::WeakFacts, texts()), true);
}

bool TPrintDlg::produce(const QList<ReportPage> &pages, WorksheetKind kind, bool modalPreview)
{
    const WorksheetOutput output(texts());
    const QString name = SheetName::of(kind, texts());
    if (RadioGroup1Items[0]->isChecked())
        return output.preview(pages, name, modalPreview);
    return output.print(pages, name);
}
