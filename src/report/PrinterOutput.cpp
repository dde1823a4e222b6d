/*
 * Shows a job in a ReportPreview dialog, or prints it straight to the default printer. Printing
 * uses A4 portrait, the full page, one copy and one side, and draws each page through the job's
 * paint function.
 */
#include "PrinterOutput.h"

#include "ReportPreview.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

bool PrinterOutput::preview(const PrintJob &job, bool modal, QString &)
{
    // The window deletes itself when closed, so a non-modal preview outlives this call without an
    // owner.
    auto *window = new ReportPreview(job);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (modal) {
        window->exec();
    } else {
        window->setModal(false);
        window->show();
    }
    return true;
}

PrintOutput::Result PrinterOutput::print(const PrintJob &job, QString &errorText)
{
    const QPrinterInfo target = QPrinterInfo::defaultPrinter();
    // No default printer, or one without a name, gives NoPrinter rather than a failure.
    if (target.isNull() || target.printerName().isEmpty())
        return Result::NoPrinter;

    QPrinter printer(target, QPrinter::HighResolution);
    printer.setDocName(job.title);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setCopyCount(1);
    printer.setDuplex(QPrinter::DuplexNone);

    QPainter painter;
    if (!painter.begin(&printer)) {
        errorText = target.printerName();
        return Result::Failed;
    }
    for (int page = 0; page < job.pageCount; ++page) {
        // A page that can't be started ends the loop; the result then rests on how the painter
        // ends and on the printer's state.
        if (page > 0 && !printer.newPage())
            break;
        job.paint(painter, page);
    }
    const bool ended = painter.end();
    if (!ended || printer.printerState() == QPrinter::Error) {
        errorText = target.printerName();
        return Result::Failed;
    }
    return Result::Printed;
}
