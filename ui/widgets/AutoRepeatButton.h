#pragma once

#include <QToolButton>

namespace glyphwell {

// A button that also clicks by itself while held: 400 ms after the press, then every
// 100 ms, paused while the pointer is off it. A press and release over it is one click.
class AutoRepeatButton : public QToolButton
{
    Q_OBJECT

public:
    static constexpr int kFirstRepeatMs = 400;
    static constexpr int kRepeatIntervalMs = 100;

    explicit AutoRepeatButton(QWidget* parent = nullptr);
};

} // namespace glyphwell
