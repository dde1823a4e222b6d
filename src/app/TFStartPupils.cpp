// The start window's pupils: who practises at start, switching, the pupils
// dialog's changes, and saving the pupil who leaves.
#include "TFStart.h"

#include "TFPupilChoice.h"
#include "TFPupils.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "drill/TFCalculator.h"
#include "files/ProfileFile.h"
#include "pupils/PupilList.h"
#include "settings/SettingsFile.h"

using namespace Qt::StringLiterals;

// The pupil named when starting practises, or the only one; with more, the
// question waits until the window shows.
bool TFStart::choosePupilAtStart()
{
    m_current.readPupils();
    const std::optional<Pupil> pupil = m_current.atStart(m_startPupil);
    if (!pupil && !m_startPupil.isEmpty()) {
        m_unknownPupil = m_startPupil;
        Messages::show(Messages::text(u"vNoSuchPupilMsg"_s, m_startPupil));
        return false;
    }
    if (pupil)
        takePupil(*pupil);
    return true;
}

// With several pupils and none named when starting, who practises is asked
// before the window's show steps; leaving the question ends the program.
bool TFStart::askWhoPractises()
{
    if (!context().pupil.folder.isEmpty())
        return true;
    const std::optional<Pupil> pupil
        = m_dialogs.pupilChoice ? m_dialogs.pupilChoice->ask(m_pupils.pupils(), TFPupilChoice::Purpose::Start)
                                : std::optional<Pupil>(m_pupils.pupils().first());
    if (!pupil) {
        BitBtn1Click();
        return false;
    }
    takePupil(*pupil);
    return true;
}

void TFStart::SwitchPupilBtnClick()
{
    if (!m_dialogs.pupilChoice)
        return;
    const std::optional<Pupil> pupil = m_dialogs.pupilChoice->ask(m_pupils.pupils(), TFPupilChoice::Purpose::Switch);
    if (pupil && pupil->folder != context().pupil.folder && savePupil())
        takePupil(*pupil);
    FormActivate();
}

void TFStart::Pupils1Click()
{
    if (m_dialogs.pupils)
        m_dialogs.pupils->exec();
    FormActivate();
}

void TFStart::pupilsChanged()
{
    AppContext &ctx = context();
    for (const Pupil &pupil : m_pupils.pupils()) {
        if (pupil.folder == ctx.pupil.folder)
            ctx.pupil.name = pupil.name;
    }
    showPupilName();
}

void TFStart::pupilRemoved(const Pupil &pupil)
{
    if (pupil.folder != context().pupil.folder || m_pupils.pupils().isEmpty())
        return;
    // The answers not yet saved went with the pupil.
    context().history = History();
    takePupil(m_pupils.pupils().first());
}

void TFStart::showPupilName()
{
    ui.PupilLbl->setText(m_pupilText.arg(context().pupil.name));
    ui.Panel3->setVisible(m_pupils.pupils().size() > 1);
    ui.centrePanel();
}

void TFStart::takePupil(const Pupil &pupil)
{
    LBTmp = m_current.take(pupil);
    setSmallestMultiplicator(context().settings.smallestMultiplicator);
    tickChosenTables();
    showPupilName();
    emit pupilTaken();
}

bool TFStart::savePupil()
{
    bool answersSaved = true;
    for (const QString &failure : savePupilFiles(&answersSaved))
        Messages::show(failure);
    return answersSaved;
}

QStringList TFStart::savePupilFiles(bool *answersSaved)
{
    // Before the drill window is made, the stored operator stays.
    return m_current.save(m_dialogs.drill ? m_dialogs.drill->operatorIndex()
                                          : SettingsFile::storedOperation(ProfileFile(context().pupilSettingsFile())),
                          answersSaved);
}
