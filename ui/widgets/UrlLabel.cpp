/*
 * Turns a left click into opening the target and a right click into a one-item menu. A press saves
 * the text colour and the release restores it, with pressed_ pairing the two, before deciding
 * whether to open.
 */
#include "ui/widgets/UrlLabel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include "core/fonts/FontFamilies.h"
#include "core/system/Clipboard.h"
#include "core/system/ShellOpen.h"

namespace glyphwell {

UrlLabel::UrlLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    QFont linkFont(installedFamily(QStringLiteral("Arial")));
    linkFont.setPixelSize(13);
    linkFont.setUnderline(true);
    setFont(linkFont);
    setCursor(Qt::PointingHandCursor);
    setTextColor(linkColor());
}

QString UrlLabel::target() const
{
    // An address of spaces counts as unset and yields the visible text; any other is returned
    // untrimmed.
    return address_.trimmed().isEmpty() ? text() : address_;
}

void UrlLabel::setTextColor(const QColor& color)
{
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText, color);
    setPalette(colors);
}

void UrlLabel::copyText() const
{
    systemClipboard().replaceContent({{"text/plain", text().toUtf8().toStdString()}});
}

void UrlLabel::open() const
{
    const QString where = target();
    if (where.trimmed().isEmpty())
        return;
    shellOpener().open(where);
}

void UrlLabel::mousePressEvent(QMouseEvent* event)
{
    // Without the pressed_ test, a second press before the release would save the pressed colour
    // as previousColor_.
    if (event->button() == Qt::LeftButton && !pressed_) {
        pressed_ = true;
        previousColor_ = palette().color(QPalette::WindowText);
        setTextColor(pressedColor());
    }
    event->accept();
}

void UrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        setTextColor(previousColor_);
        // Qt delivers the release here even when the pointer has left the label, so dragging off
        // it cancels the click.
        if (rect().contains(event->position().toPoint()))
            open();
    }
    event->accept();
}

void UrlLabel::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("UrlLabelMenu"));
    QAction* copy = menu.addAction(QStringLiteral("Copy"));
    // exec() returns null when the menu is dismissed, so nothing is copied then.
    if (menu.exec(event->globalPos()) == copy)
        copyText();
    event->accept();
}

} // namespace glyphwell
