/*
 * Checks how lists of symbols are kept as numbered entries in the settings file, for the line of
 * characters to copy and for the favourites. Both use entries of the form
 * font;code;size;colour;bold, but the line keeps repeats while a favourite is unique by font and
 * code. The tests save and load through a ProfileFile and often compare the raw text, since
 * emptied keys and untouched sections show only there. The last test runs two processes on one
 * file to show that marking a favourite loses nothing written by the other.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/ProfileFile.h"
#include "core/settings/SymbolSections.h"
#include "core/symbols/CharactersToCopy.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

// The defaults appear in the file as "14;000000;0", which is how most expected entries below end.
FormattedSymbol symbol(const char* font, int code, int size = 14, Rgb color = 0, bool bold = false)
{
    FormattedSymbol s;
    s.format.fontName = font;
    s.format.size = size;
    s.format.color = color;
    s.format.bold = bold;
    s.code = code;
    return s;
}

// Gives each test an empty folder of its own; the favourites tests that need a file use it as
// well.
class ComposeFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    std::string path() const { return folder.filePath("glyphwell.ini").toStdString(); }
};

} // namespace

TEST_F(ComposeFile, keepsTheLineInOrderWithRepeatsBesideTheOtherSections)
{
    // Written with carriage returns, and the section added below has to take over the same line
    // ends.
    const std::string before = "[Remember]\r\nGlobalLastFontName=Webdings\r\n";
    spill(path(), before);
    ProfileFile file(path());
    // The first and last symbols are equal on purpose, as a repeated character must survive.
    const std::vector<FormattedSymbol> line = {symbol("Wingdings", 74),
                                               symbol("Webdings", 33, 20, 0xFF0000, true),
                                               symbol("Wingdings", 74)};
    saveCharactersToCopy(file, line);
    EXPECT_EQ(slurp(path()), before +
                                 "\r\n[Compose]\r\n1=Wingdings;74;14;000000;0\r\n"
                                 "2=Webdings;33;20;FF0000;1\r\n3=Wingdings;74;14;000000;0\r\n");
    EXPECT_EQ(loadCharactersToCopy(file), line);

    // A shorter line empties the keys it no longer needs; an empty one empties them all.
    saveCharactersToCopy(file, {symbol("Symbol", 229)});
    // Keys 2 and 3 stay in the file with no value, and an empty value reads as no symbol.
    EXPECT_EQ(loadCharactersToCopy(file), (std::vector<FormattedSymbol>{symbol("Symbol", 229)}));
    EXPECT_NE(slurp(path()).find("1=Symbol;229;14;000000;0\r\n2=\r\n3=\r\n"), std::string::npos);
    saveCharactersToCopy(file, {});
    EXPECT_TRUE(loadCharactersToCopy(file).empty());
    const std::string emptied = slurp(path());
    saveCharactersToCopy(file, {});
    EXPECT_EQ(slurp(path()), emptied);
}

TEST_F(ComposeFile, damagedEntriesAndOddKeysAreSkipped)
{
    // Keys 1, 3 and 256 survive, so gaps between numbers do no harm. 01, -4 and x are not accepted
    // as numbers, 257 is past the limit, code 300 is above 255, and a bold flag of 9 is neither 0
    // nor 1. The second entry for key 1 loses to the first.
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
    // No folder can be made under /proc, even by root, so the save has to fail.
    ProfileFile unwritable("/proc/glyphwell-no-such-folder/glyphwell.ini");
    EXPECT_THROW(saveCharactersToCopy(unwritable, {symbol("Wingdings", 74)}), std::exception);
}

TEST_F(ComposeFile, aFullLineComesBackWhole)
{
    std::vector<FormattedSymbol> line;
    // The remainder keeps the codes within 32 to 255 whatever the limit is.
    for (std::size_t i = 0; i < CharactersToCopy::kLimit; ++i)
        line.push_back(symbol(i % 2 ? "Wingdings" : "Webdings", 32 + static_cast<int>(i % 224)));
    ProfileFile file(path());
    saveCharactersToCopy(file, line);
    EXPECT_EQ(loadCharactersToCopy(file), line);
}

TEST(Favourites, aSecondMarkRemovesTheSymbolWhateverItsFormat)
{
    std::vector<FormattedSymbol> list;
    // The function returns the new list, so each result has to be assigned back; a new favourite
    // goes to the end.
    list = withFavouriteToggled(list, symbol("Wingdings", 74));
    list = withFavouriteToggled(list, symbol("Webdings", 33, 20, 0xFF0000, true));
    list = withFavouriteToggled(list, symbol("Wingdings", 75));
    EXPECT_EQ(list, (std::vector<FormattedSymbol>{symbol("Wingdings", 74),
                                                  symbol("Webdings", 33, 20, 0xFF0000, true),
                                                  symbol("Wingdings", 75)}));
    // The same code of the same font, in another size and letter case, is the same favourite.
    EXPECT_TRUE(isFavourite(list, symbol("WEBDINGS", 33, 9)));
    EXPECT_FALSE(isFavourite(list, symbol("Webdings", 34)));
    list = withFavouriteToggled(list, symbol("WEBDINGS", 33, 9));
    EXPECT_EQ(list,
              (std::vector<FormattedSymbol>{symbol("Wingdings", 74), symbol("Wingdings", 75)}));
}

TEST(Favourites, aFullListTakesNoMoreButStillLetsOneGo)
{
    std::vector<FormattedSymbol> list;
    // A hundred codes for each of two fonts gives 200 distinct favourites. A limit above that
    // would repeat entries and need another font here.
    for (std::size_t i = 0; i < kFavouritesLimit; ++i)
        list.push_back(
            symbol(i < 200 / 2 ? "Wingdings" : "Webdings", 32 + static_cast<int>(i % 100)));
    EXPECT_THROW(withFavouriteToggled(list, symbol("Symbol", 65)), std::exception);
    // Removal has to be tried before the limit is checked, or a full list could never shrink.
    EXPECT_EQ(withFavouriteToggled(list, symbol("Webdings", 32)).size(), kFavouritesLimit - 1);
}

TEST_F(ComposeFile, favouritesAreToggledInTheFileAndDamagedOrRepeatedEntriesSkipped)
{
    // Entry 3 repeats entry 1 in another letter case and size, so it is dropped and the first one
    // counts.
    spill(path(), "[Favourites]\n1=Wingdings;74;14;000000;0\n2=junk\n3=wingdings;74;30;000000;0\n"
                  "4=Webdings;33;20;FF0000;1\n");
    ProfileFile file(path());
    EXPECT_EQ(loadFavourites(file),
              (std::vector<FormattedSymbol>{symbol("Wingdings", 74),
                                            symbol("Webdings", 33, 20, 0xFF0000, true)}));
    // True means the symbol is now a favourite, false that it was removed. The survivors are
    // renumbered from 1, and the keys left over, 3 and 4, are emptied.
    EXPECT_TRUE(toggleFavourite(file, symbol("Symbol", 97)));
    EXPECT_FALSE(toggleFavourite(file, symbol("Wingdings", 74, 20)));
    EXPECT_EQ(slurp(path()), "[Favourites]\n1=Webdings;33;20;FF0000;1\n2=Symbol;97;14;000000;0\n"
                             "3=\n4=\n");
    EXPECT_EQ(loadFavourites(file),
              (std::vector<FormattedSymbol>{symbol("Webdings", 33, 20, 0xFF0000, true),
                                            symbol("Symbol", 97)}));
}

TEST_F(ComposeFile, aFullFavouritesListIsLeftAsItWas)
{
    ProfileFile file(path());
    for (int i = 0; i < static_cast<int>(kFavouritesLimit); ++i)
        toggleFavourite(file, symbol(i < 100 ? "Wingdings" : "Webdings", 32 + i % 100));
    const std::string full = slurp(path());
    EXPECT_THROW(toggleFavourite(file, symbol("Symbol", 65)), std::exception);
    // The refusal has to come before anything is written, so the file is the same to the byte.
    EXPECT_EQ(slurp(path()), full);
    EXPECT_EQ(loadFavourites(file).size(), kFavouritesLimit);
}

// Two running copies sharing one slow-to-save file, each marking eight symbols of its own at
// the same time: all sixteen are favourites afterwards.
TEST_F(ComposeFile, twoCopiesMarkingAtOnceLoseNothing)
{
    // A comment line of 8 MiB makes every save long enough for the two processes to overlap.
    spill(path(), "[Remember]\n; " + std::string(8 << 20, '-') + "\n");
    // Serves as a starting gate: both children wait for a byte, and the parent writes two once
    // both exist.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // The parent gets the child's number back at once. The child never returns from here: _exit
    // ends it without running destructors, which would delete the temporary folder the others
    // still use.
    const auto markEight = [&](const std::string& font) {
        const pid_t child = ::fork();
        if (child != 0)
            return child;
        char go = 0;
        const bool started = ::read(ready[0], &go, 1) == 1;
        ProfileFile file(path());
        for (int code = 33; started && code < 41; ++code)
            toggleFavourite(file, symbol(font.c_str(), code));
        ::_exit(started ? 0 : 1);
    };
    const pid_t first = markEight("Wingdings");
    const pid_t second = markEight("Webdings");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_EQ(::write(ready[1], "gg", 2), 2);
    // Both children have to finish before the file is read, and one that crashed or never started
    // fails the test here.
    for (const pid_t child : {first, second}) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(ready[0]);
    ::close(ready[1]);
    const std::vector<FormattedSymbol> list = loadFavourites(ProfileFile(path()));
    // Eight codes, 33 to 40, for each font. If one process read the list, waited while the other
    // saved and then wrote its own copy, marks would be missing, so reading and writing have to be
    // one step between processes.
    EXPECT_EQ(list.size(), 16u);
    for (const char* font : {"Wingdings", "Webdings"})
        for (int code = 33; code < 41; ++code)
            EXPECT_TRUE(isFavourite(list, symbol(font, code))) << font << " " << code;
}
