/*
 * Fills a table with one row per pupil, names first and figures later. FormShow reloads the pupil
 * list and shows every row with its name alone. It then sizes the window for the widest figures
 * any row could take and starts a zero-interval timer. At each timeout, summariseNext reads one
 * pupil's history, makes a PupilSummary and redraws that row, until none is left. m_summaries and
 * m_summarised stay index for index with the table's rows. The open button or activating a row
 * emits progressRequested, and the export reads every pupil's answers again for the CSV file.
 */
#include "TFOverview.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "components/ButtonFit.h"
#include "components/NamedChild.h"
#include "components/ScreenCentre.h"
#include "facts/Limits.h"
#include "files/DataFiles.h"
#include "history/HistoryFile.h"
#include "lang/LanguageCode.h"
#include "pupils/ProgressExport.h"
#include "pupils/PupilList.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Column indices of the table; Columns, the last, is their count.
enum Column { Name, Week, Accuracy, Multiplications, Divisions, LastDay, Columns };

constexpr int MinimumHeight = 360;

// A heading on two lines, broken at the space that leaves its longer line
// shortest: the figures below are narrow, and the table then fits small
// screens and large text.
QString onTwoLines(const QString &heading, const QFontMetrics &metrics)
{
    QString lines = heading;
    int widest = metrics.horizontalAdvance(heading);
    // Tries each space as the break and keeps the narrowest result; a heading without spaces, or
    // one that no break narrows, stays on one line. A heading 85 pixels wide whose halves measure
    // 50 and 30 breaks, since 50 < 85.
    for (qsizetype space = heading.indexOf(u' '); space >= 0; space = heading.indexOf(u' ', space + 1)) {
        const int longer
            = std::max(metrics.horizontalAdvance(heading.left(space)), metrics.horizontalAdvance(heading.mid(space + 1)));
        if (longer < widest) {
            widest = longer;
            lines = heading.left(space) + u'\n' + heading.mid(space + 1);
        }
    }
    return lines;
}

// Translation keys of the headings, in the order of Column.
const QStringList HeaderKeys = {u"vPupilCol"_s,    u"vWeekCol"_s,     u"vAccuracyCol"_s,
                                u"vMultiplyCol"_s, u"vDivideCol"_s,   u"vLastDayCol"_s};

} // namespace

