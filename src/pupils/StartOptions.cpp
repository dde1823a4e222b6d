/*
 * Turns command-line arguments into start options by matching each one against three option names,
 * in either "name value" or "name=value" form. An option given twice keeps its last value, and
 * arguments that match no name are skipped.
 */
#include "StartOptions.h"

using namespace Qt::StringLiterals;

StartOptions::Parsed StartOptions::parse(const QStringList &arguments)
{
    StartOptions options;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // "-pupil" is "--pupil".
        const QString argument = arguments[i].startsWith(u"--"_s) ? arguments[i] : u'-' + arguments[i];
        for (const auto &[name, value] : {std::pair{u"--data"_s, &options.dataFolder},
                                          std::pair{u"--pupil"_s, &options.pupil},
                                          std::pair{u"--export-progress"_s, &options.exportFile}}) {
            if (argument == name) {
                // The value is the next argument, which ++i consumes; a missing or blank value
                // stops parsing with an error.
                if (i + 1 == arguments.size() || arguments[i + 1].trimmed().isEmpty())
                    return {std::nullopt, u"%1 needs a value"_s.arg(name)};
                *value = arguments[++i];
            } else if (argument.startsWith(name + u'=')) {
                *value = argument.mid(name.size() + 1);
                if (value->trimmed().isEmpty())
                    return {std::nullopt, u"%1 needs a value"_s.arg(name)};
            }
        }
    }
    return {options, {}};
}
