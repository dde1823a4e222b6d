/*
 * Packs a sheet set's choices and seed into one number below 31^8, scrambles it with a reversible
 * mixing, and writes it as eight characters of a 31-letter alphabet. parse reads the characters
 * back, undoes the mixing and splits the number again. choiceNumber and choicesOf undo each other,
 * and so do mix and unmix; the round trip of the mixing is checked at compile time for three
 * values.
 */
#include "SheetCode.h"

#include "base/Random.h"
#include "facts/Limits.h"

#include <QRegularExpression>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr quint64 Base = 31;
constexpr quint64 power(quint64 base, int exponent)
{
    return exponent == 0 ? 1 : base * power(base, exponent - 1);
}
// 31^8 = 852,891,037,441.
constexpr quint64 Span = power(Base, SheetCode::Length); // every number a code can show

constexpr quint64 TableSets = (1 << 12) - 1; // every non-empty set of the tables 1 to 12
constexpr quint64 ChoiceCount = TableSets * OperatorKinds::Count * 2 * 12;
// Each seed owns ChoiceCount consecutive numbers, one for each set of choices. Rounding down keeps
// every seed's numbers below Span.
constexpr quint64 SeedCount = Span / ChoiceCount;

// The mixing: rounds of x -> (x * Factor + Offset) mod Span, each followed by
// turning the eight digits three places, so that every digit comes to
// depend on every other.
constexpr int Rounds = 3;
constexpr int Turn = 3;
constexpr quint64 Factor = 487315073723; // not a multiple of 31: the step can be undone
constexpr quint64 Offset = 123456789011;

constexpr quint64 multiply(quint64 a, quint64 b)
{
    // The product of two numbers below Span can pass 64 bits, so it is taken in 128 bits before
    // the remainder.
    return quint64((unsigned __int128)a * b % Span);
}

// The factor that undoes Factor, by Euclid's algorithm.
constexpr quint64 inverse(quint64 value)
{
    // Extended Euclid on Span and value: t0 ends as the t0 with t0 × value ≡ 1 mod Span. That t0
    // exists because a number that is not a multiple of 31 shares no factor with 31^8. A negative
    // t0 is brought into range.
    __int128 r0 = Span, r1 = value, t0 = 0, t1 = 1;
    while (r1 != 0) {
        const __int128 q = r0 / r1;
        const __int128 r = r0 - q * r1;
        r0 = r1;
        r1 = r;
        const __int128 t = t0 - q * t1;
        t0 = t1;
        t1 = t;
    }
    return quint64(t0 < 0 ? t0 + Span : t0);
}
constexpr quint64 Undo = inverse(Factor);
static_assert(Factor % Base != 0 && multiply(Factor, Undo) == 1);

constexpr quint64 Low = power(Base, Turn);
constexpr quint64 High = power(Base, SheetCode::Length - Turn);

constexpr quint64 mix(quint64 x)
{
    for (int round = 0; round < Rounds; ++round) {
        x = (multiply(x, Factor) + Offset) % Span;
        // Moves the lowest three base-31 digits to the top: digits d7…d0 become d2d1d0d7…d3.
        x = (x % Low) * High + x / Low;
    }
    return x;
}

constexpr quint64 unmix(quint64 x)
{
    for (int round = 0; round < Rounds; ++round) {
        // Each round undoes the turn first and the affine step second, the reverse of mix's order
        // within a round.
        x = (x % High) * Low + x / High;
        // Adding Span before subtracting Offset keeps the unsigned value from wrapping below zero.
        x = multiply((x + Span - Offset) % Span, Undo);
    }
    return x;
}
static_assert(unmix(mix(0)) == 0 && unmix(mix(Span - 1)) == Span - 1 && unmix(mix(987654321)) == 987654321);

quint64 choiceNumber(const SheetChoices &choices)
{
    quint64 tables = 0;
    for (int table : choices.tables)
        tables |= quint64(1) << (table - 1);
    // Mixed radix: the lowest place is the smallest multiplicator (12 values), then the crossing
    // (2), the operator, then the table set. The mask less one fits 0 to 4094 because the empty
    // set is never coded. Tables {2, 5} set bits 1 and 4, giving mask 18 and place value 17.
    return (((tables - 1) * OperatorKinds::Count + quint64(choices.operation)) * 2 + (choices.crossed ? 1 : 0)) * 12
           + quint64(choices.smallestMultiplicator - 1);
}

