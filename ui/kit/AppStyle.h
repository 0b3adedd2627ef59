#pragma once

#include <QProxyStyle>

namespace glyphwell {

// The desktop's style, with the two standard icons the main window shows from its first
// drawing on (the Minimize button's and the menu bar's overflow button's) drawn here. The
// style's own come from image files, and the toolkit's image reader loads and asks every image
// plugin installed before it reads one: two libraries and most of a millisecond at each start.
class AppStyle : public QProxyStyle
{
public:
    AppStyle() = default;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace glyphwell