TFOverview::TFOverview(AppContext &context, PupilList &pupils)
    : CaptionedDialog(context, u"FOverview"_s, u"vFOverviewCaption"_s)
    , OverviewTable(makeNamed<QTableWidget>(this, u"OverviewTable"_s))
    , OpenBtn(makeNamed<QPushButton>(this, u"OpenBtn"_s))
    , ExportBtn(makeNamed<QPushButton>(this, u"ExportBtn"_s))
    , CloseBtn(makeNamed<QPushButton>(this, u"CloseBtn"_s))
    , m_next(new QTimer(this))
    , m_pupils(pupils)
{
    OverviewTable->setColumnCount(Columns);
    OverviewTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    OverviewTable->setSelectionMode(QAbstractItemView::SingleSelection);
    OverviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OverviewTable->setTabKeyNavigation(false);
    OverviewTable->verticalHeader()->hide();
    // The names take the room the figures leave: a stretched last section
    // would keep the header's default width and could reach past the view.
    OverviewTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    OverviewTable->horizontalHeader()->setSectionResizeMode(Name, QHeaderView::Stretch);
    // Only Close is the default button, so Enter outside the table closes the window rather than
    // pressing Open or Export.
    for (QPushButton *button : {OpenBtn, ExportBtn})
        button->setAutoDefault(false);
    CloseBtn->setDefault(true);
    // With a zero interval the timer fires once the event loop has handled what is pending, so the
    // window stays responsive between pupils.
    m_next->setInterval(0);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(OpenBtn);
    buttons->addWidget(ExportBtn);
    buttons->addStretch(1);
    buttons->addWidget(CloseBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(OverviewTable, 1);
    layout->addLayout(buttons);

    connect(OpenBtn, &QPushButton::clicked, this, &TFOverview::OpenBtnClick);
    connect(ExportBtn, &QPushButton::clicked, this, &TFOverview::ExportBtnClick);
    connect(CloseBtn, &QPushButton::clicked, this, &TFOverview::accept);
    connect(OverviewTable, &QTableWidget::cellActivated, this, &TFOverview::OpenBtnClick);
    connect(m_next, &QTimer::timeout, this, &TFOverview::summariseNext);
    LoadCaptions();
}

void TFOverview::LoadCaptions()
{
    CaptionedDialog::LoadCaptions();
    applyTexts();
}

void TFOverview::applyTexts()
{
    // The header measures its labels in bold.
    QFont bold = OverviewTable->horizontalHeader()->font();
    bold.setBold(true);
    QStringList headers;
    for (const QString &key : HeaderKeys)
        headers << onTwoLines(text(key), QFontMetrics(bold));
    OverviewTable->setHorizontalHeaderLabels(headers);
    OverviewTable->setAccessibleName(text(u"vFOverviewCaption"_s));
    OpenBtn->setText(text(u"vOpenBtn"_s));
    ExportBtn->setText(text(u"vExportBtn"_s));
    CloseBtn->setText(text(u"vCloseBtn"_s));
    for (QPushButton *button : {OpenBtn, ExportBtn, CloseBtn})
        fitCaption(button);
}

void TFOverview::FormShow()
{
    CaptionedDialog::FormShow();
    applyTexts();
    // The list is read again at each showing and all earlier figures are dropped, so pupils added
    // or removed since then appear as they are now.
    m_pupils.load();
    m_summaries.clear();
    m_summarised.clear();
    OverviewTable->clearContents();
    OverviewTable->setRowCount(int(m_pupils.pupils().size()));
    for (const Pupil &pupil : m_pupils.pupils()) {
        PupilSummary waiting;
        waiting.pupil = pupil;
        m_summaries << waiting;
        m_summarised << false;
        // Each row shows the name alone at first, as its m_summarised entry is false.
        showRow(int(m_summaries.size() - 1));
    }
    OverviewTable->setCurrentCell(0, 0);
    OverviewTable->setFocus();
    fitToContents();
    m_next->start();
}

QList<Answer> TFOverview::answersOf(const Pupil &pupil) const
{
    // The pupil practising comes from the history in memory, and any other pupil from that pupil's
    // history file in the writable place.
    if (pupil.folder == context().pupil.folder)
        return context().history.answers();
    return HistoryFile::read(context().place.writable(DataFiles::history(pupil.folder))).answers;
}

// The first pupil still without figures.
void TFOverview::summariseNext()
{
    // Each call fills one row; once every row is filled the timer stops, and the next FormShow
    // starts it again.
    const qsizetype row = m_summarised.indexOf(false);
    if (row < 0) {
        m_next->stop();
        return;
    }
    const Pupil pupil = m_summaries[row].pupil;
    m_summaries[row] = PupilSummary::of(pupil, ProgressModel(answersOf(pupil), QDate::currentDate()));
    m_summarised[row] = true;
    showRow(int(row));
}

QStringList TFOverview::rowTexts(const PupilSummary &summary, bool summarised) const
{
    const QLocale locale = LanguageCode::locale(context().LanguageCode);
    const int facts = Fact::Side * Fact::Side;
    // Columns empty strings, so a row not read yet leaves its figure cells blank.
    QStringList cells(Columns);
    cells[Name] = summary.pupil.name;
    if (summarised) {
        cells[Week] = locale.toString(summary.answersThisWeek);
        // With no answers there is no share to show, so an en dash is shown instead.
        cells[Accuracy] = summary.answers > 0 ? text(u"vPercent"_s).arg(locale.toString(summary.accuracy)) : u"\u2013"_s;
        cells[Multiplications] = text(u"vOfFacts"_s).arg(locale.toString(summary.masteredMultiplications),
                                                          locale.toString(facts));
        cells[Divisions] = text(u"vOfFacts"_s).arg(locale.toString(summary.masteredDivisions), locale.toString(facts));
        cells[LastDay] = summary.lastDay.isValid() ? locale.toString(summary.lastDay, QLocale::ShortFormat)
                                                   : text(u"vNeverLbl"_s);
    }
    return cells;
}

void TFOverview::showRow(int row)
{
    const QStringList cells = rowTexts(m_summaries[row], m_summarised[row]);
    for (int column = 0; column < Columns; ++column) {
        // setItem deletes the item it replaces, so each redraw of a row builds fresh items.
        auto *item = new QTableWidgetItem(cells[column]);
        if (column != Name)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        OverviewTable->setItem(row, column, item);
    }
}

// The width a cell takes to show the text whole.
int TFOverview::cellWidth(const QString &shown) const
{
    // Asks the table's style for the size of an item showing this text in the table's font,
    // padding included.
    QStyleOptionViewItem option;
    option.initFrom(OverviewTable);
    option.widget = OverviewTable;
    option.font = OverviewTable->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = shown;
    return OverviewTable->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), OverviewTable).width();
}

