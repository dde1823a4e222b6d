/*
 * Installs Qt's shipped translation for the interface language, with at most one translator
 * installed at a time.
 */
#include "QtTranslations.h"

#include "LanguageCode.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

QtTranslations::QtTranslations() = default;

QtTranslations::~QtTranslations()
{
    apply(QString());
}

void QtTranslations::apply(const QString &languageCode)
{
    // The previous translator is removed before anything new loads, so a failed load leaves Qt in
    // English.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    // English is Qt's own language.
    const QString code = languageCode.toLower();
    if (!LanguageCode::isValid(code) || code == u"en"_s)
        return;
    auto translator = std::make_unique<QTranslator>();
    // Kept only if both loading and installing succeed; otherwise the unique_ptr frees it on
    // return.
    if (translator->load(u"qtbase_"_s + code, folder()) && QCoreApplication::installTranslator(translator.get()))
        m_translator = std::move(translator);
}

QString QtTranslations::folder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}