SheetChoices choicesOf(quint64 number)
{
    SheetChoices choices;
    choices.smallestMultiplicator = int(number % 12) + 1;
    number /= 12;
    choices.crossed = number % 2 == 1;
    number /= 2;
    choices.operation = OperatorKind(number % OperatorKinds::Count);
    const quint64 tables = number / OperatorKinds::Count + 1;
    for (int table = 1; table <= 12; ++table) {
        if (tables & (quint64(1) << (table - 1)))
            choices.tables << table;
    }
    return choices;
}

SheetChoices inRange(SheetChoices choices)
{
    // Out-of-range tables are dropped and repeats removed. An empty list falls back to table 1, so
    // choiceNumber never sees the empty mask.
    choices.tables.removeIf([](int table) { return table < 1 || table > 12; });
    std::sort(choices.tables.begin(), choices.tables.end());
    choices.tables.erase(std::unique(choices.tables.begin(), choices.tables.end()), choices.tables.end());
    if (choices.tables.isEmpty())
        choices.tables = {1};
    choices.smallestMultiplicator = Limits::Factors.clamped(choices.smallestMultiplicator);
    return choices;
}

} // namespace

const QString SheetCode::Alphabet = u"23456789ABCDEFGHJKMNPQRSTUVWXYZ"_s;
const quint32 SheetCode::Seeds = quint32(SeedCount);

static_assert(Base == 31 && SeedCount > 2'000'000);

SheetCode::SheetCode(const SheetChoices &choices, quint32 seed)
    : m_choices(inRange(choices))
    , m_seed(seed % Seeds)
{
}

SheetCode SheetCode::fresh(const SheetChoices &choices)
{
    return SheetCode(choices, quint32(Random::below(int(Seeds))));
}

QString SheetCode::text(int sheet) const
{
    // Because the seed is below Seeds, seed × ChoiceCount + choice number stays below SeedCount ×
    // ChoiceCount, which is at most Span.
    quint64 number = mix(m_seed * ChoiceCount + choiceNumber(m_choices));
    QString characters(Length, u' ');
    // The most significant digit is written first, so the characters read in the number's own
    // order.
    for (int i = Length - 1; i >= 0; --i) {
        characters[i] = Alphabet[qsizetype(number % Base)];
        number /= Base;
    }
    QString shown = characters.left(Length / 2) + u'-' + characters.mid(Length / 2);
    return sheet > 0 ? shown + u'-' + QString::number(sheet) : shown;
}

std::optional<SheetCode::Typed> SheetCode::parse(const QString &typed)
{
    static const QRegularExpression spaces(u"\\s"_s);
    static const QRegularExpression dashes(u"[\u2010-\u2015\u2212]"_s);
    static const QRegularExpression form(u"^([%1]{4})-?([%1]{4})(?:-(\\d{1,3}))?$"_s.arg(Alphabet));
    // Case, spaces and typographic dashes are forgiven before the strict form is matched.
    const QString cleaned = typed.toUpper().remove(spaces).replace(dashes, u"-"_s);
    const QRegularExpressionMatch match = form.match(cleaned);
    if (!match.hasMatch())
        return std::nullopt;

    quint64 number = 0;
    for (const QChar character : match.captured(1) + match.captured(2))
        number = number * Base + quint64(Alphabet.indexOf(character));
    number = unmix(number);
    // Span is odd while ChoiceCount is even, so Span is no whole multiple of it. Some typed codes
    // therefore unmix to numbers that no code is made from; those are refused.
    if (number >= SeedCount * ChoiceCount)
        return std::nullopt;

    const int sheet = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    // "-0" or a number above MaxSheets is refused; a code without a sheet part gives 0.
    if (!match.captured(3).isEmpty() && (sheet < 1 || sheet > MaxSheets))
        return std::nullopt;
    // The constructor brings the decoded choices into range again with inRange.
    return Typed{SheetCode(choicesOf(number % ChoiceCount), quint32(number / ChoiceCount)), sheet};
}
