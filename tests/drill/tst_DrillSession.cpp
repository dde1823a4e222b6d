#include "base/AppContext.h"
#include "drill/DrillSession.h"

#include <QtTest>

#include <deque>

using namespace Qt::StringLiterals;

namespace {

// A drill session over tables 3 and 7, multiplicators 1 to 10, with what it
// tells recorded, driven by a line of events:
//   pose          the next question (the window's activation)
//   right, wrong  Enter with the right answer, or a wrong one
//   enter         Enter with the box empty
//   show, help    the answer help, and then Enter with its answer
//   helpwrong     the answer help, then a wrong answer typed over it
//   key           a key pressed for the question on screen
//   tick, tick=, tickwrong
//                 the think time runs out with the box empty, right or wrong
//   reveal        Enter in mental mode
//   shown         the revealed answer's display time is over
//   reset, clock (the chronometer's button), mental, written
//   recops, recerrors, recoff
//                 the record button, that choice and OK
//   leave         the drill window closes and opens again
// An event may be repeated: "right*9". The after-record dialog, when it is
// asked for, is answered with review or erase.
class Session
{
public:
    explicit Session(const QString &afterRecord = u"review"_s)
        : m_afterRecord(afterRecord)
    {
        context.LanguageCode = u"en"_s;
        context.chosenTables = {3, 7};
        for (int i = 1; i <= 10; ++i)
            context.multiplicators << i;
        context.settings.soundSet = 0;
        QObject::connect(&session, &DrillSession::soundRequested, [this](SoundEvent event) {
            sounds += QString(QChar(u"  RWrwT"[int(event) - 1]));
        });
        QObject::connect(&session, &DrillSession::answerToKeep,
                         [this](const Answer &answer) { kept << Verdicts::word(answer.verdict); });
        QObject::connect(&session, &DrillSession::answerJudged,
                         [this](const DrillSession::Judged &answer) { judged << answer; });
        QObject::connect(&session, &DrillSession::questionPosed,
                         [this](const DrillState &question) { posed << Recording::operationLine(question); });
        QObject::connect(&session, &DrillSession::recordErased, [this] { ++erased; });
        QObject::connect(&session, &DrillSession::stoppedForQuiet, [this] { ++quietStops; });
        QObject::connect(&session, &DrillSession::timeUp, [this] { ++timeUps; });
        QObject::connect(&session, &DrillSession::beepRequested, [this] { ++beeps; });
        QObject::connect(&session, &DrillSession::recordingCompleted, [this] { chooseAfterRecord(); });
    }

    void run(const QString &events)
    {
        for (const QString &item : events.split(u' ', Qt::SkipEmptyParts)) {
            const QStringList parts = item.split(u'*');
            const int times = parts.size() > 1 ? parts[1].toInt() : 1;
            for (int i = 0; i < times; ++i)
                event(parts[0]);
        }
    }

    QString expected() const { return QString::number(session.state().Expected); }

    QString clock() const
    {
        switch (session.clock()) {
        case DrillSession::Clock::Off: return u"off"_s;
        case DrillSession::Clock::Written: return u"written"_s;
        case DrillSession::Clock::Mental: break;
        }
        return u"mental"_s;
    }

    QString mark() const
    {
        const DrillSession::Score score = session.score();
        return score.markShown ? score.mark : u"-"_s;
    }

    AppContext context;
    DrillSession session{context};
    QString sounds;
    QStringList kept;
    QStringList posed;
    QList<DrillSession::Judged> judged;
    int erased = 0;
    int quietStops = 0;
    int timeUps = 0;
    int beeps = 0;

private:
    void event(const QString &name)
    {
        DrillSession &s = session;
        const QString wrong = expected() + u'1';
        if (name == u"pose")
            s.pose();
        else if (name == u"right")
            s.judge(expected());
        else if (name == u"wrong")
            s.judge(wrong);
        else if (name == u"enter")
            s.judge(QString());
        else if (name == u"show")
            (void)s.answerHelp();
        else if (name == u"help")
            s.judge(s.answerHelp());
        else if (name == u"helpwrong")
            (void)s.answerHelp(), s.judge(wrong);
        else if (name == u"key")
            s.notePupilActive();
        else if (name == u"tick")
            s.thinkTimeUp(QString());
        else if (name == u"tick=")
            s.thinkTimeUp(expected());
        else if (name == u"tickwrong")
            s.thinkTimeUp(wrong);
        else if (name == u"reveal")
            (void)s.revealNow();
        else if (name == u"shown")
            s.endReveal();
        else if (name == u"reset")
            s.reset();
        else if (name == u"clock")
            s.toggleChronometer();
        else if (name == u"mental" || name == u"written")
            s.chooseMental(name == u"mental");
        else if (name.startsWith(u"rec"))
            record(name == u"recops" ? RecordMode::Operations : name == u"recerrors" ? RecordMode::Errors
                                                                                     : RecordMode::Off);
        else if (name == u"leave")
            s.leave(), s.pose();
        else
            qFatal("Unknown event %s", qPrintable(name));
    }

