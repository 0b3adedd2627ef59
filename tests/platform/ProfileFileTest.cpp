/*
 * Checks the settings file class from three sides: how values are read, how one key is changed in
 * existing text, and what happens on disk. Tables of cases cover the reading rules and the pure
 * text edit, which touches no file. The remaining tests use real files in a temporary folder to
 * check modes, links, refused writes and two processes writing at once.
 */
#include <QDir>

#include "tests/AsNobody.h"
#include "tests/TestFiles.h"
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/ProfileFile.h"
#include "platform/UserError.h"

using namespace glyphwell;

namespace {

// Each test gets its own folder, removed with the fixture. A failed assertion in SetUp keeps the
// test body from running without one.
class ProfileFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

// --- reading -------------------------------------------------------------------------------

enum class Kind { Text, Integer, Boolean };

// One row of the reading table. Default and expected result are held as text for all three kinds,
// so a single comparison serves them: integers are converted both ways and booleans are "1" or
// "0".
struct ReadCase
{
    const char* name;
    const char* file; // nullptr: no file at all
    const char* section;
    const char* key;
    Kind kind;
    const char* defaultValue;
    std::string expected;
};

// Takes only the parameter interface, because ProfileFileTest already brings the Test base and
// TestWithParam would add a second one.
class ProfileReadTest : public ProfileFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ProfileReadTest, ReadsByTheRules)
{
    const ReadCase& c = GetParam();
    const std::string path = pathOf("read.ini");
    // With a null text nothing is written, so the reader meets a path that does not exist.
    if (c.file)
        spill(path, c.file);
    const ProfileFile file(path);
    std::string got;
    switch (c.kind) {
    case Kind::Text:
        got = file.readString(c.section, c.key, c.defaultValue);
        break;
    case Kind::Integer:
        got = std::to_string(file.readInteger(c.section, c.key, std::stoi(c.defaultValue)));
        break;
    case Kind::Boolean:
        got = file.readBool(c.section, c.key, std::string(c.defaultValue) == "1") ? "1" : "0";
        break;
    }
    EXPECT_EQ(got, c.expected);
}

// Long enough to pass the 1023 characters that readString returns. It must be defined before
// kLongFile, which is built from it, and kLongFile must outlive the tests because its case stores
// only a pointer to the characters.
const std::string kLongText(2000, 'x');
const std::string kLongFile = "[S]\nT=" + kLongText + "\n";

