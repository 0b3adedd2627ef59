#pragma once

#include <QMessageBox>
#include <QString>
#include <exception>
#include <utility>

class QPixmap;
class QRect;
class QWidget;

namespace glyphwell {

// Windows are designed at 96 pixels per inch and follow the desktop's setting, in the
// toolkit's device-independent pixels.
int designScaled(int designPixels);
QRect designRect(int left, int top, int width, int height);

// A transparent picture of a design size, held in the screen's finest pixels so that what is
// painted on it (in design pixels) stays sharp on a high-DPI screen.
QPixmap sharpPixmap(int width, int height);

// The main window, once created; dialogs are centred over it.
QWidget* mainWindow();
void setMainWindow(QWidget* window);

// Places a window (the main window or a dialog) by the centring rule; showing it is the
// caller's business.
void centerWindow(QWidget* form);

// Every message box of the program: application-modal, one OK button, over the parent.
void showModalBox(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                  const QString& text);

// The application-modal "Information" box.
void showInformation(const QString& text);

// An application-modal question with OK and Cancel, over the main window; whether OK was
// chosen.
bool askOkCancel(const QString& caption, const QString& text);

// The application's standard error box: the message followed by a full stop, captioned
// with the application title, with the error icon and one OK button.
void showStandardErrorBox(const QString& message);

// Toolkits do not promise to carry exceptions through their event loops, so every handler
// runs through this: an escaping error is shown by the standard error box, the rest of the
// handler is skipped (its objects are released on the way out) and the program carries on.
// Returns whether the handler ran to its end.
template <class Handler> bool runGuarded(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
        return true;
    } catch (const std::exception& error) {
        showStandardErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        showStandardErrorBox(QStringLiteral("Unexpected error"));
    }
    return false;
}

} // namespace glyphwell
