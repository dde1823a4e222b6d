/*
 * Checks facts against the tables 1 to 12 and maps each fact to an index from 0 to 287 and back.
 * It also reads a fact from a question's shown numbers and writes a fact out as text.
 */
#include "Fact.h"

using namespace Qt::StringLiterals;

namespace {

bool inTables(int value)
{
    return Limits::Factors.contains(value);
}

} // namespace

bool Fact::isValid() const
{
    return inTables(table) && inTables(multiplicator);
}

int Fact::index() const
{
    // For example, 8 x 7 (table 7, multiplicator 8) gives 6 * 12 + 7 = 79, and 56 ÷ 7 gives 144 +
    // 79 = 223.
    const int cell = (table - 1) * Side + multiplicator - 1;
    return sign == FactSign::Multiply ? cell : Side * Side + cell;
}

Fact Fact::fromIndex(int index)
{
    // The index must lie between 0 and Count - 1. Index 223 gives cell 79, which is table 7,
    // multiplicator 8, a division.
    const int cell = index % (Side * Side);
    return {cell / Side + 1, cell % Side + 1,
            index < Side * Side ? FactSign::Multiply : FactSign::Divide};
}

std::optional<Fact> Fact::fromShown(int first, QChar sign, int second)
{
    Fact fact;
    if (sign == u'x') {
        fact = {second, first, FactSign::Multiply};
    } else if (sign == u':' || sign == u'\u00f7') {
        // A zero divisor or an inexact quotient gives none, as 55 ÷ 7 does.
        if (second == 0 || first % second != 0)
            return std::nullopt;
        fact = {second, first / second, FactSign::Divide};
    } else {
        return std::nullopt;
    }
    // A fact outside the tables is rejected, such as 13 x 2 or 26 ÷ 2.
    if (!fact.isValid())
        return std::nullopt;
    return fact;
}

QString Fact::text(QChar divisionSign) const
{
    if (sign == FactSign::Multiply)
        return u"%1 x %2"_s.arg(multiplicator).arg(table);
    return u"%1 %2 %3"_s.arg(product()).arg(divisionSign).arg(table);
}
