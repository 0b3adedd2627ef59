/*
 * Gets a save name from the installed asker, or from the desktop's dialog while that function is
 * empty, and completes it with the default extension. The asker is one static shared by all
 * SaveFileDialog objects.
 */
#include "export/SaveFileDialog.h"

#include <QFileDialog>

namespace glyphwell {
namespace {

std::optional<QString> askWithDesktopDialog(QWidget* parent, const QString& filter,
                                            const QString& initialName)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    // The extension is added after the dialog closes, so a question here could concern a different
    // name from the one returned.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (!initialName.isEmpty())
        dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

SaveFileNameAsker& installedAsker()
{
    static SaveFileNameAsker asker;
    return asker;
}

} // namespace

void overrideSaveFileNameAsker(SaveFileNameAsker asker)
{
    installedAsker() = std::move(asker);
}

bool SaveFileDialog::Execute(QWidget* parent)
{
    const SaveFileNameAsker& asker = installedAsker();
    const std::optional<QString> chosen =
        asker ? asker(parent, Filter, FileName) : askWithDesktopDialog(parent, Filter, FileName);
    // FileName keeps its old value here, ready to be proposed again.
    if (!chosen || chosen->isEmpty())
        return false;
    FileName = withDefaultExtension(*chosen, DefaultExt);
    return true;
}

} // namespace glyphwell
