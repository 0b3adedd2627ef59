/*
 * Checks the list of recently used symbols from the text of a single entry up to the file shared
 * by two processes. Entries are formatted and parsed first, then the list rules for order, repeats
 * and length, and then saving, loading and remembering through a ProfileFile. Loading accepts
 * whatever a file holds and drops what does not parse, so several tests spill damaged text and
 * compare the list that survives. The last large test forks two writers to show that remembering a
 * symbol is one undivided read and write of the file.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/ProfileFile.h"
#include "core/settings/RecentSymbols.h"
#include "tests/TestFiles.h"

using namespace glyphwell;

namespace {

// The defaults are 14 points, black and plain, which is the ending "14;000000;0" seen in the
// entries below.
RecentSymbol symbol(const std::string& font, int code, int size = 14, Rgb color = 0,
                    bool bold = false, bool italic = false)
{
    RecentSymbol s;
    s.format.fontName = font;
    s.format.size = size;
    s.format.color = color;
    s.format.bold = bold;
    s.format.italic = italic;
    s.code = code;
    return s;
}

// The colour is six hexadecimal digits with leading zeros, so 0x0000FF is 0000FF. The last field
// adds 1 for bold and 2 for italic, which makes 3 for both.
TEST(RecentEntry, isWrittenAsNameCodeSizeColourFlags)
{
    EXPECT_EQ(recentEntryText(symbol("Wingdings", 74)), "Wingdings;74;14;000000;0");
    EXPECT_EQ(recentEntryText(symbol("Webdings", 33, 72, 0xFF8000, true, true)),
              "Webdings;33;72;FF8000;3");
    EXPECT_EQ(recentEntryText(symbol("Symbol", 229, 6, 0x0000FF, false, true)),
              "Symbol;229;6;0000FF;2");
}

TEST(RecentEntry, readsBackWhatItWrites)
{
    // "A;B font" holds the separator itself, so the four last fields have to be told from the name
    // by counting from the right. Codes 32 and 255 are the ends of the accepted range.
    for (const RecentSymbol& s :
         {symbol("Wingdings", 74), symbol("Webdings", 255, 72, 0xABCDEF, true, false),
          symbol("A;B font", 32, 1, 0xFFFFFF, false, true)}) {
        const auto back = parseRecentEntry(recentEntryText(s));
        ASSERT_TRUE(back) << recentEntryText(s);
        EXPECT_EQ(*back, s);
    }
}

TEST(RecentEntry, damagedEntriesAreRefused)
{
    // The numbers sit just outside the limits: codes 31 and 256, sizes 0 and 256, flags 4 and -1,
    // colours of five and seven digits. A sign, a stray letter or a number too large for an int
    // refuses the whole entry instead of being read in part.
    for (const char* damaged :
         {"", "Wingdings", "Wingdings;74;14;000000", ";74;14;000000;0", "Wingdings;31;14;000000;0",
          "Wingdings;256;14;000000;0", "Wingdings;74;0;000000;0", "Wingdings;74;256;000000;0",
          "Wingdings;74;14;00000;0", "Wingdings;74;14;0000000;0", "Wingdings;74;14;GG0000;0",
          "Wingdings;74;14;000000;4", "Wingdings;74;14;000000;-1", "Wingdings;7x;14;000000;0",
          "Wingdings;74;+14;000000;0", "Wingdings;99999999999;14;000000;0"})
        EXPECT_FALSE(parseRecentEntry(damaged)) << damaged;
    // Lower-case hexadecimal, as a hand may write it, is a colour all the same.
    ASSERT_TRUE(parseRecentEntry("Wingdings;74;14;ff00aa;1"));
    EXPECT_EQ(parseRecentEntry("Wingdings;74;14;ff00aa;1")->format.color, 0xFF00AAu);
}

TEST(RecentList, newestFirstWithoutRepeatsAndAtMostSixteen)
{
    std::vector<RecentSymbol> list;
    // Codes 32 to 51 go in one by one, each at the front. Sixteen stay, so the list runs from 51
    // down to 36 and the first four have dropped off the end.
    for (int code = 32; code < 32 + 20; ++code)
        list = withRecent(list, symbol("Wingdings", code));
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list.front().code, 51);
    EXPECT_EQ(list.back().code, 36);

    // Copying one again moves it to the front in its new format; letter case of the font
    // name does not make another symbol.
    list = withRecent(list, symbol("WINGDINGS", 40, 30, 0xFF0000, true));
    // Code 40 was already listed, so it moves and the length stays 16. A repeat is judged by font
    // and code, while size, colour and style come from the newer symbol.
    ASSERT_EQ(list.size(), 16u);
    EXPECT_EQ(list.front(), symbol("WINGDINGS", 40, 30, 0xFF0000, true));
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [](const RecentSymbol& s) { return s.code == 40; }),
        1);
    // The same code of another font is another symbol.
    list = withRecent(list, symbol("Webdings", 40));
    EXPECT_EQ(list[0].format.fontName, "Webdings");
    EXPECT_EQ(list[1].format.fontName, "WINGDINGS");
}

// The style words follow the size in a fixed order, bold before italic, and a plain symbol gets
// neither word nor a trailing comma.
TEST(RecentEntry, menuCaptionSaysFontCodeSizeAndStyle)
{
    EXPECT_EQ(recentCaption(symbol("Wingdings", 74)), QStringLiteral("Wingdings 74, 14 pt"));
    EXPECT_EQ(recentCaption(symbol("Webdings", 33, 72, 0, true, true)),
              QStringLiteral("Webdings 33, 72 pt, bold, italic"));
    EXPECT_EQ(recentCaption(symbol("Symbol", 229, 6, 0, false, true)),
              QStringLiteral("Symbol 229, 6 pt, italic"));
}

// Each test gets its own directory, and path() names a file that does not exist until something
// writes it.
class RecentFile : public testing::Test
{
protected:
    QTemporaryDir folder;
    std::string path() const { return folder.filePath("glyphwell.ini").toStdString(); }
};

TEST_F(RecentFile, keepsTheRememberedSectionByteForByte)
{
    const std::string remember = "[Remember]\r\nGlobalLastFontName=Webdings\r\n; a comment\r\n"
                                 "GlobalLastFontSize=20\r\n";
    spill(path(), remember);
    ProfileFile file(path());
    saveRecentSymbols(file, {symbol("Wingdings", 74), symbol("Symbol", 229, 6)});
    const std::string written = slurp(path());
    // The old text must be an exact prefix of the new one, comment and CRLF endings included, so
    // saving the list has not rewritten the other section.
    EXPECT_EQ(written.substr(0, remember.size()), remember);
    EXPECT_EQ(written.substr(remember.size()),
              "\r\n[Recent]\r\n1=Wingdings;74;14;000000;0\r\n2=Symbol;229;6;000000;0\r\n");
    EXPECT_EQ(loadRecentSymbols(file),
              (std::vector<RecentSymbol>{symbol("Wingdings", 74), symbol("Symbol", 229, 6)}));
}

// Key 3 names the same symbol as key 1 in other letter case, so the earlier one stays with its
// size of 14. Key 17 lies beyond the sixteen places and is not read.
TEST_F(RecentFile, skipsDamagedAndRepeatedEntriesAndEmptiesKeysBeyondTheList)
{
    spill(path(), "[Recent]\n1=Wingdings;74;14;000000;0\n2=garbage\n3=wingdings;74;20;000000;0\n"
                  "4=Webdings;33;14;00FF00;1\n17=Symbol;229;6;000000;0\n");
    ProfileFile file(path());
    const std::vector<RecentSymbol> list = loadRecentSymbols(file);
    EXPECT_EQ(list, (std::vector<RecentSymbol>{symbol("Wingdings", 74),
                                               symbol("Webdings", 33, 14, 0x00FF00, true)}));
    saveRecentSymbols(file, list);
    // The two surviving entries move up to keys 1 and 2. Keys 3 and 4 are emptied, or their old
    // entries would come back at the next load; absent keys up to 16 are not added, and 17 is left
    // alone.
    EXPECT_EQ(slurp(path()), "[Recent]\n1=Wingdings;74;14;000000;0\n2=Webdings;33;14;00FF00;1\n"
                             "3=\n4=\n17=Symbol;229;6;000000;0\n");
    // An empty value does not parse as an entry, so the emptied keys add nothing to the list.
    EXPECT_EQ(loadRecentSymbols(file), list);
}

TEST_F(RecentFile, namesOutsideWindows1252ComeBackWhole)
{
    ProfileFile file(path());
    // Names are UTF-8 in memory. The Hebrew letters have no place in Windows-1252 and must be
    // stored in some other form, while the é of the second name, C3 A9 here, becomes the single
    // byte E9 in the file.
    const std::vector<RecentSymbol> list{symbol("סמלים Sym", 74),
                                         symbol("Caf\xC3\xA9 Dingbats", 40)};
    saveRecentSymbols(file, list);
    // A name the code page holds is stored in it, as the remembered font name is.
    EXPECT_NE(slurp(path()).find("2=Caf\xE9 Dingbats;40;"), std::string::npos);
    EXPECT_EQ(loadRecentSymbols(file), list);
}

// The symbol is already second in the file with size 14. It comes back first with size 20 and not
// twice, and the other entry moves down one place.
TEST_F(RecentFile, rememberingPutsTheSymbolInFrontOfWhatTheFileHolds)
{
    spill(path(), "[Recent]\r\n1=Wingdings;74;14;000000;0\r\n2=Webdings;33;14;000000;0\r\n");
    ProfileFile file(path());
    rememberRecentSymbol(file, symbol("Webdings", 33, 20));
    EXPECT_EQ(loadRecentSymbols(file),
              (std::vector<RecentSymbol>{symbol("Webdings", 33, 20), symbol("Wingdings", 74)}));
}

// Entries no copy of the program writes are skipped and dropped at the next save: a name longer
// than a face name can be, or one that is no text. Names at the limit, and beyond the code
// page, stay.
TEST_F(RecentFile, namesNoFontCanHaveAreSkippedAndNotWrittenBack)
{
    // Every byte value but those that end a line or a field.
    std::string junk;
    // 37 is odd, so 256 steps in a row pass through all 256 byte values once; 3000 steps cover
    // them more than eleven times.
    for (int i = 0; i < 3000; ++i) {
        const char c = static_cast<char>((i * 37 + 1) % 256);
        junk += c == '\n' || c == '\r' || c == ';' ? '\x01' : c;
    }
    // 31 bytes is the longest name that is kept; the 32 letters M in entry 3 are one too many.
    const std::string longest(31, 'L');
    spill(path(), "[Recent]\n1=" + std::string(900000, 'W') + ";74;14;000000;0\n" + "2=" + junk +
                      ";75;14;000000;0\n" + //
                      "3=" + std::string(32, 'M') + ";76;14;000000;0\n" +
                      "4=Wing\x01dings;77;14;000000;0\n" +   //
                      "5=" + longest + ";78;14;000000;0\n" + //
                      "6=\xD7\xA1\xD7\x9E\xD7\x9C Sym;79;14;000000;0\n");
    ProfileFile file(path());
    const std::vector<RecentSymbol> expected{symbol(longest, 78),
                                             symbol("\xD7\xA1\xD7\x9E\xD7\x9C Sym", 79)};
    EXPECT_EQ(loadRecentSymbols(file), expected);

    rememberRecentSymbol(file, symbol("Wingdings", 74));
    const std::string written = slurp(path());
    // The bound is far below the 900000 letters of the first entry, so writing back either that or
    // the junk would exceed it.
    EXPECT_LT(written.size(), 200u) << "a damaged entry was written back";
    // The new symbol and the two valid entries remain.
    EXPECT_EQ(loadRecentSymbols(file).size(), 3u);
}

// Two running copies sharing one slow-to-save file, each copying eight symbols of its own at the
// same time: every one of the sixteen is in the list afterwards.
TEST_F(RecentFile, twoCopiesRememberingAtOnceLoseNoEntry)
{
    // Eight megabytes of comment make each save slow, so the two processes overlap many times.
    // Without a lock held from reading the list to writing it, one would overwrite entries the
    // other had just added.
    spill(path(), "[Remember]\n; " + std::string(8 << 20, '-') + "\n");
    // The pipe holds both children back until both exist.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Returns the child's id to the parent, or -1 when fork fails. The child does its work inside
    // the lambda and leaves through _exit, so it neither runs the rest of the test nor removes the
    // temporary directory.
    const auto copyEight = [&](const std::string& font) {
        const pid_t child = ::fork();
        if (child != 0)
            return child;
        char go = 0;
        // Blocks until the parent writes, and takes one byte so that the other is left for the
        // second child.
        const bool started = ::read(ready[0], &go, 1) == 1;
        ProfileFile file(path());
        // Codes 33 to 40 are eight symbols. If the start signal did not arrive, the loop is
        // skipped and the exit status reports it.
        for (int code = 33; started && code < 41; ++code)
            rememberRecentSymbol(file, symbol(font, code));
        ::_exit(started ? 0 : 1);
    };
    const pid_t first = copyEight("Wingdings");
    const pid_t second = copyEight("Webdings");
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    ASSERT_EQ(::write(ready[1], "gg", 2), 2);
    for (const pid_t child : {first, second}) {
        int status = -1;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ::close(ready[0]);
    ::close(ready[1]);

    const std::vector<RecentSymbol> list = loadRecentSymbols(ProfileFile(path()));
    // Twice eight is exactly the length limit, so no entry is pushed out by the limit and a
    // missing one was lost between the processes.
    EXPECT_EQ(list.size(), 16u);
    // Looks each symbol up without regard to position, since the order depends on how the two
    // processes took turns.
    for (const char* font : {"Wingdings", "Webdings"})
        for (int code = 33; code < 41; ++code)
            EXPECT_TRUE(std::find(list.begin(), list.end(), symbol(font, code)) != list.end())
                << font << " " << code;
}

// Nothing writes the file first, so this is what a first start sees: an empty list and no error.
TEST_F(RecentFile, aMissingFileIsAnEmptyList)
{
    EXPECT_TRUE(loadRecentSymbols(ProfileFile(path())).empty());
}

} // namespace
