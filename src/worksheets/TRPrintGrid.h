#pragma once

#include "report/ReportPage.h"

// The double-entry multiplication grid: the column headers 2 to 12 across
// the top, the row headers 1 to 12 down the left, every product in its cell;
// or, for the pupil to fill in, the same grid with empty cells.
class TRPrintGrid : public ReportPage
{
public:
    static constexpr int Rows = 13;
    static constexpr int Columns = 12;
    // The picture's size: 596 x 496 pixels at 96 pixels per inch.
    static constexpr QRectF Picture{23.3, 46.6, 596 * 25.4 / 96, 496 * 25.4 / 96};

    enum class Cells { Products, Empty };

    explicit TRPrintGrid(Cells cells = Cells::Products);

    // The box of a cell, row 0 and column 0 being the headers.
    static QRectF cell(int row, int column);

private:
    void addGrid(Cells cells);
    void addRule(const QPointF &from, const QPointF &to, int pixels);
};
