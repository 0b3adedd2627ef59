#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/stat.h>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/SymbolFlagCache.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

using Cache = SymbolFlagCache;

const Cache::FileStamp kStamp{29832, 1592310105000000001};
const Cache::Face kWingdings{"/usr/share/wine/fonts/wingding.ttf", 0};
const Cache::Face kTahoma{"/usr/share/wine/fonts/tahoma.ttf", 0};

std::string twoFaces()
{
    return Cache::serialize({{kWingdings, {kStamp, true}}, {kTahoma, {{5, 6}, false}}});
}

TEST(SymbolFlagCache, WritesItsLinesAndAChecksum)
{
    const std::string text = twoFaces();
    EXPECT_EQ(text.substr(0, text.rfind("checksum ")),
              "glyphwell symbol flags 1\n"
              "0\t5\t6\t0\t/usr/share/wine/fonts/tahoma.ttf\n"
              "1\t29832\t1592310105000000001\t0\t/usr/share/wine/fonts/wingding.ttf\n");
    const std::optional<Cache::Entries> read = Cache::parse(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->at(kWingdings), (Cache::Entry{kStamp, true}));
    EXPECT_EQ(read->at(kTahoma), (Cache::Entry{{5, 6}, false}));
}

// Whatever happened to the file, it is not used rather than believed.
TEST(SymbolFlagCache, ADamagedFileIsNotUsed)
{
    const std::string good = twoFaces();
    std::string flipped = good;
    flipped[good.find("\n0\t") + 1] = '1'; // tahoma would read as a symbol font
    std::string badSum = good;
    badSum[badSum.size() - 2] = badSum[badSum.size() - 2] == '0' ? '1' : '0';
    const std::string cases[] = {
        "",
        "glyphwell symbol flags 1\n",
        good.substr(0, good.size() - 1),        // the last line cut
        good.substr(0, good.find("checksum ")), // no checksum
        good.substr(0, good.size() / 2),        // cut in the middle
        flipped,
        badSum,
        "glyphwell symbol flags 2" + good.substr(good.find('\n')),
        std::string(good).insert(good.find("checksum "), "1\t1\t1\n"),
        std::string("\0\0\0\0", 4),
    };
    for (const std::string& text : cases)
        EXPECT_FALSE(Cache::parse(text)) << text;
    EXPECT_TRUE(Cache::parse(good));
}

TEST(SymbolFlagCache, MalformedLinesAreRefusedEvenWithTheRightChecksum)
{
    // A checksum is easily made right; the lines must still be exactly what this program writes.
    for (const char* line :
         {"2\t1\t1\t0\t/f.ttf\n", "1\t-\t1\t0\t/f.ttf\n", "1\t1\t1\t-1\t/f.ttf\n", "1\t1\t1\t0\t\n",
          "1\t1\t1\t0\n", "1\t1\t99999999999999999999\t0\t/f\n",
          "1\t1\t1\t0\t/f.ttf\n1\t1\t1\t0\t/f.ttf\n"}) {
        std::string text = Cache::serialize({});
        ASSERT_TRUE(Cache::parse(text));
        text = text.substr(0, text.rfind("checksum ")) + line;
        // A valid checksum line for the altered body.
        std::uint64_t hash = 0xcbf29ce484222325ull;
        for (char c : text) {
            hash ^= static_cast<unsigned char>(c);
            hash *= 0x100000001b3ull;
        }
        char sum[17];
        std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(hash));
        EXPECT_FALSE(Cache::parse(text + "checksum " + sum + "\n")) << line;
    }
}

TEST(SymbolFlagCache, AnswersOnlyForTheSameSizeAndTime)
{
    QTemporaryDir dir;
    const std::string path =
        dir.filePath(QStringLiteral("cache/glyphwell/symbol-flags")).toStdString();
    {
        Cache cache(path);
        EXPECT_FALSE(cache.lookup(kWingdings, kStamp));
        cache.keep(kWingdings, kStamp, true);
        cache.keep(kTahoma, {5, 6}, false);
        cache.finishReading(); // creates both folders
    }
    Cache cache(path);
    EXPECT_EQ(cache.lookup(kWingdings, kStamp), std::optional<bool>(true));
    EXPECT_EQ(cache.lookup(kTahoma, {5, 6}), std::optional<bool>(false));
    EXPECT_FALSE(cache.lookup(kWingdings, {kStamp.size + 1, kStamp.modifiedNs}));
    EXPECT_FALSE(cache.lookup(kWingdings, {kStamp.size, kStamp.modifiedNs + 1}));
    EXPECT_FALSE(cache.lookup({kWingdings.first, 1}, kStamp));
}

TEST(SymbolFlagCache, AReadingKeepsOnlyTheFacesItUsedAndWritesOnlyOnChange)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("symbol-flags")).toStdString();
    spill(path, twoFaces());
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    {
        Cache cache(path);
        cache.keep(kWingdings, kStamp, true);
        cache.keep(kTahoma, {5, 6}, false);
        cache.finishReading();
    }
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(before.st_ino, after.st_ino) << "an unchanged cache was rewritten";

    Cache cache(path);
    cache.keep(kWingdings, kStamp, true); // tahoma is gone from the system
    cache.finishReading();
    EXPECT_EQ(slurp(path), Cache::serialize({{kWingdings, {kStamp, true}}}));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "a temporary file was left behind";
}

