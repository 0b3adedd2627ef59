/*
 * Checks how a line of copied symbols is stored in the [Compose] section and read back, on real
 * files in a temporary folder. The expected texts pin the stored form, a numbered key holding
 * font, code, size, hexadecimal colour and bold flag, so a change of format fails here even if
 * saving and loading still agree with each other.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>

#include "app/SymbolSections.h"
#include "browser/CharactersToCopy.h"
#include "platform/ProfileFile.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

FormattedSymbol symbol(const std::string& font, int code, int size = 14, Rgb color = 0,
                       bool bold = false)
{
    FormattedSymbol s;
    s.format.FontName = font;
    s.format.Size = size;
    s.format.Color = color;
    s.format.Bold = bold;
    s.code = code;
    return s;
}

// Each test gets a fresh folder, and the file in it is missing until the test spills or saves one.
class ComposeFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    std::string path() const { return folder.filePath("glyphwell.ini").toStdString(); }
};

} // namespace

TEST_F(ComposeFile, keepsTheLineInOrderWithRepeatsBesideTheOtherSections)
{
    const std::string before = "[Remember]\r\nGlobalLastFontName=Webdings\r\n";
    spill(path(), before);
    ProfileFile file(path());
    const std::vector<FormattedSymbol> line = {symbol("Wingdings", 74),
                                               symbol("Webdings", 33, 20, 0xFF0000, true),
                                               symbol("Wingdings", 74)};
    saveCharactersToCopy(file, line);
    // The new section takes over the CR LF endings of the text before it and is set off by a blank
    // line.
    EXPECT_EQ(slurp(path()), before +
                                 "\r\n[Compose]\r\n1=Wingdings;74;14;000000;0\r\n"
                                 "2=Webdings;33;20;FF0000;1\r\n3=Wingdings;74;14;000000;0\r\n");
    EXPECT_EQ(loadCharactersToCopy(file), line);

    // A shorter line empties the keys it no longer needs; an empty one empties them all.
    saveCharactersToCopy(file, {symbol("Symbol", 229)});
    EXPECT_EQ(loadCharactersToCopy(file), (std::vector<FormattedSymbol>{symbol("Symbol", 229)}));
    EXPECT_NE(slurp(path()).find("1=Symbol;229;14;000000;0\r\n2=\r\n3=\r\n"), std::string::npos);
    saveCharactersToCopy(file, {});
    EXPECT_TRUE(loadCharactersToCopy(file).empty());
    const std::string emptied = slurp(path());
    // Saving an empty line over emptied keys must leave the bytes as they are.
    saveCharactersToCopy(file, {});
    EXPECT_EQ(slurp(path()), emptied);
}

TEST_F(ComposeFile, damagedEntriesAndOddKeysAreSkipped)
{
    // Three entries survive: 1, 3 and 256. Dropped are 2 for its text, 01, -4 and x for their key
    // names, 5 for code 300, 6 for a bold flag of 9, the second 1 as a repeat, and 257 as past the
    // limit.
    spill(path(), "[Compose]\n3=Webdings;33;14;000000;0\n1=Wingdings;74;14;000000;0\n"
                  "2=garbage\n01=Symbol;65;14;000000;0\n-4=Symbol;66;14;000000;0\n"
                  "x=Symbol;67;14;000000;0\n5=Wingdings;300;14;000000;0\n"
                  "6=Wingdings;75;14;000000;9\n1=Symbol;68;14;000000;0\n"
                  "257=Symbol;69;14;000000;0\n256=Symbol;70;14;000000;0\n");
    ProfileFile file(path());
    // In the order of the numbers, the first of a key given twice, nothing beyond the limit.
    EXPECT_EQ(loadCharactersToCopy(file),
              (std::vector<FormattedSymbol>{symbol("Wingdings", 74), symbol("Webdings", 33),
                                            symbol("Symbol", 70)}));
}

TEST_F(ComposeFile, aMissingOrUnwritableFileIsAnEmptyLineOrAnError)
{
    ProfileFile missing(path());
    EXPECT_TRUE(loadCharactersToCopy(missing).empty());
    // No folder can be made under /proc, even by root, so the save is bound to fail.
    ProfileFile unwritable("/proc/glyphwell-no-such-folder/glyphwell.ini");
    EXPECT_THROW(saveCharactersToCopy(unwritable, {symbol("Wingdings", 74)}), std::exception);
}

TEST_F(ComposeFile, aFullLineComesBackWhole)
{
    std::vector<FormattedSymbol> line;
    // Codes run from 32 to 255 and start again: entry 223 is Wingdings 255, entry 224 is Webdings
    // 32.
    for (std::size_t i = 0; i < CharactersToCopy::kLimit; ++i)
        line.push_back(symbol(i % 2 ? "Wingdings" : "Webdings", 32 + static_cast<int>(i % 224)));
    ProfileFile file(path());
    saveCharactersToCopy(file, line);
    EXPECT_EQ(loadCharactersToCopy(file), line);
}