// Wide enough for every heading and every text a column can show, the
// figures at their widest, so that no column is cut once the figures come,
// and tall enough for every pupil; within the screen.
void TFOverview::fitToContents()
{
    // A summary with every figure at its largest: the most answers a history keeps, 100 percent,
    // all facts mastered in both grids, and a date with a two-digit day and month.
    PupilSummary widest;
    widest.answersThisWeek = Limits::MaxHistoryAnswers;
    widest.answers = Limits::MaxHistoryAnswers;
    widest.accuracy = 100;
    widest.masteredMultiplications = widest.masteredDivisions = Fact::Side * Fact::Side;
    widest.lastDay = QDate(QDate::currentDate().year(), 12, 28);
    // The empty summary, marked as read, adds the dash and the never text; the rows not read yet
    // add the pupils' names.
    QList<QStringList> shown = {rowTexts(widest, true), rowTexts(PupilSummary(), true)};
    for (const PupilSummary &summary : std::as_const(m_summaries))
        shown << rowTexts(summary, false);
    int columns = 0;
    for (int column = 0; column < Columns; ++column) {
        // The heading's own size hint is the floor, so a wide heading keeps its column wide.
        int room = OverviewTable->horizontalHeader()->sectionSizeHint(column);
        for (const QStringList &texts : std::as_const(shown))
            room = std::max(room, cellWidth(texts[column]));
        columns += room;
    }
    // Room for the scroll bar that a long class needs.
    const int frame = 2 * OverviewTable->frameWidth();
    const int tableWidth = columns + frame + OverviewTable->verticalScrollBar()->sizeHint().width();
    // The header, one default-height row per pupil, and the frame on both sides.
    const int tableHeight = OverviewTable->horizontalHeader()->sizeHint().height()
                            + OverviewTable->rowCount() * OverviewTable->verticalHeader()->defaultSectionSize() + frame;
    // The rest of the window as its layout wants it.
    const QSize rest = sizeHint() - OverviewTable->sizeHint();
    // No narrower than the layout's minimum, so the buttons fit, and no lower than MinimumHeight.
    const QSize wanted(std::max(tableWidth + rest.width(), layout()->minimumSize().width()),
                       std::max(tableHeight + rest.height(), MinimumHeight));
    // Never smaller than the window already is, and clipped to the room ScreenCentre gives it.
    resize(wanted.expandedTo(size()).boundedTo(ScreenCentre::room(this)));
}

// Enter in the list has opened the pupil's progress; it does not close the
// window as well.
void TFOverview::keyPressEvent(QKeyEvent *event)
{
    if (OverviewTable->hasFocus() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        return;
    CaptionedDialog::keyPressEvent(event);
}

void TFOverview::OpenBtnClick()
{
    const int row = OverviewTable->currentRow();
    // currentRow is -1 in an empty table, and the range check keeps it from indexing the list.
    if (row >= 0 && row < m_summaries.size())
        emit progressRequested(m_summaries[row].pupil);
}

void TFOverview::ExportBtnClick()
{
    QFileDialog chooser(this, text(u"vExportTitle"_s),
                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                            + u"/numerillo-progress.csv"_s,
                        text(u"vCsvFilter"_s) + u" (*.csv)"_s);
    chooser.setObjectName(u"ExportDialog"_s);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setDefaultSuffix(u"csv"_s);
    // Nothing is written when the dialog is cancelled or returns no file.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return;
    const QString path = chooser.selectedFiles().first();
    QList<ProgressExport::PupilProgress> progress;
    const QDate today = QDate::currentDate();
    // The CSV needs each pupil's whole model fact by fact, so every history is read again here,
    // all in one go rather than one per event-loop turn.
    for (const PupilSummary &summary : std::as_const(m_summaries))
        progress << ProgressExport::PupilProgress{summary.pupil, ProgressModel(answersOf(summary.pupil), today)};
    const SafeFile::Result written = ProgressExport::write(path, progress);
    // Both the success and the failure message show the path with the platform's separators.
    if (written == SafeFile::Result::Written)
        Messages::show(text(u"vExportedMsg"_s).arg(QDir::toNativeSeparators(path)));
    else
        Messages::showFailure(written, QDir::toNativeSeparators(path));
}
