#pragma once

#include <QIcon>

namespace glyphwell {

// The application's icon: the window, the tray and the desktop entry show it.
QIcon applicationIcon();

} // namespace glyphwell
