/*
 * Turns a list of report pages into a PrintJob and hands it to the program's print output for
 * previewing or printing, or writes the pages as a PDF. job() fills the dialog's captions from the
 * language texts and binds print and save callbacks that call back into print() and saveAsPdf(),
 * so a preview's buttons take the same paths as direct calls. Each failure ends in a message to
 * the user; only print and preview report it back as false.
 */
#include "WorksheetOutput.h"

#include "SheetName.h"
#include "base/FileChooser.h"
#include "base/Messages.h"
#include "report/PrintOutput.h"
#include "report/PrintSystem.h"
#include "report/ReportPage.h"
#include "report/ReportPainter.h"
#include "report/ReportPdf.h"

#include <QDir>
#include <QStandardPaths>

using namespace Qt::StringLiterals;

namespace {

// The user's documents folder, made when it is missing; the home folder
// when it can't be.
QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // mkpath makes any missing parent folders too; an empty location or a failed make falls back
    // to the home folder.
    if (!documents.isEmpty() && QDir().mkpath(documents))
        return documents;
    return QDir::homePath();
}

} // namespace

WorksheetOutput::WorksheetOutput(const CaptionTexts &texts)
    : m_texts(texts)
{
}

PrintJob WorksheetOutput::job(const QList<ReportPage> &pages, const QString &sheetName) const
{
    PrintJob job;
    job.title = SheetName::windowTitle(sheetName);
    job.pageCount = int(pages.size());
    // The lambda holds its own copy of the page list, so the job can paint after the caller's list
    // is gone.
    job.paint = [pages](QPainter &painter, int page) { ReportPainter::paint(painter, pages.at(page)); };
    job.printCaption = m_texts.text(u"vPrintBtnCaption"_s);
    job.saveCaption = m_texts.text(u"vSavePdfBtn"_s);
    job.zoomOutName = m_texts.text(u"vZoomOutBtn"_s);
    job.zoomInName = m_texts.text(u"vZoomInBtn"_s);
    job.wholePageName = m_texts.text(u"vWholePageBtn"_s);
    job.pageWidthName = m_texts.text(u"vPageWidthBtn"_s);
    // The callbacks capture this object by value, so they work even if the WorksheetOutput that
    // made the job no longer exists when a preview's button is pressed.
    job.print = [output = *this, pages, sheetName] { output.print(pages, sheetName); };
    job.save = [output = *this, pages, sheetName](QWidget *parent) { output.saveAsPdf(pages, sheetName, parent); };
    return job;
}

bool WorksheetOutput::preview(const QList<ReportPage> &pages, const QString &sheetName, bool modal) const
{
    QString error;
    if (PrintSystem::output().preview(job(pages, sheetName), modal, error))
        return true;
    Messages::show(error);
    return false;
}

bool WorksheetOutput::print(const QList<ReportPage> &pages, const QString &sheetName) const
{
    QString error;
    switch (PrintSystem::output().print(job(pages, sheetName), error)) {
    case PrintOutput::Result::Printed:
        return true;
    // No printer gets its own message; only Failed falls through to the message carrying the
    // output's error text in place of %s.
    case PrintOutput::Result::NoPrinter:
        Messages::show(m_texts.text(u"vNoPrinterMsg"_s));
        return false;
    case PrintOutput::Result::Failed:
        break;
    }
    Messages::show(m_texts.text(u"vPrintFailedMsg"_s).replace(u"%s"_s, error));
    return false;
}

void WorksheetOutput::saveAsPdf(const QList<ReportPage> &pages, const QString &sheetName, QWidget *parent) const
{
    // The proposed file name comes from the sheet's name and sits in the documents folder.
    const QString proposed = documentsFolder() + u'/' + SheetName::pdfFileName(sheetName);
    // The save button's caption, passed through withoutShortcut, titles the file dialog.
    const std::optional<QString> path =
        FileChooser::saveFile(parent, CaptionTexts::withoutShortcut(m_texts.text(u"vSavePdfBtn"_s)), proposed,
                              u"PDF (*.pdf)"_s, u"pdf"_s);
    // An empty result means the user cancelled: nothing is written and nothing is said.
    if (!path)
        return;
    const SafeFile::Result written = ReportPdf::write(*path, sheetName, pages);
    // Any result other than Written goes to showFailure with the path that was chosen.
    if (written == SafeFile::Result::Written)
        Messages::show(m_texts.text(u"vPdfSavedMsg"_s).replace(u"%s"_s, QDir::toNativeSeparators(*path)));
    else
        Messages::showFailure(written, *path);
}
