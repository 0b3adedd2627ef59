#include "core/fonts/FontCatalogue.h"

#include "core/fonts/FontconfigHandles.h"
#include "core/fonts/SymbolFlagCache.h"
#include "core/system/AtomicFile.h"

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <strings.h>
#include <unordered_map>

namespace glyphwell {
namespace {

std::optional<FontFamilyList>& pinned()
{
    static std::optional<FontFamilyList> families;
    return families;
}

std::uint32_t bigEndian32(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 |
           std::uint32_t(bytes[2]) << 8 | std::uint32_t(bytes[3]);
}

std::uint16_t bigEndian16(const unsigned char* bytes)
{
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

class FileHandle
{
public:
    explicit FileHandle(const std::string& path) : file_(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
    }

    bool isOpen() const { return file_.isOpen(); }
    bool readAt(std::uint64_t offset, void* buffer, std::size_t size) const
    {
        return ::pread(file_.get(), buffer, size, static_cast<off_t>(offset)) ==
               static_cast<ssize_t>(size);
    }

private:
    FileDescriptor file_;
};

constexpr std::uint32_t tag(const char (&text)[5])
{
    return std::uint32_t(std::uint8_t(text[0])) << 24 | std::uint32_t(std::uint8_t(text[1])) << 16 |
           std::uint32_t(std::uint8_t(text[2])) << 8 | std::uint32_t(std::uint8_t(text[3]));
}

// The OS/2 table's ulCodePageRange1 sits at byte 78 and exists from table version 1 on.
constexpr std::uint32_t kCodePageRangeOffset = 78;
constexpr std::uint32_t kSymbolCodePageBit = 0x80000000u;

std::optional<std::uint32_t> codePageRange1(const FileHandle& file, int faceIndex)
{
    unsigned char header[12];
    if (!file.readAt(0, header, sizeof header))
        return std::nullopt;
    std::uint64_t directory = 0;
    if (bigEndian32(header) == tag("ttcf")) {
        const std::uint32_t faces = bigEndian32(header + 8);
        if (faceIndex < 0 || static_cast<std::uint32_t>(faceIndex) >= faces)
            return std::nullopt;
        unsigned char offset[4];
        if (!file.readAt(12 + 4 * std::uint64_t(faceIndex), offset, sizeof offset))
            return std::nullopt;
        directory = bigEndian32(offset);
        if (!file.readAt(directory, header, sizeof header))
            return std::nullopt;
    } else if (faceIndex != 0) {
        return std::nullopt;
    }
    const std::uint32_t version = bigEndian32(header);
    if (version != 0x00010000u && version != tag("true") && version != tag("OTTO"))
        return std::nullopt;

    const std::uint16_t tables = bigEndian16(header + 4);
    std::array<unsigned char, 16 * 64> records;
    for (std::uint16_t first = 0; first < tables; first += 64) {
        const std::size_t count = std::min<std::size_t>(64, tables - first);
        if (!file.readAt(directory + 12 + 16 * std::uint64_t(first), records.data(), 16 * count))
            return std::nullopt;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned char* record = records.data() + 16 * i;
            if (bigEndian32(record) != tag("OS/2"))
                continue;
            const std::uint32_t offset = bigEndian32(record + 8);
            const std::uint32_t length = bigEndian32(record + 12);
            if (length < kCodePageRangeOffset + 4)
                return std::nullopt;
            unsigned char version[2];
            unsigned char range[4];
            if (!file.readAt(offset, version, sizeof version) || bigEndian16(version) < 1 ||
                !file.readAt(std::uint64_t(offset) + kCodePageRangeOffset, range, sizeof range))
                return std::nullopt;
            return bigEndian32(range);
        }
    }
    return std::nullopt;
}

// Reading a face's file costs a few microseconds, thousands of them tens of milliseconds of
// every start: what was read is kept in the user's cache, keyed by path and face index and
// checked against the file's size and time.
SymbolFlagCache& symbolFlagCache()
{
    static SymbolFlagCache* const cache = new SymbolFlagCache(SymbolFlagCache::defaultPath());
    return *cache;
}

// A reading of every installed family keeps each answer for the cache that the reading's end
// writes, so that faces of removed fonts drop out; a reading of one family adds its answers
// to the cache as it is, and may run while a whole reading is under way on another thread.
enum class ReadingScope { WholeCatalogue, OneFamily };

bool cachedSymbolCodePage(const std::string& path, int faceIndex, ReadingScope scope)
{
    struct stat status;
    if (::stat(path.c_str(), &status) != 0)
        return false;
    const SymbolFlagCache::FileStamp stamp{static_cast<std::int64_t>(status.st_size),
                                           std::int64_t(status.st_mtim.tv_sec) * 1000000000 +
                                               status.st_mtim.tv_nsec};
    const SymbolFlagCache::Face face{path, faceIndex};
    SymbolFlagCache& cache = symbolFlagCache();
    const std::optional<bool> known = cache.lookup(face, stamp);
    const bool symbol = known ? *known : sfntHasSymbolCodePage(path, faceIndex);
    if (scope == ReadingScope::WholeCatalogue)
        cache.keep(face, stamp, symbol);
    else
        cache.remember(face, stamp, symbol);
    return symbol;
}

bool isTrueTypeKind(FcPattern* face)
{
    FcChar8* format = nullptr;
    if (FcPatternGetString(face, FC_FONTFORMAT, 0, &format) != FcResultMatch)
        return false;
    const char* text = reinterpret_cast<const char*>(format);
    if (std::strcmp(text, "TrueType") != 0 && std::strcmp(text, "CFF") != 0)
        return false;
    // sfnt files that hold only bitmap strikes are bitmap fonts whatever their wrapping.
    FcBool outline = FcTrue;
    FcPatternGetBool(face, FC_OUTLINE, 0, &outline);
    return outline == FcTrue;
}

// How far a face is from the upright regular one that stands for its family when the
// family is enumerated.
int distanceFromRegular(FcPattern* face)
{
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(face, FC_SLANT, 0, &slant);
    return std::abs(weight - FC_WEIGHT_REGULAR) + (slant == FC_SLANT_ROMAN ? 0 : 1000);
}

struct FamilyBuild
{
    FontFamilyInfo info;
    FcPattern* representative = nullptr; // the TrueType-kind face nearest to regular
    int distance = 0;
};

} // namespace

bool isSymbolFace(FcPattern* face)
{
    if (!isTrueTypeKind(face))
        return false;
    FcBool symbolCmap = FcFalse;
    if (FcPatternGetBool(face, FC_SYMBOL, 0, &symbolCmap) == FcResultMatch && symbolCmap == FcTrue)
        return true;
    FcChar8* family = nullptr;
    if (FcPatternGetString(face, FC_FAMILY, 0, &family) == FcResultMatch &&
        isKnownSymbolFamily(reinterpret_cast<const char*>(family)))
        return true;
    FcChar8* file = nullptr;
    int index = 0;
    if (FcPatternGetString(face, FC_FILE, 0, &file) != FcResultMatch)
        return false;
    FcPatternGetInteger(face, FC_INDEX, 0, &index);
    return sfntHasSymbolCodePage(reinterpret_cast<const char*>(file), index & 0xFFFF);
}

bool sfntHasSymbolCodePage(const std::string& path, int faceIndex)
{
    const FileHandle file(path);
    if (!file.isOpen())
        return false;
    const std::optional<std::uint32_t> range = codePageRange1(file, faceIndex);
    return range && (*range & kSymbolCodePageBit) != 0;
}

namespace {

bool namedAmong(const std::string& family, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        if (family.size() == std::strlen(name) &&
            ::strncasecmp(family.c_str(), name, family.size()) == 0)
            return true;
    }
    return false;
}

} // namespace

