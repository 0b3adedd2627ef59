/*
 * Finds symbol fonts in folders outside fontconfig's own, adds them to this process's
 * configuration, and can copy one to the user's fonts folder for other programs. A folder list is
 * built first, then scanned once per process, and each font taken is recorded with its source.
 * Descriptions and lookups read that record, together with a second list of families copied during
 * this run. Both lists sit behind one mutex, and family names are compared in folded form.
 */
#include "core/fonts/FontSources.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "core/fonts/FontCatalogue.h"
#include "core/system/FileWriter.h"
#include "core/system/UserError.h"

namespace glyphwell {
namespace {

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

std::string environment(const char* name)
{
    // An unset variable and an empty one both come back as an empty string, so callers need only
    // one test.
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isFolder(const std::string& path)
{
    struct stat status;
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// Folds ASCII letters only and leaves the bytes of other UTF-8 characters alone: "WingDings"
// becomes "wingdings", while "Ä" and "ä" stay different. Names must be folded here on both sides
// of a comparison.
std::string foldedName(const char* name)
{
    std::string folded(name);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return folded;
}

// Every family fontconfig has, letter case aside, as fontconfig matches them.
std::unordered_set<std::string> familiesOf(FcConfig* config)
{
    std::unordered_set<std::string> names;
    for (FcSetName name : {FcSetSystem, FcSetApplication}) {
        const FcFontSet* set = FcConfigGetFonts(config, name);
        // Fontconfig may have no set of a kind, such as application fonts before any were added;
        // the null test then skips the loop.
        for (int i = 0; set && i < set->nfont; ++i) {
            FcChar8* family = nullptr;
            for (int n = 0;
                 FcPatternGetString(set->fonts[i], FC_FAMILY, n, &family) == FcResultMatch; ++n)
                names.insert(foldedName(reinterpret_cast<const char*>(family)));
        }
    }
    return names;
}

std::string withoutTrailingSlash(std::string path)
{
    // The size test keeps the root folder "/" from becoming empty; "/a//" becomes "/a".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// The folders fontconfig scans itself (Wine's font folder where the fonts-wine package's
// configuration, or the user's, names it): every face there is installed already, so looking
// through them and through every installed family (milliseconds among thousands of fonts)
// would find nothing to add.
std::unordered_set<std::string> foldersScannedBy(FcConfig* config)
{
    std::unordered_set<std::string> folders;
    FcStrList* list = FcConfigGetFontDirs(config);
    // Each string belongs to the list, so it is copied into the set before the list is released.
    while (FcChar8* folder = FcStrListNext(list))
        folders.insert(withoutTrailingSlash(reinterpret_cast<const char*>(folder)));
    FcStrListDone(list);
    return folders;
}

// Callers inside this file hold addedMutex() while using the list. The reference that
// addSymbolFontsFromFolders() hands out stays usable after the lock is gone because the list grows
// only during that function's single pass.
std::vector<AddedFont>& added()
{
    static std::vector<AddedFont> fonts;
    return fonts;
}

std::mutex& addedMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The symbol faces of one folder, read through fontconfig's cache of it (made on the first
// look, then mapped), so that a start reads no font file of a folder it knows.
void addFromFolder(FcConfig* config, const FontFolder& folder,
                   std::unordered_set<std::string>& families)
{
    FcCache* cache =
        FcDirCacheRead(reinterpret_cast<const FcChar8*>(folder.path.c_str()), FcFalse, config);
    if (!cache)
        return;
    // The set holds its own references to the patterns, so the cache can be given back at once and
    // the early return below leaks nothing.
    FcFontSet* faces = FcCacheCopySet(cache);
    FcDirCacheUnload(cache);
    if (!faces)
        return;
    std::vector<std::pair<std::string, std::string>> taken; // family, file
    for (int i = 0; i < faces->nfont; ++i) {
        FcPattern* face = faces->fonts[i];
        FcChar8* family = nullptr;
        FcChar8* file = nullptr;
        if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !family[0] ||
            FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
            continue;
        const std::string folded = foldedName(reinterpret_cast<const char*>(family));
        // The families set is not touched inside this loop. Inserting a family here would make its
        // second face, say the bold one, look already installed and be skipped.
        if (families.count(folded) || !isSymbolFace(face))
            continue;
        // Both strings are copied because the pointers lead into patterns that are released with
        // the set.
        taken.emplace_back(reinterpret_cast<const char*>(family),
                           reinterpret_cast<const char*>(file));
    }
    FcFontSetDestroy(faces);
    // A family's other faces (bold, italic) in the same folder come along.
    std::unordered_set<std::string> familiesTaken;
    for (const auto& [family, file] : taken) {
        // A file that fontconfig refuses does not mark its family as taken, so another file or a
        // later folder can still supply it.
        if (!FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str())))
            continue;
        // One record is kept per family, with the path of its first file that loaded. Further
        // files are added to fontconfig without a record of their own.
        if (familiesTaken.insert(foldedName(family.c_str())).second)
            added().push_back(AddedFont{family, file, folder.source});
    }
    for (const std::string& family : familiesTaken)
        families.insert(family);
}

} // namespace

std::vector<std::string> splitFontFolders(std::string_view value)
{
    std::vector<std::string> folders;
    while (!value.empty()) {
        // Without a separator, end is npos and substr takes the whole rest. For " /a ;; /b" the
        // loop yields "/a" and "/b".
        const auto end = value.find(';');
        std::string folder = trimmed(value.substr(0, end));
        if (!folder.empty())
            folders.push_back(std::move(folder));
        if (end == std::string_view::npos)
            break;
        value.remove_prefix(end + 1);
    }
    return folders;
}

std::vector<FontFolder> symbolFontFolders(const std::vector<std::string>& chosenFolders)
{
    std::vector<FontFolder> folders;
    for (const std::string& folder : chosenFolders)
        folders.push_back({folder, FontSource::ChosenFolder});
    std::string prefix = environment("WINEPREFIX");
    // An empty WINEPREFIX counts as unset. With HOME empty as well, no prefix folder is listed.
    if (prefix.empty() && !environment("HOME").empty())
        prefix = environment("HOME") + "/.wine";
    if (!prefix.empty())
        folders.push_back({prefix + "/drive_c/windows/Fonts", FontSource::WinePrefix});
    folders.push_back({"/mnt/c/Windows/Fonts", FontSource::WindowsFonts});
    // When set, the variable replaces all four built-in Wine folders, even if its value is empty;
    // isFolder() later drops an empty path.
    if (const char* wine = std::getenv("GLYPHWELL_WINE_FONTS")) {
        folders.push_back({wine, FontSource::WineFonts});
        return folders;
    }
    for (const char* wine :
         {"/usr/share/wine/fonts", "/opt/wine-stable/share/wine/fonts",
          "/opt/wine-devel/share/wine/fonts", "/opt/wine-staging/share/wine/fonts"})
        folders.push_back({wine, FontSource::WineFonts});
    return folders;
}

const std::vector<AddedFont>& addSymbolFontsFromFolders(const std::vector<FontFolder>& folders)
{
    const std::lock_guard<std::mutex> lock(addedMutex());
    static bool done = false;
    if (done)
        return added();
    // Set before any work, so a pass that ends early, for instance because no folder exists, still
    // counts as the only one.
    done = true;
    std::vector<const FontFolder*> present;
    for (const FontFolder& folder : folders)
        if (isFolder(folder.path))
            present.push_back(&folder);
    // The folders are checked before FcInit(), so fontconfig is not loaded here when there is
    // nothing to look through.
    if (present.empty() || !FcInit())
        return added();
    FcConfig* config = FcConfigGetCurrent();
    const std::unordered_set<std::string> scanned = foldersScannedBy(config);
    present.erase(std::remove_if(present.begin(), present.end(),
                                 [&scanned](const FontFolder* folder) {
                                     // Paths are compared as text after trailing slashes are
                                     // removed; a symbolic link to a scanned folder counts as a
                                     // different folder.
                                     return scanned.count(withoutTrailingSlash(folder->path)) != 0;
                                 }),
                  present.end());
    if (present.empty())
        return added();
    std::unordered_set<std::string> families = familiesOf(config);
    // The same set passes from folder to folder and gains the families taken, which is what lets
    // an earlier folder win over a later one.
    for (const FontFolder* folder : present)
        addFromFolder(config, *folder, families);
    return added();
}

// Returns a copy, so the result does not depend on the lock after the call.
std::optional<AddedFont> addedFontOf(const std::string& family)
{
    const std::lock_guard<std::mutex> lock(addedMutex());
    const std::string folded = foldedName(family.c_str());
    for (const AddedFont& font : added())
        if (foldedName(font.family.c_str()) == folded)
            return font;
    return std::nullopt;
}

std::string fontSourceDescription(const std::string& family)
{
    // This call and madeAvailable() each take addedMutex(), which is not recursive, so this
    // function must not hold it itself.
    const std::optional<AddedFont> font = addedFontOf(family);
    if (!font)
        return {};
    if (madeAvailable(family))
        return "copied to your fonts folder, visible to every program started from now on";
    switch (font->source) {
    case FontSource::WineFonts:
        return "from Wine's fonts, visible to Glyphwell only";
    case FontSource::WinePrefix:
        return "from the Wine prefix's fonts, visible to Glyphwell only";
    case FontSource::WindowsFonts:
        return "from Windows' fonts, visible to Glyphwell only";
    case FontSource::ChosenFolder:
        break;
    }
    // Only a chosen folder gets here, and it is named by its path: "/data/fonts/a.ttf" gives "from
    // /data/fonts".
    return "from " + font->path.substr(0, font->path.rfind('/')) + ", visible to Glyphwell only";
}

namespace {

// Holds folded names and is guarded by addedMutex(), like the list of added fonts.
std::vector<std::string>& madeAvailableFamilies()
{
    static std::vector<std::string> families;
    return families;
}

} // namespace

std::string makeFontAvailableToOtherPrograms(const AddedFont& font, const std::string& folder)
{
    if (folder.empty())
        throw UserError("There is no folder for your fonts: HOME is not set");
    QFile source(QString::fromStdString(font.path));
    if (!source.open(QIODevice::ReadOnly))
        throw UserError("Cannot read " + font.path);
    const QByteArray bytes = source.readAll();
    // readAll() returns whatever it got before an error, so the error state has to be checked or a
    // partial font could be copied.
    if (source.error() != QFileDevice::NoError)
        throw UserError("Cannot read " + font.path);
    if (!QDir().mkpath(QString::fromStdString(folder)))
        throw UserError("Cannot create folder " + folder);
    // For a path without a slash, rfind gives npos, and adding one wraps to 0, so the whole path
    // serves as the file name.
    const std::string target = folder + "/" + font.path.substr(font.path.rfind('/') + 1);
    writeFileAtomically(QString::fromStdString(target),
                        std::string_view(bytes.constData(), std::size_t(bytes.size())));
    // Programs started from now on read the folder's cache; one that is stale would still
    // find the file, but only after scanning the folder themselves.
    QProcess cache;
    cache.start(QStringLiteral("fc-cache"), {QString::fromStdString(folder)});
    // The wait also fails when fc-cache could not be started, or after 60 seconds. The copy then
    // stays in place, but the family is not recorded as made available.
    if (!cache.waitForFinished(60000) || cache.exitStatus() != QProcess::NormalExit ||
        cache.exitCode() != 0)
        throw UserError(font.family + " was copied to " + target +
                        ", but fontconfig's cache could not be refreshed (fc-cache)");
    // The lock is taken only now, so other threads can query the lists during the copy and the
    // wait for fc-cache.
    const std::lock_guard<std::mutex> lock(addedMutex());
    madeAvailableFamilies().push_back(foldedName(font.family.c_str()));
    return target;
}

bool madeAvailable(const std::string& family)
{
    const std::lock_guard<std::mutex> lock(addedMutex());
    const std::string folded = foldedName(family.c_str());
    for (const std::string& made : madeAvailableFamilies())
        if (made == folded)
            return true;
    return false;
}

std::string userFontsFolder()
{
    const std::string data = environment("XDG_DATA_HOME");
    // A relative value is ignored: XDG_DATA_HOME=data falls through to HOME. If neither is
    // absolute the result is empty, which makeFontAvailableToOtherPrograms() rejects with an
    // error.
    if (!data.empty() && data[0] == '/')
        return data + "/fonts";
    const std::string home = environment("HOME");
    if (!home.empty() && home[0] == '/')
        return home + "/.local/share/fonts";
    return {};
}

} // namespace glyphwell
