/*
 * Turns the drill session's signals into what the drill window's controls show. The constructor
 * connects each session signal to one show method; the window also calls the public ones for the
 * score, the series step, the moments and the record caption. The result line and its image go
 * through VerdictLine, the check mark or cross through VerdictMark, and the comment line through
 * the language texts. Whether the score or the series step fills the score's place depends on
 * m_step.
 */
#include "DrillView.h"

#include "Judgement.h"
#include "TFCalculatorUi.h"
#include "VerdictMark.h"
#include "settings/AppSettings.h"
#include "components/ColorValue.h"
#include "components/DropDownList.h"
#include "lang/CaptionTexts.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

DrillView::DrillView(TFCalculatorUi &ui, DrillSession &session, const CaptionTexts &texts,
                     const AppSettings &settings, QObject *parent)
    : QObject(parent)
    , m_ui(ui)
    , m_session(session)
    , m_texts(texts)
    , m_settings(settings)
    , m_verdict(ui.Label12, ui.Image7)
{
    connect(&session, &DrillSession::questionPosed, this, &DrillView::showQuestion);
    connect(&session, &DrillSession::answerJudged, this, &DrillView::showJudged);
    connect(&session, &DrillSession::revealed, this, &DrillView::showRevealed);
    connect(&session, &DrillSession::scoreChanged, this, &DrillView::showScore);
    connect(&session, &DrillSession::momentShown, this, &DrillView::showMoment);
    connect(&session, &DrillSession::recordingChanged, this, &DrillView::showRecordCaption);
    connect(&session, &DrillSession::operatorChanged, this, &DrillView::showOperator);
    // The box of an unanswered question shows "00" no longer once the pupil chooses.
    connect(&session, &DrillSession::recordingCompleted, ui.Ans, &QLineEdit::clear);
}

void DrillView::restoreFocus()
{
    if (m_session.mental())
        m_ui.Button1->setFocus();
    else
        m_ui.Ans->setFocus();
}

void DrillView::showQuestion(const DrillState &question)
{
    m_ui.Label2->setText(question.Sign);
    m_ui.F1->setText(question.FirstText);
    m_ui.F2->setText(question.SecondText);
    m_ui.Ans->clear();
    // The panel is shown only for a question in mental mode.
    m_ui.Panel9->setVisible(question.MentalMode);
    // The gauge colour is read from the settings at every question, so a colour chosen in the
    // options shows from the next question on; the palette is set only when the colour differs.
    QPalette bar = m_ui.Gauge1->palette();
    const QColor colour = ColorValue::toColor(m_settings.gaugeColour);
    if (bar.color(QPalette::Highlight) != colour) {
        bar.setColor(QPalette::Highlight, colour);
        m_ui.Gauge1->setPalette(bar);
    }
    // A pupil setting the chronometer's options keeps the keyboard there.
    QWidget *focus = m_ui.Panel7->window()->focusWidget();
    // No focus widget, or one outside the chronometer panel, sends the keyboard back to where the
    // pupil answers.
    if (!focus || !m_ui.Panel7->isAncestorOf(focus))
        restoreFocus();
}

void DrillView::showJudged(const DrillSession::Judged &answer)
{
    // The box shows the answer as it was judged, whatever the pupil had typed.
    m_ui.Ans->setText(answer.shownAnswer);
    m_verdict.showVerdict(!answer.outcome.isError(), answer.resultLine);
    if (answer.outcome.isError())
        m_ui.VerdictMark->showWrong(answer.given, answer.right);
    else
        m_ui.VerdictMark->showRight();
    // The comment comes from the outcome's language key, passed through Judgement::comment.
    m_ui.Label6->setText(Judgement::comment(m_texts.text(answer.outcome.commentKey())));
}

void DrillView::showRevealed(const QString &answer)
{
    // The focus goes to mental mode's Enter, away from the box that now holds the revealed answer.
    m_ui.Button1->setFocus();
    m_ui.Ans->setText(answer);
}

void DrillView::showOperator(int index)
{
    // The blocker keeps this index from emitting the list's change signals, so a selection made by
    // the program is not taken as the pupil's choice.
    const QSignalBlocker programMade(m_ui.OpSel);
    // An index past the list's end shows no selection: index 4 in a list of 4 entries sets -1.
    m_ui.OpSel->setCurrentIndex(index < m_ui.OpSel->count() ? index : -1);
}

void DrillView::showScore()
{
    const DrillSession::Score score = m_session.score();
    m_ui.Label8->setText(QString::number(score.operations));
    m_ui.Label10->setText(QString::number(score.errors));
    // The mark is followed by a space and the language's text for it.
    m_ui.Label11->setText(score.mark + u' ' + m_texts.text(u"vAverageCalc"_s));
    // An empty step means no series runs; the heading then reads as the counter label.
    const bool counted = m_step.isEmpty();
    m_ui.Label24->setText(counted ? m_texts.text(u"vCounterLbl"_s) : m_step);
    for (QWidget *shown : std::initializer_list<QWidget *>{m_ui.Label7, m_ui.Label8, m_ui.BitBtn3, m_ui.Label19})
        shown->setVisible(counted);
    // Outside a series the errors and the mark each follow their own flag of the score; in a
    // series all are hidden.
    m_ui.Label9->setVisible(counted && score.errorsShown);
    m_ui.Label10->setVisible(counted && score.errorsShown);
    m_ui.Label22->setVisible(counted && score.markShown);
    m_ui.Label11->setVisible(counted && score.markShown);
}

void DrillView::showSeriesStep(const QString &step)
{
    m_step = step;
    showScore();
}

void DrillView::showMoment(DrillSession::Moment moment)
{
    using Moment = DrillSession::Moment;
    struct Texts
    {
        const char16_t *result;
        const char16_t *comment; // none leaves the comment line as it is
    };
    const auto texts = [moment]() -> Texts {
        switch (moment) {
        case Moment::WindowShown: return {u"vModeWaitingStateLbl", u"vResultWaitLbl"};
        case Moment::ChronometerStarted: return {u"vModeTimerStateLbl", nullptr};
        case Moment::ChronometerStopped: return {u"vModeWaitingStateLbl", u"vCommentStoppedLbl"};
        case Moment::MentalChosen: return {u"vModeMentalStateLbl", u"vCommentMentalLbl"};
        case Moment::WrittenChosen: return {u"vModeWrittenStateLbl", u"vCommentWrittenLbl"};
        // AnswerHelp breaks out to the final return, which also serves any value the switch does
        // not list: the click-Enter state with the comment line unchanged.
        case Moment::AnswerHelp: break;
        }
        return {u"vModeClickEnterStateLbl", nullptr};
    }();
    m_verdict.showState(m_texts.text(QString::fromUtf16(texts.result)));
    if (texts.comment)
        m_ui.Label6->setText(m_texts.text(QString::fromUtf16(texts.comment)));
}

void DrillView::showRecordCaption()
{
    // An empty caption key blanks the caption instead of looking it up.
    const QString key = m_session.recording().captionKey();
    m_ui.BitBtn7Caption->setText(key.isEmpty() ? QString() : m_texts.text(key));
}

void DrillView::setVerdictNames(const QString &right, const QString &wrong)
{
    m_verdict.setNames(right, wrong);
}
