#pragma once

#include "QuestionSource.h"
#include "facts/OperatorKind.h"

#include <optional>

struct AppContext;

// Questions drawn from the start window's chosen tables and multiplicators
// with the operator of the drill window's list, the division sign of the
// language in force and the expert option that crosses the factors, all
// read afresh for every question. It never runs out.
class GeneratedQuestions : public QuestionSource
{
public:
    explicit GeneratedQuestions(const AppContext &context) : m_context(context) {}

    // None while the list shows no selection; the next question then
    // chooses Multiply.
    std::optional<OperatorKind> operatorKind() const { return m_kind; }
    void setOperator(std::optional<OperatorKind> kind) { m_kind = kind; }

    bool poseNext(DrillState &state) override;

private:
    const AppContext &m_context;
    std::optional<OperatorKind> m_kind;
};
