#pragma once

#include "facts/OperatorKind.h"

#include <QList>
#include <QString>

#include <optional>

// What a random worksheet is drawn from, besides its language.
struct SheetChoices
{
    QList<int> tables; // 1 to 12, ascending, without repeats; at least one
    OperatorKind operation = OperatorKind::Multiply;
    bool crossed = false;
    int smallestMultiplicator = 1; // 1 to 12

    friend bool operator==(const SheetChoices &, const SheetChoices &) = default;
};

// The code of a set of random worksheets, such as "K7MQ-4XRB": eight
// characters that stand for the choices the set is drawn from and for the
// seed of its draws, so that the code alone draws the same set again,
// whatever is chosen in the program at the time. The seventh sheet of a set
// is "K7MQ-4XRB-7". The characters leave out 0, 1, I, L and O, which a reader
// may take for one another; a code may be typed in small letters, with or
// without its hyphens and with spaces.
//
// The choices and the seed make one number below 31^8, whose digits are
// shuffled by a fixed reversible mixing so that codes of the same choices
// look nothing alike; its eight base-31 digits are the characters.
class SheetCode
{
public:
    static constexpr int Length = 8;
    // The most sheets in a set, and so the highest sheet number.
    static constexpr int MaxSheets = 500;
    static const QString Alphabet;
    // How many seeds each set of choices has.
    static const quint32 Seeds;

    // The choices are brought into range.
    explicit SheetCode(const SheetChoices &choices = {}, quint32 seed = 0);
    // A code with a seed from the program's generator.
    static SheetCode fresh(const SheetChoices &choices);

    const SheetChoices &choices() const { return m_choices; }
    quint32 seed() const { return m_seed; }

    // "K7MQ-4XRB"; with a sheet number, "K7MQ-4XRB-7".
    QString text(int sheet = 0) const;

    // A typed code, and the number of its sheet when one is given (0 when not).
    struct Typed;
    static std::optional<Typed> parse(const QString &typed);

    friend bool operator==(const SheetCode &, const SheetCode &) = default;

private:
    SheetChoices m_choices;
    quint32 m_seed = 0;
};

struct SheetCode::Typed
{
    SheetCode code;
    int sheet = 0;
};
