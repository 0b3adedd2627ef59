#pragma once

#include "platform/FileNames.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace glyphwell {

// Asks the user for the name of a file to save: the name chosen, or nothing on Cancel.
using SaveFileNameAsker = std::function<std::optional<QString>(
    QWidget* parent, const QString& filter, const QString& initialName)>;

// The desktop's save-file dialog; tests install an asker of their own (an empty function
// restores the desktop's).
void overrideSaveFileNameAsker(SaveFileNameAsker asker);

// A save-file dialog that the main window keeps for its whole life: one filter, a default
// extension for bare names, and the name chosen last, offered again at the next use.
// It never asks before replacing a file.
struct SaveFileDialog
{
    QString Filter;
    QString DefaultExt;
    QString FileName;

    // True when the user chose a name; FileName then holds it.
    bool Execute(QWidget* parent);
};

} // namespace glyphwell
