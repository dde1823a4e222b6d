#include "DrillProgram.h"
#include "FakePrintOutput.h"
#include "ScreenReaderLog.h"
#include "TemporaryHome.h"
#include "app/TFStart.h"
#include "base/FileChooser.h"
#include "drill/PracticeStrip.h"
#include "drill/TFCalculator.h"
#include "history/HistoryFile.h"
#include "worksheets/SheetCommand.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

const QByteArray Header = "date\ttime\ttable\tmultiplicator\tsign\tanswer\tverdict\tms\r\n";

QByteArray dayOf(int daysAgo)
{
    return QDate::currentDate().addDays(-daysAgo).toString(u"yyyy-MM-dd"_s).toLatin1();
}

// A quick right answer of multiplicator x table, or of its division.
QByteArray rightAnswer(int daysAgo, int table, int multiplicator, bool division, int second = 0)
{
    const QByteArray answer = QByteArray::number(division ? multiplicator : table * multiplicator);
    return dayOf(daysAgo) + "\t10:" + QByteArray::number(10 + multiplicator) + ":" + QByteArray::number(10 + second)
           + '\t' + QByteArray::number(table) + '\t' + QByteArray::number(multiplicator)
           + (division ? "\t\xf7\t" : "\tx\t") + answer + "\tright\t1200\r\n";
}

// 1 x 3 and 10 x 3 answered right twice yesterday, quickly: known, and due
// for review today.
QByteArray history()
{
    QByteArray lines = Header;
    for (const int multiplicator : {1, 10}) {
        for (int i = 0; i < 2; ++i)
            lines += rightAnswer(1, 3, multiplicator, false, i);
    }
    return lines;
}

// Every multiplication of 3 and 7 answered right yesterday: all of them due
// today, more than a series holds, in an order drawn for the pupil.
QByteArray multiplicationsKnown()
{
    QByteArray lines = Header;
    for (const int table : {3, 7}) {
        for (int multiplicator = 1; multiplicator <= 12; ++multiplicator)
            lines += rightAnswer(1, table, multiplicator, false);
    }
    return lines;
}

// The table of 3 answered right and quickly on each of the last three days,
// but 36 : 3 only five and four days ago: that review is the most overdue,
// and once it is answered right the whole table is mastered.
QByteArray tableOfThreeButOne()
{
    QByteArray lines = Header;
    for (int daysAgo = 5; daysAgo >= 1; --daysAgo) {
        for (int multiplicator = 1; multiplicator <= 12; ++multiplicator) {
            for (const bool division : {false, true}) {
                const bool late = multiplicator == 12 && division;
                if (late == daysAgo > 3)
                    lines += rightAnswer(daysAgo, 3, multiplicator, division);
            }
        }
    }
    return lines;
}

constexpr int HistoryAnswers = 4;
constexpr int SeriesLength = 10;
const QByteArray TenQuestions = "[PRACTICE]\r\nQuestions=10\r\n";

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

// A question as the drill window shows it, "7x3", whatever the division sign.
QString plain(QString question)
{
    return question.remove(u' ').replace(u':', QChar(0x00F7));
}

// Today's practice opened from the start window with the keyboard (the
// button has the focus: the space bar presses it), each question answered
// right but those `wrong` names, to the summary, which `atSummary` sees
// before Enter closes it. `beforeAnswer` runs with each question on screen.
// The questions posed, in order.
struct Series
{
    std::function<bool(int step)> wrong = [](int) { return false; };
    std::function<void(int step)> beforeAnswer = [](int) {};
    std::function<void(QWidget *summary)> atSummary = [](QWidget *) {};

    QStringList run(const DrillProgram &program) const
    {
        TFStart *start = program.windows->FStart;
        start->showAndActivate();
        if (start->focusWidget() != todayButton(program))
            qFatal("Today's practice has not the focus");
        QStringList posed;
        DrillProgram::whenModal([&](QWidget *drill) {
            // The window poses its question once it is active.
            QCoreApplication::processEvents();
            for (int i = 0; i < SeriesLength; ++i) {
                posed << plain(program.questionLine());
                beforeAnswer(i);
                if (i == SeriesLength - 1) {
                    whenOpenOver(drill, [&](QWidget *summary) {
                        if (summary->objectName() != u"FTodaySummary"_s)
                            qFatal("The summary did not come");
                        atSummary(summary);
                        QTest::keyClick(summary, Qt::Key_Return);
                    });
                }
                program.typeDigits(wrong(i) ? program.expected() + u'1' : program.expected());
                program.keys(Qt::Key_Return);
            }
        });
        QTest::keyClick(start->focusWidget(), Qt::Key_Space);
        return posed;
    }
};

