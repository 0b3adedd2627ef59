/*
 * Asks the user for one existing file, through the desktop's dialog or through a replacement
 * function kept in one process-wide slot.
 */
#include "ui/desktop/OpenFileChooser.h"

#include <QFileDialog>

#include "ui/kit/WorkArea.h"

namespace glyphwell {
namespace {

OpenFileChooser& installedChooser()
{
    // Created empty on first use; an empty std::function tests as false, which selects the desktop
    // dialog.
    static OpenFileChooser chooser;
    return chooser;
}

std::optional<QString> desktopOpenDialog(QWidget* parent, const QString& filter)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("OpenDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    // Done before exec(), which blocks until the dialog is closed.
    fitIntoWorkArea(&dialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void overrideOpenFileChooser(OpenFileChooser chooser)
{
    installedChooser() = std::move(chooser);
}

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& filter)
{
    const OpenFileChooser& chooser = installedChooser();
    const std::optional<QString> chosen =
        chooser ? chooser(parent, filter) : desktopOpenDialog(parent, filter);
    // A replacement may return an empty path; callers get it as a cancel.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    return chosen;
}

} // namespace glyphwell
