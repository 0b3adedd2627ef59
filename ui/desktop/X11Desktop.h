#pragma once

#include <QMargins>
#include <QObject>
#include <cstdint>

class QWidget;

namespace glyphwell {

// The margins the window manager will draw around a top-level window (its caption and
// borders), asked before the window is first mapped, in the toolkit's device-independent
// pixels. The question goes out when the object is made and the window manager works on it
// while the program builds the rest of its window; answer() waits for it, up to a limit.
// Zero where the desktop is not X11, no window manager runs, or it does not answer. On X11
// the window's native window is created for the question.
class FrameMarginsQuestion
{
public:
    explicit FrameMarginsQuestion(QWidget* window);
    QMargins answer();

private:
    QWidget* window_;
    std::uint32_t windowId_ = 0; // 0: nothing was asked
    std::uint32_t extentsAtom_ = 0;
};

// Follows the owner of the X11 notification area (the system-tray selection of the primary
// screen). A tray host that starts announces itself to every client at once, and one that goes
// away takes its window with it, so both are seen as they happen, without polling. Off X11 it
// reports no area and never changes.
class NotificationAreaWatch : public QObject
{
    Q_OBJECT

public:
    explicit NotificationAreaWatch(QObject* parent = nullptr);
    ~NotificationAreaWatch() override;

    bool present() const { return owner_ != 0; }

Q_SIGNALS:
    // Also when one tray host takes over from another.
    void presenceChanged(bool present);

private:
    class EventFilter;
    void followOwner(std::uint32_t owner);
    void ownerAnnounced(std::uint32_t selection, std::uint32_t owner);
    void windowDestroyed(std::uint32_t window);

    EventFilter* filter_ = nullptr;
    std::uint32_t selection_ = 0;
    std::uint32_t owner_ = 0;
};

} // namespace glyphwell
