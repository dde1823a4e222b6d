#include "WorksheetOutput.h"

#include "base/Messages.h"
#include "report/PrintOutput.h"
#include "report/PrintSystem.h"
#include "report/ReportPage.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"

#include <QFileDialog>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

QString withoutShortcut(QString caption)
{
    return caption.remove(u'&');
}

} // namespace

WorksheetOutput::WorksheetOutput(const CaptionTexts &texts)
    : m_texts(texts)
{
}

PrintJob WorksheetOutput::job(const QList<ReportPage> &pages) const
{
    PrintJob job;
    job.title = u"Numerillo"_s;
    job.pageCount = int(pages.size());
    job.paint = [pages](QPainter &painter, int page) { ReportPainter::paint(painter, pages.at(page)); };
    job.printCaption = m_texts.text(u"vPrintBtnCaption"_s);
    job.saveCaption = m_texts.text(u"vSavePdfBtn"_s);
    job.zoomOutName = m_texts.text(u"vZoomOutBtn"_s);
    job.zoomInName = m_texts.text(u"vZoomInBtn"_s);
    job.wholePageName = m_texts.text(u"vWholePageBtn"_s);
    job.pageWidthName = m_texts.text(u"vPageWidthBtn"_s);
    job.print = [output = *this, pages] { output.print(pages); };
    job.save = [output = *this, pages](QWidget *parent) { output.saveAsPdf(pages, parent); };
    return job;
}

void WorksheetOutput::preview(const QList<ReportPage> &pages, bool modal) const
{
    QString error;
    if (!PrintSystem::output().preview(job(pages), modal, error))
        Messages::show(error);
}

bool WorksheetOutput::print(const QList<ReportPage> &pages) const
{
    QString error;
    switch (PrintSystem::output().print(job(pages), error)) {
    case PrintOutput::Result::Printed:
        return true;
    case PrintOutput::Result::NoPrinter:
        Messages::show(m_texts.text(u"vNoPrinterMsg"_s));
        return false;
    case PrintOutput::Result::Failed:
        break;
    }
    Messages::show(m_texts.text(u"vPrintFailedMsg"_s).replace(u"%s"_s, error));
    return false;
}

void WorksheetOutput::saveAsPdf(const QList<ReportPage> &pages, QWidget *parent) const
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path = QFileDialog::getSaveFileName(parent, withoutShortcut(m_texts.text(u"vSavePdfBtn"_s)),
                                                      folder + u"/worksheet.pdf"_s, u"PDF (*.pdf)"_s);
    if (path.isEmpty())
        return;
    Messages::showFailure(ReportPdf::write(path, u"Numerillo"_s, pages), path);
}
