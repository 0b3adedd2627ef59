#include "app/AppIcon.h"

#include <QPainter>
#include <QPixmap>

#include "BuildConfig.h"

namespace glyphwell {
namespace {

QPixmap drawnIcon(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0x1F, 0x4E, 0x9A));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(size * 3 / 4);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("\u03A9"));
    return pixmap;
}

// The drawing installed into the icon theme, from the program's resources. Not looked up in the
// theme: that search costs about 5 ms of every start, and menus, docks and compositors take
// the themed icon from the desktop entry anyway.
QIcon loadApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        // Named as PNG: a reader left to guess the format loads every image plugin to ask it.
        const QPixmap rendered(QStringLiteral(":/icons/%1x%1/" GLYPHWELL_APP_ID ".png").arg(size),
                               "PNG");
        icon.addPixmap(rendered.isNull() ? drawnIcon(size) : rendered);
    }
    return icon;
}

} // namespace

// The window and the tray take the same icon, made once. Kept to the end of the process: an
// icon must not outlive the application object, as a static one would.
QIcon applicationIcon()
{
    static const QIcon* const icon = new QIcon(loadApplicationIcon());
    return *icon;
}

} // namespace glyphwell