    void record(RecordMode mode)
    {
        session.beginRecordChoice();
        if (session.chooseRecording(mode))
            chooseAfterRecord();
        session.endRecordChoice();
    }

    void chooseAfterRecord()
    {
        if (m_afterRecord == u"review")
            session.review();
        else
            session.erase();
    }

    QString m_afterRecord;
};

} // namespace

// The drill's rules alone, as sequences of the pupil's keys and the timers'
// ticks, with the counters, the verdicts kept, the sounds and the messages
// that come out.
class tst_DrillSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void sequences_data();
    void sequences();
    void judgementShowsTheRightOperation();
    void recordedErrorsAreReviewedInOrder();
    void recordingChosenDuringAReviewEndsIt();
    void reviewGoesOnAfterLeaving();
    void anotherQuestionSource();
};

void tst_DrillSession::sequences_data()
{
    QTest::addColumn<QString>("events");
    QTest::addColumn<QString>("sounds");   // R right, W wrong, r late right, w late wrong, T time up
    QTest::addColumn<QString>("kept");     // the verdicts reported for the history
    QTest::addColumn<int>("operations");   // the question on screen included
    QTest::addColumn<int>("errors");
    QTest::addColumn<QString>("mark");     // "-" while none is shown
    QTest::addColumn<QString>("clock");

    // Answering.
    QTest::newRow("first question") << u"pose"_s << "" << "" << 1 << 0 << "-" << "off";
    QTest::newRow("right") << u"pose right"_s << "R" << "right" << 2 << 0 << "10" << "off";
    QTest::newRow("wrong") << u"pose wrong"_s << "W" << "wrong" << 2 << 1 << "0" << "off";
    QTest::newRow("8 with 1 error") << u"pose wrong right*7"_s << "WRRRRRRR"
                                    << "wrong right right right right right right right" << 9 << 1 << "8.8"
                                    << "off";
    QTest::newRow("2 with 1 error") << u"pose right wrong"_s << "RW" << "right wrong" << 3 << 1 << "5" << "off";
    QTest::newRow("empty Enter") << u"pose enter"_s << "" << "" << 1 << 0 << "-" << "off";
    QTest::newRow("replaced unanswered") << u"pose pose pose"_s << "" << "" << 1 << 0 << "-" << "off";
    QTest::newRow("reset") << u"pose wrong right reset"_s << "WR" << "wrong right" << 1 << 0 << "-" << "off";
    QTest::newRow("leave and return") << u"pose wrong leave right"_s << "WR" << "wrong right" << 3 << 1 << "5"
                                      << "off";

    // The answer help: right on screen, helped in the history.
    QTest::newRow("help then Enter") << u"pose help"_s << "R" << "helped" << 2 << 0 << "10" << "off";
    QTest::newRow("help, then a wrong answer") << u"pose helpwrong"_s << "W" << "wrong" << 2 << 1 << "0" << "off";
    QTest::newRow("help, then late") << u"pose clock show tick="_s << "r" << "helped" << 2 << 0 << "10"
                                     << "written";
    QTest::newRow("help counts once") << u"pose help right"_s << "RR" << "helped right" << 3 << 0 << "10" << "off";

    // The chronometer in written mode.
    QTest::newRow("start") << u"pose wrong clock"_s << "W" << "wrong" << 1 << 0 << "-" << "written";
    QTest::newRow("start and stop") << u"pose clock right clock"_s << "R" << "right" << 1 << 0 << "-" << "off";
    QTest::newRow("late right") << u"pose clock tick="_s << "r" << "late-right" << 2 << 0 << "10" << "written";
    QTest::newRow("late wrong") << u"pose clock tickwrong"_s << "w" << "late-wrong" << 2 << 1 << "0"
                                << "written";
    QTest::newRow("time up after a key") << u"pose clock key tick"_s << "T" << "time-up" << 2 << 1 << "0"
                                         << "written";
    QTest::newRow("Enter before the tick") << u"pose clock right"_s << "R" << "right" << 2 << 0 << "10"
                                           << "written";

    // Nobody at the keyboard: three quiet time-ups stop the clock, unkept.
    QTest::newRow("three quiet time-ups") << u"pose clock tick*3"_s << "TTT" << "" << 1 << 0 << "-" << "off";
    QTest::newRow("two, then a key") << u"pose clock tick*2 key"_s << "TT" << "time-up time-up" << 3 << 2 << "0"
                                     << "written";
    QTest::newRow("two, then an answer") << u"pose clock tick*2 right"_s << "TTR" << "time-up time-up right" << 4
                                         << 2 << "3.3" << "written";
    QTest::newRow("two, an answer, two more") << u"pose clock tick*2 right tick*2"_s << "TTRTT"
                                              << "time-up time-up right" << 6 << 4 << "2" << "written";
    QTest::newRow("two, then stopped") << u"pose clock tick*2 clock"_s << "TT" << "time-up time-up" << 1 << 0
                                       << "-" << "off";
    QTest::newRow("typed, left, time up") << u"pose clock tickwrong tick*3"_s << "wTTT" << "late-wrong" << 1 << 0
                                          << "-" << "off";

    // Mental mode: revealed, never judged.
    QTest::newRow("mental reveal") << u"pose clock mental tick shown"_s << "" << "revealed" << 2 << 0 << "-"
                                   << "mental";
    QTest::newRow("mental Enter") << u"pose clock mental reveal tick shown"_s << "" << "revealed" << 2 << 0 << "-"
                                  << "mental";
    QTest::newRow("mental Enter twice") << u"pose clock mental reveal tick reveal tick shown"_s << "" << "revealed"
                                        << 2 << 0 << "-" << "mental";
    QTest::newRow("mental, quiet") << u"pose clock mental tick shown tick shown tick shown tick shown"_s << ""
                                   << "revealed revealed revealed revealed" << 5 << 0 << "-" << "mental";
    QTest::newRow("back to written") << u"pose clock mental tick shown written right"_s << "R" << "revealed right"
                                     << 2 << 0 << "10" << "written";

    // Recording and review.
    QTest::newRow("review 10 operations") << u"pose recops right*10 right*10"_s << QString(20, u'R')
                                          << QStringList(20, u"right"_s).join(u' ') << 1 << 0 << "-" << "off";
    QTest::newRow("late errors complete a recording") << u"pose recerrors clock tickwrong*10"_s << QString(10, u'w')
                                                      << QStringList(10, u"late-wrong"_s).join(u' ') << 1 << 0
                                                      << "-" << "off";
    QTest::newRow("record during a review") << u"pose recops right*10 right*2 recops right"_s << QString(13, u'R')
                                            << QStringList(13, u"right"_s).join(u' ') << 2 << 0 << "10" << "off";
}

