#include "History.h"

#include "HistoryFile.h"
#include "HistoryLine.h"
#include "facts/Limits.h"

#include <algorithm>

void History::setFile(const QString &path)
{
    m_path = path;
    m_loaded = false;
    m_grown = false;
    m_answers.clear();
}

// What the file could not read back is not kept: a fact outside the tables,
// or a time beyond what a line may hold (a question left on screen for hours).
void History::add(const Answer &answer)
{
    if (!answer.fact.isValid())
        return;
    Answer kept = answer;
    kept.milliseconds = std::clamp(answer.milliseconds, 0, Limits::MaxAnswerMilliseconds);
    m_unsaved.append(kept);
    if (m_loaded)
        m_answers.append(kept);
    appendUnsaved(nullptr);
}

const QList<Answer> &History::answers()
{
    if (!m_loaded)
        load();
    return m_answers;
}

void History::load()
{
    m_answers = HistoryFile::read(m_path).answers + m_unsaved;
    keepLast(m_answers);
    m_loaded = true;
}

void History::keepLast(QList<Answer> &answers) const
{
    if (answers.size() > Limits::MaxHistoryAnswers)
        answers.remove(0, answers.size() - Limits::MaxHistoryAnswers);
}

bool History::appendUnsaved(SafeFile::Result *failure)
{
    if (m_unsaved.isEmpty())
        return true;
    if (!HistoryFile::append(m_path, m_unsaved, failure))
        return false;
    m_unsaved.clear();
    m_grown = true;
    return true;
}

bool History::save(SafeFile::Result *failure)
{
    if (!appendUnsaved(failure))
        return false;
    if (!m_grown)
        return true;
    if (!HistoryFile::trim(m_path, failure))
        return false;
    m_grown = false;
    if (m_loaded)
        keepLast(m_answers);
    return true;
}
