#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace glyphwell {

// What the save-file dialog is asked to propose. Empty fields leave the dialog's own choice.
struct SaveRequest
{
    QString initialDirectory;
    QString fileName;
    QString filter;
    QString defaultExtension;
};

// Shows a save-file dialog; returns the chosen path, or nothing on Cancel.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const SaveRequest& request)>;

// The desktop's save-file dialog unless a test installed its own; an empty chooser restores
// the desktop's.
void overrideSaveFileChooser(SaveFileChooser chooser);

// Asks for the name of a file to save, which is never asked about before it is replaced: the
// name chosen, with the default extension added to a bare name, or nothing on Cancel.
std::optional<QString> chooseSaveFile(QWidget* parent, const SaveRequest& request);

} // namespace glyphwell
