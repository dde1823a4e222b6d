/*
 * Keeps the record list and the recording fields of the shared drill state. choose starts a
 * recording afresh. For each judgement, countJudgement raises RecordedCount and then
 * storeJudgement adds the question's line until N is passed. A review hands the lines back one at
 * a time through poseNext, which reads them with poseLine.
 */
#include "Recording.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QChar Obelus(0x00F7);
// Only this many characters after the sign are read as the second number; anything beyond them is
// cut off before the digit check.
constexpr qsizetype MaxSecondLength = 10;

// A recorded number: decimal digits only, within 16 bits.
std::optional<qint16> recordedNumber(const QString &text)
{
    // The digit check comes first, so signs and other characters never reach toInt; a value above
    // 32767, such as "40000", is refused rather than wrapped.
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }))
        return std::nullopt;
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return qint16(value);
}

} // namespace

void Recording::setCount(int count)
{
    // Clamping comes before the integer division, so the result always lands on a step: with a
    // step of 10, 57 becomes 50.
    m_count = Limits::RecordCounts.clamped(count) / Limits::RecordCountStep * Limits::RecordCountStep;
}

QString Recording::captionKey() const
{
    if (isChosen())
        return u"vRecCaptionLbl"_s;
    return m_state.Replaying ? u"vPlayingCaptionLbl"_s : QString();
}

void Recording::choose(RecordMode mode)
{
    m_mode = mode;
    if (isChosen()) {
        m_lines.clear();
        m_state.RecordedCount = 0;
    }
}

bool Recording::counts(JudgementOutcome outcome) const
{
    return m_mode == RecordMode::Operations || (m_mode == RecordMode::Errors && outcome.isError());
}

void Recording::countJudgement(JudgementOutcome outcome)
{
    // The cap of 127 keeps the count within 8 bits however long a recording runs.
    if (counts(outcome) && m_state.RecordedCount < std::numeric_limits<qint8>::max())
        ++m_state.RecordedCount;
}

bool Recording::storeJudgement(JudgementOutcome outcome)
{
    if (!isChosen())
        return false;
    // Reads the count that countJudgement has already raised: with N = 10, the tenth counted
    // judgement stores its line and returns true, and an eleventh stores nothing and returns
    // false.
    if (m_state.RecordedCount <= m_count && counts(outcome))
        m_lines << operationLine(m_state);
    return m_state.RecordedCount == m_count;
}

void Recording::startReview()
{
    m_mode = RecordMode::Off;
    m_state.Replaying = true;
    m_state.OperationCount = 0;
}

void Recording::startReview(const QStringList &lines)
{
    m_lines = lines;
    m_state.RecordedCount = 0;
    startReview();
}

void Recording::erase()
{
    m_lines.clear();
    m_state.RecordedCount = 0;
    m_mode = RecordMode::Off;
    m_state.Replaying = false;
}

bool Recording::poseNext()
{
    while (!m_lines.isEmpty()) {
        const bool posed = poseLine(m_lines.first(), m_state);
        // The line is removed whether or not it posed, so an unreadable line is passed over and
        // the loop always ends.
        m_lines.removeFirst();
        if (posed)
            return true;
    }
    return false;
}

QString Recording::operationLine(const DrillState &state)
{
    return state.FirstText + state.Sign + state.SecondText;
}

bool Recording::poseLine(const QString &line, DrillState &state)
{
    qsizetype at = line.indexOf(u'x');
    if (at < 0)
        at = line.indexOf(u':');
    if (at < 0)
        at = line.indexOf(Obelus);
    if (at < 0)
        return false;

    const QString first = line.left(at);
    const QString second = line.mid(at + 1, MaxSecondLength);
    const std::optional<qint16> multiplicator = recordedNumber(first);
    const std::optional<qint16> table = recordedNumber(second);
    if (!multiplicator || !table)
        return false;
    const bool times = line.at(at) == u'x';
    // Only division needs the zero check; "22:7" expects 3, because the answer is the integer
    // quotient.
    if (!times && *table == 0)
        return false;
    const int expected = times ? *multiplicator * *table : *multiplicator / *table;
    // The product of two 16-bit numbers fits in int, so it can be checked here: "300x300" gives
    // 90000 and is refused.
    if (expected > std::numeric_limits<qint16>::max())
        return false;

    state.Sign = line.at(at);
    state.FirstText = first;
    state.SecondText = second;
    state.Multiplicator = *multiplicator;
    state.Table = *table;
    state.Expected = qint16(expected);
    return true;
}