bool hasUnicodeSymbolCodes(const std::string& family)
{
    return namedAmong(family,
                      {"Standard Symbols PS", "Standard Symbols L", "D050000L", "Dingbats"});
}

bool isKnownSymbolFamily(const std::string& family)
{
    return hasUnicodeSymbolCodes(family) ||
           namedAmong(family,
                      {"Wingdings", "Wingdings 2", "Wingdings 3", "Webdings", "Symbol", "Marlett"});
}

namespace {

// The families of the faces in the sets, read as the catalogue reads them.
FontFamilyList familiesOfFaces(const std::vector<const FcFontSet*>& sets, ReadingScope scope)
{
    std::vector<FcPattern*> faces;
    for (const FcFontSet* set : sets)
        faces.insert(faces.end(), set->fonts, set->fonts + set->nfont);

    std::vector<FamilyBuild> families;
    std::unordered_map<std::string, std::size_t> byName;
    families.reserve(faces.size());
    for (FcPattern* face : faces) {
        FcChar8* family = nullptr;
        if (FcPatternGetString(face, FC_FAMILY, 0, &family) != FcResultMatch || !family[0])
            continue;
        std::string name(reinterpret_cast<const char*>(family));
        const auto [place, added] = byName.emplace(name, families.size());
        if (added) {
            const bool known = isKnownSymbolFamily(name);
            families.push_back(FamilyBuild{FontFamilyInfo{std::move(name), false, known}});
        }
        FamilyBuild& build = families[place->second];
        if (!isTrueTypeKind(face))
            continue;
        build.info.trueType = true;
        // fontconfig marks faces whose cmap is the Microsoft Symbol one.
        FcBool symbolCmap = FcFalse;
        if (FcPatternGetBool(face, FC_SYMBOL, 0, &symbolCmap) == FcResultMatch &&
            symbolCmap == FcTrue)
            build.info.symbol = true;
        const int distance = distanceFromRegular(face);
        if (!build.representative || distance < build.distance) {
            build.representative = face;
            build.distance = distance;
        }
    }

    FontFamilyList result;
    result.reserve(families.size());
    for (FamilyBuild& build : families) {
        // The OS/2 code pages are not among fontconfig's properties: read them from the
        // face that stands for the family, and only when the cmap has not already told.
        if (build.info.trueType && !build.info.symbol) {
            FcChar8* file = nullptr;
            int index = 0;
            if (FcPatternGetString(build.representative, FC_FILE, 0, &file) == FcResultMatch) {
                FcPatternGetInteger(build.representative, FC_INDEX, 0, &index);
                // Variable-font instances carry their instance number above the face index.
                build.info.symbol = cachedSymbolCodePage(reinterpret_cast<const char*>(file),
                                                         index & 0xFFFF, scope);
            }
        }
        result.push_back(std::move(build.info));
    }
    if (scope == ReadingScope::WholeCatalogue)
        symbolFlagCache().finishReading();
    return result;
}

// One family's faces: a small listing.
FontFamilyList familiesNamed(const std::string& family)
{
    const fontconfig::Pattern pattern(FcPatternCreate());
    const fontconfig::ObjectSet objects(FcObjectSetBuild(FC_FAMILY, FC_FONTFORMAT, FC_OUTLINE,
                                                         FC_SYMBOL, FC_FILE, FC_INDEX, FC_WEIGHT,
                                                         FC_SLANT, nullptr));
    if (!pattern || !objects)
        return {};
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    const fontconfig::FontSet faces(FcFontList(nullptr, pattern.get(), objects.get()));
    if (!faces)
        return {};
    return familiesOfFaces({faces.get()}, ReadingScope::OneFamily);
}

} // namespace

