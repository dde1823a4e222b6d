/*
 * Fills the drill state with the next question's sign, factors, texts and expected answer, and
 * works out the answer of the numbers on screen. chooseSign has to run before drawFactors, which
 * reads the sign to build the division form, and Alternate reads the previous sign still in the
 * state.
 */
#include "QuestionGenerator.h"

#include "base/Random.h"
#include "facts/Limits.h"

#include <algorithm>

namespace {

QList<int> usableFactors(const QList<int> &entries)
{
    QList<int> factors;
    for (int value : entries) {
        if (Limits::Factors.contains(value))
            factors << value;
    }
    // A list with no entry in range becomes [1], so the draws below never index an empty list.
    if (factors.isEmpty())
        factors << 1;
    return factors;
}

int drawMultiplicator(const QList<int> &range, int previous)
{
    if (range.size() == 1)
        return range.first();
    // Without another value to go to, a repeat is unavoidable.
    const bool canChange = std::any_of(range.begin(), range.end(), [previous](int v) { return v != previous; });
    int value = 0;
    do {
        value = range.at(Random::below(int(range.size())));
    } while (canChange && value == previous);
    return value;
}

} // namespace

namespace QuestionGenerator {

void chooseSign(DrillState &state, const Request &request)
{
    switch (request.kind) {
    case OperatorKind::Multiply:
        state.Sign = Times;
        break;
    case OperatorKind::Divide:
        state.Sign = request.divisionSign;
        break;
    case OperatorKind::Alternate:
        state.Sign = state.Sign == Times ? request.divisionSign : Times;
        break;
    case OperatorKind::Random:
        state.Sign = Random::below(2) == 0 ? Times : request.divisionSign;
        break;
    }
}

void drawFactors(DrillState &state, const Request &request)
{
    state.Multiplicator = qint16(drawMultiplicator(usableFactors(request.range), state.PreviousMultiplicator));
    // Kept for the next question's draw, which avoids repeating it.
    state.PreviousMultiplicator = qint8(state.Multiplicator);
    state.FirstText = QString::number(state.Multiplicator);

    const QList<int> tables = usableFactors(request.tables);
    state.Table = qint16(tables.at(Random::below(int(tables.size()))));
    state.SecondText = QString::number(state.Table);

    state.Expected = qint16(state.Multiplicator * state.Table);
    // Division form: multiplicator 7 and table 4 give 28, shown as first 28 and second 4 with 7
    // expected.
    if (state.Sign != Times) {
        state.FirstText = QString::number(state.Expected);
        state.Expected = qint16(state.Expected / state.Table);
    }

    // Only the Multiply operator crosses, not a times sign from Alternate or Random; the random
    // draw happens only when both conditions hold, so the order of draws stays fixed.
    if (request.inversion && request.kind == OperatorKind::Multiply && Random::below(2) == 1)
        std::swap(state.FirstText, state.SecondText);
}

qint64 screenAnswer(const QString &first, const QString &second, const QString &sign)
{
    const qint64 a = first.toLongLong();
    const qint64 b = second.toLongLong();
    if (sign == Times)
        return a * b;
    // Integer division truncates: 7 and 2 give 3.
    return b == 0 ? 0 : a / b;
}

} // namespace QuestionGenerator
