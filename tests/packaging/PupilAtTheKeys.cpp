// A pupil at the keyboard and the mouse of a program that knows nothing of
// tests: preloaded (LD_PRELOAD) into the numerillo unpacked from the package
// by tst_Package.sh. Once the start window is up, the pupil ticks table 7,
// starts a drill, answers three questions right, closes the drill and quits.
// Each step goes to the standard output, and then the program's modules that
// were loaded, with their paths. A message box on the way is written out and
// closed; a window that never comes ends the program after a minute.
#include "WindowControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

constexpr int Answers = 3;
constexpr int PollMs = 20;
constexpr int GiveUpPolls = 3000;

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QWidget *topLevel(const QString &name)
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// Any message box is written out and closed, whenever it comes, so that the
// pupil goes on and the test names what the program said.
void closeMessages()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
        say(u"message: "_s + box->text().simplified());
        box->done(QMessageBox::Ok);
    }
}

// Runs the step once ready() holds, looking again every few milliseconds.
void when(std::function<bool()> ready, std::function<void()> step, int polls = 0)
{
    if (ready()) {
        step();
        return;
    }
    if (polls == GiveUpPolls) {
        say(u"gave up waiting"_s);
        QCoreApplication::exit(3);
        return;
    }
    QTimer::singleShot(PollMs, qApp, [ready, step, polls] { when(ready, step, polls + 1); });
}

void sayLoadedModules()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return;
    QStringList modules;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
        if (line.contains('/') && path.section(u'/', -1).startsWith(u"numerillo-"_s) && !modules.contains(path))
            modules << path;
    }
    for (const QString &module : std::as_const(modules))
        say(u"module: "_s + module);
}

void quit(QWidget *start)
{
    sayLoadedModules();
    say(u"quitting"_s);
    QTest::mouseClick(control<QPushButton>(start, u"BitBtn1"_s), Qt::LeftButton);
}

QWidget *drill()
{
    QWidget *modal = QApplication::activeModalWidget();
    return modal && modal->objectName() == u"FCalculator"_s ? modal : nullptr;
}

// A question waits for its answer: the answer field is empty and open.
bool questionAsked()
{
    if (!drill())
        return false;
    const auto *field = control<QLineEdit>(drill(), u"Ans"_s);
    return field->isEnabled() && field->text().isEmpty() && !control<QLabel>(drill(), u"F1"_s)->text().isEmpty();
}

// The right answer to the question on screen.
QString rightAnswer()
{
    const int first = control<QLabel>(drill(), u"F1"_s)->text().toInt();
    const int second = control<QLabel>(drill(), u"F2"_s)->text().toInt();
    const bool times = control<QLabel>(drill(), u"Label2"_s)->text() == u"x"_s;
    return QString::number(times ? first * second : second == 0 ? 0 : first / second);
}

void answer(QWidget *start, int answered)
{
    if (answered == Answers) {
        say(u"closing the drill"_s);
        QTest::mouseClick(control<QPushButton>(drill(), u"BitBtn1"_s), Qt::LeftButton);
        // Quit once the drill's own loop has ended.
        QTimer::singleShot(0, qApp, [start] { when([] { return !drill(); }, [start] { quit(start); }); });
        return;
    }
    const QString question = control<QLabel>(drill(), u"F1"_s)->text() + u' '
                             + control<QLabel>(drill(), u"Label2"_s)->text() + u' '
                             + control<QLabel>(drill(), u"F2"_s)->text();
    const QString typed = rightAnswer();
    auto *field = control<QLineEdit>(drill(), u"Ans"_s);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    say(u"answered %1 = %2"_s.arg(question, typed));
    QTimer::singleShot(0, qApp, [start, answered] { when(questionAsked, [start, answered] { answer(start, answered + 1); }); });
}

void drillOnce(QWidget *start)
{
    auto *seven = control<QCheckBox>(start, u"CheckBox7"_s);
    if (!seven->isChecked())
        QTest::mouseClick(seven, Qt::LeftButton, {}, QPoint(8, seven->height() / 2));
    say(u"table 7 ticked"_s);
    when(questionAsked, [start] { answer(start, 0); });
    // The drill runs in a loop of its own until it closes.
    QTimer::singleShot(0, qApp, [start] {
        say(u"starting a drill"_s);
        QTest::mouseClick(control<QPushButton>(start, u"BitBtn2"_s), Qt::LeftButton);
    });
}

void sitDown()
{
    // The worksheet and export commands run without windows.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    auto *messages = new QTimer(qApp);
    QObject::connect(messages, &QTimer::timeout, qApp, closeMessages);
    messages->start(PollMs);
    QTimer::singleShot(0, qApp, [] {
        when([] { return topLevel(u"FStart"_s) != nullptr && !QApplication::activeModalWidget(); }, [] {
            // The first key the pupil presses ends the program's start, as on a
            // desktop; Shift alone does nothing else.
            QTest::keyClick(topLevel(u"FStart"_s), Qt::Key_Shift);
            QTimer::singleShot(0, qApp, [] {
                when([] { return !QApplication::activeModalWidget(); }, [] { drillOnce(topLevel(u"FStart"_s)); });
            });
        });
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(sitDown)
