#pragma once

#include "report/PrintOutput.h"

#include <QList>
#include <QStringList>

#include <functional>

// Records what the program sends to the screen or to paper instead of
// opening a preview or printing, with the texts each page shows.
class FakePrintOutput : public PrintOutput
{
public:
    struct Output
    {
        bool preview = false;
        bool modal = false;
        QStringList texts;        // every text drawn, page after page, in drawing order
        QList<QStringList> pages; // the texts of each page
        QString printCaption;
        QString saveCaption;
        QString title;
        std::function<void(QWidget *parent)> save; // the preview's save button
    };

    FakePrintOutput();
    ~FakePrintOutput() override;

    bool preview(const PrintJob &job, bool modal, QString &errorText) override;
    Result print(const PrintJob &job, QString &errorText) override;

    QList<Output> outputs;
    Result printResult = Result::Printed;
    QString printError;

    // The texts a job draws on each of its pages.
    static QList<QStringList> textsOf(const PrintJob &job);

private:
    static Output record(const PrintJob &job, bool preview, bool modal);
};
