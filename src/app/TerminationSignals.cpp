#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <atomic>

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int Handled[] = {SIGTERM, SIGHUP, SIGINT};

// Where the handler tells the main thread; -1 when no one listens.
std::atomic<int> writeEnd{-1};

// Only what is safe in a signal handler: one write of one byte.
void handle(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(writeEnd.load(), &byte, 1);
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, m_sockets) != 0)
        return;
    m_notifier = new QSocketNotifier(m_sockets[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    writeEnd = m_sockets[0];
    struct sigaction action = {};
    action.sa_handler = handle;
    sigemptyset(&action.sa_mask);
    // A call the signal interrupts goes on; the next signal is not caught.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int number : Handled)
        ::sigaction(number, &action, nullptr);
}

TerminationSignals::~TerminationSignals()
{
    if (m_notifier && writeEnd == m_sockets[0]) {
        for (int number : Handled)
            ::signal(number, SIG_DFL);
        writeEnd = -1;
    }
    for (int socket : m_sockets) {
        if (socket >= 0)
            ::close(socket);
    }
}

void TerminationSignals::readSignal()
{
    char byte = 0;
    if (::read(m_sockets[1], &byte, 1) == 1)
        emit received();
}
