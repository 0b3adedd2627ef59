#include "ui/widgets/AutoRepeatButton.h"

namespace glyphwell {

AutoRepeatButton::AutoRepeatButton(QWidget* parent) : QToolButton(parent)
{
    // The toolkit's own repeat already pauses while the pointer is off the button and
    // resumes when it comes back; only the timing is ours.
    setAutoRepeat(true);
    setAutoRepeatDelay(kFirstRepeatMs);
    setAutoRepeatInterval(kRepeatIntervalMs);
    setFocusPolicy(Qt::NoFocus);
}

} // namespace glyphwell
