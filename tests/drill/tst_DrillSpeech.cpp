// What a screen reader hears of a drill, driven by keyboard alone in the
// delivered languages: the question when it is posed, the verdict with the
// right operation and the next question after Enter, a time-up, the reveal
// of mental mode, the score on F2 and when tabbed to. Read through Qt's
// accessibility interface, as the accessibility bus passes it on.

#include "DeliveredProgram.h"
#include "ScreenReaderLog.h"
#include "drill/DrillSession.h"
#include "drill/TFCalculator.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The forms of one language, as its language file has them.
struct Language
{
    QString code;
    QString times;    // "%1 times %2"
    QString is;       // "%1 is %2."
    QString right;
    QString wrong;    // with "%1", the answer written
    QString timeUp;
    QString score;    // "%1" operations, "%2" mistakes, "%3" the mark
};

class Drill
{
public:
    explicit Drill(const QString &code)
        : program(code)
        , window(program.windows->FCalculator)
        , session(program.windows->drill)
    {
        window->show();
        activate(window);
    }

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    template<typename Control>
    Control *find(const QString &name) const { return window->findChild<Control *>(name); }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        if (!window->isActiveWindow())
            activate(window);
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void type(const QString &digits) const
    {
        for (QChar digit : digits)
            key(Qt::Key(Qt::Key_0 + digit.digitValue()));
    }

    bool tabTo(QWidget *target) const
    {
        for (int i = 0; i < 60 && !target->hasFocus(); ++i)
            key(Qt::Key_Tab);
        return target->hasFocus();
    }

    QString expected() const { return QString::number(session.state().Expected); }

    DeliveredProgram program;
    TFCalculator *window;
    DrillSession &session;
};

} // namespace

Q_DECLARE_METATYPE(Language)

class tst_DrillSpeech : public QObject
{
    Q_OBJECT

private slots:
    void aDrillSpeaks_data();
    void aDrillSpeaks();
};

void tst_DrillSpeech::aDrillSpeaks_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("en") << Language{u"en"_s, u"%1 times %2"_s, u"%1 is %2."_s, u"Well done!"_s,
                                    u"Oops, not quite!"_s, u"Time is up!"_s,
                                    u"Operations: %1. Mistakes: %2. Mark: %3 out of 10."_s};
    QTest::newRow("fr") << Language{u"fr"_s, u"%1 fois %2"_s, u"%1 égale %2."_s, u"Bravo !"_s,
                                    u"Oups, c'est faux !"_s, u"Temps écoulé !"_s,
                                    u"Calculs : %1. Erreurs : %2. Note : %3 sur 10."_s};
}

void tst_DrillSpeech::aDrillSpeaks()
{
    QFETCH(Language, language);
    ScreenReaderLog log;
    Drill drill(language.code);
    auto *answerBox = drill.find<QLineEdit>(u"Ans"_s);
    const auto question = [&] {
        const DrillState &state = drill.session.state();
        return language.times.arg(state.FirstText, state.SecondText);
    };
    const auto operation = [&] {
        return language.is.arg(question(), drill.expected());
    };

    // The window opens on a question; the answer box describes it, so it is
    // read whenever the box takes the focus.
    QCOMPARE(log.take(), QStringList{question()});
    QVERIFY(answerBox->hasFocus());
    QCOMPARE(QAccessible::queryAccessibleInterface(answerBox)->text(QAccessible::Description), question());

    // A right answer: the verdict, the operation, then the next question.
    QString before = operation();
    drill.type(drill.expected());
    drill.key(Qt::Key_Return);
    QCOMPARE(log.take(), QStringList{language.right + u' ' + before + u' ' + question()});

    // A wrong one says what was written.
    before = operation();
    const QString wrong = QString::number(drill.session.state().Expected + 1);
    drill.type(wrong);
    drill.key(Qt::Key_Return);
    QCOMPARE(log.take(), QStringList{language.wrong + u' ' + before + u' '
                                     + QString(language.code == u"en" ? u"You wrote %1."_s
                                                                      : u"Tu as écrit %1."_s).arg(wrong)
                                     + u' ' + question()});
    QCOMPARE(QAccessible::queryAccessibleInterface(answerBox)->text(QAccessible::Description), question());

    // The counters and the mark: on F2, and read with their heading when
    // Tab brings the focus there.
    const QString score = language.score.arg(u"2"_s, u"1"_s, u"5"_s);
    drill.key(Qt::Key_F2);
    QCOMPARE(log.take(), QStringList{score});
    auto *heading = drill.find<QLabel>(u"Label24"_s);
    QVERIFY(drill.tabTo(heading));
    QCOMPARE(QAccessible::queryAccessibleInterface(heading)->text(QAccessible::Name), heading->text() + u". "_s + score);
    // The answer help and the hide-text link are on the way too.
    QVERIFY(drill.tabTo(drill.find<QToolButton>(u"SpeedButton11"_s)));
    drill.key(Qt::Key_Space);
    QCOMPARE(answerBox->text(), drill.expected());
    QCOMPARE(log.take().value(0).section(u". "_s, 0, 0), drill.expected());
    QVERIFY(drill.tabTo(drill.find<QWidget>(u"Label27"_s)));

    // The stopwatch, started from the keyboard, poses a new question; the
    // time runs out before an answer.
    QVERIFY(drill.tabTo(drill.find<QPushButton>(u"BitBtn12"_s)));
    drill.key(Qt::Key_Space);
    QCOMPARE(log.take(), QStringList{question()});
    // The gauge fills without a word: a progress bar's steps would be said
    // as percentages over the question.
    auto *gauge = drill.find<QWidget>(u"Gauge1"_s);
    QCOMPARE(QAccessible::queryAccessibleInterface(gauge)->role(), QAccessible::Graphic);
    drill.session.timers().Timer3Timer();
    drill.session.timers().Timer3Timer();
    QVERIFY(QAccessible::queryAccessibleInterface(gauge)->valueInterface()->currentValue().toInt() > 0);
    QVERIFY(std::none_of(log.events.cbegin(), log.events.cend(), [](const ScreenReaderLog::Event &event) {
        return event.role == QAccessible::ProgressBar;
    }));
    before = operation();
    drill.window->Timer1Timer();
    QCOMPARE(log.take(), QStringList{language.timeUp + u' ' + before + u' ' + question()});

    // Mental mode: Enter reveals the answer, said with its operation; the
    // next question follows when its display time is over.
    auto *mental = drill.find<QWidget>(u"RadioGroup2"_s)->findChildren<QRadioButton *>().value(1);
    QVERIFY(drill.tabTo(drill.find<QWidget>(u"RadioGroup2"_s)->findChildren<QRadioButton *>().value(0)));
    drill.key(Qt::Key_Down);
    QVERIFY(mental->isChecked());
    QCOMPARE(log.take(), QStringList{question()});
    before = operation();
    drill.key(Qt::Key_Return);
    drill.window->Timer1Timer();
    QCOMPARE(log.take(), QStringList{before});
    drill.window->Timer2Timer();
    QCOMPARE(log.take(), QStringList{question()});
}

QTEST_MAIN(tst_DrillSpeech)
#include "tst_DrillSpeech.moc"
