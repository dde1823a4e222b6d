/*
 * Builds the sentences a screen reader hears during the drill from caption templates. These are
 * the spoken question, the full operation with its answer (which both the verdict and the reveal
 * reuse), and the counters line.
 */
#include "DrillPhrases.h"

#include "lang/CaptionTexts.h"

using namespace Qt::StringLiterals;

DrillPhrases::DrillPhrases(const CaptionTexts &texts)
    : m_texts(texts)
{
}

QString DrillPhrases::question(const DrillState &question) const
{
    // A sign of "x" picks the times form and any other sign picks the divided-by form; the two
    // operands fill its placeholders in order.
    const QString form = m_texts.text(question.Sign == u"x"_s ? u"vSayTimes"_s : u"vSayDividedBy"_s);
    return form.arg(question.FirstText, question.SecondText);
}

// "7 times 4 is 28."
QString DrillPhrases::operation(const DrillState &question) const
{
    // this-> is needed because the parameter named question hides the member function.
    return m_texts.text(u"vSayIs"_s).arg(this->question(question), QString::number(question.Expected)) + u'.';
}

QString DrillPhrases::judged(const DrillSession::Judged &answer, const DrillState &question) const
{
    QStringList said;
    const QString comment = m_texts.text(answer.outcome.commentKey());
    if (!comment.isEmpty())
        said << comment;
    said << operation(question);
    // The typed answer is repeated only for a wrong answer where something was typed.
    if (answer.outcome.isError() && !answer.given.isEmpty())
        said << m_texts.text(u"vSayYouWrote"_s).arg(answer.given);
    return said.join(u' ');
}

QString DrillPhrases::revealed(const DrillState &question) const
{
    return operation(question);
}

// The captions of the result area with their figures: "Operations: 5.
// Mistakes: 1. Mark: 8 out of 10."
QString DrillPhrases::score(const DrillSession::Score &score) const
{
    QStringList said{m_texts.text(u"vOperationLbl"_s) + u' ' + QString::number(score.operations) + u'.'};
    if (score.errorsShown)
        said << m_texts.text(u"vErrorsLbl"_s) + u' ' + QString::number(score.errors) + u'.';
    // The mark is said only when it is shown and has already been computed.
    if (score.markShown && !score.mark.isEmpty())
        said << m_texts.text(u"vAverageLbl"_s) + u' ' + score.mark + u' ' + m_texts.text(u"vAverageCalc"_s) + u'.';
    return said.join(u' ');
}
