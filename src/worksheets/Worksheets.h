#pragma once

#include "RandomSheetGenerator.h"
#include "SheetCode.h"
#include "TRPrintAllWith.h"
#include "TRPrintAllWithout.h"
#include "TRPrintGrid.h"
#include "TRPrintRandom.h"
#include "lang/CaptionTexts.h"

#include <optional>

enum class WorksheetKind { Random, WithoutAnswers, WithAnswers, Grid, WeakFacts, BlankGrid, Today };

// How many sheets are made, and what comes with them.
struct SheetSetOptions
{
    int copies = 1;
    // The number of the first sheet in its set: a set drawn again from one
    // of its sheets goes on from there.
    int firstSheet = 1;
    bool answers = false;  // after the sheets, an answer key for each
    bool nameLine = false; // name, date and score lines at the top
    QString pupilName;     // before the title of each sheet and key, when not empty
};

// Sheets and their answer keys, apart, so that sets can be put together (a
// sheet for each pupil, say) before the keys follow them all.
struct WorksheetSet
{
    QList<ReportPage> sheets;
    QList<ReportPage> keys; // in the order of the sheets, or none

    // The document: the sheets, then their keys.
    QList<ReportPage> pages() const { return sheets + keys; }
};

// Everything the random worksheets are made from.
struct RandomWorksheetRequest
{
    SheetCode code; // the tables, the operator, the crossing, the smallest multiplicator and the seed
    QString languageCode;
    QStringList operatorNames; // in the language, in the order of OperatorKind
    SheetSetOptions set;

    RandomSheetRequest draw() const;
};

// The worksheet pages and the draws of the random ones. The print dialog
// and the command line fill them from the texts of the language file and
// get the sheets and their answer keys.
class Worksheets
{
public:
    // The texts that do not depend on a request.
    void presetTexts(const CaptionTexts &texts);

    // The random sheets drawn from the request's code: the first sheet of a
    // set starts the code's own draws afresh, and each sheet goes on from the
    // one before, so that the code always draws the same set. Several sheets
    // say which of the set each is; each carries the code that draws it again.
    WorksheetSet makeRandom(const CaptionTexts &texts, const RandomWorksheetRequest &request);
    // Random sheets drawn from the weak facts with their families; with no
    // facts, from the request's tables, and the sheets say so. The history
    // changes, so these carry no code.
    WorksheetSet makeWeak(const CaptionTexts &texts, const RandomWorksheetRequest &fallback,
                          const std::optional<QList<Fact>> &facts);
    // Today's practice on paper: the facts in their order, each copy the same.
    WorksheetSet makeToday(const CaptionTexts &texts, const SheetSetOptions &set, const QList<Fact> &facts,
                           const QString &languageCode);
    // One of the fixed pages with its texts, as many times as asked.
    QList<ReportPage> makeFixed(WorksheetKind kind, const CaptionTexts &texts, const SheetSetOptions &set = {});

    // The random worksheet's columns are empty outside the making of one.
    const ReportPage &page(WorksheetKind kind) const;

private:
    void setHeader(const CaptionTexts &texts, const RandomWorksheetRequest &request);
    void setHeaderWithoutOptions(const QString &title, const QString &comment);
    // scoreBox: the name line's box for the score, out of the operations on the sheet.
    template<typename Draw>
    WorksheetSet makeSet(const CaptionTexts &texts, const SheetSetOptions &set, const SheetCode *code, Draw draw,
                         bool scoreBox = true);

    TRPrintAllWith m_with;
    TRPrintAllWithout m_without;
    TRPrintRandom m_random;
    TRPrintGrid m_grid;
    TRPrintGrid m_blankGrid{TRPrintGrid::Cells::Empty};
};
