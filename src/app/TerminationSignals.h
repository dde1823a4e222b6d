#pragma once

#include <QObject>

class QSocketNotifier;

// The signals that ask a program to end (SIGTERM at a logout or a shutdown,
// SIGHUP when its terminal goes away, SIGINT for Ctrl+C), told on the main
// thread, where the program can save before it ends. A second one ends the
// program at once, as it would have ended without this.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TerminationSignals(QObject *parent = nullptr);
    ~TerminationSignals() override;

    TerminationSignals(const TerminationSignals &) = delete;
    TerminationSignals &operator=(const TerminationSignals &) = delete;

signals:
    void received();

private:
    void readSignal();

    int m_sockets[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
};
