/*
 * Carries the practising pupil through start-up, switching and quitting, working on the shared
 * AppContext and PupilList. The kept folder is prepared before the settings are read; readPupils()
 * needs the language file for the first pupil's name; take() points the context's history and
 * settings at one pupil's folder, and save() writes them back. Problems with the files are shown
 * through Messages, or returned as texts by save().
 */
#include "CurrentPupil.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "files/DataFiles.h"
#include "lang/CaptionTexts.h"
#include "pupils/KeptFolder.h"
#include "pupils/PupilFiles.h"
#include "pupils/PupilList.h"
#include "settings/WrittenFiles.h"


using namespace Qt::StringLiterals;


CurrentPupil::CurrentPupil(AppContext &context, PupilList &pupils)
    : m_context(context)
    , m_pupils(pupils)
{
}

bool CurrentPupil::prepareKeptFolder(bool withProgramPupils)
{
    const KeptFolder::Outcome outcome = KeptFolder::makeFromDelivered(m_context.place, withProgramPupils);
    Messages::showProblems(outcome.failures);
    return outcome.answersCopied;
}

void CurrentPupil::readPupils()
{
    // The first pupil's name comes from the current language's texts, so the language must be
    // known; the same name goes to movePupilIn and to the list before it loads.
    const QString firstName = CaptionTexts::load(m_context.languageFile(), u"FPupils"_s).text(u"vFirstPupilName"_s);
    Messages::showProblems(KeptFolder::movePupilIn(m_context.place, firstName).failures);
    m_pupils.setFirstName(firstName);
    m_pupils.load();
}

std::optional<Pupil> CurrentPupil::atStart(const QString &named) const
{
    // A name given wins even when it is unknown: find's result is returned as it is, with no
    // fallback to the only pupil.
    if (!named.isEmpty())
        return m_pupils.find(named);
    if (m_pupils.pupils().size() == 1)
        return m_pupils.pupils().first();
    return std::nullopt;
}

QStringList CurrentPupil::take(const Pupil &pupil)
{
    m_context.pupil = pupil;
    m_context.history.setFile(m_context.historyFile());
    // removeInterruptedSaves runs on the pupil's settings file before readSettings reads it.
    WrittenFiles::removeInterruptedSaves({m_context.place.writable(DataFiles::pupilSettings(pupil.folder))});
    PupilFiles::readSettings(m_context.place, pupil, m_context.settings);
    // An unreadable choice file gives a message and an empty list, but the pupil is taken all the
    // same.
    if (const auto lines = PupilFiles::readChoice(m_context.place, pupil))
        return *lines;
    Messages::showCannotOpen(m_context.choiceFile());
    return {};
}

QStringList CurrentPupil::save(int operation, bool *answersSaved)
{
    AppContext &ctx = m_context;
    // answersSaved starts true and turns false only when the history cannot be saved; failures of
    // the other files only add texts.
    if (answersSaved)
        *answersSaved = true;
    // Nobody has practised yet: the question at start was left unanswered.
    if (ctx.pupil.folder.isEmpty())
        return {};
    SettingsFile::QuitValues values;
    // The range kept is the first multiplicator chosen, or the settings' smallest when none is
    // chosen.
    values.range = ctx.multiplicators.isEmpty() ? ctx.settings.smallestMultiplicator : ctx.multiplicators.first();
    values.operation = operation;
    values.settings = ctx.settings;
    QStringList failures;
    for (const FileProblem &problem : PupilFiles::write(ctx.place, ctx.pupil, ctx.chosenTables, values))
        failures << Messages::problemText(problem);
    SafeFile::Result historyFailure = SafeFile::Result::Written;
    // historyFailure receives the reason, which the message names together with the history file.
    if (!ctx.history.save(&historyFailure)) {
        failures << Messages::failureText(historyFailure, ctx.history.file());
        if (answersSaved)
            *answersSaved = false;
    }
    return failures;
}
