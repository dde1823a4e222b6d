/*
 * Validates language codes and picks the start-up language. It also reads a --language request
 * from the command line and maps a code to its locale and files.
 */
#include "LanguageCode.h"

#include "files/DataFiles.h"
#include "files/DataPlace.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace LanguageCode {

bool isValid(const QString &code)
{
    return !code.isEmpty() && code.size() <= MaxLength
           && std::all_of(code.begin(), code.end(), [](QChar c) {
                  // Compared as ASCII ranges, so accented and other non-ASCII letters fail.
                  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                         || c == u'-' || c == u'_';
              });
}

QString atStartup(const QString &stored, QLocale::Language systemLanguage)
{
    if (isValid(stored))
        return stored;
    return systemLanguage == QLocale::French ? u"fr"_s : u"en"_s;
}

const QStringList &menuCodes()
{
    static const QStringList codes = {u"en"_s, u"fr"_s, u"nl"_s, u"de"_s, u"it"_s, u"es"_s, u"New"_s};
    return codes;
}

Requested fromArguments(const QStringList &arguments)
{
    Requested requested;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // "--language", with one dash or two, its code after a blank or "=".
        const QString option = argument.mid(argument.startsWith(u"--"_s) ? 2 : 1);
        if (!argument.startsWith(u'-') || option.section(u'=', 0, 0) != u"language")
            continue;
        if (requested.code) {
            // A second request stops the scan at once, keeping the first code.
            requested.error = u"--language is given more than once"_s;
            return requested;
        }
        if (option.contains(u'='))
            requested.code = option.section(u'=', 1);
        else
            requested.code = i + 1 < arguments.size() ? arguments[++i] : QString();
    }
    if (requested.code && !menuCodes().contains(*requested.code))
        requested.error = u"--language must be %1 or %2"_s.arg(menuCodes().mid(0, menuCodes().size() - 1).join(u", "_s),
                                                               menuCodes().last());
    return requested;
}

QLocale locale(const QString &code)
{
    const QLocale language(code);
    // QLocale gives C for a name it does not know, such as "New", so such names fall back to the
    // system locale.
    return language.language() == QLocale::C ? QLocale::system() : language;
}

QString languageFilePath(const DataPlace &place, const QString &code)
{
    return place.readable(DataFiles::languageTexts(code));
}

QString helpPagePath(const DataPlace &place, const QString &code)
{
    return place.readable(DataFiles::helpPage(code));
}

} // namespace LanguageCode
