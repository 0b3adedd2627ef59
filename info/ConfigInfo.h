#pragma once

#include "app/FixedDialog.h"
#include "platform/FileNames.h"

#include <QStringList>
#include <functional>
#include <optional>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphwell {

// What the Save dialog is asked to propose.
struct SaveRequest
{
    QString initialDirectory;
    QString fileName;
    QString filter;
    QString defaultExtension;
};

// Shows a save-file dialog; returns the chosen path, or nothing on Cancel.
using SaveFileChooser =
    std::function<std::optional<QString>(QWidget* parent, const SaveRequest& request)>;

// The desktop's save-file dialog unless a test installed its own.
void overrideSaveFileChooser(SaveFileChooser chooser); // empty restores the desktop's

// The configuration report dialog: the report is readable, editable, and can be copied or
// saved as the user left it.
class TConfigurationInfo : public FixedDialog
{
    Q_OBJECT

public:
    explicit TConfigurationInfo(const QStringList& reportLines, QWidget* parent = nullptr);

    // The lines as the user sees them now, edits included.
    QStringList currentLines() const;

    void FormActivate() override;
    void Button1Click(); // Copy to Clipboard
    void Button2Click(); // OK
    void Button3Click(); // Save As...

    QLabel* Label1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QWidget* Panel2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button3 = nullptr;

private:
    SaveRequest saveRequest() const;

    // The Save dialog keeps its last choice while this dialog is open.
    QString lastSavedPath_;
};

} // namespace glyphwell
