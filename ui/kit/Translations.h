#pragma once

class QCoreApplication;

namespace glyphwell {

// The program speaks the user's language where it has a translation, and the toolkit's own
// dialogs and buttons follow it from the toolkit's translations. Without a translation of the
// program for a right-to-left language the layout stays left to right: the toolkit would
// otherwise turn every window round for its own few translated words.
void installTranslations(QCoreApplication& application);

} // namespace glyphwell
