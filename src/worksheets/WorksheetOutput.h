#pragma once

#include "lang/CaptionTexts.h"

#include <QList>

class QWidget;
class ReportPage;
struct PrintJob;

// Sends a document of worksheets to the screen or to paper through the
// program's print output, and tells the user when nothing came out.
class WorksheetOutput
{
public:
    // The print dialog's texts: its buttons and messages.
    explicit WorksheetOutput(const CaptionTexts &texts);

    // A modal preview returns once the user closed it; a non-modal one keeps
    // its own copy of the pages.
    void preview(const QList<ReportPage> &pages, bool modal) const;
    // On the default printer; false, after a message, when nothing was printed.
    bool print(const QList<ReportPage> &pages) const;
    // Asks for a file name and writes the pages there as PDF.
    void saveAsPdf(const QList<ReportPage> &pages, QWidget *parent) const;

private:
    PrintJob job(const QList<ReportPage> &pages) const;

    CaptionTexts m_texts;
};
