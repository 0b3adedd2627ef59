/*
 * Pins down three sets of rules: where the settings file lives, how the remembered settings are
 * written and read, and how a stored window rectangle is brought back onto a screen. The path and
 * rectangle tests are mostly tables of pure inputs and results, while the others write real files
 * in temporary folders and compare their exact bytes. A ProfileFile carries the values in both
 * directions, so the same key names, order and number formats have to hold for saving and loading.
 * The placement tests build on one another: a rectangle is grown to its least size, then clamped,
 * and is replaced by a centred one when its edges are unusable.
 */
#include <QDir>
#include <climits>

#include "tests/TestFiles.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

#include "core/settings/ProfileFile.h"
#include "core/settings/RememberedSettings.h"
#include "core/settings/SettingsLocation.h"
#include "core/settings/WindowPlacement.h"

using namespace glyphwell;

namespace {

// --- paths ---------------------------------------------------------------------------------

struct PathCase
{
    // Becomes the last part of the test's name through the lambda of the instantiation, so it has
    // to be unique in the table and made of letters and digits.
    const char* name;
    const char* executable;
    const char* directory;
    const char* settings;
};

class PathRuleTest : public ::testing::TestWithParam<PathCase>
{
};

// Both results come from the path: the folder keeps its closing slash, and what follows the last
// full stop of the file name gives way to "ini". A full stop in a folder must not count, or
// /opt/glyphwell-2.23/glyphwell would turn into /opt/glyphwell-2.ini.
TEST_P(PathRuleTest, FollowsTheLastSlashAndTheLastFullStop)
{
    const PathCase& c = GetParam();
    EXPECT_EQ(programDirectoryOf(c.executable), c.directory);
    EXPECT_EQ(settingsFileNameOf(c.executable), c.settings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PathRuleTest,
    ::testing::Values(PathCase{"NoExtension", "/usr/bin/glyphwell", "/usr/bin/",
                               "/usr/bin/glyphwell.ini"},
                      PathCase{"ExtensionReplaced", "/opt/Tools/Example.exe", "/opt/Tools/",
                               "/opt/Tools/Example.ini"},
                      PathCase{"OnlyTheLastExtension", "/opt/glyphwell.2.23.bin", "/opt/",
                               "/opt/glyphwell.2.23.ini"},
                      PathCase{"FullStopInAFolderIsNoExtension", "/opt/glyphwell-2.23/glyphwell",
                               "/opt/glyphwell-2.23/", "/opt/glyphwell-2.23/glyphwell.ini"},
                      PathCase{"AtTheRoot", "/glyphwell", "/", "/glyphwell.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SettingsLocation, RunningProgramHasItsOwnFolderAndName)
{
    const std::string directory = programDirectory();
    // An assertion that stops the test, because back() on an empty string is undefined.
    ASSERT_FALSE(directory.empty());
    EXPECT_EQ(directory.back(), '/');
    // The expected name is that of the test executable itself, so renaming that program means
    // changing this string too.
    EXPECT_EQ(settingsFileName(), directory + "settings_rules_test.ini");
}

TEST(SettingsLocation, WritableProgramFolderKeepsTheFileBesideTheExecutable)
{
    // Records the folder the probe is asked about. The probe stands in for a real permission
    // check, so neither folder has to exist.
    std::string asked;
    const std::string chosen = chooseSettingsFile(
        "/opt/glyphwell/glyphwell.ini",
        [&](const std::string& folder) {
            asked = folder;
            return true;
        },
        "/nonexistent/.config");
    EXPECT_EQ(asked, "/opt/glyphwell/");
    EXPECT_EQ(chosen, "/opt/glyphwell/glyphwell.ini");
}

TEST(SettingsLocation, ReadOnlyProgramFolderFallsBackToTheUsersConfigFolder)
{
    QTemporaryDir home;
    // Only the temporary folder exists at this point; config and the glyphwell folder below it do
    // not.
    const std::string config = home.filePath(QStringLiteral("config")).toStdString();
    const std::string chosen = chooseSettingsFile(
        "/usr/bin/glyphwell.ini", [](const std::string&) { return false; }, config);
    EXPECT_EQ(chosen, config + "/glyphwell/glyphwell.ini");
    // Checked before a ProfileFile is made, which shows that choosing the path is what creates the
    // folders.
    EXPECT_TRUE(QDir(QString::fromStdString(config + "/glyphwell")).exists());
    ProfileFile file(chosen);
    file.writeInteger(kRememberSection, "GlobalLastFontSize", 20);
    EXPECT_EQ(file.readInteger(kRememberSection, "GlobalLastFontSize", 14), 20);
}

TEST(SettingsLocation, FallbackThatCannotBeMadeIsReportedAtTheFirstWrite)
{
    QTemporaryDir home;
    // A plain file takes the place of the config folder, so no folder can be made below it,
    // whatever rights the user running the test has. Choosing still returns a path, reading gives
    // the default, and the error comes out with the first write, naming the full path.
    const std::string blocker = home.filePath(QStringLiteral("config")).toStdString();
    spill(blocker, "a file where the folder should be");
    const std::string chosen = chooseSettingsFile(
        "/usr/bin/glyphwell.ini", [](const std::string&) { return false; }, blocker);
    ProfileFile file(chosen);
    EXPECT_EQ(file.readInteger(kRememberSection, "GlobalLastFontSize", 14), 14);
    try {
        file.writeInteger(kRememberSection, "GlobalLastFontSize", 20);
        FAIL() << "the write reported success";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Unable to write to " + blocker + "/glyphwell/glyphwell.ini");
    }
}

TEST(SettingsLocation, ConfigHomeFollowsXdgConfigHome)
{
    // Copied into a string because later setenv calls may change what getenv points to. The value
    // is put back at the end for the tests that follow; EXPECT failures do not leave the function,
    // so that step is still reached.
    const std::string saved = std::getenv("XDG_CONFIG_HOME") ? std::getenv("XDG_CONFIG_HOME") : "";
    ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
    EXPECT_EQ(userConfigHome(), "/somewhere/config");
    ::setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
    // A relative path counts as no setting at all and gives the same answer as the unset variable
    // below. HOME has to be set for this test.
    EXPECT_EQ(userConfigHome(), std::string(std::getenv("HOME")) + "/.config");
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(userConfigHome(), std::string(std::getenv("HOME")) + "/.config");
    if (!saved.empty())
        ::setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
}

// --- the remembered settings ---------------------------------------------------------------

class RememberedSettingsTest : public ::testing::Test
{
protected:
    // Names the file without creating it. Each test gets its own fixture and so an empty folder,
    // which is removed with the fixture.
    std::string path() const { return dir.filePath(QStringLiteral("Glyphwell.ini")).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(RememberedSettingsTest, MissingFileGivesTheDefaults)
{
    const RememberedSettings settings = loadRememberedSettings(ProfileFile(path()));
    EXPECT_EQ(settings.globalLastFontName, "WingDings");
    EXPECT_EQ(settings.globalLastFontSize, 14);
    EXPECT_EQ(settings.globalLastSelected, 59);
    EXPECT_FALSE(settings.minimizeToTray);
    EXPECT_FALSE(settings.globalAllFonts);
}

// Compares the whole file byte for byte, so the order of the keys, the line feeds, the plain -1
// and the 1 or 0 for a flag are all part of the format.
TEST_F(RememberedSettingsTest, SaveWritesTheFiveKeysInOrderAndReadsBack)
{
    RememberedSettings settings;
    settings.globalLastFontName = "Caf\u00e9 Symbols"; // held as UTF-8, stored as Windows-1252
    settings.globalLastFontSize = 20;
    settings.globalLastSelected = -1;
    settings.minimizeToTray = true;
    ProfileFile file(path());
    saveRememberedSettings(file, settings);
    EXPECT_EQ(slurp(path()), "[Remember]\n"
                             "GlobalLastFontName=Caf\xe9 Symbols\n"
                             "GlobalLastFontSize=20\n"
                             "GlobalLastSelected=-1\n"
                             "MinimizeToTray=1\n"
                             "GlobalAllFonts=0\n");
    EXPECT_EQ(loadRememberedSettings(file), settings);
}

TEST_F(RememberedSettingsTest, HandEditedValuesReadByTheRules)
{
    // Covers a section name in another letter case, a hexadecimal number (0x10 is 16), and a word
    // where a number belongs, which gives the default 59. For the flags, 2 counts as true since it
    // is not zero, while "yes" is no number and leaves false. The font name has no key here and
    // falls back to its default.
    spill(path(), "[remember]\nGlobalLastFontSize=0x10\nGlobalLastSelected=lots\n"
                  "MinimizeToTray=yes\nGlobalAllFonts=2\n");
    const RememberedSettings settings = loadRememberedSettings(ProfileFile(path()));
    EXPECT_EQ(settings.globalLastFontName, "WingDings");
    EXPECT_EQ(settings.globalLastFontSize, 16);
    EXPECT_EQ(settings.globalLastSelected, 59);
    EXPECT_FALSE(settings.minimizeToTray);
    EXPECT_TRUE(settings.globalAllFonts);
}

// Names the code page holds are stored in it, as other programs wrote them; others are stored
// as UTF-8, and a value is read as UTF-8 only when it is valid UTF-8 beyond ASCII.
struct FontNameCase
{
    const char* name;
    std::string text;   // the name as the program holds it (UTF-8)
    std::string stored; // the value in the file
};

// Takes the temporary folder from RememberedSettingsTest and only the parameter from
// WithParamInterface. TestWithParam would bring in a second testing::Test base.
class FontNameStorageTest : public RememberedSettingsTest,
                            public ::testing::WithParamInterface<FontNameCase>
{
};

TEST_P(FontNameStorageTest, StoredSoThatTheNameComesBack)
{
    const FontNameCase& c = GetParam();
    RememberedSettings settings;
    settings.globalLastFontName = c.text;
    ProfileFile file(path());
    saveRememberedSettings(file, settings);
    // Looks at the value before any conversion, so a wrong encoding shows up here even if the
    // loader would undo it.
    EXPECT_EQ(file.readRaw(kRememberSection, "GlobalLastFontName"), c.stored);
    EXPECT_EQ(loadRememberedSettings(file).globalLastFontName, c.text);
}

// The encoding is chosen for the value as a whole. "Caf\xC3\xA9" with the euro sign fits the code
// page and shrinks to one byte a character, but in the last case one Hebrew letter is enough to
// keep the accented letter in its two UTF-8 bytes as well.
INSTANTIATE_TEST_SUITE_P(
    Cases, FontNameStorageTest,
    ::testing::Values(FontNameCase{"Ascii", "Wingdings", "Wingdings"},
                      FontNameCase{"WesternInTheCodePage", "Caf\xC3\xA9 \xE2\x82\xAC",
                                   "Caf\xE9 \x80"},
                      FontNameCase{"Hebrew", "\xD7\xA1\xD7\x9E\xD7\x9C\xD7\x99\xD7\x9D Sym",
                                   "\xD7\xA1\xD7\x9E\xD7\x9C\xD7\x99\xD7\x9D Sym"},
                      FontNameCase{"Cjk", "\xE8\xA8\x98\xE5\x8F\xB7", "\xE8\xA8\x98\xE5\x8F\xB7"},
                      FontNameCase{"Emoji", "\xF0\x9F\x98\x80 Icons", "\xF0\x9F\x98\x80 Icons"},
                      FontNameCase{"WesternWithOneCharacterBeyond", "Caf\xC3\xA9 \xD7\xA1",
                                   "Caf\xC3\xA9 \xD7\xA1"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FontNameStorage, HandWrittenValuesReadByTheirBytes)
{
    EXPECT_EQ(textOfSettingsValue("Caf\xE9"), "Caf\xC3\xA9");     // Windows-1252
    EXPECT_EQ(textOfSettingsValue("Caf\xC3\xA9"), "Caf\xC3\xA9"); // valid UTF-8
    // C3 opens a two-byte sequence, but 28 cannot continue one, so each byte is read on its own.
    // The surrogate on the next line has the shape of UTF-8 yet is not valid, and its three bytes
    // become three characters.
    EXPECT_EQ(textOfSettingsValue("\xC3\x28"), "\xC3\x83(");      // not UTF-8: Windows-1252
    EXPECT_EQ(textOfSettingsValue("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC"); // a surrogate
    EXPECT_EQ(textOfSettingsValue("Symbol"), "Symbol");
}

// --- where the file lives ------------------------------------------------------------------

TEST(SettingsLocation, InstalledProgramKeepsItsSettingsInTheUsersConfigFolder)
{
    // Of the folders asked about, bin is the one with share/glyphwell next to it. Nothing of that
    // name is beside build/app, and the prefix itself contains the share folder instead of
    // standing beside it.
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("share/glyphwell")));
    ASSERT_TRUE(QDir(prefix.path()).mkpath(QStringLiteral("build/app")));
    const std::string root = prefix.path().toStdString();
    EXPECT_TRUE(isInstalledProgram(root + "/bin/"));
    EXPECT_FALSE(isInstalledProgram(root + "/build/app/"));
    EXPECT_FALSE(isInstalledProgram(root + "/"));

    const std::string config = root + "/config";
    // Says yes to every folder, so the last argument alone decides below: an installed program
    // goes to the config folder even where its own folder could be written.
    const auto writable = [](const std::string&) { return true; };
    EXPECT_EQ(chooseSettingsFile(root + "/bin/glyphwell.ini", writable, config, true),
              config + "/glyphwell/glyphwell.ini");
    EXPECT_EQ(chooseSettingsFile(root + "/build/app/glyphwell.ini", writable, config, false),
              root + "/build/app/glyphwell.ini");
}

// --- window placement ----------------------------------------------------------------------

TEST(WindowPlacement, SectionNameCarriesTheDpiAbove96)
{
    // 96 itself and anything lower give the plain name; the number is appended only above that, as
    // with 120.
    EXPECT_EQ(placementSectionName("TMainForm", 96), "TMainForm_Placement");
    EXPECT_EQ(placementSectionName("TMainForm", 72), "TMainForm_Placement");
    EXPECT_EQ(placementSectionName("TMainForm", 120), "TMainForm_Placement120");
}

TEST(WindowPlacement, WritesItsKeysAndReadsThemBack)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("p.ini")).toStdString());
    // The last argument is the answer used while the file has no Maximized key, so the empty file
    // gives back whatever is passed.
    EXPECT_FALSE(readWindowPlacement(file, "TMainForm_Placement", false).maximized);
    EXPECT_TRUE(readWindowPlacement(file, "TMainForm_Placement", true).maximized);
    // The four numbers are edges, not a size: this window is 530 wide and 420 high.
    writeWindowPlacement(file, "TMainForm_Placement", {10, 20, 540, 440}, true);
    EXPECT_EQ(slurp(file.path()),
              "[TMainForm_Placement]\nLeft=10\nTop=20\nRight=540\nBottom=440\nMaximized=1\n");
    // Passes false so that the true checked below can only have come from the file.
    const StoredPlacement stored = readWindowPlacement(file, "TMainForm_Placement", false);
    EXPECT_EQ(stored.rect, (PlacementRect{10, 20, 540, 440}));
    EXPECT_TRUE(stored.maximized);
}

struct BoundsCase
{
    const char* name;
    // Edges in the order left, top, right, bottom, as is the expected rectangle.
    PlacementRect stored;
    PlacementRect expected;
};

class PlacementBoundsTest : public ::testing::TestWithParam<BoundsCase>
{
};

// On a 1024 x 768 screen, with the centred window at (247, 174)-(777, 594).
TEST_P(PlacementBoundsTest, ClampsToTheScreenInOrder)
{
    const BoundsCase& c = GetParam();
    // The right and bottom edges are pulled in first, the left and top last, so the top left
    // corner wins. For {100, 100, 1300, 1000} the right edge is 276 too far, giving left -176, and
    // the bottom 232 too far, giving top -132; both then go to 1, and the size of 1200 x 900 ends
    // at 1201, 901. In the other order the corner would stay off the screen.
    EXPECT_EQ(placementBounds(c.stored, {247, 174, 777, 594}, 1024, 768), c.expected);
}

// Moves keep the size: {-30, 50, 500, 470} is 530 wide, so left 1 gives right 531. Only a negative
// edge is moved to 1, and an edge at 0 stays. A bottom of 0 means nothing is stored, and 1000000
// is already out of range.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementBoundsTest,
    ::testing::Values(
        BoundsCase{"OnScreenUnchanged", {100, 50, 630, 470}, {100, 50, 630, 470}},
        BoundsCase{"LeftMinus30MovesToOneKeepingTheWidth", {-30, 50, 500, 470}, {1, 50, 531, 470}},
        BoundsCase{"TopMinus30MovesToOne", {100, -30, 630, 390}, {100, 1, 630, 421}},
        BoundsCase{"Right50BeyondTheScreenMoves50Left", {544, 50, 1074, 470}, {494, 50, 1024, 470}},
        BoundsCase{"BottomBeyondTheScreenMovesUp", {100, 400, 630, 820}, {100, 348, 630, 768}},
        BoundsCase{"BottomZeroIsCentred", {100, 50, 630, 0}, {247, 174, 777, 594}},
        BoundsCase{"NothingStoredIsCentred", {0, 0, 0, 0}, {247, 174, 777, 594}},
        // Right and bottom first: a window wider and taller than the screen ends at 1, 1 and
        // keeps its size, hanging off to the right and the bottom.
        BoundsCase{"LargerThanTheScreen", {100, 100, 1300, 1000}, {1, 1, 1201, 901}},
        BoundsCase{"ZeroEdgeStaysAtZero", {0, 0, 530, 420}, {0, 0, 530, 420}},
        // Edges no screen has, written by hand: centred rather than moved by overflowing sums.
        BoundsCase{"ExtremeEdgesAreCentred", {INT_MIN, 0, INT_MAX, 420}, {247, 174, 777, 594}},
        BoundsCase{"EdgeBeyondAMillionIsCentred", {100, 50, 1000000, 470}, {247, 174, 777, 594}}),
    [](const auto& info) { return std::string(info.param.name); });

// The same rules applied to the outer rectangle: a frame of 1 pixel at the sides, a 20-pixel
// caption and a 5-pixel bottom border, around rectangles that are the window's own.
class FramedPlacementBoundsTest : public ::testing::TestWithParam<BoundsCase>
{
};

TEST_P(FramedPlacementBoundsTest, KeepsTheCaptionOnTheScreen)
{
    const BoundsCase& c = GetParam();
    // Left, top, right and bottom margins, added around the window before the screen is checked
    // and taken off again afterwards.
    const FrameMargins frame{1, 20, 1, 5};
    EXPECT_EQ(placementBounds(c.stored, {257, 199, 767, 583}, 1024, 768, frame), c.expected);
}

// With top 10 the caption begins at -10; moving it to 1 shifts the window by 11, to 21 and 405. A
// left edge of 0 now has its border at -1, so it moves to 2, although the same edge stays put
// without a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, FramedPlacementBoundsTest,
    ::testing::Values(
        BoundsCase{"OnScreenUnchanged", {100, 50, 610, 434}, {100, 50, 610, 434}},
        // The frame's top edge goes to 1; the window sits under its caption.
        BoundsCase{"AboveTheScreen", {100, -50, 610, 334}, {100, 21, 610, 405}},
        BoundsCase{"CaptionJustAboveTheScreen", {100, 10, 610, 394}, {100, 21, 610, 405}},
        BoundsCase{"TallerThanTheScreen", {100, 0, 610, 2000}, {100, 21, 610, 2021}},
        BoundsCase{"RightBorderBeyondTheScreen", {514, 100, 1024, 484}, {513, 100, 1023, 484}},
        BoundsCase{"BottomBorderBeyondTheScreen", {100, 400, 610, 768}, {100, 395, 610, 763}},
        BoundsCase{"LeftBorderOffTheScreen", {0, 100, 510, 484}, {2, 100, 512, 484}},
        BoundsCase{"UnusableIsCentred", {INT_MIN, 0, INT_MAX, 420}, {257, 199, 767, 583}}),
    [](const auto& info) { return std::string(info.param.name); });

// The frame is centred, then its margins are added. It measures 512 x 409, so left is (1024 - 512)
// / 2 + 1 = 257 and top is 359 / 2 + 20 = 199, the half pixel being dropped. On the narrow screen
// -3 / 2 is -1, and the border brings it to 0; rounding down would give -1.
TEST(CentredPlacementTest, CentresTheFrame)
{
    EXPECT_EQ(centredPlacement(510, 384, {1, 20, 1, 5}, 1024, 768),
              (PlacementRect{257, 199, 767, 583}));
    EXPECT_EQ(centredPlacement(510, 384, {}, 1024, 768), (PlacementRect{257, 192, 767, 576}));
    // A screen 3 pixels narrower than the frame: the division truncates toward zero.
    EXPECT_EQ(centredPlacement(510, 384, {1, 20, 1, 5}, 509, 768).left, 0);
}

// The stored window is 310 x 234, so right becomes 714 + 510 = 1224 and bottom 534 + 384 = 918.
// With the frame it then reaches 1225 and 923, which is 201 and 155 too far, and the clamp moves
// it to 513, 379. The clamp is given an empty fallback because a usable rectangle does not need
// one.
TEST(GrownToAtLeastTest, ASmallerStoredRectangleGrowsFromItsLeftAndTop)
{
    EXPECT_EQ(grownToAtLeast({714, 534, 1024, 768}, 510, 384),
              (PlacementRect{714, 534, 1224, 918}));
    EXPECT_EQ(grownToAtLeast({10, 20, 800, 700}, 510, 384), (PlacementRect{10, 20, 800, 700}));
    // Grown, it is then pulled back onto the screen whole.
    EXPECT_EQ(placementBounds(grownToAtLeast({714, 534, 1024, 768}, 510, 384), {}, 1024, 768,
                              {1, 20, 1, 5}),
              (PlacementRect{513, 379, 1023, 763}));
    // Unusable rectangles stay unusable, to be centred.
    EXPECT_EQ(grownToAtLeast({5, 5, 600, 0}, 510, 384), (PlacementRect{5, 5, 600, 0}));
    // The width here, 10 - INT_MIN, does not fit an int, so the edges have to be judged before
    // anything is subtracted. Growing the rectangle above would likewise turn its bottom of 0 into
    // 389 and hide that it is unusable.
    EXPECT_EQ(grownToAtLeast({INT_MIN, 0, 10, 20}, 510, 384), (PlacementRect{INT_MIN, 0, 10, 20}));
}

TEST(RestoredDesignPlacementTest, PutsTheFrameAtTheDesignPosition)
{
    // The design position is the frame's corner, so the left border and the caption are added: 210
    // + 1 and 121 + 20. The size is the window's own, giving 211 + 510 = 721 and 141 + 384 = 525.
    EXPECT_EQ(restoredDesignPlacement(210, 121, 510, 384, {1, 20, 1, 5}),
              (PlacementRect{211, 141, 721, 525}));
    EXPECT_EQ(restoredDesignPlacement(315, 182, 765, 576, {}),
              (PlacementRect{315, 182, 1080, 758}));
}

TEST(WindowPlacement, SizeKeysLeaveTheRectangleAlone)
{
    QTemporaryDir dir;
    ProfileFile file(dir.filePath(QStringLiteral("p.ini")).toStdString());
    writeWindowPlacement(file, "TMainForm_Placement", {10, 20, 540, 440}, false);
    // Shares the section and the Maximized key with the rectangle. The 0 written just before
    // becomes 1 in its old place, the four edges stay, and the two new keys are added at the end.
    writeWindowSize(file, "TMainForm_Placement", 600, 450, true);
    EXPECT_EQ(slurp(file.path()), "[TMainForm_Placement]\nLeft=10\nTop=20\nRight=540\n"
                                  "Bottom=440\nMaximized=1\nWidth=600\nHeight=450\n");
    const StoredSize size = readWindowSize(file, "TMainForm_Placement");
    EXPECT_TRUE(size.usable());
    EXPECT_EQ(size.width, 600);
    EXPECT_EQ(size.height, 450);
}

TEST(WindowPlacement, UnusableSizesReadAsNone)
{
    // Each text is the body of a section with one reason to refuse it: a missing half, zero, a
    // negative number, a value at the million limit, or a word.
    for (const char* section :
         {"Width=600\n", "Height=450\n", "Width=0\nHeight=450\n", "Width=-600\nHeight=450\n",
          "Width=600\nHeight=1000000\n", "Width=wide\nHeight=450\n"}) {
        QTemporaryDir dir;
        ProfileFile file(dir.filePath(QStringLiteral("p.ini")).toStdString());
        spill(file.path(), std::string("[P]\n") + section);
        EXPECT_FALSE(readWindowSize(file, "P").usable()) << section;
    }
}

} // namespace
