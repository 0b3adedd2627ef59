#include "core/system/ShellOpen.h"

#include <QProcess>
#include <QUrl>
#include <unistd.h>

namespace glyphwell {
namespace {

class DesktopOpener : public ShellOpener
{
public:
    // The desktop's opener may fall back to a text browser, which would paint its screen into
    // the terminal the program was started from: it gets none of our standard streams, a
    // session of its own (so no terminal), and it is nobody's child to wait for.
    void open(const QString& target) override
    {
        const QUrl url = QUrl::fromUserInput(target.trimmed());
        if (!url.isValid())
            return;
        QProcess opener;
        opener.setProgram(QStringLiteral("xdg-open"));
        opener.setArguments({url.toString(QUrl::FullyEncoded)});
        opener.setStandardInputFile(QProcess::nullDevice());
        opener.setStandardOutputFile(QProcess::nullDevice());
        opener.setStandardErrorFile(QProcess::nullDevice());
        opener.setChildProcessModifier([] { ::setsid(); });
        opener.startDetached();
    }
};

ShellOpener*& installed()
{
    static ShellOpener* opener = nullptr;
    return opener;
}

} // namespace

ShellOpener& shellOpener()
{
    static DesktopOpener desktop;
    return installed() ? *installed() : desktop;
}

void overrideShellOpener(ShellOpener* opener)
{
    installed() = opener;
}

} // namespace glyphwell
