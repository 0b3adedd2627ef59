#include "core/symbols/Keystroke.h"

#include <QCoreApplication>

#include "core/system/Windows1252.h"

namespace glyphwell {
Keystroke keystrokeOf(int code)
{
    Keystroke keystroke;
    if (code >= 32 && code < 127) {
        keystroke.key = static_cast<char>(code);
        return keystroke;
    }
    keystroke.byKey = false;
    const char16_t character = windows1252ToUnicode(static_cast<unsigned char>(code & 0xFF));
    keystroke.hexadecimal = QString::number(character, 16).toUpper();
    return keystroke;
}

QString keystrokeLine(int code)
{
    const Keystroke keystroke = keystrokeOf(code);
    if (keystroke.byKey && keystroke.key == ' ')
        return QCoreApplication::translate("Keystroke", "Keystroke: Spacebar");
    if (keystroke.byKey)
        return QCoreApplication::translate("Keystroke", "Keystroke: %1")
            .arg(QLatin1Char(keystroke.key));
    return QCoreApplication::translate("Keystroke", "Keystroke: Ctrl+Shift+U, %1")
        .arg(keystroke.hexadecimal);
}

QString keystrokeHint(int code)
{
    const QString hint =
        QCoreApplication::translate("Keystroke", "This is the keystroke for the current character");
    const Keystroke keystroke = keystrokeOf(code);
    if (keystroke.byKey)
        return hint;
    return hint + QLatin1Char('\n') +
           QCoreApplication::translate(
               "Keystroke",
               "In GTK programs and with IBus input: hold Ctrl and Shift, press U, type %1 "
               "and press Space.\nIn LibreOffice: type %1, then press Alt+X.")
               .arg(keystroke.hexadecimal);
}

std::string keystrokeText(int code)
{
    return keystrokeLine(code).toStdString();
}

} // namespace glyphwell
