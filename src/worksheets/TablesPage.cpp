/*
 * Lays out the page of the twelve tables from a Layout: the title, an optional comment, the date
 * and the address at the Layout's places, then one label per table and multiplicator, with or
 * without its product. line() makes the text of each such label.
 */
#include "TablesPage.h"

#include "WorksheetLook.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal TitleLeft = 20.6;
constexpr qreal DateTextRight = 175.1;
constexpr qreal AddressTop = 18.5;
constexpr qreal TitleGap = 3;

} // namespace

QString TablesPage::line(int multiplicator, int table, bool answer)
{
    // line(3, 12, false) gives "3 x 12 =", and with the answer "3 x 12 = 36".
    const QString question = u"%1 x %2 ="_s.arg(multiplicator).arg(table);
    return answer ? question + u' ' + QString::number(multiplicator * table) : question;
}

TablesPage::TablesPage(const Layout &layout)
{
    using namespace WorksheetLook;
    // A long title is set smaller rather than run into the address.
    addLabel(u"QROtherTitle"_s, QRectF(TitleLeft, layout.titleTop, 0, 0), title(16)).maxWidth =
        std::min(layout.addressLeft, layout.dateTextLeft) - TitleLeft - TitleGap;
    // An empty commentTop adds no QRComment item at all, so setting its text finds nothing to
    // fill.
    if (layout.commentTop)
        addLabel(u"QRComment"_s, QRectF(TitleLeft, *layout.commentTop, 0, 0), arial(10));
    addDate(*this, layout.dateTextLeft, DateTextRight, layout.dateTop,
            QPointF(layout.dateLeft, layout.dateTop));
    addLabel(Address, QRectF(layout.addressLeft, AddressTop, 0, 0), arial(10), Qt::AlignLeft,
             WebAddress);

    const ReportFont body = arial(11, true);
    for (int table = 1; table <= Tables; ++table) {
        // Four blocks to a row: table 6 gives row 5 / 4 = 1 and column 5 % 4 = 1, the second block
        // of the middle row.
        const int row = (table - 1) / 4;
        const qreal left = layout.blockLefts[row][(table - 1) % 4];
        for (int multiplicator = 1; multiplicator <= Limits::Factors.largest; ++multiplicator) {
            // Twelve lines leave eleven gaps, so the step is 66.1 / 11 ≈ 6.01 and multiplicator 12
            // lands exactly LineSpan below the first line.
            const qreal top = layout.rowTops[row] + (multiplicator - 1) * LineSpan / 11;
            // Items are named per table and line, "Table6Line3" for 3 x 6.
            addLabel(u"Table%1Line%2"_s.arg(table).arg(multiplicator), QRectF(left, top, 0, 0), body,
                     Qt::AlignLeft, line(multiplicator, table, layout.answers));
        }
    }
}
