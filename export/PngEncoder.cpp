/*
 * Renders the picture to an image and encodes that as PNG entirely in memory, throwing a UserError
 * when Qt cannot write it, so partial bytes are not returned.
 */
#include "export/PngEncoder.h"

#include <QBuffer>
#include <QImage>

#include "export/PicturePlayer.h"
#include "export/SymbolPicture.h"
#include "platform/UserError.h"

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
