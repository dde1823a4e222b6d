#pragma once

#include <QString>

#include <functional>

class QPainter;
class QWidget;

// A document to preview or print, as the program hands it to the printing
// module: how to draw its pages, and what the preview's buttons do.
struct PrintJob
{
    QString title;
    int pageCount = 1;
    // Draws one page, counted from 0, with the paper's top-left corner at the origin.
    std::function<void(QPainter &painter, int page)> paint;
    QString printCaption;
    QString saveCaption;
    // What the zoom buttons say to a screen reader and under the pointer.
    QString zoomOutName;
    QString zoomInName;
    QString wholePageName;
    QString pageWidthName;
    // The preview's buttons: print on the default printer, save as a PDF file.
    std::function<void()> print;
    std::function<void(QWidget *parent)> save;
};

// Printing and print preview, with Qt's print support behind them.
class PrintOutput
{
public:
    enum class Result { Printed, NoPrinter, Failed };

    virtual ~PrintOutput() = default;

    // A modal preview returns when the user closes it; a non-modal one
    // returns at once and lives on its own, with its own copy of the job.
    // False, with the reason, when no preview could be shown.
    virtual bool preview(const PrintJob &job, bool modal, QString &errorText) = 0;

    // One copy of every page on the system's default printer, without a
    // printer dialog.
    virtual Result print(const PrintJob &job, QString &errorText) = 0;
};
