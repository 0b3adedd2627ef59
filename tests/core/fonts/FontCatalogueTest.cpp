/*
 * Tests how symbol fonts are recognised, first from font files and then from the installed
 * families. The SymbolCodePageTest cases build tiny sfnt images in memory with put16, put32 and
 * putFace, write them to a temporary folder and ask sfntHasSymbolCodePage about them. The
 * InstalledFonts cases read the real fontconfig catalogue and need the families they name to be
 * installed. Two of them put a fake catalogue in place for the whole process and must take it out
 * again before they end.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <set>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontMetrics.h"

using namespace glyphwell;

namespace {

// Writes the value high byte first, as sfnt files store numbers, and grows the string with zeros
// when it is too short. put32(bytes, 0, 0x4F532F32) gives the bytes 4F 53 2F 32, which read
// "OS/2". Bytes already there are overwritten in place, so a finished image can be patched.
void put32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    if (bytes.size() < at + 4)
        bytes.resize(at + 4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>(value >> (24 - 8 * i));
}

// The 16-bit counterpart of put32, with the same byte order and growth: 0x0102 is stored as 01 02.
void put16(std::string& bytes, std::size_t at, std::uint16_t value)
{
    if (bytes.size() < at + 2)
        bytes.resize(at + 2, '\0');
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
}

// An sfnt table directory at `at` holding a dummy table and an OS/2 table of the given
// version and length, whose ulCodePageRange1 is codePages.
void putFace(std::string& bytes, std::size_t at, std::uint32_t sfntVersion,
             std::uint16_t os2Version, std::uint32_t os2Length, std::uint32_t codePages)
{
    put32(bytes, at, sfntVersion);
    put16(bytes, at + 4, 2);
    // The 64 spare bytes leave room for the directory, whose two 16-byte records end at at + 44.
    // For a face at 0 the string is 6 bytes long here, so the dummy table starts at 70 and OS/2 at
    // 134. Offsets count from the start of the file and not of the face, which is what a
    // collection needs.
    const std::size_t table = bytes.size() + 64;
    put32(bytes, at + 12, 0x68656164); // 'head', before the one that matters
    put32(bytes, at + 12 + 8, static_cast<std::uint32_t>(table));
    put32(bytes, at + 12 + 12, 54);
    put32(bytes, at + 28, 0x4F532F32); // 'OS/2'
    put32(bytes, at + 28 + 8, static_cast<std::uint32_t>(table + 64));
    put32(bytes, at + 28 + 12, os2Length);
    put16(bytes, table + 64, os2Version);
    // The field takes bytes 78 to 81 of the table. It is written whatever os2Length says, and the
    // resize below then cuts or pads the image to the declared length: with 78 the field is gone,
    // with 86 four zero bytes follow it.
    put32(bytes, table + 64 + 78, codePages);
    bytes.resize(table + 64 + os2Length, '\0');
}

// A font file with a single face at offset 0. With a length of 86 it has 134 + 86 = 220 bytes.
std::string face(std::uint16_t os2Version, std::uint32_t os2Length, std::uint32_t codePages,
                 std::uint32_t sfntVersion = 0x00010000)
{
    std::string bytes;
    putFace(bytes, 0, sfntVersion, os2Version, os2Length, codePages);
    return bytes;
}

// Matches the exact name, letter case included. The pointer leads into the given list, so it is
// good only as long as that list lives and stays unchanged.
const FontFamilyInfo* findFamily(const FontFamilyList& families, const std::string& name)
{
    for (const FontFamilyInfo& family : families) {
        if (family.name == name)
            return &family;
    }
    return nullptr;
}

} // namespace

// Each test gets its own temporary folder, which is deleted with its files when the test ends.
class SymbolCodePageTest : public ::testing::Test
{
protected:
    // The QFile closes when the function returns, so the bytes have reached the file before the
    // caller opens the path. The check is an EXPECT because an ASSERT cannot be used in a function
    // that returns a value.
    std::string write(const std::string& name, const std::string& bytes)
    {
        const QString path = directory.filePath(QString::fromStdString(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return path.toStdString();
    }
    QTemporaryDir directory;
};

// 0x80000000 sets bit 31 alone, and 0x80000001 sets bit 0 as well, so a symbol font may cover
// Latin too. The versions, the lengths and the OpenType tag 0x4F54544F ('OTTO') vary to show that
// they do not change the answer.
TEST_F(SymbolCodePageTest, ReadsBitThirtyOneOfTheFirstCodePageRange)
{
    EXPECT_TRUE(sfntHasSymbolCodePage(write("symbol.ttf", face(1, 86, 0x80000000u)), 0));
    EXPECT_TRUE(sfntHasSymbolCodePage(write("both.otf", face(4, 96, 0x80000001u, 0x4F54544F)), 0));
    EXPECT_FALSE(sfntHasSymbolCodePage(write("latin.ttf", face(4, 96, 0x00000001u)), 0));
    // Bit 30 (OEM) and the second range are not the symbol bit.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("oem.ttf", face(3, 96, 0x40000000u)), 0));
}

TEST_F(SymbolCodePageTest, AnOldOrShortTableHasNoCodePages)
{
    // Version 0 tables end before the field; whatever bytes follow are not code pages.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("v0.ttf", face(0, 86, 0x80000000u)), 0));
    // A length of 78 ends the table exactly where the field would begin.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("short.ttf", face(1, 78, 0x80000000u)), 0));
}

TEST_F(SymbolCodePageTest, FindsTheFaceOfACollection)
{
    // The header takes 12 bytes and the two face offsets 4 each. Only the second face has the
    // symbol bit, so an answer read from the wrong face shows up. The first face ends at 476, well
    // below 0x400 (1024), so the later resize does not cut into it.
    std::string bytes(12 + 8, '\0');
    put32(bytes, 0, 0x74746366); // 'ttcf'
    put32(bytes, 4, 0x00010000);
    put32(bytes, 8, 2);
    put32(bytes, 12, 0x100);
    put32(bytes, 16, 0x400);
    bytes.resize(0x100, '\0');
    putFace(bytes, 0x100, 0x00010000, 1, 86, 0);
    bytes.resize(0x400, '\0');
    putFace(bytes, 0x400, 0x00010000, 1, 86, 0x80000000u);
    const std::string path = write("pair.ttc", bytes);
    EXPECT_FALSE(sfntHasSymbolCodePage(path, 0));
    EXPECT_TRUE(sfntHasSymbolCodePage(path, 1));
    // Index 2 is one past the last face and gives false, not an error.
    EXPECT_FALSE(sfntHasSymbolCodePage(path, 2));
}

TEST_F(SymbolCodePageTest, AnythingElseIsNotASymbolFont)
{
    const std::string good = face(1, 86, 0x80000000u);
    // The image has 220 bytes and the field starts at 134 + 78 = 212, so a cut to 210 removes it
    // although the directory still promises it.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("cut.ttf", good.substr(0, good.size() - 10)), 0));
    // 20 bytes end in the middle of the first table record, which runs from 12 to 27.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("header.ttf", good.substr(0, 20)), 0));
    EXPECT_FALSE(sfntHasSymbolCodePage(write("empty.ttf", ""), 0));
    EXPECT_FALSE(sfntHasSymbolCodePage(write("type1.pfb", "%!PS-AdobeFont-1.0: Foo"), 0));
    // A plain font file has only face 0, so index 1 finds nothing even though the font has the
    // bit.
    EXPECT_FALSE(sfntHasSymbolCodePage(write("index.ttf", good), 1));
    std::string wild = good;
    put16(wild, 4, 0xFFFF); // far more tables than the file holds
    // Byte 36 holds the offset in the OS/2 record, which now points far past the end of the file.
    put32(wild, 28 + 8, 0xFFFFFF00u);
    EXPECT_FALSE(sfntHasSymbolCodePage(write("wild.ttf", wild), 0));
    EXPECT_FALSE(sfntHasSymbolCodePage(directory.filePath("missing.ttf").toStdString(), 0));
}

TEST(InstalledFonts, TellTheWindowsSymbolFontsFromTheTextFonts)
{
    const FontFamilyList families = readFontconfigCatalogue();
    // cmap 3/0 fonts, and Symbol, whose cmap is Unicode but whose code pages say symbol.
    for (const char* name : {"Wingdings", "Webdings", "Marlett", "Symbol"}) {
        const FontFamilyInfo* family = findFamily(families, name);
        // ASSERT ends the test here when the family is missing; with EXPECT the next lines would
        // follow a null pointer.
        ASSERT_NE(family, nullptr) << name;
        EXPECT_TRUE(family->trueType) << name;
        EXPECT_TRUE(family->symbol) << name;
    }
    for (const char* name : {"Liberation Sans", "Liberation Serif", "Tahoma"}) {
        const FontFamilyInfo* family = findFamily(families, name);
        ASSERT_NE(family, nullptr) << name;
        EXPECT_TRUE(family->trueType) << name;
        EXPECT_FALSE(family->symbol) << name;
    }
}

// The font list, the grid and the picture once asked three different sources and disagreed
// about fonts such as Symbol (a Unicode cmap, but the symbol code page).
TEST(InstalledFonts, GiveOneAnswerToWhetherAFamilyIsASymbolFont)
{
    const FontFamilyList families = readFontconfigCatalogue();
    for (const char* name :
         {"Wingdings", "Webdings", "Marlett", "Symbol", "D050000L", "Standard Symbols PS",
          "Liberation Sans", "Liberation Serif", "Tahoma", "C059"}) {
        const FontFamilyInfo* family = findFamily(families, name);
        ASSERT_NE(family, nullptr) << name;
        // The catalogue's flag is the reference. isSymbolFont and the FreeType measurement must
        // both agree with it, for symbol and text families alike.
        EXPECT_EQ(isSymbolFont(name), family->symbol) << name;
        const CharacterMetrics measured =
            freeTypeFontMetrics().measure(FontRequest{name, 40, 400, false}, 'A');
        EXPECT_EQ(measured.symbolFont, family->symbol) << name;
        EXPECT_GT(measured.advance, 0) << name;
    }
    EXPECT_FALSE(isSymbolFont("No Such Family Anywhere"));
}

// URW's symbol fonts map their codes through a Unicode cmap and set no symbol code page: they
// are symbol fonts by name, as the known symbol fonts are when they are not installed.
TEST(InstalledFonts, KnowTheSymbolFontsByNameAlso)
{
    const FontFamilyList families = readFontconfigCatalogue();
    for (const char* name : {"D050000L", "Standard Symbols PS"}) {
        const FontFamilyInfo* family = findFamily(families, name);
        ASSERT_NE(family, nullptr) << name << " (fonts-urw-base35)";
        EXPECT_TRUE(family->trueType) << name;
        EXPECT_TRUE(family->symbol) << name;
    }
    // The name is matched whole but without regard to letter case, as "WINGDINGS 2" shows. The
    // near misses below, such as "Symbola" or "Wingdings 4", must not match.
    for (const char* name :
         {"Wingdings 2", "Wingdings 3", "Dingbats", "Standard Symbols L", "WINGDINGS 2"})
        EXPECT_TRUE(isSymbolFont(name)) << name << ", not installed";
    for (const char* name : {"Symbols", "Wingdings 4", "Standard Symbols", "Symbola", ""})
        EXPECT_FALSE(isKnownSymbolFamily(name)) << name;
    // Marlett is absent from this catalogue, so only its name can make it a symbol font, while
    // Fixed is listed and not known by name.
    const FontFamilyList fake = {{"Fixed", false, false}};
    overrideFontCatalogue(&fake);
    EXPECT_TRUE(isSymbolFont("Marlett"));
    EXPECT_FALSE(isSymbolFont("Fixed"));
    // Passing nullptr brings the real catalogue back. It has to happen before fake goes out of
    // scope, and later tests in the process rely on it.
    overrideFontCatalogue(nullptr);
}

TEST(InstalledFonts, NameEachFamilyOnce)
{
    std::set<std::string> seen;
    for (const FontFamilyInfo& family : readFontconfigCatalogue()) {
        EXPECT_FALSE(family.name.empty());
        // insert reports false in second when the name was already there, which is how a duplicate
        // is caught.
        EXPECT_TRUE(seen.insert(family.name).second) << family.name;
    }
    // An empty catalogue would pass the loop without a single check.
    EXPECT_FALSE(seen.empty());
}

TEST(InstalledFonts, AnInjectedCatalogueStandsForTheSystemAndItsStartupFonts)
{
    // A copy taken before the override, to compare with once the real catalogue is back.
    const std::vector<std::string> real = fontsAtStartup();
    const FontFamilyList fake = {{"Fixed", false, false}, {"Wingdings", true, true}};
    overrideFontCatalogue(&fake);
    EXPECT_EQ(installedFontFamilies(), fake);
    // With a catalogue injected, the startup list is made of its family names, in the same order.
    EXPECT_EQ(fontsAtStartup(), (std::vector<std::string>{"Fixed", "Wingdings"}));
    overrideFontCatalogue(nullptr);
    EXPECT_EQ(fontsAtStartup(), real);
    EXPECT_NE(findFamily(installedFontFamilies(), "Wingdings"), nullptr);
}
