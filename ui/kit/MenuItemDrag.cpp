/*
 * Turns a press and a long enough move on a menu item into a call of startDrag_. The event filter
 * records the pressed item and position, uses up that record once the move reaches the drag
 * distance, and drops it when the menu hides.
 */
#include "ui/kit/MenuItemDrag.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>

namespace glyphwell {

// Being a child of the menu, the filter is deleted with it and needs no other owner.
MenuItemDrag::MenuItemDrag(QMenu* menu, std::function<void(QAction*)> startDrag)
    : QObject(menu), menu_(menu), startDrag_(std::move(startDrag))
{
    menu->installEventFilter(this);
}

bool MenuItemDrag::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != menu_)
        return false;
    if (event->type() == QEvent::Hide) {
        pressed_ = nullptr;
        return false;
    }
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseMove)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (event->type() == QEvent::MouseButtonPress) {
        QAction* item = menu_->actionAt(at);
        const bool draggable = mouse->button() == Qt::LeftButton && item && item->isEnabled() &&
                               !item->menu() && !item->isSeparator();
        pressed_ = draggable ? item : nullptr;
        pressedAt_ = at;
        return false;
    }
    if (!pressed_ || !(mouse->buttons() & Qt::LeftButton) ||
        (at - pressedAt_).manhattanLength() < QApplication::startDragDistance())
        return false;
    // Copied out first, because hiding the menu sends the Hide event that clears pressed_.
    QAction* item = pressed_;
    pressed_ = nullptr;
    // The menus go first: a drag's pointer grab cannot begin while a popup holds the pointer.
    closeMenus();
    startDrag_(item);
    return true;
}

void MenuItemDrag::closeMenus()
{
    // Climbs from a submenu through its parent menus and stops at the first parent that is no
    // QMenu.
    for (QWidget* widget = menu_; auto* menu = qobject_cast<QMenu*>(widget);
         widget = menu->parentWidget())
        menu->hide();
}

} // namespace glyphwell
