/*
 * Puts the toolkit's tray icon behind the Tray interface and turns its clicks, and the coming and
 * going of a tray host, into that interface's signals. The watch only says when something changed;
 * the value sent is asked of the toolkit at that moment. Callers get the icon from createTray,
 * which prefers a factory installed beforehand, so an override has no effect on trays already
 * made.
 */
#include "ui/desktop/Tray.h"

#include <QMenu>
#include <QSystemTrayIcon>

#include "ui/desktop/X11Desktop.h"

namespace glyphwell {
namespace {

class DesktopTray : public Tray
{
public:
    explicit DesktopTray(QObject* parent) : Tray(parent), icon_(this), area_(this)
    {
        // Queued: the toolkit's own tray code hears of the same change first and is ready
        // for the icon by the time it is shown or hidden.
        connect(
            &area_, &NotificationAreaWatch::presenceChanged, this,
            [this] { Q_EMIT availabilityChanged(isAvailable()); }, Qt::QueuedConnection);
        connect(&icon_, &QSystemTrayIcon::activated, this,
                [this](QSystemTrayIcon::ActivationReason reason) {
                    switch (reason) {
                    case QSystemTrayIcon::Trigger:
                        Q_EMIT activated(TrayActivation::LeftPress);
                        break;
                    case QSystemTrayIcon::MiddleClick:
                        Q_EMIT activated(TrayActivation::MiddlePress);
                        break;
                    case QSystemTrayIcon::DoubleClick:
                        Q_EMIT activated(TrayActivation::DoubleClick);
                        break;
                    case QSystemTrayIcon::Context:
                        Q_EMIT activated(TrayActivation::ContextMenu);
                        break;
                    // A click the toolkit can't name is dropped, so listeners hear only of the
                    // four known kinds.
                    case QSystemTrayIcon::Unknown:
                        break;
                    }
                });
    }

    bool isAvailable() const override { return QSystemTrayIcon::isSystemTrayAvailable(); }
    void setIcon(const QIcon& icon) override { icon_.setIcon(icon); }
    void setContextMenu(QMenu* menu) override { icon_.setContextMenu(menu); }
    void setVisible(bool visible) override { icon_.setVisible(visible); }
    bool isVisible() const override { return icon_.isVisible(); }

private:
    // Both members have this object as parent yet are destroyed with it as members: they leave its
    // child list before the QObject base deletes the children that remain.
    QSystemTrayIcon icon_;
    NotificationAreaWatch area_;
};

TrayFactory& installedFactory()
{
    // Made on the first call and empty until a factory is installed, which createTray tests as
    // false.
    static TrayFactory factory;
    return factory;
}

} // namespace

Tray* createTray(QObject* parent)
{
    if (installedFactory())
        return installedFactory()(parent);
    return new DesktopTray(parent);
}

void overrideTrayFactory(TrayFactory factory)
{
    installedFactory() = std::move(factory);
}

} // namespace glyphwell
