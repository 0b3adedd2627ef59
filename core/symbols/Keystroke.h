#pragma once

#include <QString>
#include <string>

namespace glyphwell {

// What types a code (32 to 255) on Linux. A key gives the codes 32 to 126 itself; every other
// code is typed by its Unicode character, the one Windows-1252 gives the code, through the
// desktop's Unicode input: Ctrl+Shift+U and the character's code point in hexadecimal in GTK
// programs and under IBus, the hexadecimal code and Alt+X in LibreOffice.
struct Keystroke
{
    bool byKey = true;
    char key = ' ';      // the key, when byKey
    QString hexadecimal; // the code point, when not byKey: "FC", "20AC"
};
Keystroke keystrokeOf(int code);

// The keystroke line: "Keystroke: J", "Keystroke: Spacebar", "Keystroke: Ctrl+Shift+U, FC".
// In the user's language where a translation is loaded; glyphwell-cli loads none.
QString keystrokeLine(int code);

// The line's hint: for a code typed through the Unicode input, how that is done.
QString keystrokeHint(int code);

// The keystroke line as the command-line companion prints it (always English, ASCII).
std::string keystrokeText(int code);

} // namespace glyphwell
