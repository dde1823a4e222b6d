/*
 * Picks the weak facts of the answer history for a worksheet, adding their families, or nothing
 * when too few are weak.
 */
#include "WeakFactSheet.h"

#include "history/ProgressModel.h"
#include "history/WeakFacts.h"

namespace WeakFactSheet {

std::optional<QList<Fact>> facts(const QList<Answer> &answers, QDate today)
{
    const QList<Fact> weak = WeakFacts::select(ProgressModel(answers, today));
    // The count is taken before the families are added, so they can't lift a short list over the
    // threshold.
    if (weak.size() < MinWeakFacts)
        return std::nullopt;
    return WeakFacts::withFamilies(weak);
}

} // namespace WeakFactSheet
