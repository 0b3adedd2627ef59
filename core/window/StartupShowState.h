#pragma once

#include <QStringList>

namespace glyphwell {

// Show states as launchers pass them to a program: 1 shows it normally; 2, 6 and 7 ask for
// a minimised start.
constexpr int kShowNormal = 1;
constexpr int kShowMinimizedNoActivate = 7;

// A Linux launcher has no show state of its own; the X toolkit convention for a minimised
// start is the option -iconic. It is the only argument the program reads: everything else
// (Qt's own options have been taken out already) leaves a normal start.
int startupShowStateFromArguments(const QStringList& arguments);

// Whether the first activation minimises the program for this show state.
bool showStateMinimizes(int showState);

} // namespace glyphwell
