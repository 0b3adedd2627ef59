/*
 * Presents the hand-painted symbol grid to assistive technology as a list with one item per cell,
 * although the cells are not widgets. Qt calls the factory for a grid and gets a list interface,
 * which makes cell interfaces as they are asked for and remembers their ids. A cell holds just a
 * guarded grid pointer and its index and works out name, place and state from the grid at each
 * query. The list deletes the cells it registered when it goes.
 */
#include "ui/widgets/SymbolListAccessible.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "core/symbols/UnicodeStatus.h"
#include "ui/widgets/SymbolListBox.h"

namespace glyphwell {
namespace {

// Nothing is cached here, so a change of font, scroll position or selection shows in the next
// answer. The methods that read the grid check the guarded pointer first, since a client may still
// hold a cell after the grid is gone.
class SymbolCellAccessible : public QAccessibleInterface
{
public:
    SymbolCellAccessible(SymbolListBox* grid, int index) : grid_(grid), index_(index) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(grid_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!grid_)
            return {};
        const QString family = QString::fromStdString(grid_->format().fontName);
        const int code = codeOfIndex(index_);
        switch (kind) {
        case QAccessible::Name:
            return accessibleCellName(family, code, grid_->fontIsSymbolFamily());
        case QAccessible::Description:
            return cellToolTip(family, code, grid_->fontIsSymbolFamily());
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect cell = grid_->itemRect(index_);
        // itemRect() counts from the viewport's corner, while accessibility clients expect screen
        // coordinates. Mapping through the grid itself would be off by its frame.
        return QRect(grid_->viewport()->mapToGlobal(cell.topLeft()), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        state.selectable = true;
        state.focusable = true;
        const bool selected = grid_->selectedIndex() == index_;
        state.selected = selected;
        // The keyboard focus belongs to the grid; the selected cell stands for it, so no more than
        // one cell reports itself focused.
        state.focused = selected && grid_->hasFocus();
        if (!grid_->viewport()->rect().intersects(grid_->itemRect(index_)))
            state.offscreen = true;
        return state;
    }

private:
    QPointer<SymbolListBox> grid_;
    int index_;
};

class SymbolListAccessible : public QAccessibleWidget
{
public:
    explicit SymbolListAccessible(SymbolListBox* grid) : QAccessibleWidget(grid, QAccessible::List)
    {
    }
    ~SymbolListAccessible() override
    {
        // The cells have no QObject whose end would make Qt drop them, so their registrations are
        // undone here.
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return kSymbolCount; }
    QAccessibleInterface* child(int index) const override
    {
        // Also turns away the -1 that indexAt() and selectedIndex() give for "no cell", which is
        // why childAt() and focusChild() pass their results on unchecked.
        if (index < 0 || index >= kSymbolCount)
            return nullptr;
        // The same index must lead to the same interface; without this lookup each query would
        // register another one.
        const auto found = cells_.constFind(index);
        if (found != cells_.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto* cell = new SymbolCellAccessible(grid(), index);
        cells_.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Searches just the cells made so far. An interface from elsewhere matches none of them
        // and gives -1.
        for (auto cell = cells_.constBegin(); cell != cells_.constEnd(); ++cell) {
            if (QAccessible::accessibleInterface(cell.value()) == child)
                return cell.key();
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint point = grid()->viewport()->mapFromGlobal(QPoint(x, y));
        return child(grid()->indexAt(point));
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? child(grid()->selectedIndex()) : nullptr;
    }

private:
    // The cast holds because the constructor accepts nothing but a SymbolListBox.
    SymbolListBox* grid() const { return static_cast<SymbolListBox*>(widget()); }

    // Mutable because child() is const yet fills it on demand. It keeps ids rather than pointers,
    // and Qt resolves them.
    mutable QHash<int, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* symbolListAccessibleFactory(const QString& className, QObject* object)
{
    // Qt offers objects of other classes here too; nullptr tells it to try elsewhere.
    if (className != QLatin1String(SymbolListBox::staticMetaObject.className()))
        return nullptr;
    if (auto* grid = qobject_cast<SymbolListBox*>(object))
        return new SymbolListAccessible(grid);
    return nullptr;
}

} // namespace glyphwell
