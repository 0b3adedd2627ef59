#pragma once

#include <QString>

class QWidget;

namespace glyphwell {

// A save-file dialog that the main window keeps for its whole life: one filter, a default
// extension for bare names, and the name chosen last, offered again at the next use.
// It never asks before replacing a file.
struct SaveFileDialog
{
    QString filter;
    QString defaultExt;
    QString fileName;

    // True when the user chose a name; fileName then holds it.
    bool execute(QWidget* parent);
};

} // namespace glyphwell
