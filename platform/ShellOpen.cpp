/*
 * Hands a target to the desktop through one replaceable opener: the pointer set by
 * overrideShellOpener wins over the built-in one, and a null pointer brings that back.
 */
#include "platform/ShellOpen.h"

#include <QDesktopServices>
#include <QUrl>

namespace glyphwell {
namespace {

class DesktopOpener : public ShellOpener
{
public:
    void open(const QString& target) override
    {
        const QUrl url = QUrl::fromUserInput(target.trimmed());
        if (url.isValid())
            QDesktopServices::openUrl(url);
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
    // Just the pointer is kept, so the opener must live until it is replaced.
    installed() = opener;
}

} // namespace glyphwell
