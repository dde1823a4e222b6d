/*
 * Checks, orders and encodes pupils' names. cleaned and check decide what a name may be. same and
 * lessThan compare names for finding and sorting, and plainLetters removes accents for those
 * comparisons and for folder names. stored and fromStored turn a name into text of the settings
 * code page and back again.
 */
#include "PupilName.h"

#include "files/Cp1252.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace PupilName {

namespace {

// Tabs, line breaks and the like, and halves of characters that lost
// their other half.
bool isInvisible(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Surrogate:
        return true;
    default:
        return false;
    }
}

bool isWellFormed(const QString &name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // A high half followed by a low half is one character and is skipped whole; either half on
        // its own is rejected by isInvisible.
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        if (isInvisible(c))
            return false;
    }
    return true;
}

bool isInCodePage(char32_t character)
{
    bool ok = true;
    // The character is encoded on its own, and ok tells whether the code page holds it.
    Cp1252::encode(QString::fromUcs4(&character, 1), &ok);
    return ok;
}

} // namespace

QString cleaned(const QString &typed)
{
    // Form C joins a letter and an accent typed as two code points into one, so the same name
    // typed either way is stored alike.
    return typed.trimmed().normalized(QString::NormalizationForm_C);
}

Problem check(const QString &name, const QStringList &others)
{
    if (name.isEmpty())
        return Problem::Empty;
    // Length is counted in UTF-16 units, so a character outside the basic plane counts twice.
    if (name.size() > MaxLength)
        return Problem::TooLong;
    if (!isWellFormed(name))
        return Problem::Invisible;
    if (std::ranges::any_of(others, [&name](const QString &other) { return same(name, other); }))
        return Problem::Taken;
    return Problem::None;
}

bool same(const QString &a, const QString &b)
{
    // Both sides are cleaned first, so " anna" and "Anna" are the same pupil.
    return cleaned(a).compare(cleaned(b), Qt::CaseInsensitive) == 0;
}

QString plainLetters(const QString &name)
{
    QString plain;
    // Form D splits "ë" into "e" and a non-spacing mark, and the mark is dropped.
    for (QChar c : name.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            plain += c;
    }
    return plain;
}

namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The digits from `at` on, without leading zeros; `at` moves past them.
QStringView number(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    QStringView digits = text.sliced(start, at - start);
    // One zero stays, so "000" gives "0".
    while (digits.size() > 1 && digits.front() == u'0')
        digits = digits.sliced(1);
    return digits;
}

// Letters without regard to case; a run of digits by its value, so that
// "Pupil 2" comes before "Pupil 10".
int compareNaturally(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            const QStringView x = number(a, i);
            const QStringView y = number(b, j);
            // With leading zeros gone, the longer run is the larger number: "2" against "10" gives
            // -1. Runs of equal value, such as "007" and "7", compare equal and the loop goes on.
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int order = x.compare(y); order != 0)
                return order;
            continue;
        }
        const char16_t x = a[i++].toCaseFolded().unicode();
        const char16_t y = b[j++].toCaseFolded().unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one text is a prefix of the other, the shorter one comes first.
    return i < a.size() ? 1 : (j < b.size() ? -1 : 0);
}

} // namespace

bool lessThan(const QString &a, const QString &b)
{
    const int order = compareNaturally(plainLetters(a), plainLetters(b));
    // Names that differ only in accents or case, such as "Zoe" and "zoë", are then ordered by
    // plain QString comparison, so only identical names tie.
    return order != 0 ? order < 0 : a < b;
}

QString stored(const QString &name)
{
    QString text;
    for (char32_t character : name.toUcs4()) {
        // "&" is escaped first, so a typed "&#65;" is stored as "&amp;#65;" and comes back
        // unchanged from fromStored.
        if (character == U'&')
            text += u"&amp;"_s;
        else if (isInCodePage(character))
            text += QString::fromUcs4(&character, 1);
        else
            text += u"&#%1;"_s.arg(quint32(character));
    }
    return text;
}

QString fromStored(const QString &text)
{
    QString name;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QStringView rest = QStringView(text).mid(i);
        if (rest.startsWith(u"&amp;")) {
            name += u'&';
            i += 4;
            continue;
        }
        const qsizetype end = rest.indexOf(u';');
        bool ok = false;
        // end > 2 requires at least one digit. toUInt reads base 10, so "&#x41;" stays as text,
        // and so do zero, surrogates and values above 0x10FFFF.
        const uint number = rest.startsWith(u"&#") && end > 2 ? rest.mid(2, end - 2).toUInt(&ok) : 0;
        if (ok && number > 0 && number <= 0x10FFFF && !QChar::isSurrogate(number)) {
            const char32_t character = number;
            name += QString::fromUcs4(&character, 1);
            // This leaves i on the ';', and the loop's ++i then steps past it.
            i += end;
            continue;
        }
        name += text[i];
    }
    return name;
}

} // namespace PupilName
