#include "ui/desktop/AccessibleWindows.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace glyphwell {
namespace {

QAccessibleInterface* plainWindowFactory(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    const QMetaObject* type = widget->metaObject();
    // Asked once for each class of the object's ancestry, most derived first: only a class
    // built directly on QWidget is answered here, so dialogs and main windows keep their own.
    if (!widget->isWindow() || className != QLatin1String(type->className()) ||
        type->superClass() != &QWidget::staticMetaObject)
        return nullptr;
    return new QAccessibleWidget(widget, QAccessible::Window);
}

} // namespace

void installWindowAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(plainWindowFactory);
        return true;
    }();
    (void)installed;
}

} // namespace glyphwell
