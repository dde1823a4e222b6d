#pragma once

#include "DrillSession.h"

class CaptionTexts;

// What the drill says to a screen reader, in the program's language: the
// question as it is read aloud ("7 times 4"), the verdict with the right
// operation ("Well done! 7 times 4 is 28."), the answer that mental mode
// reveals, and the counters with the mark.
class DrillPhrases
{
public:
    explicit DrillPhrases(const CaptionTexts &texts);

    QString question(const DrillState &question) const;
    // The judged question is still the one in the state.
    QString judged(const DrillSession::Judged &answer, const DrillState &question) const;
    QString revealed(const DrillState &question) const;
    QString score(const DrillSession::Score &score) const;

private:
    QString operation(const DrillState &question) const;

    const CaptionTexts &m_texts;
};