// The questions of a worksheet, in the order of the series: down the first
// column, then the second and the third.
QStringList paperSeries(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
    process.waitForFinished(30000);
    static const QRegularExpression operation(u"(\\d+ (x|:|\u00f7) \\d+) ="_s);
    QList<QStringList> rows;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split(u'\n')) {
        QStringList row;
        for (auto it = operation.globalMatch(line); it.hasNext();)
            row << plain(it.next().captured(1));
        if (!row.isEmpty())
            rows << row;
    }
    QStringList series;
    for (int column = 0; column < 3; ++column) {
        for (const QStringList &row : std::as_const(rows)) {
            if (column < row.size())
                series << row[column];
        }
    }
    return series;
}

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(u"pdftotext"_s, {pdf, u"-"_s});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput()).simplified();
}

bool scoreShown(const DrillProgram &program)
{
    for (const char16_t *name : {u"Label7", u"Label8", u"Label9", u"Label10", u"Label22", u"Label11", u"BitBtn3", u"Label19"}) {
        if (!program.find<QWidget>(QString::fromUtf16(name))->isHidden())
            return true;
    }
    return false;
}

} // namespace

// Today's practice from the start window to its summary, with the keyboard.
class tst_TodayPractice : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstInKeyboardOrderOnceThereIsAHistory();
    void theSeriesToItsSummary();
    void eachPupilsSeriesOnScreenAndOnPaper();
    void certificateNamesThePupil_data();
    void certificateNamesThePupil();
};

void tst_TodayPractice::initTestCase()
{
    if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        QFAIL("pdftotext is missing: scripts/setup.sh --tests installs it (poppler-utils)");
}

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

// The strip and the step in place of the score: no counters and no mark on
// screen, and the score's heading and F2 say how far the pupil is; the wrong answer's fact comes back with its
// reversed fact; the summary; then an ordinary drill counts afresh and
// shows its mark again.
void tst_TodayPractice::theSeriesToItsSummary()
{
    DrillProgram program(TenQuestions, u"en"_s, DrillProgram::Shown::StartWindow);
    program.dir.write(program.windows->context.pupil.folder + u"history.txt"_s, history());
    ScreenReaderLog log;

    QStringList stepTexts;
    QStringList headings;
    QString headingName;
    QStringList saidOnF2;
    bool strip = false;
    bool clockOff = false;
    bool anyScore = false;
    QString rights;
    QString risen;
    bool stars = false;
    bool certificateOffered = true;
    Series series;
    series.wrong = [](int step) { return step == 1; };
    series.beforeAnswer = [&](int step) {
        auto *steps = program.find<PracticeStrip>(u"TodayStrip"_s);
        strip = step == 0 ? steps->isVisible() : strip && steps->isVisible();
        clockOff = program.windows->drill.clock() == DrillSession::Clock::Off;
        stepTexts << steps->accessibleDescription();
        headings << program.find<QLabel>(u"Label24"_s)->text();
        anyScore = anyScore || scoreShown(program);
        if (step == 3) {
            headingName = QAccessible::queryAccessibleInterface(program.find<QLabel>(u"Label24"_s))->text(QAccessible::Name);
            log.take();
            program.keys(Qt::Key_F2);
            saidOnF2 = log.take();
        }
    };
    series.atSummary = [&](QWidget *summary) {
        rights = control<QLabel>(summary, u"RightsLbl"_s)->text();
        risen = control<QLabel>(summary, u"RisenLbl"_s)->text();
        stars = !control<QLabel>(summary, u"StarsImg"_s)->isHidden();
        certificateOffered = !control<QPushButton>(summary, u"CertificateBtn"_s)->isHidden();
    };
    const QStringList posed = series.run(program);

    QVERIFY(strip);
    QVERIFY(clockOff);
    QVERIFY(!anyScore);
    QCOMPARE(headings, stepTexts);
    QCOMPARE(headingName, u"Question 4 of 10"_s);
    QCOMPARE(saidOnF2, QStringList{u"Question 4 of 10"_s});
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
    TFStart *start = program.windows->FStart;
    QVERIFY(!program.drill->isVisible());
    QVERIFY(start->isVisible());
    QCOMPARE(HistoryFile::read(program.windows->context.historyFile()).answers.size(), HistoryAnswers + SeriesLength);

    // An ordinary drill: generated questions, counted from the first, with
    // its mark on screen and on F2.
    QString mark;
    QString operations;
    bool stripShown = true;
    DrillProgram::whenModal([&](QWidget *) {
        // The window poses its question once it is active.
        QCoreApplication::processEvents();
        stripShown = program.find<PracticeStrip>(u"TodayStrip"_s)->isVisible();
        program.typeDigits(program.expected());

        program.keys(Qt::Key_Return);
        operations = program.find<QLabel>(u"Label8"_s)->text();
        mark = program.find<QLabel>(u"Label11"_s)->isVisible() ? program.find<QLabel>(u"Label11"_s)->text() : QString();
        log.take();
        program.keys(Qt::Key_F2);
        saidOnF2 = log.take();
        program.find<QPushButton>(u"BitBtn1"_s)->click();
    });
    QTest::mouseClick(control<QPushButton>(start, u"BitBtn2"_s), Qt::LeftButton);
    QVERIFY(!stripShown);
    QCOMPARE(operations, u"1"_s);
    QVERIFY2(mark.endsWith(u"out of 10"_s), qPrintable(mark));
    QVERIFY2(saidOnF2.value(0).contains(mark), qPrintable(saidOnF2.join(u'|')));
}

