/*
 * Gives dialogs a fixed, DPI-scaled size and common handling of keys, activation and minimizing.
 * Activation runs the refreshOnActivation hook after Qt's own handling, and key presses pass the
 * Escape and Enter rules before QDialog sees them. Showing the dialog records whether its owner
 * was already minimized, which undoMinimize later consults.
 */
#include "ui/kit/FixedDialog.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/kit/Shell.h"

namespace glyphwell {

FixedDialog::FixedDialog(QWidget* parent, const QString& objectName, const QString& caption,
                         QSize designClientSize, EscapeKey escape, Qt::WindowFlags extraFlags)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | extraFlags),
      escape_(escape)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    setFixedSize(designScaled(designClientSize.width()), designScaled(designClientSize.height()));
    setSizeGripEnabled(false);
}

bool FixedDialog::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate)
        runGuarded([this] { refreshOnActivation(); });
    return handled;
}

void FixedDialog::keyPressEvent(QKeyEvent* event)
{
    // QDialog would reject the dialog on Escape; accepting the event here ends its handling.
    if (event->key() == Qt::Key_Escape && escape_ == EscapeKey::DoesNothing) {
        event->accept();
        return;
    }
    // Enter presses the button that has the focus, also one that is no default button.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that bit is masked out; Ctrl+Enter and the
    // like go on to QDialog.
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        enter && focused && focused->isEnabled() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        focused->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FixedDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    ownerWasMinimized_ = owner && owner->isMinimized();
}

void FixedDialog::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Undone once the window manager has finished the minimise it is in the middle of.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && isModal())
        QTimer::singleShot(0, this, [this] { undoMinimize(); });
}

void FixedDialog::undoMinimize()
{
    // This runs from a zero timer, so the dialog may have been closed meanwhile; a hidden dialog
    // that is not minimized must not reappear.
    if (!isVisible() && !isMinimized())
        return;
    if (QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr) {
        // An owner that was minimized before the dialog was shown is left as it was.
        if (owner->isMinimized() && !ownerWasMinimized_) {
            owner->setWindowState(owner->windowState() & ~Qt::WindowMinimized);
            owner->show();
        }
    }
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

} // namespace glyphwell
