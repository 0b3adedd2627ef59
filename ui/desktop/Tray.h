#pragma once

#include <QIcon>
#include <QObject>
#include <functional>

class QMenu;

namespace glyphwell {

// What the user did to the tray icon.
enum class TrayActivation { LeftPress, MiddlePress, DoubleClick, ContextMenu };

// The icon in the desktop's notification area. The desktop shows the context menu itself on
// the right button; the other buttons are reported through `activated`.
class Tray : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the desktop has a notification area at all; several do not, and a panel may
    // start after the program or go away while it runs (availabilityChanged).
    virtual bool isAvailable() const = 0;
    virtual void setIcon(const QIcon& icon) = 0;
    virtual void setContextMenu(QMenu* menu) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;

Q_SIGNALS:
    void activated(glyphwell::TrayActivation activation);
    void availabilityChanged(bool available);
};

// The desktop's tray icon, or what a test installed.
Tray* createTray(QObject* parent);
using TrayFactory = std::function<Tray*(QObject* parent)>;
void overrideTrayFactory(TrayFactory factory); // empty restores the desktop's

// A tray for tests: the headless platform has none.
class FakeTray : public Tray
{
    Q_OBJECT

public:
    explicit FakeTray(bool available, QObject* parent = nullptr)
        : Tray(parent), available_(available)
    {
    }

    bool isAvailable() const override { return available_; }
    void setIcon(const QIcon& icon) override { icon_ = icon; }
    void setContextMenu(QMenu* menu) override { menu_ = menu; }
    void setVisible(bool visible) override { visible_ = visible; }
    bool isVisible() const override { return visible_; }

    QIcon icon() const { return icon_; }
    QMenu* contextMenu() const { return menu_; }
    void setAvailable(bool available)
    {
        if (available == available_)
            return;
        available_ = available;
        Q_EMIT availabilityChanged(available);
    }
    void activate(TrayActivation activation) { Q_EMIT activated(activation); }

private:
    bool available_;
    bool visible_ = false;
    QIcon icon_;
    QMenu* menu_ = nullptr;
};

} // namespace glyphwell
