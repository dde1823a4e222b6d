#pragma once

#include "Answer.h"
#include "files/SafeFile.h"

#include <QList>
#include <QString>

// The pupil's answers across days. Each judged answer is added to the file as
// it comes, so that a crash or the end of the desktop session loses none;
// save() writes what could not be added then and trims the file (when the
// drill window closes and when the program quits). The file is read only
// when its answers are first needed, never at start-up.
class History
{
public:
    void setFile(const QString &path);
    QString file() const { return m_path; }

    // The drill's one call per judged answer. An answer the file refuses
    // stays unsaved, without a word, until save() tells the failure.
    void add(const Answer &answer);

    // Every answer known, oldest first: the file's and those not yet saved.
    const QList<Answer> &answers();

    // Appends the unsaved answers, then trims the file to the last
    // Limits::MaxHistoryAnswers when this run made it hold more. On failure
    // `failure` tells how the write failed, and answers
    // the file refused stay unsaved for the next try.
    bool save(SafeFile::Result *failure = nullptr);

    bool hasUnsaved() const { return !m_unsaved.isEmpty(); }

private:
    void load();
    void keepLast(QList<Answer> &answers) const;
    bool appendUnsaved(SafeFile::Result *failure);

    QString m_path;
    bool m_loaded = false;
    bool m_grown = false; // answers were added to the file since its last trim
    QList<Answer> m_answers; // the file's, then the unsaved ones
    QList<Answer> m_unsaved;
};
