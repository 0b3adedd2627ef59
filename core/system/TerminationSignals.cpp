#include "core/system/TerminationSignals.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace glyphwell {
namespace {

// [0] is written by the signal handler, [1] is read by the event loop.
int signalSockets[2] = {-1, -1};

constexpr std::array<int, 3> kHandledSignals = {SIGTERM, SIGINT, SIGHUP};

extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // Nothing else is async-signal-safe enough to do here; a full socket just drops the byte,
    // which is harmless because one pending byte is enough to close the window.
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    errno = savedErrno;
}

TerminationSignals* installed = nullptr;

} // namespace

TerminationSignals& TerminationSignals::instance()
{
    if (!installed)
        installed = new TerminationSignals; // lives as long as the process
    return *installed;
}

TerminationSignals* TerminationSignals::installedInstance()
{
    return installed;
}

TerminationSignals::TerminationSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return; // without the pair the default actions stay in place
    for (int fd : signalSockets)
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);

    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kHandledSignals)
        ::sigaction(signalNumber, &action, nullptr);
}

void TerminationSignals::readPending()
{
    unsigned char byte = 0;
    int last = 0;
    while (::read(signalSockets[1], &byte, 1) == 1)
        last = byte;
    if (last != 0)
        Q_EMIT terminationRequested(last);
}

} // namespace glyphwell