// Hexadecimal covers all 32-bit patterns, so 0xFFFFFFFF reads as -1 while 0x100000000 needs a 33rd
// bit and gives the default. Decimal must fit a signed int: 2147483648 is one past the largest and
// also gives the default. An empty value is unreadable as a number but is a valid empty text, so
// only a missing key brings back the text default. The final function makes each case's name part
// of its test name, so names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileReadTest,
    ::testing::Values(
        ReadCase{"MissingFile", nullptr, "Remember", "GlobalLastFontSize", Kind::Integer, "14",
                 "14"},
        ReadCase{"MissingFileText", nullptr, "Remember", "GlobalLastFontName", Kind::Text,
                 "WingDings", "WingDings"},
        ReadCase{"MissingSection", "[Other]\nGlobalLastFontSize=20\n", "Remember",
                 "GlobalLastFontSize", Kind::Integer, "14", "14"},
        ReadCase{"MissingKey", "[Remember]\nGlobalLastSelected=3\n", "Remember",
                 "GlobalLastFontSize", Kind::Integer, "14", "14"},
        ReadCase{"NamesIgnoreCase", "[REMEMBER]\nglobalLASTfontsize=20\n", "Remember",
                 "GlobalLastFontSize", Kind::Integer, "14", "20"},
        ReadCase{"Hexadecimal", "[S]\nK=0x10\n", "S", "K", Kind::Integer, "14", "16"},
        ReadCase{"HexadecimalCapitalX", "[S]\nK=0X1f\n", "S", "K", Kind::Integer, "14", "31"},
        ReadCase{"HexadecimalAllBitsIsMinusOne", "[S]\nK=0xFFFFFFFF\n", "S", "K", Kind::Integer,
                 "14", "-1"},
        ReadCase{"HexadecimalTooLarge", "[S]\nK=0x100000000\n", "S", "K", Kind::Integer, "14",
                 "14"},
        ReadCase{"ZeroXAloneIsUnreadable", "[S]\nK=0x\n", "S", "K", Kind::Integer, "14", "14"},
        ReadCase{"Letters", "[S]\nK=abc\n", "S", "K", Kind::Integer, "14", "14"},
        ReadCase{"DigitsThenLetters", "[S]\nK=12pt\n", "S", "K", Kind::Integer, "14", "14"},
        ReadCase{"Negative", "[S]\nK=-1\n", "S", "K", Kind::Integer, "59", "-1"},
        ReadCase{"DecimalTooLarge", "[S]\nK=2147483648\n", "S", "K", Kind::Integer, "14", "14"},
        ReadCase{"EmptyIntegerIsUnreadable", "[S]\nK=\n", "S", "K", Kind::Integer, "14", "14"},
        ReadCase{"EmptyTextIsEmpty", "[S]\nK=\n", "S", "K", Kind::Text, "dflt", ""},
        ReadCase{"YesIsFalse", "[S]\nK=yes\n", "S", "K", Kind::Boolean, "0", "0"},
        ReadCase{"TwoIsTrue", "[S]\nK=2\n", "S", "K", Kind::Boolean, "0", "1"},
        ReadCase{"ZeroIsFalse", "[S]\nK=0\n", "S", "K", Kind::Boolean, "1", "0"},
        ReadCase{"MissingBooleanDefault", "[S]\n", "S", "K", Kind::Boolean, "1", "1"},
        ReadCase{"ValuesAndNamesAreTrimmed", "  [ S ]  \r\n\t K \t=  padded  value \t\r\n", "S",
                 "K", Kind::Text, "", "padded  value"},
        ReadCase{"LongTextIsCut", kLongFile.c_str(), "S", "T", Kind::Text, "",
                 std::string(1023, 'x')},
        ReadCase{"FirstOfRepeatedKeys", "[S]\nK=1\nK=2\n", "S", "K", Kind::Integer, "0", "1"},
        ReadCase{"RepeatedSectionContinues", "[S]\nA=1\n[T]\nK=9\n[s]\nK=2\n", "S", "K",
                 Kind::Integer, "0", "2"},
        ReadCase{"CommentIsNoKey", "[S]\n;K=1\n", "S", "K", Kind::Integer, "7", "7"},
        ReadCase{"KeysBeforeAnySectionBelongToNone", "K=1\n[S]\n", "S", "K", Kind::Integer, "7",
                 "7"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, ListsSectionKeysInFileOrderAndReadsThemUncut)
{
    const std::string path = pathOf("keys.ini");
    spill(path, "[Boot]\nshell=Explorer.exe\n; comment\nSCRNSAVE.EXE=\n[Other]\nx=1\n[boot]\n"
                "Shell=hidden\nlong=" +
                    kLongText + "\n");
    const ProfileFile file(path);
    // The second [boot] continues the first, so "long" is listed. Its "Shell" is left out because
    // "shell" already stands earlier and names ignore case; the commented line is no key, while
    // the empty SCRNSAVE.EXE is one.
    EXPECT_EQ(file.keys("BOOT"), (std::vector<std::string>{"shell", "SCRNSAVE.EXE", "long"}));
    // readRaw returns all 2000 characters, where readString would stop at 1023.
    EXPECT_EQ(file.readRaw("boot", "LONG"), kLongText);
    EXPECT_EQ(file.readRaw("boot", "missing"), std::nullopt);
    EXPECT_TRUE(ProfileFile(pathOf("none.ini")).keys("Boot").empty());
}

TEST_F(ProfileFileTest, EveryReadSeesTheFileAsItIsNow)
{
    const std::string path = pathOf("live.ini");
    // The same object is used before and after the outside change, so values kept in memory from
    // the first read would make the last check return 1.
    ProfileFile file(path);
    file.writeInteger("S", "K", 1);
    EXPECT_EQ(file.readInteger("S", "K", 0), 1);
    spill(path, "[S]\nK=2\n"); // another copy of the program, or the user's editor
    EXPECT_EQ(file.readInteger("S", "K", 0), 2);
}

// --- writing -------------------------------------------------------------------------------

struct WriteCase
{
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
};

// Needs no folder, since withValue takes the old text and returns the new one.
class ProfileWriteTest : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(ProfileWriteTest, ChangesOnlyItsKey)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(profile::withValue(c.before, c.section, c.key, c.value), c.after);
}

