#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace glyphwell {

// Shows an open-file dialog for one existing file; returns its path, or nothing on Cancel.
using OpenFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const QString& filter)>;

// The desktop's open-file dialog unless a test installed its own; an empty chooser restores
// the desktop's.
void overrideOpenFileChooser(OpenFileChooser chooser);

std::optional<QString> chooseOpenFile(QWidget* parent, const QString& filter);

} // namespace glyphwell
