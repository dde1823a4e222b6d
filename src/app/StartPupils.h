#pragma once

#include "CurrentPupil.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class PupilList;
class TFPupilChoice;
class TFPupils;
struct AppContext;
struct Pupil;
struct TFStartUi;

// The start window's pupils: who practises at start, switching, the pupils
// dialog's changes, and saving the pupil who leaves. Works on the start
// window's name panel, its switch button and its Pupils menu entry; tells
// the window by taken() when another pupil practises.
class StartPupils : public QObject
{
    Q_OBJECT

public:
    StartPupils(TFStartUi &ui, AppContext &context, PupilList &pupils, QObject *parent);
    // Once the window's controls are made.
    void connectControls();

    // The dialogs that ask who practises and that change the pupils; one not
    // made (in a test) is not opened.
    void setDialogs(TFPupilChoice *choice, TFPupils *pupilsDialog);
    // The operator to keep in the pupil's settings when they stop.
    void setOperationToKeep(std::function<int()> operation) { m_operation = std::move(operation); }

    void setStartPupil(const QString &name) { m_startPupil = name; }
    void setKeepsProgramPupils(bool keeps) { m_keepsProgramPupils = keeps; }
    const QString &unknownPupil() const { return m_unknownPupil; }

    // Before the settings are read; true when the kept folder took what the
    // program folder held.
    bool prepareKeptFolder() { return m_current.prepareKeptFolder(m_keepsProgramPupils); }
    // The pupil named when starting, or the only one; false, after a message,
    // when the one named does not exist.
    bool chooseAtStart();
    // With several pupils and none named, asks who practises; false when the
    // pupil left the question.
    bool askWhoPractises();

    void take(const Pupil &pupil);
    bool save();
    QStringList saveFiles(bool *answersSaved = nullptr);
    void pupilsChanged();
    void pupilRemoved(const Pupil &pupil);

    // "Practising: %1" in the current language.
    void setNameText(const QString &text);

signals:
    // Another pupil practises; the lines of their choice file.
    void taken(const QStringList &choiceLines);
    // The pupil switched or the pupils dialog closed: the window goes on.
    void done();

private:
    void SwitchPupilBtnClick();
    void Pupils1Click();
    void showPupilName();

    TFStartUi &m_ui;
    AppContext &m_context;
    PupilList &m_pupils;
    CurrentPupil m_current;
    TFPupilChoice *m_choice = nullptr;
    TFPupils *m_pupilsDialog = nullptr;
    std::function<int()> m_operation;
    QString m_startPupil;
    QString m_unknownPupil;
    QString m_nameText;
    bool m_keepsProgramPupils = true;
};
