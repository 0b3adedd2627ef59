#pragma once

#include <QString>
#include <optional>

namespace glyphwell {

// The help file's name and its topic contexts.
inline constexpr const char* kHelpFileName = "glyphwell-help.html";
inline constexpr int kHelpContents = 1;
inline constexpr int kHelpTechnicalSupport = 1012;
inline constexpr int kHelpQuestions = 911;

// The anchor that carries a help context inside the help file.
QString helpTopicAnchor(int context);

// One topic of the help file as a page of its own: the file's style sheet and the topic's
// section, or nothing when the file has no topic with that context.
std::optional<QString> helpTopicHtml(const QString& fileHtml, int context);

// Where the help file is: beside the program, else in the installed data folder (found from
// the program's folder, or where the build meant to install it), else in the source tree of
// an uninstalled build. When none holds it, the place beside the program, so that the
// missing file is named where it was looked for first.
QString locateHelpFile();

// The help file path of the running program, set once when the main window is created.
QString helpFilePath();
void setHelpFilePath(const QString& path);

} // namespace glyphwell
