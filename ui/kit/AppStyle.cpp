#include "ui/kit/AppStyle.h"

#include <QApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPixmap>

namespace glyphwell {
namespace {

using Drawing = void (*)(QPainter& painter, qreal size);

// A bar at the foot, as on a title bar's minimise button.
void drawMinimizeBar(QPainter& painter, qreal size)
{
    painter.setPen(Qt::NoPen);
    painter.drawRect(QRectF(size * 0.25, size * 0.65, size * 0.5, size * 0.125));
}

// A double chevron pointing right: more menus than the bar has room for.
void drawOverflowChevron(QPainter& painter, qreal size)
{
    QPainterPath chevrons;
    for (qreal left : {size * 0.25, size * 0.5}) {
        chevrons.moveTo(left, size * 0.3);
        chevrons.lineTo(left + size * 0.2, size * 0.5);
        chevrons.lineTo(left, size * 0.7);
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(chevrons);
}

// Drawn in the palette's button text colour, so the icon stays visible on a dark desktop.
QIcon drawnIcon(Drawing drawing)
{
    const QColor ink = QApplication::palette().color(QPalette::ButtonText);
    QIcon icon;
    for (int size : {16, 24, 32, 48}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ink, size / 10.0));
        painter.setBrush(ink);
        drawing(painter, size);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                             const QWidget* widget) const
{
    switch (which) {
    case SP_TitleBarMinButton:
        return drawnIcon(drawMinimizeBar);
    case SP_ToolBarHorizontalExtensionButton:
        return drawnIcon(drawOverflowChevron);
    default:
        return QProxyStyle::standardIcon(which, option, widget);
    }
}

} // namespace glyphwell
