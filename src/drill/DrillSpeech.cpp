#include "DrillSpeech.h"

#include "PracticeStrip.h"
#include "TFCalculatorUi.h"
#include "components/SpokenNotice.h"
#include "lang/CaptionTexts.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QShortcut>

using namespace Qt::StringLiterals;

namespace {

// The gauge as a picture of the time with its value: a screen reader says
// each step of a progress bar as a percentage, in its own language, over
// the question ("35 percent"); the drill says the time-up itself.
class GaugeAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit GaugeAccessible(QWidget *gauge)
        : QAccessibleWidget(gauge, QAccessible::Graphic)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant &) override {}
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    QProgressBar *bar() const { return static_cast<QProgressBar *>(widget()); }
};

QAccessibleInterface *gaugeInterface(const QString &className, QObject *object)
{
    if (className == "QProgressBar"_L1 && object->objectName() == "Gauge1"_L1)
        return new GaugeAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

DrillSpeech::DrillSpeech(TFCalculatorUi &ui, DrillSession &session, const CaptionTexts &texts, QWidget *window)
    : QObject(window)
    , m_ui(ui)
    , m_session(session)
    , m_phrases(texts)
    , m_notice(new SpokenNotice(window))
{
    // A verdict with no question right behind it (the recording is complete,
    // the after-record dialog comes) is said alone.
    m_alone.setSingleShot(true);
    m_alone.setInterval(0);
    connect(&m_alone, &QTimer::timeout, this, &DrillSpeech::sayPending);
    connect(&session, &DrillSession::questionPosed, this, &DrillSpeech::questionPosed);
    connect(&session, &DrillSession::answerJudged, this, &DrillSpeech::answerJudged);
    connect(&session, &DrillSession::revealed, this,
            [this] { m_notice->say(m_phrases.revealed(m_session.state())); });
    connect(&session, &DrillSession::momentShown, this, [this, &texts](DrillSession::Moment moment) {
        if (moment == DrillSession::Moment::AnswerHelp)
            m_notice->say(QString::number(m_session.state().Expected) + u". "_s
                          + texts.text(u"vModeClickEnterStateLbl"_s));
    });
    connect(&session, &DrillSession::scoreChanged, this, &DrillSpeech::describe);
    auto *scoreKey = new QShortcut(QKeySequence(Qt::Key_F2), window);
    connect(scoreKey, &QShortcut::activated, this, &DrillSpeech::sayScore);
    m_ui.Label24->setFocusPolicy(Qt::TabFocus);
    static const bool installed = [] {
        QAccessible::installFactory(gaugeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void DrillSpeech::sayScore()
{
    m_notice->say(m_series ? m_ui.TodayStrip->accessibleDescription() : m_phrases.score(m_session.score()));
}

void DrillSpeech::showSeries(bool running)
{
    m_series = running;
    describe();
}

void DrillSpeech::describe()
{
    // In the name, which a screen reader reads on focus; a label's
    // description is left unread. During the series the heading says the
    // step on screen, and its name is its text alone.
    m_ui.Label24->setAccessibleName(m_series ? QString()
                                             : m_ui.Label24->text() + u". "_s + m_phrases.score(m_session.score()));
    if (!m_session.state().Sign.isEmpty())
        m_ui.Ans->setAccessibleDescription(m_phrases.question(m_session.state()));
}

void DrillSpeech::questionPosed(const DrillState &question)
{
    m_alone.stop();
    const QString asked = m_phrases.question(question);
    m_ui.Ans->setAccessibleDescription(asked);
    m_notice->say(m_pending.isEmpty() ? asked : m_pending + u' ' + asked);
    m_pending.clear();
}

void DrillSpeech::answerJudged(const DrillSession::Judged &answer)
{
    m_pending = m_phrases.judged(answer, m_session.state());
    m_alone.start();
}

void DrillSpeech::sayPending()
{
    if (!m_pending.isEmpty())
        m_notice->say(std::exchange(m_pending, QString()));
}
