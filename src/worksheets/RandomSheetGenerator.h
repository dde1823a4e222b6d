#pragma once

#include "facts/Fact.h"
#include "facts/OperatorKind.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class SheetDraws;

// What one random worksheet is drawn from.
struct RandomSheetRequest
{
    QList<int> tables;         // the chosen tables, at least one
    QList<int> multiplicators; // the usable multiplicators
    OperatorKind operation = OperatorKind::Multiply;
    bool crossed = false;
    QString languageCode;
};

// Draws the 72 operations of a random worksheet. The previous table and
// multiplicator carry over from one operation to the next, across columns
// and from one worksheet to the next drawn by the same generator, so that no
// two operations in a row share a table or a multiplicator.
class RandomSheetGenerator
{
public:
    static constexpr int Columns = 3;
    static constexpr int OperationsPerColumn = 24;
    static constexpr int OperationCount = Columns * OperationsPerColumn;
    static constexpr int LinesPerColumn = 50;

    // One operation as it is asked, "7 x 3" or "21 ÷ 3", and its answer.
    struct Operation
    {
        QString question;
        int answer = 0;
    };
    using Drawn = std::array<QList<Operation>, Columns>;
    using Sheet = std::array<QStringList, Columns>;

    Drawn draw(const RandomSheetRequest &request, SheetDraws &draws);
    // The operations drawn from these facts, each as the fact stands (a
    // division stays one), never the same fact twice in a row.
    Drawn draw(const QList<Fact> &facts, const QString &languageCode, SheetDraws &draws);
    // These facts in their order, down the columns, as evenly as they go
    // (at most OperationCount).
    static Drawn inOrder(const QList<Fact> &facts, const QString &languageCode);

    // The lines of the columns: 12 operations, three blank lines, 12 more;
    // every operation, ending in a blank to fill in or in its answer, is
    // followed by a line holding a single space.
    static Sheet layOut(const Drawn &drawn, bool answers);

    // ":" in French, "÷" in every other language.
    static QString divisionSign(const QString &languageCode);

private:
    template<typename Next>
    static Drawn inColumns(Next next);
    Operation nextOperation(const RandomSheetRequest &request, SheetDraws &draws);
    static Operation operationOf(const Fact &fact, QChar divisionSign);

    quint8 m_previousMultiplicator = 0;
    quint8 m_previousTable = 0;
    bool m_dividing = false; // the current sign is the division sign
    int m_previousFact = 0;
};
