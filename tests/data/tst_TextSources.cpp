// Every text a window shows comes from the language file, so that a language
// shows its own words everywhere. The program runs in the user's own language
// "New", made from the delivered English file with every text marked; a text
// on screen without the mark is one the program wrote itself.

#include "AppDirFixture.h"
#include "MessageRecorder.h"
#include "WindowControls.h"
#include "app/WindowSet.h"
#include "base/Messages.h"
#include "files/Cp1252.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString SysDir = QString::fromUtf8(NUMERILLO_PROGRAM_DIR "/sys/");
const QString Mark = u"\u00a4"_s;

// Texts that read the same in every language: the multiplication sign too.
const QStringList SameInEveryLanguage = {u"OK"_s, u"Numerillo"_s, u"x"_s};
// Controls that show the user's own data: the titles of the sound sets.
const QStringList UsersData = {u"FSound Choice"_s};

QByteArray delivered(const QString &name)
{
    QFile file(SysDir + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Cannot read the delivered %s", qPrintable(name));
    return file.readAll();
}

// The English file with the mark before every text.
QByteArray markedLanguageFile()
{
    QStringList lines = Cp1252::decode(delivered(u"en.lng"_s)).split(u"\r\n"_s);
    for (QString &line : lines) {
        const qsizetype equals = line.indexOf(u'=');
        if (!line.startsWith(u'[') && equals > 0 && equals + 1 < line.size())
            line.insert(equals + 1, Mark);
    }
    return Cp1252::encode(lines.join(u"\r\n"_s));
}

// The English names of the sound events, each marked.
QByteArray markedSoundEvents()
{
    QStringList lines = Cp1252::decode(delivered(u"en-soundevents.txt"_s)).split(u"\r\n"_s);
    for (QString &line : lines) {
        if (!line.isEmpty())
            line.prepend(Mark);
    }
    return Cp1252::encode(lines.join(u"\r\n"_s));
}

bool isUnmarked(const QString &text)
{
    const bool hasWords = std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
    return hasWords && !text.contains(Mark) && !SameInEveryLanguage.contains(text);
}

QStringList unmarkedTexts(QWidget *window)
{
    QStringList found;
    const QString name = window->objectName();
    if (isUnmarked(window->windowTitle()))
        found << name + u": title \""_s + window->windowTitle() + u'"';
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        const QString text = shownText(widget);
        const QString where = name + u' ' + widget->objectName();
        const bool usersData
            = std::any_of(UsersData.begin(), UsersData.end(), [&where](const QString &c) { return where.startsWith(c); });
        if (isUnmarked(text) && !usersData)
            found << where + u" \""_s + text + u'"';
    }
    return found;
}

} // namespace

class tst_TextSources : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowTextIsTheLanguages();
    void messagesAreTheLanguages();
};

void tst_TextSources::everyWindowTextIsTheLanguages()
{
    AppDirFixture dir;
    dir.write(u"sys/New.lng"_s, markedLanguageFile());
    dir.write(u"sys/New-soundevents.txt"_s, markedSoundEvents());
    for (const char *suffix : {"OpSel.txt", "-help.html"})
        dir.write(u"sys/New"_s + QLatin1StringView(suffix), delivered(u"en"_s + QLatin1StringView(suffix)));
    dir.write(u"sys/multable.ini"_s, "[GLOBAL]\r\nLanguage=New\r\n[SON]\r\nBouton=0\r\n");
    dir.write(u"sys/choices.txt"_s, "3\r\n7\r\n");
    MessageRecorder recorder;
    WindowSet windows(dir.path());
    QVERIFY(windows.create());
    QCOMPARE(windows.context.LanguageCode, u"New"_s);

    QStringList found;
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog)
            continue;
        // Shown as the program shows it, so that it puts its texts on its controls.
        window->show();
        QCoreApplication::processEvents();
        found << unmarkedTexts(window);
        window->hide();
        ++shown;
    }
    QVERIFY(shown >= 13);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

// The messages the program shows itself come from the language's section
// Messages, with what they name in place.
void tst_TextSources::messagesAreTheLanguages()
{
    AppDirFixture dir;
    dir.write(u"sys/New.lng"_s, markedLanguageFile());
    Messages::useLanguageFile(dir.path(u"sys/New.lng"_s));
    QCOMPARE(Messages::text(u"vNoAudioDeviceMsg"_s), Mark + u"No audio device on this system !"_s);
    QCOMPARE(Messages::text(u"vCannotOpenFileMsg"_s, u"a/b.txt"_s), Mark + u"Cannot open file a/b.txt"_s);
    QCOMPARE(Messages::failureText(SafeFile::Result::CannotWrite, u"/x/y"_s), Mark + u"Unable to write to /x/y"_s);
}

QTEST_MAIN(tst_TextSources)
#include "tst_TextSources.moc"
