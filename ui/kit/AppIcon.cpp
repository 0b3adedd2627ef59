#include "ui/kit/AppIcon.h"

#include <QFile>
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

// The icon's bare pixels at one size, rendered from the drawing installed into the icon theme at
// build time; null when the resources lack them.
QPixmap renderedIcon(int size)
{
    QFile file(QStringLiteral(":/icons/%1.rgba").arg(size));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray pixels = file.readAll();
    if (pixels.size() != qsizetype(size) * size * 4)
        return {};
    const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), size, size, size * 4,
                       QImage::Format_RGBA8888);
    return QPixmap::fromImage(image);
}

// The drawing installed into the icon theme, from the program's resources. Not looked up in the
// theme: that search costs about 5 ms of every start, and menus, docks and compositors take
// the themed icon from the desktop entry anyway.
QIcon loadApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64}) {
        const QPixmap rendered = renderedIcon(size);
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
