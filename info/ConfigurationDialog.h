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
class ConfigurationDialog : public FixedDialog
{
    Q_OBJECT

public:
    explicit ConfigurationDialog(const QStringList& reportLines, QWidget* parent = nullptr);

    // The lines as the user sees them now, edits included.
    QStringList currentLines() const;

    void refreshOnActivation() override;

private:
    void copyToClipboard();
    void saveAs();
    SaveRequest saveRequest() const;

    QLabel* explanationLabel_ = nullptr;
    QPlainTextEdit* reportText_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    QFrame* separator_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* copyButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;

    // The Save dialog keeps its last choice while this dialog is open.
    QString lastSavedPath_;
};

} // namespace glyphwell
