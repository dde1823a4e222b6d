#pragma once

#include "lang/CaptionTexts.h"

#include <QList>

class QWidget;
class ReportPage;
struct PrintJob;

// Sends a document of worksheets to the screen or to paper through the
// program's print output, and tells the user when nothing came out. The
// sheet's name titles its preview and names its PDF file.
class WorksheetOutput
{
public:
    // The print dialog's texts: its buttons and messages.
    explicit WorksheetOutput(const CaptionTexts &texts);

    // A modal preview returns once the user closed it; a non-modal one keeps
    // its own copy of the pages. False, after a message, when none could be shown.
    bool preview(const QList<ReportPage> &pages, const QString &sheetName, bool modal) const;
    // On the default printer; false, after a message, when nothing was printed.
    bool print(const QList<ReportPage> &pages, const QString &sheetName) const;
    // Asks for a file name, proposing one in the user's documents folder,
    // writes the pages there as PDF and says where they went.
    void saveAsPdf(const QList<ReportPage> &pages, const QString &sheetName, QWidget *parent) const;

private:
    PrintJob job(const QList<ReportPage> &pages, const QString &sheetName) const;

    CaptionTexts m_texts;
};