// Two pupils with the same history get series of their own; each one's on
// paper is the one the drill poses that pupil, question for question.
void tst_TodayPractice::eachPupilsSeriesOnScreenAndOnPaper()
{
    QMap<QString, QStringList> onScreen;
    for (const QStringList &pupils : {QStringList{u"Anna"_s, u"Ben"_s}, QStringList{u"Ben"_s, u"Anna"_s}}) {
        DrillProgram program(TenQuestions, u"en"_s, DrillProgram::Shown::StartWindow, pupils);
        QCOMPARE(program.windows->context.pupil.name, pupils.first());
        for (const QString &pupil : pupils)
            program.dir.write(u"sys/pupils/"_s + pupil.toLower() + u"/history.txt"_s, multiplicationsKnown());

        const QString pdf = program.dir.path(u"today.pdf"_s);
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        const int status = SheetCommand::run(program.dir.path(), {u"--pdf"_s, pdf, u"--sheet"_s, u"today"_s,
                                                                  u"--pupil"_s, pupils.first().toUpper()},
                                             outStream, errStream);
        errStream.flush();
        QCOMPARE(err, QString());
        QCOMPARE(status, 0);
        const QStringList onPaper = paperSeries(pdf);

        const QStringList posed = Series().run(program);
        QCOMPARE(posed, onPaper);
        onScreen[pupils.first()] = posed;
    }
    QCOMPARE_NE(onScreen[u"Anna"_s], onScreen[u"Ben"_s]);
}

void tst_TodayPractice::certificateNamesThePupil_data()
{
    QTest::addColumn<QString>("pupil");
    QTest::addColumn<QString>("shows");
    QTest::newRow("the pupil's name") << u"Anna"_s << u"This certificate is awarded to Anna for mastering"_s;
    // The name the program gives the first pupil is nobody's.
    QTest::newRow("the first pupil's given name, a line")
        << u"Pupil 1"_s << u"This certificate is awarded to for mastering"_s;
}

// The last fact of the table of 3 answered right: the summary offers the
// certificate, whose PDF, saved from its preview, names the pupil.
void tst_TodayPractice::certificateNamesThePupil()
{
    QFETCH(QString, pupil);
    QFETCH(QString, shows);
    DrillProgram program(TenQuestions, u"en"_s, DrillProgram::Shown::StartWindow, {pupil});
    program.dir.write(program.windows->context.pupil.folder + u"history.txt"_s, tableOfThreeButOne());
    const TemporaryHome home;
    FakePrintOutput output;
    const QString pdf = program.dir.path(u"certificate.pdf"_s);
    FileChooser::setSaveHandler([&pdf](const QString &) { return std::optional<QString>(pdf); });

    QString table;
    Series series;
    series.atSummary = [&](QWidget *summary) {
        table = control<QLabel>(summary, u"TableLbl"_s)->text();
        auto *certificate = control<QPushButton>(summary, u"CertificateBtn"_s);
        if (certificate->isHidden())
            return;
        QTest::mouseClick(certificate, Qt::LeftButton);
        if (output.outputs.size() == 1)
            output.outputs[0].save(summary);
    };
    const QStringList posed = series.run(program);
    FileChooser::setSaveHandler({});

    QVERIFY2(posed.contains(u"36\u00f73"_s), qPrintable(posed.join(u' ')));
    QCOMPARE(table, u"Table of 3 mastered"_s);
    QCOMPARE(output.outputs.size(), 1);
    QVERIFY(output.outputs[0].preview);
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(shows), qPrintable(text));
    QVERIFY2(!text.contains(u"Pupil 1"_s), qPrintable(text));
}

QTEST_MAIN(tst_TodayPractice)
#include "tst_TodayPractice.moc"
