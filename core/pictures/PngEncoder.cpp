/*
 * Renders the picture through renderPicture and lets Qt encode the image into a buffer in memory;
 * an encoding that fails is reported as a UserError.
 */
#include "core/pictures/PngEncoder.h"

#include <QBuffer>
#include <QImage>

#include "core/pictures/PicturePlayer.h"
#include "core/pictures/SymbolPicture.h"
#include "core/system/UserError.h"

namespace glyphwell {

std::string pngBytes(const SymbolPicture& picture)
{
    const QImage image = renderPicture(picture);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw UserError("Out of system resources");
    return bytes.toStdString();
}

} // namespace glyphwell
