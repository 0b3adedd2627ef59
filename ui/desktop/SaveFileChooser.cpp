/*
 * Asks the user where to save, through the desktop's dialog or a replacement function kept in one
 * process-wide slot, and completes the chosen name with the default extension.
 */
#include "ui/desktop/SaveFileChooser.h"

#include <QFileDialog>

#include "core/system/FileNames.h"

namespace glyphwell {
namespace {

SaveFileChooser& installedChooser()
{
    // Starts out empty, which chooseSaveFile takes as the desktop dialog.
    static SaveFileChooser chooser;
    return chooser;
}

std::optional<QString> desktopSaveDialog(QWidget* parent, const SaveRequest& request)
{
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(request.filter);
    dialog.setDefaultSuffix(request.defaultExtension);
    // The dialog would otherwise ask before accepting the name of an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!request.initialDirectory.isEmpty())
        dialog.setDirectory(request.initialDirectory);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void overrideSaveFileChooser(SaveFileChooser chooser)
{
    installedChooser() = std::move(chooser);
}

std::optional<QString> chooseSaveFile(QWidget* parent, const SaveRequest& request)
{
    const SaveFileChooser& chooser = installedChooser();
    const std::optional<QString> chosen =
        chooser ? chooser(parent, request) : desktopSaveDialog(parent, request);
    // An empty path counts as a cancel, and must be caught before an extension is added to it.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // Applied to a replacement's answer too, so both ways give the same kind of name.
    return withDefaultExtension(*chosen, request.defaultExtension);
}

} // namespace glyphwell