FontFamilyList readFontconfigCatalogue()
{
    // Every face is read where fontconfig keeps it: a listing would copy each one, thousands of
    // them megabytes and milliseconds that a start pays for nothing. The reference keeps the
    // configuration and its fonts while they are read, whatever another thread does.
    const fontconfig::Config config(FcConfigReference(nullptr));
    if (!config)
        return {};
    std::vector<const FcFontSet*> sets;
    for (FcSetName name : {FcSetSystem, FcSetApplication}) {
        if (const FcFontSet* set = FcConfigGetFonts(config.get(), name))
            sets.push_back(set);
    }
    return familiesOfFaces(sets, ReadingScope::WholeCatalogue);
}

bool isSymbolFont(const std::string& family)
{
    if (pinned()) {
        for (const FontFamilyInfo& info : *pinned())
            if (info.name == family)
                return info.symbol;
        return isKnownSymbolFamily(family);
    }
    // One family's faces are a small fontconfig query; the answer is kept for the run.
    static std::mutex mutex;
    static std::unordered_map<std::string, bool> answers;
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto known = answers.find(family); known != answers.end())
        return known->second;
    const FontFamilyList matching = familiesNamed(family);
    // A family found by another of its names (a localised one) is listed under its first.
    const FontFamilyInfo* found = matching.empty() ? nullptr : &matching.front();
    for (const FontFamilyInfo& info : matching)
        if (info.name == family)
            found = &info;
    const bool symbol = found ? found->symbol : isKnownSymbolFamily(family);
    answers.emplace(family, symbol);
    return symbol;
}

void overrideFontCatalogue(const FontFamilyList* families)
{
    if (families)
        pinned() = *families;
    else
        pinned().reset();
}

namespace {

std::vector<std::string>& namesAtStartup()
{
    static std::vector<std::string> names;
    return names;
}

bool& startupNamesTaken()
{
    static bool taken = false;
    return taken;
}

} // namespace

static std::future<FontFamilyList>& pendingReading()
{
    static std::future<FontFamilyList> reading;
    return reading;
}

void startReadingFontCatalogue()
{
    if (pendingReading().valid() || startupNamesTaken())
        return;
    pendingReading() = std::async(std::launch::async, readFontconfigCatalogue);
}

// The start-up reading when the names at start-up took it before anybody asked for the
// families: the next asker gets it rather than a second reading.
static std::optional<FontFamilyList>& unclaimedReading()
{
    static std::optional<FontFamilyList> reading;
    return reading;
}

FontFamilyList installedFontFamilies()
{
    if (pinned())
        return *pinned();
    if (std::optional<FontFamilyList>& unclaimed = unclaimedReading()) {
        FontFamilyList families = std::move(*unclaimed);
        unclaimed.reset();
        return families;
    }
    FontFamilyList families =
        pendingReading().valid() ? pendingReading().get() : readFontconfigCatalogue();
    // The first reading is the one made at start-up; it is kept as the list of last resort,
    // so that starting costs one reading of the catalogue, not two.
    if (!startupNamesTaken()) {
        for (const FontFamilyInfo& family : families)
            namesAtStartup().push_back(family.name);
        startupNamesTaken() = true;
    }
    return families;
}

const std::vector<std::string>& fontsAtStartup()
{
    if (pinned()) {
        static std::vector<std::string> pinnedNames;
        pinnedNames.clear();
        for (const FontFamilyInfo& family : *pinned())
            pinnedNames.push_back(family.name);
        return pinnedNames;
    }
    if (!startupNamesTaken())
        unclaimedReading() = installedFontFamilies();
    return namesAtStartup();
}

} // namespace glyphwell
