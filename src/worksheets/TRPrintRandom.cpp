/*
 * Builds the random worksheet's page: header labels kept clear of the options block, a block of
 * option labels down the right, one right-aligned column of lines per ColumnNames entry, and a
 * footer with the address, the date, and the sheet's number and code centred between them. The
 * constructor lays out every item once; setColumns and emptyColumns only change the columns'
 * lines, which Worksheets refills for each sheet and answer key it copies out of this page.
 */
#include "TRPrintRandom.h"

#include "WorksheetLook.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal OptionsLeft = 156.1;
constexpr qreal Gap = 3;
constexpr qreal ColumnTop = 34.9;
constexpr QSizeF ColumnSize(35.7, 227.5);
constexpr std::array<qreal, 3> ColumnLefts = {16.9, 82.5, 152.4};
constexpr qreal FooterMiddleLeft = 74;
constexpr qreal FooterMiddleRight = 131;

} // namespace

TRPrintRandom::TRPrintRandom()
{
    using namespace WorksheetLook;
    // Long texts are set smaller rather than run into the options or off the page.
    const qreal headerWidth = OptionsLeft - HeaderLeft - Gap;
    // With HeaderLeft at 16.3, both header texts may be 156.1 − 16.3 − 3 = 136.8 wide, ending 3
    // before the options begin.
    addLabel(u"QRRandomTitle"_s, QRectF(HeaderLeft, 17.4, 0, 0), title(12)).maxWidth = headerWidth;
    addLabel(u"QRRandomComment"_s, QRectF(HeaderLeft, 23.8, 0, 0), arial(10)).maxWidth = headerWidth;
    // The options may run from OptionsLeft to the page's right margin.
    const qreal optionsWidth = ReportPage::WidthMm - ReportPage::MarginMm - OptionsLeft;
    addLabel(u"QROptions"_s, QRectF(OptionsLeft, 13.2, 0, 0), title(9)).maxWidth = optionsWidth;
    addLabel(u"QROptionCrossed"_s, QRectF(OptionsLeft, 17.4, 0, 0), arial(9)).maxWidth = optionsWidth;
    addLabel(u"QROptionMultiplier"_s, QRectF(OptionsLeft, 21.4, 0, 0), arial(9)).maxWidth = optionsWidth;
    addLabel(u"QRLabel2"_s, QRectF(OptionsLeft, 25.1, 0, 0), arial(9)).maxWidth = optionsWidth;

    // ColumnLefts holds three lefts, one per column, so the loop reads it only while Columns is at
    // most three.
    for (int i = 0; i < RandomSheetGenerator::Columns; ++i) {
        ReportItem column;
        column.kind = ReportItem::Kind::Lines;
        column.name = ColumnNames[i];
        // Each column is 35.7 wide and 227.5 tall from top 34.9; right alignment lines the
        // operations up on their right edge.
        column.box = QRectF(QPointF(ColumnLefts[i], ColumnTop), ColumnSize);
        column.font = arial(11);
        column.alignment = Qt::AlignRight;
        add(column);
    }

    addLabel(Address, QRectF(27.5, 261.7, 0, 0), arial(10), Qt::AlignLeft, WebAddress);
    addDate(*this, 133.3, 178.5, 262.5, QPointF(179.4, 262.5));
    // Between the address and the date, the code on the line below.
    const QRectF middle(FooterMiddleLeft, 262.5, FooterMiddleRight - FooterMiddleLeft, 0);
    addLabel(Number, middle, arial(10), Qt::AlignHCenter).maxWidth = middle.width();
    // The code sits 4.6 below the sheet number, in the same band.
    addLabel(Code, middle.translated(0, 4.6), arial(10), Qt::AlignHCenter).maxWidth = middle.width();
}

void TRPrintRandom::setColumns(const RandomSheetGenerator::Sheet &sheet)
{
    for (int i = 0; i < RandomSheetGenerator::Columns; ++i) {
        // Clearing first keeps the previous sheet's lines from staying in front of the new ones.
        clearLines(ColumnNames[i]);
        for (const QString &line : sheet[i])
            appendLine(ColumnNames[i], line);
    }
}

void TRPrintRandom::emptyColumns()
{
    for (const QString &name : ColumnNames)
        clearLines(name);
}
