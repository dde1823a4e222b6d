/*
 * Sets up the program folder for sound tests. It writes a settings file choosing set Bouton, a
 * language file, the default sound, the set titles and eight event titles. It also writes five set
 * files, each naming eight playable files that are written as well. The windows are built only by
 * create(), which start() needs to have run first.
 */
#include "SoundProgram.h"

#include "app/TFStart.h"
#include "files/TextLines.h"

using namespace Qt::StringLiterals;

// Members are built in their declared order, so dir exists before the device takes its path as the
// folder to strip from logged names.
SoundProgram::SoundProgram(int bouton, bool answer, const QString &folderName)
    : dir(folderName)
    , device(dir.path())
    , recorder(answer)
{
    dir.write(u"sys/multable.ini"_s,
              "[GLOBAL]\r\nLanguage=en\r\n[SON]\r\nBouton=" + QByteArray::number(bouton) + "\r\n");
    dir.write(u"sys/choices.txt"_s, "2\r\n");
    dir.write(u"sys/en.lng"_s, "[FAudio]\r\nvRadioGroupCaption=Events for\r\n"
                                            "vAssocLbl=Sound file for event\r\n"
                                            "vChangedMessageDlg=has been changed. Save it?\r\n");
    dir.write(u"default.wav"_s, FakeAudioDevice::sound());
    dir.write(u"sys/SoundStr.txt"_s, "No sound\r\nSet A\r\nSet B\r\nSet C\r\nSet D\r\nSet E\r\n");
    QByteArray events;
    // Each title ends with its event number in parentheses, such as Event 3 (3).
    for (int event = 1; event <= 8; ++event)
        events += "Event " + QByteArray::number(event) + " (" + QByteArray::number(event) + ")\r\n";
    dir.write(u"sys/en-soundevents.txt"_s, events);
    for (int number = 1; number <= 5; ++number) {
        dir.write(u"sys/Sound%1.txt"_s.arg(number), setFile(number));
        for (int event = 1; event <= 8; ++event)
            dir.write(u"sounds/s%1-%2.wav"_s.arg(number).arg(event), FakeAudioDevice::sound());
    }
}

QByteArray SoundProgram::setFile(int number)
{
    QByteArray lines;
    for (int event = 1; event <= 8; ++event)
        lines += "appdir\\sounds\\s" + QByteArray::number(number) + "-" + QByteArray::number(event) + ".wav\r\n";
    return lines;
}

QString SoundProgram::sequenceLine(int number, int event) const
{
    return u"appdir\\sounds\\s%1-%2.wav"_s.arg(number).arg(event);
}

QStringList SoundProgram::setLines(const QString &relative) const
{
    // An unreadable file gives the single line <unreadable>, so comparing it with the expected
    // lines fails rather than yielding nothing.
    return TextLines::read(dir.path(relative)).value_or(QStringList{u"<unreadable>"_s});
}

void SoundProgram::create()
{
    windows = std::make_unique<WindowSet>(dir.path());
    windows->create();
}

void SoundProgram::start()
{
    windows->FStart->showAndActivate();
}

int SoundProgram::bouton() const
{
    return windows->context.settings.soundSet;
}