// Holds what an edit must carry over: comments, blank lines, CR LF endings, an unknown key, and
// the same key name in another section, which must stay at 99.
const std::string kHandEdited = "; Glyphwell settings\r\n"
                                "\r\n"
                                "[Remember]\r\n"
                                "  globallastfontsize = 0x10   ; by hand\r\n"
                                "Unknown=kept\r\n"
                                "\r\n"
                                "; the next section is not ours\r\n"
                                "[Extra]\r\n"
                                "GlobalLastFontSize=99\r\n";

// A replaced line keeps the key's spelling from the file but loses its spacing and trailing
// comment. New lines take the ending already used in the text, or LF when it is empty. A CR
// without LF does not end a line, so "x=1\r" gets a full CR LF behind it before the new key. A new
// section is set off by one blank line, unless the text is empty or already ends with one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileWriteTest,
    ::testing::Values(
        WriteCase{"ReplacesTheLineWhereItStands", kHandEdited, "REMEMBER", "GlobalLastFontSize",
                  "20",
                  "; Glyphwell settings\r\n\r\n[Remember]\r\ngloballastfontsize=20\r\n"
                  "Unknown=kept\r\n\r\n; the next section is not ours\r\n[Extra]\r\n"
                  "GlobalLastFontSize=99\r\n"},
        WriteCase{"AppendsToItsSectionAfterTheLastKey", kHandEdited, "Remember", "MinimizeToTray",
                  "1",
                  "; Glyphwell settings\r\n\r\n[Remember]\r\n"
                  "  globallastfontsize = 0x10   ; by hand\r\nUnknown=kept\r\n"
                  "MinimizeToTray=1\r\n\r\n; the next section is not ours\r\n[Extra]\r\n"
                  "GlobalLastFontSize=99\r\n"},
        WriteCase{"AppendsTheSectionAtTheEnd", kHandEdited, "TMainForm_Placement", "Left", "-3",
                  kHandEdited + "\r\n[TMainForm_Placement]\r\nLeft=-3\r\n"},
        WriteCase{"EmptySectionGetsTheKeyUnderItsHeader", "[A]\n[B]\nx=1\n", "A", "k", "v",
                  "[A]\nk=v\n[B]\nx=1\n"},
        WriteCase{"LastLineWithoutEnding", "[A]\nx=1", "A", "k", "v", "[A]\nx=1\nk=v\n"},
        WriteCase{"LastLineEndingInCarriageReturnAlone", "[A]\r\nx=1\r", "A", "k", "v",
                  "[A]\r\nx=1\r\r\nk=v\r\n"},
        WriteCase{"NewSectionAfterLastLineWithoutEnding", "[A]\nx=1", "B", "k", "v",
                  "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"NewSectionAfterBlankLineAddsNoOther", "[A]\nx=1\n\n", "B", "k", "v",
                  "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"EmptyText", "", "Remember", "GlobalAllFonts", "0",
                  "[Remember]\nGlobalAllFonts=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileFileTest, FreshFileHasExactBytes)
{
    const std::string path = pathOf("fresh.ini");
    // The file does not exist yet; the first write creates it. Keys stand in the order they were
    // written, and booleans are stored as 0 and 1.
    ProfileFile file(path);
    file.writeString("Remember", "GlobalLastFontName", "Wingdings");
    file.writeInteger("Remember", "GlobalLastFontSize", 14);
    file.writeInteger("Remember", "GlobalLastSelected", -1);
    file.writeBool("Remember", "MinimizeToTray", false);
    file.writeBool("Remember", "GlobalAllFonts", true);
    file.writeInteger("TMainForm_Placement", "Left", 1);
    EXPECT_EQ(slurp(path), "[Remember]\n"
                           "GlobalLastFontName=Wingdings\n"
                           "GlobalLastFontSize=14\n"
                           "GlobalLastSelected=-1\n"
                           "MinimizeToTray=0\n"
                           "GlobalAllFonts=1\n"
                           "\n"
                           "[TMainForm_Placement]\n"
                           "Left=1\n");
}

TEST_F(ProfileFileTest, ValueLineBreaksCannotStartNewLines)
{
    const std::string path = pathOf("breaks.ini");
    ProfileFile file(path);
    file.writeString("S", "K", "a\r\n[Evil]\nX=1");
    // Each CR and each LF turns into one space, so the CR LF after "a" leaves two and the later LF
    // one. The value stays on its line and no [Evil] section appears.
    EXPECT_EQ(slurp(path), "[S]\nK=a  [Evil] X=1\n");
}

TEST_F(ProfileFileTest, WriteKeepsTheFileModeAndLeavesNoTemporaryFile)
{
    const std::string path = pathOf("mode.ini");
    spill(path, "[S]\nK=1\n");
    // Set after the file is created, so that the process's umask cannot alter it. A write that
    // renames a new file over the old one must copy this mode across.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ProfileFile(path).writeInteger("S", "K", 2);
    struct stat status
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Hidden entries are listed too, so a leftover temporary file with a leading dot would show
    // up.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("mode.ini")});
}

TEST_F(ProfileFileTest, WriteThroughALinkChangesTheLinkedFile)
{
    const std::string real = pathOf("real.ini");
    const std::string link = pathOf("link.ini");
    spill(real, "[S]\nK=1\n");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    // A rename onto the link's own path would replace the link with a plain file and leave the
    // real file at K=1, so the write has to act on the link's target.
    ProfileFile(link).writeInteger("S", "K", 2);
    struct stat status
    {
    };
    // lstat looks at the link itself; stat would follow it and report a regular file.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(slurp(real), "[S]\nK=2\n");
}

// --- failures ------------------------------------------------------------------------------

struct FailureCase
{
    const char* name;
    mode_t folderMode;
    mode_t fileMode;
    // When false, neither folder nor file is made and both modes are ignored.
    bool folderExists;
};

class ProfileWriteFailureTest : public ProfileFileTest,
                                public ::testing::WithParamInterface<FailureCase>
{
};

// The write runs in a child that gives up root's rights, so that permissions bind even when
// the tests run as root; the child reports the error message through a pipe.
TEST_P(ProfileWriteFailureTest, RaisesTheMessageAndKeepsTheOldFile)
{
    const FailureCase& c = GetParam();
    // Temporary folders are open to their owner alone. Without this the child, running as another
    // user, could not even reach the inner folder and each case would fail for the wrong reason.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string folder = pathOf("folder");
    const std::string path = folder + "/Glyphwell.ini";
    const std::string old = "; mine\n[Remember]\nGlobalLastFontSize=20\n";
    if (c.folderExists) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
        // The file is written before any mode is tightened and the folder is closed last, because
        // a test run without root's rights could not create the file in a read-only folder.
        spill(path, old);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    }

    const std::string message = runAsNobody([&path] {
        try {
            ProfileFile(path).writeInteger("Remember", "GlobalLastFontSize", 30);
        } catch (const UserError& error) {
            return std::string(error.what());
        }
        // Returned when the write succeeds, so the comparison below fails with a readable text.
        return std::string("no error");
    });

    EXPECT_EQ(message, "Unable to write to " + path);
    // Write permission comes back first, as a user without root's rights could not otherwise
    // delete the folder's contents when the fixture ends. The old text must be whole and no
    // temporary file may remain.
    if (c.folderExists) {
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(slurp(path), old);
        EXPECT_EQ(QDir(QString::fromStdString(folder))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Glyphwell.ini")});
    }
}

// ReadOnlyFolder has a writable file, but putting a new file in its place needs write access to
// the folder. ReadOnlyFile is the reverse: a rename would be permitted by the folder's mode, yet
// the file's own mode must still be respected. MissingFolder shows that a write does not create
// the folder.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteFailureTest,
                         ::testing::Values(FailureCase{"ReadOnlyFolder", 0555, 0666, true},
                                           FailureCase{"ReadOnlyFile", 0777, 0444, true},
                                           FailureCase{"MissingFolder", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A regular file in the middle of a path stops even root, so this case needs no child process.
TEST_F(ProfileFileTest, PathThroughAFileCannotBeWritten)
{
    const std::string blocker = pathOf("plain");
    spill(blocker, "not a folder");
    ProfileFile file(blocker + "/Glyphwell.ini");
    try {
        file.writeBool("Remember", "GlobalAllFonts", true);
        FAIL() << "the write reported success";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + blocker + "/Glyphwell.ini");
    }
    EXPECT_EQ(slurp(blocker), "not a folder");
}

// --- two copies at once --------------------------------------------------------------------

// Two processes write a thousand keys each into the same section, each key once, as fast as they
// can, while this process keeps reading. Without the lock over the read-modify-write, one
// copy's rename would drop keys the other had just added; without the rename, a reader could
// catch a half-written file.
TEST_F(ProfileFileTest, TwoWritersLoseNoKeyAndReadersNeverSeeAShorterFile)
{
    constexpr int kWrites = 1000;
    const std::string path = pathOf("shared.ini");
    // Creates the file and section before either child starts, so the first read already finds one
    // key.
    ProfileFile(path).writeString("Remember", "Start", "1");

    std::vector<pid_t> children;
    for (const char* writer : {"A", "B"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // A failed check inside the child would not reach the parent's test result, so
            // failures are counted and passed on as the exit status. The child leaves through
            // _exit, which skips destructors and so keeps it from deleting the folder that the
            // others are still using.
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                try {
                    ProfileFile(path).writeInteger("Remember", writer + std::to_string(i), i);
                } catch (...) {
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
        children.push_back(child);
    }

    std::size_t seen = 1;
    int reads = 0;
    bool shrank = false;
    // Every pass reads once and then asks after both children without waiting, so reading goes on
    // for as long as either one writes.
    for (int running = 2; running > 0;) {
        const std::size_t count = ProfileFile(path).keys("Remember").size();
        // Keys are only ever added, so any count below the highest seen so far means a reader met
        // an incomplete or older file.
        shrank |= count < seen;
        seen = std::max(seen, count);
        ++reads;
        int status = 0;
        for (pid_t& child : children)
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                // Changes the stored id through the reference, so a child already collected is not
                // waited for again or counted twice.
                child = 0;
                --running;
            }
    }
    EXPECT_FALSE(shrank) << "a reader saw fewer keys than before, after " << reads << " reads";

    const ProfileFile file(path);
    const std::vector<std::string> keys = file.keys("Remember");
    // The starting key plus a thousand from each writer: 2001.
    EXPECT_EQ(keys.size(), 1u + 2 * kWrites);
    // The default of -1 equals none of the written values, which start at 0, so a lost key cannot
    // pass as a stored one.
    for (const char* writer : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(file.readInteger("Remember", writer + std::to_string(i), -1), i)
                << writer << i;
}

} // namespace
