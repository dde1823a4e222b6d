/*
 * A dialog that holds its own copy of the print job, a toolbar, and a QPrintPreviewWidget on a
 * high-resolution A4 printer. The preview widget asks paintPage for the pages whenever it needs
 * them, and paintPage draws every page through the job's paint function. The print and save
 * buttons appear only when the job has those functions, and they call the stored copy.
 */
#include "ReportPreview.h"

#include <QAction>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal ZoomStep = 1.25;

// A button of the toolbar that the keyboard reaches with Tab, with a name for
// screen readers where it shows a sign, and its key.
template<typename Receiver, typename Slot>
void addTool(QToolBar *tools, const QString &caption, const QString &name, const QKeySequence &key,
             const Receiver *receiver, Slot slot)
{
    // widgetForAction gives the button made for the action, and StrongFocus lets Tab and clicks
    // focus it.
    QAction *action = tools->addAction(caption, receiver, slot);
    action->setShortcut(key);
    QWidget *button = tools->widgetForAction(action);
    button->setFocusPolicy(Qt::StrongFocus);
    // The name serves as both the tooltip and the accessible name; an empty one leaves the caption
    // as the only label.
    if (!name.isEmpty()) {
        action->setToolTip(name);
        button->setAccessibleName(name);
    }
}

} // namespace

ReportPreview::ReportPreview(const PrintJob &job, QWidget *parent)
    : QDialog(parent)
    , m_job(job)
    , m_printer(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    setObjectName(u"ReportPreview"_s);
    setWindowTitle(job.title);
    m_printer->setPageSize(QPageSize(QPageSize::A4));
    m_printer->setPageOrientation(QPageLayout::Portrait);
    m_printer->setFullPage(true);

    m_view = new QPrintPreviewWidget(m_printer.get(), this);
    m_view->setObjectName(u"PreviewView"_s);
    connect(m_view, &QPrintPreviewWidget::paintRequested, this, &ReportPreview::paintPage);

    auto *tools = new QToolBar(this);
    tools->setObjectName(u"PreviewTools"_s);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    addTool(tools, u"\u2212"_s, job.zoomOutName, QKeySequence::ZoomOut, this,
            [this] { m_view->zoomOut(ZoomStep); });
    addTool(tools, u"+"_s, job.zoomInName, QKeySequence::ZoomIn, this, [this] { m_view->zoomIn(ZoomStep); });
    addTool(tools, u"\u2195"_s, job.wholePageName, QKeySequence(), m_view, &QPrintPreviewWidget::fitInView);
    addTool(tools, u"\u2194"_s, job.pageWidthName, QKeySequence(), m_view, &QPrintPreviewWidget::fitToWidth);
    tools->addSeparator();
    // The print and save lambdas call the copy kept in m_job, so they stay valid after the
    // caller's job is gone.
    if (m_job.print)
        addTool(tools, m_job.printCaption, QString(), QKeySequence::Print, this, [this] { m_job.print(); });
    if (m_job.save)
        addTool(tools, m_job.saveCaption, QString(), QKeySequence::Save, this, [this] { m_job.save(this); });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(m_view);

    // A whole page at a readable size: most of the screen's height.
    const QRect screen = this->screen()->availableGeometry();
    // The window is 90% of the screen's available height and as wide as an A4 page at that height,
    // plus 40 pixels. For example, 1000 px gives 900 px high and 900 × 210 / 297 + 40 = 676 px
    // wide.
    const int height = screen.height() * 9 / 10;
    resize(height * 210 / 297 + 40, height);
    m_view->fitInView();
    m_view->setFocus(); // the arrows scroll the page
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::paintPage(QPrinter *printer)
{
    QPainter painter(printer);
    for (int page = 0; page < m_job.pageCount; ++page) {
        if (page > 0)
            printer->newPage();
        m_job.paint(painter, page);
    }
}
