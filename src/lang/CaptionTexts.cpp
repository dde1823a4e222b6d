/*
 * Loads one window's captions from a section of a language file into a hash keyed by lower-case
 * key name, and strips shortcut marks from captions. The file itself is held in a single cached
 * entry shared by every load.
 */
#include "CaptionTexts.h"

#include "LanguageKeys.h"
#include "files/ProfileFile.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Every window reads the same language file in turn, at start-up and after a
// change of language: read it once, and again only when it changed on disk.
const ProfileFile &languageFile(const QString &path)
{
    struct Cached
    {
        QString path;
        QDateTime modified;
        qint64 size = -1;
        std::optional<ProfileFile> file;
    };
    static Cached cached;
    const QFileInfo info(path);
    // A new path, modification time or size reloads the file; the returned reference stays good
    // only until a call that reloads.
    if (cached.path != path || cached.modified != info.lastModified() || cached.size != info.size()) {
        cached.path = path;
        cached.modified = info.lastModified();
        cached.size = info.size();
        cached.file.emplace(path);
    }
    return *cached.file;
}

} // namespace

CaptionTexts CaptionTexts::load(const QString &languageFilePath, const QString &section)
{
    const ProfileFile &file = languageFile(languageFilePath);
    CaptionTexts texts;
    texts.m_section = section;
    for (const QString &key : LanguageKeys::keys(section)) {
        const QString fallback = key == QStringView(LanguageKeys::GridCaptionKey)
                                     ? QString::fromUtf16(LanguageKeys::GridCaptionDefault)
                                     : QString();
        // Lower-cased so that text() finds a key whatever its letter case.
        texts.m_texts.insert(key.toLower(), file.readString(section, key, fallback));
    }
    return texts;
}

QString CaptionTexts::text(const QString &key) const
{
    Q_ASSERT_X(LanguageKeys::keys(m_section).contains(key, Qt::CaseInsensitive), "CaptionTexts",
               "every key a window reads belongs in LanguageKeys");
    return m_texts.value(key.toLower());
}

QString CaptionTexts::withoutShortcut(const QString &caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // An "&" skips to the next character, which is kept: "Save && &Quit" reads "Save & Quit".
        // A final lone "&" is dropped.
        if (caption[i] == u'&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == u'&')
            continue;
        plain += caption[i];
    }
    return plain;
}
