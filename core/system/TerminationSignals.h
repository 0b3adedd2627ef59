#pragma once

#include <QObject>

class QSocketNotifier;

namespace glyphwell {

// SIGTERM, SIGINT and SIGHUP turned into a Qt signal on the GUI thread, so that a desktop or a
// terminal ending the program closes the main window the ordinary way (and saves its state)
// instead of killing it mid-write. The handler only writes one byte into a socket pair; the
// rest runs from the event loop.
class TerminationSignals : public QObject
{
    Q_OBJECT

public:
    // Installs the handlers once for the process and returns the object that reports them.
    static TerminationSignals& instance();
    // The object, if instance() has been called; tests and tools that never asked keep the
    // default actions.
    static TerminationSignals* installedInstance();

Q_SIGNALS:
    void terminationRequested(int signalNumber);

private:
    TerminationSignals();
    void readPending();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace glyphwell
