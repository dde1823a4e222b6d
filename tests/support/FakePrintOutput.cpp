/*
 * Takes the place of the print system while it lives and turns each preview or print request into
 * a recorded Output. Each job is replayed page by page onto a paint device that draws nothing and
 * keeps only the texts, so a test can read what each page shows. print returns the result and
 * error text the test set beforehand, while preview always reports success.
 */
#include "FakePrintOutput.h"

#include "report/PrintSystem.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

namespace {

// A paint device that draws nothing and keeps every text drawn on it.
class TextRecorder : public QPaintDevice, private QPaintEngine
{
public:
    QStringList texts;

    // The device is its own engine, so the painter sends every drawing call to the overrides
    // below.
    QPaintEngine *paintEngine() const override { return const_cast<TextRecorder *>(this); }

protected:
    // Reports a page 210 by 297 mm at 300 dpi: 210 / 25.4 × 300 ≈ 2480 pixels wide and 297 / 25.4
    // × 300 ≈ 3508 high, so sizes worked out from any of these metrics agree.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 2480;
        case PdmHeight:
            return 3508;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 300;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // A ratio of 1 scaled by Qt's fixed factor is the factor itself.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    // Accepting begin lets the painter become active on this device; every drawing other than text
    // is then dropped.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawLines(const QLineF *, int) override {}
    void drawPoints(const QPointF *, int) override {}
    void drawRects(const QRectF *, int) override {}
    void drawPath(const QPainterPath &) override {}
    // Texts are appended in the order they are painted.
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts << item.text(); }
    Type type() const override { return User; }
};

} // namespace

FakePrintOutput::FakePrintOutput()
{
    // Destruction installs nullptr, so no request reaches a destroyed recorder.
    PrintSystem::install(this);
}

FakePrintOutput::~FakePrintOutput()
{
    PrintSystem::install(nullptr);
}

QList<QStringList> FakePrintOutput::textsOf(const PrintJob &job)
{
    QList<QStringList> pages;
    for (int page = 0; page < job.pageCount; ++page) {
        // A fresh device for each page keeps every page's texts apart.
        TextRecorder device;
        QPainter painter(&device);
        job.paint(painter, page);
        pages << device.texts;
    }
    return pages;
}

FakePrintOutput::Output FakePrintOutput::record(const PrintJob &job, bool preview, bool modal)
{
    const QList<QStringList> pages = textsOf(job);
    QStringList texts;
    for (const QStringList &page : pages)
        texts += page;
    // The job's save function is kept so a test can press the preview's save button afterwards.
    return Output{preview, modal, texts, pages, job.printCaption, job.saveCaption, job.title, job.save};
}

bool FakePrintOutput::preview(const PrintJob &job, bool modal, QString &)
{
    // Preview never fails here and leaves errorText untouched.
    outputs << record(job, true, modal);
    return true;
}

PrintOutput::Result FakePrintOutput::print(const PrintJob &job, QString &errorText)
{
    outputs << record(job, false, false);
    // errorText receives printError even when printResult reports the job as printed.
    errorText = printError;
    return printResult;
}
