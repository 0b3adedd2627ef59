/*
 * Picks the metafile format from the file name: a .wmf extension in upper or lower case gives a
 * placeable WMF, any other name an EMF.
 */
#include "core/pictures/MetafileForm.h"

#include "core/pictures/EmfWriter.h"
#include "core/pictures/SymbolPicture.h"
#include "core/pictures/WmfConverter.h"
#include "core/system/UserError.h"

namespace glyphwell {

bool hasWmfExtension(const QString& fileName)
{
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    const QString extension = fileName.mid(dot);
    // A separator after the last dot puts that dot in a directory name: "pics.wmf/star" yields
    // ".wmf/star", so the file has no extension.
    if (extension.contains(QLatin1Char('\\')) || extension.contains(QLatin1Char(':')) ||
        extension.contains(QLatin1Char('/')))
        return false;
    return extension.compare(QLatin1String(".wmf"), Qt::CaseInsensitive) == 0;
}

std::string metafileFormBytes(const SymbolPicture& picture, const QString& fileName)
{
    if (hasWmfExtension(fileName))
        return placeableWmf(picture);
    const SymbolRecording* recording = picture.recording();
    if (!recording)
        throw UserError("Out of system resources");
    return writeEmf(*recording, picture.extentWidth, picture.extentHeight);
}

} // namespace glyphwell
