#pragma once

#include <QString>
#include <QStringList>

namespace glyphwell {

// Hands an address to the desktop, which opens it in the user's default browser. Whether
// anything could open it is not reported: the callers stay silent either way.
class ShellOpener
{
public:
    virtual ~ShellOpener() = default;
    virtual void open(const QString& target) = 0;
};

// The desktop's opener, or the one a test installed.
ShellOpener& shellOpener();
void overrideShellOpener(ShellOpener* opener); // nullptr restores the desktop's

// Keeps what it was asked to open and stands in for the desktop while it lives, for tests.
class RecordingShellOpener : public ShellOpener
{
public:
    RecordingShellOpener() { overrideShellOpener(this); }
    ~RecordingShellOpener() override { overrideShellOpener(nullptr); }
    RecordingShellOpener(const RecordingShellOpener&) = delete;
    RecordingShellOpener& operator=(const RecordingShellOpener&) = delete;
    void open(const QString& target) override { opened << target; }

    QStringList opened;
};

} // namespace glyphwell
