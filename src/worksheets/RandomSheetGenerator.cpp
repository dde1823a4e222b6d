/*
 * Turns random draws, or given facts, into the three columns of questions and answers of a
 * worksheet, then into printable lines. Both draw overloads and inOrder build a Drawn, which
 * layOut turns into a Sheet. The previous indices and the current sign are members, so they live
 * on across calls to one generator.
 */
#include "RandomSheetGenerator.h"

#include "SheetDraws.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString Blank = u" "_s;
const QString Equals = u" =  "_s;
// Room for a child's handwritten "144".
const QString AnswerBlank = u"________"_s;

// A fresh index unlike the previous one whenever the list allows it.
template<typename Index>
Index drawUnlike(SheetDraws &draws, Index &previous, qsizetype count)
{
    int index = draws.below(int(count));
    if (count >= 2) {
        while (index == previous)
            index = draws.below(int(count));
    }
    previous = Index(index);
    return previous;
}

} // namespace

RandomSheetGenerator::Operation RandomSheetGenerator::operationOf(const Fact &fact, QChar divisionSign)
{
    // A division fact is answered with its multiplicator, any other fact with its product.
    return {fact.text(divisionSign), fact.sign == FactSign::Divide ? fact.multiplicator : fact.product()};
}

QString RandomSheetGenerator::divisionSign(const QString &languageCode)
{
    return languageCode == u"fr" ? u":"_s : QString(QChar(0x00F7));
}

template<typename Next>
RandomSheetGenerator::Drawn RandomSheetGenerator::inColumns(Next next)
{
    Drawn drawn;
    // Columns are filled one after another, so next is called in column order. What it carries
    // between calls passes from the bottom of one column to the top of the next.
    for (QList<Operation> &column : drawn) {
        for (int i = 0; i < OperationsPerColumn; ++i)
            column << next();
    }
    return drawn;
}

RandomSheetGenerator::Sheet RandomSheetGenerator::layOut(const Drawn &drawn, bool answers)
{
    Sheet sheet;
    for (int c = 0; c < Columns; ++c) {
        for (int i = 0; i < drawn[c].size(); ++i) {
            const Operation &operation = drawn[c][i];
            sheet[c] << operation.question + Equals + (answers ? QString::number(operation.answer) : AnswerBlank)
                     << Blank;
            // After the twelfth operation (i == 11), two more blanks follow the usual one, making
            // the three blank lines. A full column has 24 × 2 + 2 = 50 lines, which is
            // LinesPerColumn.
            if (i == OperationsPerColumn / 2 - 1)
                sheet[c] << Blank << Blank;
        }
    }
    return sheet;
}

RandomSheetGenerator::Drawn RandomSheetGenerator::draw(const RandomSheetRequest &request, SheetDraws &draws)
{
    // Reset so that Alternate begins with a division: the first call flips false to true. The
    // previous table and multiplicator are not reset.
    m_dividing = false;
    return inColumns([&] { return nextOperation(request, draws); });
}

RandomSheetGenerator::Drawn RandomSheetGenerator::draw(const QList<Fact> &facts, const QString &languageCode,
                                                       SheetDraws &draws)
{
    const QChar sign = divisionSign(languageCode).front();
    return inColumns([&] {
        return operationOf(facts.value(drawUnlike(draws, m_previousFact, facts.size())), sign);
    });
}

RandomSheetGenerator::Drawn RandomSheetGenerator::inOrder(const QList<Fact> &facts, const QString &languageCode)
{
    const QChar sign = divisionSign(languageCode).front();
    const qsizetype count = std::min<qsizetype>(facts.size(), OperationCount);
    // Rounds up: 10 facts give 4 per column, so columns of 4, 4 and 2; 72 facts give 24 each. With
    // no facts the loop never runs, so the zero is never divided by.
    const qsizetype perColumn = (count + Columns - 1) / Columns;
    Drawn drawn;
    for (qsizetype i = 0; i < count; ++i)
        drawn[i / perColumn] << operationOf(facts[i], sign);
    return drawn;
}

RandomSheetGenerator::Operation RandomSheetGenerator::nextOperation(const RandomSheetRequest &request,
                                                                    SheetDraws &draws)
{
    const int multiplicator = request.multiplicators.value(
        drawUnlike(draws, m_previousMultiplicator, request.multiplicators.size()));
    const int table = request.tables.value(drawUnlike(draws, m_previousTable, request.tables.size()));
    const QString m = QString::number(multiplicator);
    const QString t = QString::number(table);
    const int product = multiplicator * table;

    switch (request.operation) {
    case OperatorKind::Multiply:
        break;
    case OperatorKind::Divide:
        m_dividing = true;
        break;
    case OperatorKind::Alternate:
        m_dividing = !m_dividing;
        break;
    case OperatorKind::Random:
        m_dividing = draws.below(2) == 1;
        break;
    }

    if (m_dividing)
        return {QString::number(product) + u' ' + divisionSign(request.languageCode) + u' ' + t, multiplicator};
    // Crossing takes a draw only for a multiplication, and writes the table first when that draw
    // is 1.
    if (request.crossed && draws.below(2) == 1)
        return {t + u" x "_s + m, product};
    return {m + u" x "_s + t, product};
}
