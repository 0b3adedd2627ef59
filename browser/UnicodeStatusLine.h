#pragma once

#include <QWidget>

#include "browser/UnicodeStatus.h"

namespace glyphwell {

// The line at the bottom of the main window: the selected cell's Unicode equivalent and name,
// the equivalent drawn in a font that has it, and a note when the installed font lacks the
// code's glyph. What does not fit is elided; the tooltip and the accessible name hold it all.
class UnicodeStatusLine : public QWidget
{
    Q_OBJECT

public:
    explicit UnicodeStatusLine(QWidget* parent = nullptr);

    void setStatus(const UnicodeStatus& status);
    const UnicodeStatus& status() const { return status_; }

    // The font the equivalent is drawn in.
    QFont glyphFont() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    UnicodeStatus status_;
};

} // namespace glyphwell
