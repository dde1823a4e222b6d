/*
 * Fills the drill state with the series' current step, so a step not yet answered or passed is
 * posed again. Once the series has no current fact, it marks itself run out and poses nothing.
 */
#include "TodayQuestions.h"

#include "QuestionGenerator.h"
#include "facts/OperatorKind.h"

bool TodayQuestions::poseNext(DrillState &state)
{
    const std::optional<Fact> fact = m_series.current();
    if (!fact) {
        m_ranOut = true;
        return false;
    }
    state.Table = qint16(fact->table);
    state.Multiplicator = qint16(fact->multiplicator);
    state.SecondText = QString::number(fact->table);
    // For example, 8 x 7 shows 8 and 7 and expects 56, while 56 ÷ 7 shows 56 and 7 and expects 8.
    if (fact->sign == FactSign::Multiply) {
        state.Sign = QuestionGenerator::Times;
        state.FirstText = QString::number(fact->multiplicator);
        state.Expected = qint16(fact->product());
    } else {
        state.Sign = OperatorKinds::divisionSign(m_languageCode);
        state.FirstText = QString::number(fact->product());
        state.Expected = qint16(fact->multiplicator);
    }
    return true;
}
