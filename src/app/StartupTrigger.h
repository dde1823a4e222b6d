#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The start window's background fills it, so its first painting is the
// moment the pupil sees the program; the rest of the start-up follows in
// the next turn. A key, a click or the close box before that (Enter, quit,
// a language switch) runs it at once and then takes its course, unless the
// rest of the start-up took it (the question who practises). A window that
// is not drawn at once (started minimised, say) finishes its start-up all
// the same after a short while.
class StartupTrigger : public QObject
{
    Q_OBJECT

public:
    // finish runs once; it returns whether it took the pupil's first key or
    // click.
    StartupTrigger(QWidget *background, std::function<bool()> finish, QObject *parent);

    // Runs finish now, if it has not run.
    bool fire();
    // Watches no more: finish has been run by other means.
    void disarm();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_background;
    std::function<bool()> m_finish;
};
