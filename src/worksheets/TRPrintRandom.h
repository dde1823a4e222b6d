#pragma once

#include "RandomSheetGenerator.h"
#include "report/ReportPage.h"

// The random worksheet: a header with the chosen tables and the options,
// three columns of operations with blanks for the answers, and a footer.
class TRPrintRandom : public ReportPage
{
public:
    static inline const std::array<QString, RandomSheetGenerator::Columns> ColumnNames = {
        QStringLiteral("QRMemo1"), QStringLiteral("QRMemo2"), QStringLiteral("QRMemo3")};

    // In the footer: which sheet of its set this is, and its code.
    static inline const QString Number = QStringLiteral("QRSheetNumber");
    static inline const QString Code = QStringLiteral("QRSheetCode");
    static constexpr qreal HeaderLeft = 16.3;

    TRPrintRandom();

    void setColumns(const RandomSheetGenerator::Sheet &sheet);
    void emptyColumns();
};
