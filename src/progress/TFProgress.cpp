/*
 * Builds the progress window of one pupil: two fact grids, a legend, a totals line, a daily chart
 * beside a calendar, and buttons. Both grids hold a pointer to the dialog's own ProgressModel.
 * refresh rebuilds that model from the answers, then passes it on to the chart, calendar, totals
 * and drill button. FormShow refreshes, applies the translated texts, names the pupil in the title
 * when needed and sizes the window. showPupil wraps a modal run for a pupil other than the one
 * practising.
 */
#include "TFProgress.h"

#include "DailyChart.h"
#include "FactGrid.h"
#include "MasteryLegend.h"
#include "PracticeCalendar.h"
#include "base/AppContext.h"
#include "components/ButtonFit.h"
#include "components/NamedChild.h"
#include "facts/OperatorKind.h"
#include "files/DataFiles.h"
#include "history/HistoryFile.h"
#include "history/WeakFacts.h"
#include "lang/LanguageCode.h"
#include "pupils/PupilList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A label set in the bold form of its own font.
QLabel *heading(QWidget *parent, const QString &name)
{
    auto *label = makeNamed<QLabel>(parent, name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TFProgress::TFProgress(AppContext &context, const PupilList &pupils)
    : CaptionedDialog(context, u"FProgress"_s, u"vFProgressCaption"_s)
    , MultiplyLbl(heading(this, u"MultiplyLbl"_s))
    , DivideLbl(heading(this, u"DivideLbl"_s))
    , MultiplyGrid(named(new FactGrid(FactSign::Multiply, this), u"MultiplyGrid"_s))
    , DivideGrid(named(new FactGrid(FactSign::Divide, this), u"DivideGrid"_s))
    , AxesLbl(makeNamed<QLabel>(this, u"AxesLbl"_s))
    , Legend(makeNamed<MasteryLegend>(this, u"Legend"_s))
    , TotalsLbl(heading(this, u"TotalsLbl"_s))
    , ChartLbl(makeNamed<QLabel>(this, u"ChartLbl"_s))
    , Chart(makeNamed<DailyChart>(this, u"Chart"_s))
    , CalendarLbl(makeNamed<QLabel>(this, u"CalendarLbl"_s))
    , Calendar(makeNamed<PracticeCalendar>(this, u"Calendar"_s))
    , DrillWeakBtn(makeNamed<QPushButton>(this, u"DrillWeakBtn"_s))
    , WeakSheetBtn(makeNamed<QPushButton>(this, u"WeakSheetBtn"_s))
    , CloseBtn(makeNamed<QPushButton>(this, u"CloseBtn"_s))
    , m_pupils(pupils)
{
    AxesLbl->setWordWrap(true);
    ChartLbl->setWordWrap(true);
    // The grids are the labels' buddies, so a label's mnemonic moves the focus onto its grid.
    MultiplyLbl->setBuddy(MultiplyGrid);
    DivideLbl->setBuddy(DivideGrid);
    // The grids keep this address; refresh assigns a new model in place and asks them to repaint,
    // so the pointer stays valid as long as the dialog exists.
    MultiplyGrid->setModel(&m_model);
    DivideGrid->setModel(&m_model);
    CloseBtn->setDefault(true);

    auto *grids = new QGridLayout;
    grids->addWidget(MultiplyLbl, 0, 0);
    grids->addWidget(DivideLbl, 0, 1);
    grids->addWidget(MultiplyGrid, 1, 0);
    grids->addWidget(DivideGrid, 1, 1);
    grids->setHorizontalSpacing(24);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(DrillWeakBtn);
    buttons->addWidget(WeakSheetBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grids);
    layout->addWidget(AxesLbl);
    layout->addWidget(Legend);
    layout->addSpacing(6);
    layout->addWidget(TotalsLbl);
    layout->addSpacing(6);
    auto *chart = new QVBoxLayout;
    chart->addWidget(ChartLbl);
    chart->addWidget(Chart);
    chart->addStretch(1);
    auto *calendar = new QVBoxLayout;
    calendar->addWidget(CalendarLbl);
    calendar->addWidget(Calendar);
    calendar->addStretch(1);
    auto *days = new QHBoxLayout;
    days->addLayout(chart, 1);
    days->addSpacing(16);
    days->addLayout(calendar);
    layout->addLayout(days);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(DrillWeakBtn, &QPushButton::clicked, this, &TFProgress::DrillWeakBtnClick);
    // The worksheet request is passed straight on, and the window stays open.
    connect(WeakSheetBtn, &QPushButton::clicked, this, &TFProgress::weakSheetRequested);
    connect(CloseBtn, &QPushButton::clicked, this, &TFProgress::accept);

    LoadCaptions();
}

void TFProgress::LoadCaptions()
{
    CaptionedDialog::LoadCaptions();
    applyTexts();
}

void TFProgress::FormShow()
{
    // The model is rebuilt before the texts are applied, because their totals line reads it.
    refresh();
    applyTexts();
    CaptionedDialog::FormShow();
    // Whose progress it is, once there are several pupils.
    if (m_other || m_pupils.pupils().size() > 1)
        setWindowTitle(windowTitle() + u" \u2013 "_s + (m_other ? m_other->name : context().pupil.name));
    DrillWeakBtn->setVisible(!m_other);
    WeakSheetBtn->setVisible(!m_other);
    // Wide enough for the layout's minimum and for the chart and calendar side by side, plus 40
    // pixels.
    fitToWidth(std::max(layout()->minimumSize().width(), Chart->sizeHint().width() + Calendar->sizeHint().width() + 40));
    MultiplyGrid->setFocus();
}

void TFProgress::showPupil(const Pupil &pupil)
{
    // Choosing the pupil practising leaves m_other empty, so the window shows the history in
    // memory with the buttons.
    if (pupil.folder != context().pupil.folder)
        m_other = pupil;
    exec();
    // Cleared once the modal run ends, so the next plain showing is for the practising pupil
    // again.
    m_other.reset();
}

void TFProgress::refresh()
{
    const QList<Answer> answers
        = m_other ? HistoryFile::read(context().place.writable(DataFiles::history(m_other->folder))).answers
                  : context().history.answers();
    m_model = ProgressModel(answers, QDate::currentDate());
    MultiplyGrid->update();
    DivideGrid->update();
    Chart->setDays(m_model.days());
    Calendar->setDays(m_model.practisedDays(), QDate::currentDate());
    // Enabled only when WeakFacts selects at least one fact.
    DrillWeakBtn->setEnabled(!WeakFacts::select(m_model).isEmpty());
    showTotals();
}

void TFProgress::applyTexts()
{
    const QLocale locale = LanguageCode::locale(context().LanguageCode);
    // The state names come in the order not seen, learning, shaky, known, mastered, the same order
    // as the symbols MasteryLook describes.
    FactGrid::Texts grid{text(u"vCellTip"_s), text(u"vCellNotSeenTip"_s),
                         {text(u"vNotSeenLbl"_s), text(u"vLearningLbl"_s), text(u"vShakyLbl"_s),
                          text(u"vKnownLbl"_s), text(u"vMasteredLbl"_s)},
                         OperatorKinds::divisionSign(context().LanguageCode), locale};
    MultiplyGrid->setTexts(grid);
    DivideGrid->setTexts(grid);
    Legend->setNames(grid.states);
    Chart->setTexts(text(u"vDayTip"_s), locale);
    Calendar->setLocale(locale);

    MultiplyLbl->setText(text(u"vMultiplyGridLbl"_s));
    DivideLbl->setText(text(u"vDivideGridLbl"_s));
    MultiplyGrid->setAccessibleName(MultiplyLbl->text());
    DivideGrid->setAccessibleName(DivideLbl->text());
    AxesLbl->setText(text(u"vAxesLbl"_s));
    ChartLbl->setText(text(u"vChartLbl"_s));
    Chart->setAccessibleName(ChartLbl->text());
    CalendarLbl->setText(text(u"vCalendarLbl"_s));
    Calendar->setAccessibleName(CalendarLbl->text());
    DrillWeakBtn->setText(text(u"vDrillWeakBtn"_s));
    WeakSheetBtn->setText(text(u"vWeakSheetBtn"_s));
    CloseBtn->setText(text(u"vCloseBtn"_s));
    for (QPushButton *button : {DrillWeakBtn, WeakSheetBtn, CloseBtn})
        fitCaption(button);
    showTotals();
}

void TFProgress::showTotals()
{
    const QString totals = text(u"vTotalsLbl"_s);
    // An empty text leaves the label as it was.
    if (!totals.isEmpty())
        TotalsLbl->setText(totals.arg(m_model.answers()).arg(m_model.accuracy()).arg(m_model.mastered()));
    TotalsLbl->setAccessibleName(TotalsLbl->text());
}

void TFProgress::DrillWeakBtnClick()
{
    const QStringList lines = WeakFacts::recordLines(
        WeakFacts::drill(m_model), OperatorKinds::divisionSign(context().LanguageCode));
    // The window closes first, so the signal's receivers act with it already closed.
    accept();
    emit drillWeakFactsRequested(lines);
}
