/*
 * Runs the start window's side of who practises, over a CurrentPupil that shares the window's
 * AppContext and PupilList. Start-up calls chooseAtStart() and then askWhoPractises(); the switch
 * button and the Pupils menu entry, wired by connectControls(), open the dialogs given by
 * setDialogs() and emit done() afterwards. Every change of pupil goes through take(), which
 * refreshes the name panel and emits taken() with the choice lines; when switching, the leaving
 * pupil is saved first.
 */
#include "StartPupils.h"

#include "TFPupilChoice.h"
#include "TFPupils.h"
#include "TFStartUi.h"

#include "base/AppContext.h"
#include "base/Messages.h"
#include "pupils/PupilList.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

StartPupils::StartPupils(TFStartUi &ui, AppContext &context, PupilList &pupils, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_context(context)
    , m_pupils(pupils)
    , m_current(context, pupils)
{
}

void StartPupils::connectControls()
{
    connect(m_ui.Pupils1, &QAction::triggered, this, &StartPupils::Pupils1Click);
    connect(m_ui.SwitchPupilBtn, &QPushButton::clicked, this, &StartPupils::SwitchPupilBtnClick);
}

void StartPupils::setDialogs(TFPupilChoice *choice, TFPupils *pupilsDialog)
{
    m_choice = choice;
    m_pupilsDialog = pupilsDialog;
}

bool StartPupils::chooseAtStart()
{
    m_current.readPupils();
    const std::optional<Pupil> pupil = m_current.atStart(m_startPupil);
    // A name given but not found is kept for unknownPupil() and stops start-up after a message;
    // with no name and several pupils, atStart gives none and the question is left to
    // askWhoPractises().
    if (!pupil && !m_startPupil.isEmpty()) {
        m_unknownPupil = m_startPupil;
        Messages::show(Messages::text(u"vNoSuchPupilMsg"_s, m_startPupil));
        return false;
    }
    if (pupil)
        take(*pupil);
    return true;
}

bool StartPupils::askWhoPractises()
{
    // A pupil already taken at start is not asked again.
    if (!m_context.pupil.folder.isEmpty())
        return true;
    // Without the dialog the first pupil of the list is taken.
    const std::optional<Pupil> pupil = m_choice ? m_choice->ask(m_pupils.pupils(), TFPupilChoice::Purpose::Start)
                                                : std::optional<Pupil>(m_pupils.pupils().first());
    if (!pupil)
        return false;
    take(*pupil);
    return true;
}

void StartPupils::SwitchPupilBtnClick()
{
    if (!m_choice)
        return;
    const std::optional<Pupil> pupil = m_choice->ask(m_pupils.pupils(), TFPupilChoice::Purpose::Switch);
    // Choosing the pupil already practising changes nothing; another is taken only when the
    // leaving pupil's answers were saved, so a failed history write keeps the current pupil and
    // their unsaved answers.
    if (pupil && pupil->folder != m_context.pupil.folder && save())
        take(*pupil);
    // done() follows whether or not the pupil changed, after a cancel too.
    emit done();
}

void StartPupils::Pupils1Click()
{
    if (m_pupilsDialog)
        m_pupilsDialog->exec();
    emit done();
}

void StartPupils::pupilsChanged()
{
    // The pupils dialog may have renamed the pupil practising; the pupil is matched by folder, not
    // by name.
    for (const Pupil &pupil : m_pupils.pupils()) {
        if (pupil.folder == m_context.pupil.folder)
            m_context.pupil.name = pupil.name;
    }
    showPupilName();
}

void StartPupils::pupilRemoved(const Pupil &pupil)
{
    // Only the removal of the pupil practising matters, and only while someone is left to take
    // over.
    if (pupil.folder != m_context.pupil.folder || m_pupils.pupils().isEmpty())
        return;
    // The answers not yet saved went with the pupil.
    m_context.history = History();
    take(m_pupils.pupils().first());
}

void StartPupils::setNameText(const QString &text)
{
    // The text holds %1 for the name; it is kept so each change of pupil can fill it again.
    m_nameText = text;
    showPupilName();
}

void StartPupils::showPupilName()
{
    m_ui.PupilLbl->setText(m_nameText.arg(m_context.pupil.name));
    // Panel3 shows only when there are at least two pupils; centrePanel() places the panel again
    // after its size may have changed.
    m_ui.Panel3->setVisible(m_pupils.pupils().size() > 1);
    m_ui.centrePanel();
}

void StartPupils::take(const Pupil &pupil)
{
    const QStringList choiceLines = m_current.take(pupil);
    showPupilName();
    emit taken(choiceLines);
}

bool StartPupils::save()
{
    bool answersSaved = true;
    // Each failure gets its own message box; the result tells only whether the answers were saved.
    for (const QString &failure : saveFiles(&answersSaved))
        Messages::show(failure);
    return answersSaved;
}

QStringList StartPupils::saveFiles(bool *answersSaved)
{
    // The operator comes from the function given to setOperationToKeep(), which must have been set
    // before any save.
    return m_current.save(m_operation(), answersSaved);
}
