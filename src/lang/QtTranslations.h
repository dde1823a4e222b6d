#pragma once

#include <QString>

#include <memory>

class QTranslator;

// Qt's own texts in the interface language: the buttons of the message
// boxes, the colour chooser, the file dialogs. They come from the
// translations Qt ships (Debian's qt6-translations-l10n).
class QtTranslations
{
public:
    QtTranslations();
    ~QtTranslations();

    // Qt's texts in that language from now on; English for a language Qt
    // has no translation of, such as the user's own "New".
    void apply(const QString &languageCode);

    // The folder Qt's translations are read from.
    static QString folder();

private:
    std::unique_ptr<QTranslator> m_translator;
};
