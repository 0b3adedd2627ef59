#pragma once

#include <QColor>
#include <QLabel>

namespace glyphwell {

// A text label that behaves as a hyperlink: blue and underlined with a hand cursor, purple
// while the left button is held on it, opening its target when clicked, and offering "Copy"
// of its text on a right click.
class UrlLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UrlLabel(const QString& text, QWidget* parent = nullptr);

    // The address to open; when blank the visible text is opened.
    void setAddress(const QString& address) { address_ = address; }
    QString target() const;

    // Places the visible text on the clipboard as plain text.
    void copyText() const;

    static QColor linkColor() { return QColor(0, 0, 255); }
    static QColor pressedColor() { return QColor(128, 0, 128); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void setTextColor(const QColor& color);
    void open() const;

    QString address_;
    QColor previousColor_;
    bool pressed_ = false;
};

} // namespace glyphwell
