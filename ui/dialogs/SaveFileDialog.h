#pragma once

#include <QString>

class QWidget;

namespace glyphwell {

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
