/*
 * Builds a generator request from the shared context for each question and poses the question into
 * the drill state.
 */
#include "GeneratedQuestions.h"

#include "QuestionGenerator.h"
#include "base/AppContext.h"

bool GeneratedQuestions::poseNext(DrillState &state)
{
    // Once set here, Multiply stays until setOperator changes it.
    if (!m_kind)
        m_kind = OperatorKind::Multiply;
    const QuestionGenerator::Request request{*m_kind, OperatorKinds::divisionSign(m_context.LanguageCode),
                                             m_context.multiplicators, m_context.chosenTables, m_context.settings.crossed};
    QuestionGenerator::chooseSign(state, request);
    QuestionGenerator::drawFactors(state, request);
    return true;
}