TEST(SymbolFlagCache, DamagedOrUnwritableCachesAreReplacedOrIgnored)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("symbol-flags")).toStdString();
    spill(path, twoFaces().substr(0, 40));
    {
        Cache cache(path);
        EXPECT_FALSE(cache.lookup(kWingdings, kStamp));
        cache.keep(kWingdings, kStamp, true);
        cache.finishReading();
    }
    EXPECT_EQ(slurp(path), Cache::serialize({{kWingdings, {kStamp, true}}}));

    // A cache whose folder is a file: nothing is written, nothing fails, and the answers learnt
    // still serve this process.
    const std::string blocked = dir.filePath(QStringLiteral("symbol-flags/inside")).toStdString();
    Cache cache(blocked);
    cache.keep(kTahoma, {5, 6}, false);
    cache.finishReading();
    EXPECT_EQ(cache.lookup(kTahoma, {5, 6}), std::optional<bool>(false));
    // Paths that cannot be written as one line are not kept.
    Cache other(dir.filePath(QStringLiteral("other")).toStdString());
    other.keep({"/fonts/odd\nname.ttf", 0}, kStamp, true);
    other.finishReading();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("other"))));
}

// One family's answers, asked while or after the whole catalogue is read, join what the cache
// holds: they must not leave a cache of that one family for the next start to miss in.
TEST(SymbolFlagCache, ASingleAnswerJoinsTheCache)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("symbol-flags")).toStdString();
    spill(path, twoFaces());
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    const Cache::Face kArial{"/fonts/arial.ttf", 0};
    {
        Cache cache(path);
        cache.remember(kTahoma, {5, 6}, false); // known already: nothing to write
        struct stat unchanged;
        ASSERT_EQ(::stat(path.c_str(), &unchanged), 0);
        EXPECT_EQ(before.st_ino, unchanged.st_ino);

        cache.keep(kWingdings, kStamp, true); // a whole reading under way...
        cache.remember(kArial, {7, 8}, false);
        EXPECT_EQ(slurp(path), Cache::serialize({{kWingdings, {kStamp, true}},
                                                 {kTahoma, {{5, 6}, false}},
                                                 {kArial, {{7, 8}, false}}}));
        cache.keep(kArial, {7, 8}, false);
        cache.finishReading(); // ...ends with what it found: tahoma has gone
    }
    EXPECT_EQ(slurp(path),
              Cache::serialize({{kWingdings, {kStamp, true}}, {kArial, {{7, 8}, false}}}));
}

// Hostile things at the cache's path: read past without blocking, and replaced by the next save.
TEST(SymbolFlagCache, AFifoOrAFolderAtThePathIsNotRead)
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("fifo")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    {
        Cache cache(fifo); // would block in a plain open for reading
        EXPECT_FALSE(cache.lookup(kWingdings, kStamp));
        cache.keep(kWingdings, kStamp, true);
        cache.finishReading();
    }
    EXPECT_EQ(slurp(fifo), Cache::serialize({{kWingdings, {kStamp, true}}}));

    const std::string folder = dir.filePath(QStringLiteral("folder")).toStdString();
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    Cache cache(folder);
    cache.keep(kWingdings, kStamp, true);
    cache.finishReading(); // cannot replace a folder: nothing happens
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
}

TEST(SymbolFlagCache, FollowsTheCacheHome)
{
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/somewhere/cache");
    EXPECT_EQ(Cache::defaultPath(), "/somewhere/cache/glyphwell/symbol-flags");
    qputenv("XDG_CACHE_HOME", "relative/is/ignored");
    EXPECT_EQ(Cache::defaultPath(),
              qgetenv("HOME").toStdString() + "/.cache/glyphwell/symbol-flags");
    qputenv("XDG_CACHE_HOME", saved);
}

// The installed catalogue writes the cache, and a second reading from it gives the same list.
TEST(SymbolFlagCache, TheCatalogueReadsTheSameFromItsCache)
{
    const FontFamilyList first = readFontconfigCatalogue();
    const std::optional<std::string> text = []() -> std::optional<std::string> {
        const std::string bytes = slurp(Cache::defaultPath());
        return bytes.empty() ? std::nullopt : std::optional<std::string>(bytes);
    }();
    ASSERT_TRUE(text) << "no cache at " << Cache::defaultPath();
    ASSERT_TRUE(Cache::parse(*text));
    EXPECT_EQ(readFontconfigCatalogue(), first);

    // Asking about one text family afterwards keeps every family's answer in the file.
    const std::size_t faces = Cache::parse(*text)->size();
    ASSERT_GT(faces, 1u);
    EXPECT_FALSE(isSymbolFont("Tahoma"));
    const std::optional<Cache::Entries> after = Cache::parse(slurp(Cache::defaultPath()));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->size(), faces);
}

} // namespace