void tst_DrillSession::sequences()
{
    QFETCH(QString, events);
    QFETCH(QString, sounds);
    QFETCH(QString, kept);
    QFETCH(int, operations);
    QFETCH(int, errors);
    QFETCH(QString, mark);
    QFETCH(QString, clock);

    Session s;
    s.run(events);
    QCOMPARE(s.sounds, sounds);
    QCOMPARE(s.kept.join(u' '), kept);
    QCOMPARE(s.session.state().OperationCount, operations);
    QCOMPARE(s.session.state().ErrorCount, errors);
    QCOMPARE(s.mark(), mark);
    QCOMPARE(s.clock(), clock);
    // Every judgement shown is one sound; the score follows the counters.
    QCOMPARE(s.judged.size(), s.sounds.size());
    QCOMPARE(s.session.score().errors, errors);
    QCOMPARE(s.quietStops, QString(events).contains(u"tick*3") ? 1 : 0);
}

// The result line always shows the right answer, never the pupil's; an empty
// box shows "00" while it is judged.
void tst_DrillSession::judgementShowsTheRightOperation()
{
    Session s;
    s.run(u"pose"_s);
    const DrillState &state = s.session.state();
    const QString line = state.FirstText + u' ' + state.Sign + u' ' + state.SecondText + u" = "_s + s.expected();
    s.run(u"wrong clock tick"_s);
    QCOMPARE(s.judged.first().resultLine, line);
    QCOMPARE(s.judged.first().given, s.judged.first().shownAnswer);
    QVERIFY(s.judged.first().outcome.isError());
    QCOMPARE(s.judged.last().given, QString());
    QCOMPARE(s.judged.last().shownAnswer, u"00"_s);
    QCOMPARE(s.timeUps, 1);
}

