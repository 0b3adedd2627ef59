#pragma once

#include "ui/desktop/SaveFileChooser.h"
#include "ui/kit/FixedDialog.h"

#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace glyphwell {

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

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
