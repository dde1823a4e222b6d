/*
 * Maps list indices to operator kinds, reads a stored operator index, and chooses the division
 * sign from the language code.
 */
#include "OperatorKind.h"

#include "files/ProfileFile.h"

using namespace Qt::StringLiterals;

namespace OperatorKinds {

std::optional<OperatorKind> fromIndex(int index)
{
    if (index < 0 || index >= Count)
        return std::nullopt;
    return OperatorKind(index);
}

int indexFromStored(const QString &storedText)
{
    const std::optional<int> value = ProfileFile::parseInteger(storedText);
    // A whole number outside 0 to 3 gives -1, just like text that does not parse.
    return value && fromIndex(*value) ? *value : -1;
}

QString divisionSign(const QString &languageCode)
{
    // The match is exact, so any other code, "de-AT" among them, gets "÷".
    if (languageCode == u"fr" || languageCode == u"de")
        return u":"_s;
    return QString(QChar(0x00F7));
}

} // namespace OperatorKinds