void tst_DrillSession::recordedErrorsAreReviewedInOrder()
{
    Session s;
    s.run(u"pose recerrors right*3 wrong*9"_s);
    QCOMPARE(s.session.recording().RecordList().size(), 9);
    const QStringList wrong = s.posed.mid(s.posed.size() - 10, 9);
    const QString tenth = s.posed.last();
    s.run(u"wrong"_s); // completes the recording: reviewed
    QVERIFY(s.session.state().Replaying);
    QCOMPARE(s.session.state().OperationCount, 1);
    QCOMPARE(s.session.state().ErrorCount, 0);
    const qsizetype reviewFrom = s.posed.size() - 1;
    s.run(u"right*10"_s);
    QCOMPARE(s.posed.mid(reviewFrom, 10), wrong + QStringList{tenth});
    QVERIFY(!s.session.state().Replaying);
    QCOMPARE(s.erased, 1);
    QCOMPARE(s.session.recording().captionKey(), QString());
}

// Choosing a recording while a review runs ends the review at the next
// question: erased with its message, then generated questions; the
// review's operation on screen is not asked again and again.
void tst_DrillSession::recordingChosenDuringAReviewEndsIt()
{
    Session s;
    s.run(u"pose recops right*10 right*2"_s);
    QVERIFY(s.session.state().Replaying);
    const QString third = s.posed.last();
    s.run(u"recops"_s);
    QVERIFY(!s.session.state().Replaying);
    QCOMPARE(s.erased, 1);
    QCOMPARE(s.session.recording().mode(), RecordMode::Off);
    QVERIFY(s.session.recording().RecordList().isEmpty());
    s.run(u"right*12"_s);
    QCOMPARE(s.erased, 1);
    QVERIFY(s.session.recording().RecordList().isEmpty());
    QVERIFY(s.posed.count(third) < 5);
}

// Leaving during a review changes nothing: the recorded operation left
// unanswered comes again; leaving while recording erases.
void tst_DrillSession::reviewGoesOnAfterLeaving()
{
    Session s;
    s.run(u"pose recops right*10 right*3"_s);
    const QString fourth = s.posed.last();
    s.run(u"leave"_s);
    QCOMPARE(s.posed.last(), fourth);
    QVERIFY(s.session.state().Replaying);
    QCOMPARE(s.erased, 0);

    Session recording;
    recording.run(u"pose recops right*4 leave"_s);
    QCOMPARE(recording.erased, 1);
    QVERIFY(!recording.session.recording().isChosen());
}

namespace {

// Two questions, then none.
class TwoQuestions : public QuestionSource
{
public:
    bool poseNext(DrillState &state) override
    {
        if (m_left == 0)
            return false;
        --m_left;
        return Recording::poseLine(u"12x11"_s, state);
    }

private:
    int m_left = 2;
};

} // namespace

// A source in place of the generated questions poses until it runs out;
// the generated questions follow.
void tst_DrillSession::anotherQuestionSource()
{
    Session s;
    TwoQuestions two;
    s.session.setQuestionSource(&two);
    s.run(u"pose right wrong"_s);
    QCOMPARE(s.posed.mid(0, 2), (QStringList{u"12x11"_s, u"12x11"_s}));
    QVERIFY(s.posed.last() != u"12x11"_s);
    QCOMPARE(s.kept, (QStringList{u"right"_s, u"wrong"_s}));
    QCOMPARE(s.session.state().ErrorCount, 1);
}

QTEST_GUILESS_MAIN(tst_DrillSession)
#include "tst_DrillSession.moc"
