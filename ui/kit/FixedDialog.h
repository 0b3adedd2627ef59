#pragma once

#include <QDialog>
#include <QSize>
#include <QString>

namespace glyphwell {

// What every fixed dialog of the program shares: a client size designed at 96 DPI and
// scaled to the desktop's, the caption exactly as given, a title bar without buttons, a
// chosen answer to Escape, Enter for the focused button, and a hook that runs on each
// activation. A modal dialog is never minimised: some window managers offer it whatever the
// window asks for, and take the main window down with it; the dialog comes straight back,
// and brings the main window back too.
class FixedDialog : public QDialog
{
    Q_OBJECT

public:
    enum class EscapeKey { Cancels, DoesNothing };

    // Runs on every activation of the dialog; errors go to the standard error box.
    virtual void refreshOnActivation() {}

protected:
    FixedDialog(QWidget* parent, const QString& objectName, const QString& caption,
                QSize designClientSize, EscapeKey escape, Qt::WindowFlags extraFlags = {});

    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void undoMinimize();

    EscapeKey escape_;
    bool ownerWasMinimized_ = false;
};

} // namespace glyphwell
