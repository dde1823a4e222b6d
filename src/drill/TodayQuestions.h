#pragma once

#include "QuestionSource.h"
#include "practice/PracticeSeries.h"

#include <QString>

// The questions of the day's series, one step after the other: a step not
// answered yet is posed again. Divisions take the division sign of the
// language in force.
class TodayQuestions : public QuestionSource
{
public:
    explicit TodayQuestions(const QString &languageCode) : m_languageCode(languageCode) {}

    PracticeSeries &series() { return m_series; }
    const PracticeSeries &series() const { return m_series; }
    void setSeries(const PracticeSeries &series)
    {
        m_series = series;
        m_ranOut = false;
    }
    // The session asked for a question after the last one.
    bool ranOut() const { return m_ranOut; }

    bool poseNext(DrillState &state) override;

private:
    const QString &m_languageCode;
    PracticeSeries m_series;
    bool m_ranOut = false;
};
