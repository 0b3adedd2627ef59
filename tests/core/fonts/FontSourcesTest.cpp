/*
 * Tests where symbol fonts are looked for and how one is copied for other programs. The
 * FontFolderList cases cover the parsing of the folder setting and the search order, which depends
 * on environment variables; since setenv acts on the whole process, each of these tests sets the
 * variables it relies on. The remaining tests work on real files: they add fonts from folders and
 * copy one into a temporary home, and they need Wine's fonts under /usr/share/wine/fonts.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "core/fonts/FontCatalogue.h"
#include "core/fonts/FontSources.h"
#include "core/system/UserError.h"

using namespace glyphwell;

namespace {

// Blank pieces are dropped, so " ; ;" gives no folder at all. Spaces and tabs go only from the
// ends of a piece: " /a b ;/c;" keeps the space inside "/a b".
TEST(FontFolderList, SplitsAtSemicolonsAndTrims)
{
    struct Case
    {
        const char* value;
        std::vector<std::string> folders;
    };
    const Case cases[] = {
        {"", {}},
        {" ; ;", {}},
        {"/a", {"/a"}},
        {" /a b ;/c;", {"/a b", "/c"}},
        {"\t/a\t;;  /b  ", {"/a", "/b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(splitFontFolders(c.value), c.folders) << c.value;
}

TEST(FontFolderList, ChosenFoldersFirstThenWineAndWindows)
{
    ::setenv("HOME", "/home/u", 1);
    ::unsetenv("WINEPREFIX");
    ::unsetenv("GLYPHWELL_WINE_FONTS");
    // Without WINEPREFIX the prefix is .wine under HOME. The order matters, so each position is
    // checked with its source.
    std::vector<FontFolder> folders = symbolFontFolders({"/mine"});
    // A lower bound, as further folders may follow the four checked here. ASSERT keeps the
    // indexing below within the list.
    ASSERT_GE(folders.size(), 4u);
    EXPECT_EQ(folders[0].path, "/mine");
    EXPECT_EQ(folders[0].source, FontSource::ChosenFolder);
    EXPECT_EQ(folders[1].path, "/home/u/.wine/drive_c/windows/Fonts");
    EXPECT_EQ(folders[1].source, FontSource::WinePrefix);
    EXPECT_EQ(folders[2].path, "/mnt/c/Windows/Fonts");
    EXPECT_EQ(folders[2].source, FontSource::WindowsFonts);
    EXPECT_EQ(folders[3].path, "/usr/share/wine/fonts");
    EXPECT_EQ(folders[3].source, FontSource::WineFonts);

    ::setenv("WINEPREFIX", "/p", 1);
    ::setenv("GLYPHWELL_WINE_FONTS", "/w", 1);
    folders = symbolFontFolders({});
    // Exactly three: no chosen folder, then the prefix, the Windows folder, and the one folder
    // from GLYPHWELL_WINE_FONTS in place of the built-in Wine folders.
    ASSERT_EQ(folders.size(), 3u);
    EXPECT_EQ(folders[0].path, "/p/drive_c/windows/Fonts");
    EXPECT_EQ(folders[2].path, "/w");
    ::unsetenv("WINEPREFIX");
    ::unsetenv("GLYPHWELL_WINE_FONTS");
}

TEST(FontFolderList, UserFontsFolderFollowsXdgDataHome)
{
    ::setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(userFontsFolder(), "/data/fonts");
    ::setenv("XDG_DATA_HOME", "relative", 1);
    ::setenv("HOME", "/home/u", 1);
    // A relative XDG_DATA_HOME is ignored and the default under HOME is used instead.
    EXPECT_EQ(userFontsFolder(), "/home/u/.local/share/fonts");
}

// The test fonts have Wine's fonts installed: copies of them in a folder add nothing, and
// fonts that are not symbol fonts are never taken.
TEST(SymbolFontFolders, InstalledFamiliesWinAndTextFontsStayOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* file : {"wingding.ttf", "tahoma.ttf"})
        ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/share/wine/fonts/") + file,
                                folder.filePath(QString::fromLatin1(file))));
    // The missing folder is passed over without an error. Of the two copies, wingding.ttf is left
    // out because its family is installed, and tahoma.ttf because it is a text font.
    const std::vector<AddedFont>& added =
        addSymbolFontsFromFolders({{"/no/such/folder", FontSource::ChosenFolder},
                                   {folder.path().toStdString(), FontSource::ChosenFolder}});
    EXPECT_TRUE(added.empty());
    EXPECT_FALSE(addedFontOf("Wingdings"));
    EXPECT_EQ(fontSourceDescription("Wingdings"), "");
    // Still a symbol font, through the installed family and not through the copy.
    EXPECT_TRUE(isSymbolFont("Wingdings"));
}

// The copy goes through the one file writer into the folder (made when missing), whole or not
// at all; a font that cannot be read, or a folder that cannot be made, is an error with reason.
TEST(MakeFontAvailable, CopiesTheFileWholeOrSaysWhy)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Neither fonts nor fonts/new exists yet, so the call has to make both levels.
    const std::string folder = home.filePath(QStringLiteral("fonts/new")).toStdString();
    const AddedFont wine{"Wingdings", "/usr/share/wine/fonts/wingding.ttf", FontSource::WineFonts};
    // The state before the copy, without which the later check of madeAvailable would prove
    // nothing.
    EXPECT_FALSE(madeAvailable("Wingdings"));
    const std::string copy = makeFontAvailableToOtherPrograms(wine, folder);
    EXPECT_EQ(copy, folder + "/wingding.ttf");
    QFile made(QString::fromStdString(copy));
    QFile original(QString::fromStdString(wine.path));
    ASSERT_TRUE(made.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    EXPECT_EQ(made.readAll(), original.readAll());
    // Hidden files are counted too, so a temporary file left beside the copy would make this 2.
    EXPECT_EQ(QDir(QString::fromStdString(folder)).entryList(QDir::Files | QDir::Hidden).size(), 1);
    // The family is remembered without regard to letter case.
    EXPECT_TRUE(madeAvailable("WINGDINGS"));

    const AddedFont gone{"Gone", home.filePath(QStringLiteral("gone.ttf")).toStdString(),
                         FontSource::ChosenFolder};
    EXPECT_THROW(makeFontAvailableToOtherPrograms(gone, folder), UserError);
    // Opening the temporary QFile creates a plain file named blocker, and no folder can be made
    // beneath a file.
    ASSERT_TRUE(QFile(home.filePath(QStringLiteral("blocker"))).open(QIODevice::WriteOnly));
    EXPECT_THROW(makeFontAvailableToOtherPrograms(
                     wine, home.filePath(QStringLiteral("blocker/fonts")).toStdString()),
                 UserError);
    EXPECT_THROW(makeFontAvailableToOtherPrograms(wine, ""), UserError);
    // A copy that failed must not be recorded as made.
    EXPECT_FALSE(madeAvailable("Gone"));
}

} // namespace
