#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

class QAction;
class QMenu;

namespace glyphwell {

// Lets the items of a menu be dragged out of it, as a list's rows are: a press on an enabled
// item and a move of the desktop's drag distance close the menu and its parents and hand the
// item to startDrag, which drags what the item stands for. A press and release without that
// move still triggers the item.
class MenuItemDrag : public QObject
{
public:
    MenuItemDrag(QMenu* menu, std::function<void(QAction*)> startDrag);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeMenus();

    QMenu* menu_;
    std::function<void(QAction*)> startDrag_;
    QPointer<QAction> pressed_;
    QPoint pressedAt_;
};

} // namespace glyphwell
