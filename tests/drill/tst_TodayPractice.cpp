#include "DrillProgram.h"
#include "app/TFStart.h"
#include "drill/PracticeStrip.h"
#include "drill/TFCalculator.h"
#include "files/DataFiles.h"
#include "history/HistoryFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// 1 x 3 and 10 x 3 answered right twice yesterday, quickly: known, and due
// for review today.
QByteArray history()
{
    const QByteArray day = QDate::currentDate().addDays(-1).toString(u"yyyy-MM-dd"_s).toLatin1();
    QByteArray lines = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";
    for (const QByteArray &fact : {QByteArray("3\t1\tx\t3"), QByteArray("3\t10\tx\t30")}) {
        for (int i = 0; i < 2; ++i)
            lines += day + "\t10:00:0" + QByteArray::number(i) + '\t' + fact + "\tright\t1200\r\n";
    }
    return lines;
}

constexpr int HistoryAnswers = 4;
constexpr int SeriesLength = 10;

// Runs inside once a modal dialog other than `under` is open, from within
// its loop.
void whenOpenOver(QWidget *under, const std::function<void(QWidget *dialog)> &inside, int triesLeft = 1000)
{
    QTimer::singleShot(0, qApp, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == under) {
            if (triesLeft == 0)
                qFatal("No dialog opened");
            whenOpenOver(under, inside, triesLeft - 1);
            return;
        }
        DrillProgram::activate(dialog);
        inside(dialog);
    });
}

QPushButton *todayButton(const DrillProgram &program)
{
    return control<QPushButton>(program.windows->FStart, u"TodayBtn"_s);
}

} // namespace

// Today's practice from the start window to its summary, with the keyboard.
class tst_TodayPractice : public QObject
{
    Q_OBJECT

private slots:
    void firstInKeyboardOrderOnceThereIsAHistory();
    void theSeriesToItsSummary();
};

void tst_TodayPractice::firstInKeyboardOrderOnceThereIsAHistory()
{
    DrillProgram program({}, u"en"_s, DrillProgram::Shown::StartWindow);
    TFStart *start = program.windows->FStart;
    QPushButton *today = todayButton(program);
    QCOMPARE(today->text(), u"&Today's practice"_s);
    QVERIFY(today->isEnabled());
    QCOMPARE(start->focusWidget(), control<QPushButton>(start, u"BitBtn1"_s));
    QCOMPARE(control<QPushButton>(start, u"BitBtn2"_s)->nextInFocusChain(), today);

    program.dir.write(program.windows->context.pupil.folder + u"history.txt"_s, history());
    start->showAndActivate();
    QCOMPARE(start->focusWidget(), today);
    QCOMPARE(control<QPushButton>(start, u"BitBtn1"_s)->nextInFocusChain(), today);
    QCOMPARE(today->nextInFocusChain(), control<QCheckBox>(start, u"CheckBox1"_s));

    // Without a ticked table there is nothing to choose from.
    start->GlobalCheck(false);
    QVERIFY(!today->isEnabled());
}

void tst_TodayPractice::theSeriesToItsSummary()
{
    DrillProgram program("[PRACTICE]\r\nQuestions=10\r\n", u"en"_s, DrillProgram::Shown::StartWindow);
    program.dir.write(program.windows->context.pupil.folder + u"history.txt"_s, history());
    TFStart *start = program.windows->FStart;
    start->showAndActivate();
    QCOMPARE(start->focusWidget(), todayButton(program));

    QStringList posed;
    QStringList stepTexts;
    bool strip = false;
    bool clockOff = false;
    QString rights;
    QString risen;
    bool stars = false;
    bool certificateOffered = true;
    DrillProgram::whenModal([&](QWidget *drill) {
        QCOMPARE(drill, program.drill);
        auto *steps = program.find<PracticeStrip>(u"TodayStrip"_s);
        strip = steps->isVisible();
        clockOff = program.windows->drill.clock() == DrillSession::Clock::Off;
        for (int i = 0; i < SeriesLength; ++i) {
            posed << program.questionLine();
            stepTexts << steps->accessibleDescription();
            if (i == SeriesLength - 1) {
                whenOpenOver(drill, [&](QWidget *summary) {
                    QCOMPARE(summary->objectName(), u"FTodaySummary"_s);
                    rights = control<QLabel>(summary, u"RightsLbl"_s)->text();
                    risen = control<QLabel>(summary, u"RisenLbl"_s)->text();
                    stars = !control<QLabel>(summary, u"StarsImg"_s)->isHidden();
                    certificateOffered = !control<QPushButton>(summary, u"CertificateBtn"_s)->isHidden();
                    QTest::keyClick(summary, Qt::Key_Return);
                });
            }
            // The second answer is wrong.
            program.typeDigits(i == 1 ? program.expected() + u'1' : program.expected());
            program.keys(Qt::Key_Return);
        }
    });
    // The button has the keyboard focus: the space bar presses it.
    QTest::keyClick(start->focusWidget(), Qt::Key_Space);

    QVERIFY(strip);
    QVERIFY(clockOff);
    QCOMPARE(posed.size(), SeriesLength);
    QCOMPARE(stepTexts.first(), u"Question 1 of 10"_s);
    QCOMPARE(stepTexts.last(), u"Question 10 of 10"_s);
    // The facts due and three new ones, the easy ones first.
    for (const QString &fact : {u"1x3"_s, u"10x3"_s, u"1x7"_s, u"10x7"_s, u"2x3"_s})
        QVERIFY2(posed.contains(fact), qPrintable(posed.join(u' ')));
    // The wrong answer's fact comes back after two to four others, its
    // reversed fact right after it.
    const qsizetype back = posed.indexOf(posed[1], 2);
    QVERIFY2(back >= 4 && back <= 6, qPrintable(posed.join(u' ')));
    QCOMPARE(posed.value(back + 1), QString(posed[1]).split(u'x').last() + u'x' + posed[1].split(u'x').first());

    QCOMPARE(rights, u"9 right out of 10"_s);
    QVERIFY2(risen.contains(u"1 x 3 mastered"_s) && risen.contains(u"10 x 3 mastered"_s), qPrintable(risen));
    QVERIFY(stars);
    QVERIFY(!certificateOffered);

    // Back in the start window; the answers are in the history.
    QVERIFY(!program.drill->isVisible());
    QVERIFY(start->isVisible());
    QCOMPARE(HistoryFile::read(program.windows->context.historyFile()).answers.size(), HistoryAnswers + SeriesLength);
    // The next drill has generated questions again.
    QVERIFY(!program.find<PracticeStrip>(u"TodayStrip"_s)->isVisible());
}

QTEST_MAIN(tst_TodayPractice)
#include "tst_TodayPractice.moc"
