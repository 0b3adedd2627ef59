/*
 * Runs ProfileFile and the text functions under profile:: against real files in a temporary
 * directory and compares results, largely byte for byte. Reading, text changes, encodings and
 * permission failures are tables of cases, each table run by one test body; links, devices,
 * leftovers and concurrent writers have tests of their own. The usual path is spill to put bytes
 * on disk, a call on ProfileFile, then slurp to see what it left. Tests that need a second process
 * learn its outcome from an exit status, a returned message or the file itself, since the file is
 * the state the processes share.
 */
#include <QDir>

#include "tests/AsNobody.h"
#include "tests/TestFiles.h"
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/settings/ProfileEdit.h"
#include "core/settings/ProfileFile.h"
#include "core/system/UserError.h"

using namespace glyphwell;

namespace {

// googletest builds a new fixture object for each test, so each one, and each case of a table,
// gets its own empty directory and can reuse plain file names.
class ProfileFileTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes googletest skip the test body, so no test goes on to write
    // files without its directory.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Joins the name to the directory and creates nothing, so a test can also use it to name a
    // file that must not exist.
    std::string pathOf(const char* name) const { return dir.filePath(name).toStdString(); }

    QTemporaryDir dir;
};

// --- reading -------------------------------------------------------------------------------

enum class Kind { Text, Integer, Boolean };

// One read. Default and expected value are both text whatever the kind, so that a single
// comparison serves strings, integers and booleans.
struct ReadCase
{
    const char* name;
    const char* file; // nullptr: no file at all
    const char* section;
    const char* key;
    Kind kind;
    // Must be a decimal number for Integer, because std::stoi throws otherwise. For Boolean, "1"
    // means true and other text means false.
    const char* defaultValue;
    // Owns its text, unlike the pointers above, because one case expects a string built at run
    // time.
    std::string expected;
};

class ProfileReadTest : public ProfileFileTest, public ::testing::WithParamInterface<ReadCase>
{
};

TEST_P(ProfileReadTest, ReadsByTheRules)
{
    // A null file leaves the path without a file. That differs from an empty string, which would
    // be written as an empty file.
    const ReadCase& c = GetParam();
    const std::string path = pathOf("read.ini");
    if (c.file)
        spill(path, c.file);
    const ProfileFile file(path);
    std::string got;
    // Each kind goes through its own reader and is turned back into text: an integer 0x10 in the
    // file arrives here as "16", a true boolean as "1".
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

// Longer than the 1023 characters readString returns, so the same text shows the cut there and the
// uncut result of readRaw.
const std::string kLongText(2000, 'x');
// Stays at namespace scope because a case below keeps the pointer from c_str(), which is valid
// only while this string lives unchanged.
const std::string kLongFile = "[S]\nT=" + kLongText + "\n";

// Integers are 32 bits wide: 0xFFFFFFFF fills them all and reads as -1, while 0x100000000 needs a
// 33rd bit and 2147483648 is one above the largest int, so both give the default. A number must
// take up the whole value, hence 14 rather than 12 for "12pt". An empty value is a real empty
// string for text but unreadable as an integer. A boolean is its number compared with zero, so 2
// is true and "yes" is false. Trimming stops at the ends: the two spaces inside "padded  value"
// stay.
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

// Keys of repeated sections are joined under one name without regard to case. "Shell" in the
// second [boot] repeats "shell", so the first spelling is listed and the later one is left out.
TEST_F(ProfileFileTest, ListsSectionKeysInFileOrderAndReadsThemUncut)
{
    const std::string path = pathOf("keys.ini");
    spill(path, "[Boot]\nshell=Explorer.exe\n; comment\nSCRNSAVE.EXE=\n[Other]\nx=1\n[boot]\n"
                "Shell=hidden\nlong=" +
                    kLongText + "\n");
    const ProfileFile file(path);
    // SCRNSAVE.EXE is listed although its value is empty, and the comment line and the key of
    // [Other] are not.
    EXPECT_EQ(file.keys("BOOT"), (std::vector<std::string>{"shell", "SCRNSAVE.EXE", "long"}));
    // All 2000 characters come back here, whereas readString would stop at 1023.
    EXPECT_EQ(file.readRaw("boot", "LONG"), kLongText);
    // The empty optional lets a caller tell a missing key from one with an empty value, which the
    // readers with a default cannot show for a key that is absent.
    EXPECT_EQ(file.readRaw("boot", "missing"), std::nullopt);
    EXPECT_TRUE(ProfileFile(pathOf("none.ini")).keys("Boot").empty());
}

// One ProfileFile object is used across a change it did not make. If it kept values from its own
// write, the last read would still give 1.
TEST_F(ProfileFileTest, EveryReadSeesTheFileAsItIsNow)
{
    const std::string path = pathOf("live.ini");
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

// Needs no directory, since the function under test turns one text into another without touching a
// file.
class ProfileWriteTest : public ::testing::TestWithParam<WriteCase>
{
};

// The whole resulting text is compared, so a changed byte anywhere outside the key's line fails
// the case.
TEST_P(ProfileWriteTest, ChangesOnlyItsKey)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(profile::withValue(c.before, c.section, c.key, c.value), c.after);
}

// Gathers what a rewrite could disturb: comments, blank lines, an unknown key, spaces around a
// name in other letter case, and the same key name in a second section that must keep its 99.
const std::string kHandEdited = "; Glyphwell settings\r\n"
                                "\r\n"
                                "[Remember]\r\n"
                                "  globallastfontsize = 0x10   ; by hand\r\n"
                                "Unknown=kept\r\n"
                                "\r\n"
                                "; the next section is not ours\r\n"
                                "[Extra]\r\n"
                                "GlobalLastFontSize=99\r\n";

// A replaced line keeps the file's spelling of the key but loses its spaces and the "; by hand"
// text, which is part of the old value. A new key goes straight after the last key of its section,
// before the blank line and comment that lead to the next one. A new section goes at the end after
// one blank line, unless a blank line is already there or the text is empty. Line endings follow
// the file: CRLF, LF or CR alone, and a last line without an ending gets one first.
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
                  "[A]\r\nx=1\rk=v\r\n"},
        WriteCase{"CarriageReturnsAloneEndLines", "[A]\rx=1\r[B]\ry=2\r", "A", "k", "v",
                  "[A]\rx=1\rk=v\r[B]\ry=2\r"},
        WriteCase{"KeyOfACarriageReturnFileReplaced", "[A]\rx=1\rk=old\r", "A", "K", "new",
                  "[A]\rx=1\rk=new\r"},
        WriteCase{"NewSectionAfterLastLineWithoutEnding", "[A]\nx=1", "B", "k", "v",
                  "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"NewSectionAfterBlankLineAddsNoOther", "[A]\nx=1\n\n", "B", "k", "v",
                  "[A]\nx=1\n\n[B]\nk=v\n"},
        WriteCase{"EmptyText", "", "Remember", "GlobalAllFonts", "0",
                  "[Remember]\nGlobalAllFonts=0\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the layout of a file made from nothing: the first write creates it, keys stand in the order
// they were written, booleans are 0 and 1, and a blank line parts the sections.
TEST_F(ProfileFileTest, FreshFileHasExactBytes)
{
    const std::string path = pathOf("fresh.ini");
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

// Without this rule a stored string could add a section or key of its own. Each break character
// becomes one space, so "\r\n" leaves two spaces before [Evil] and the single "\n" leaves one
// before X=1.
TEST_F(ProfileFileTest, ValueLineBreaksCannotStartNewLines)
{
    const std::string path = pathOf("breaks.ini");
    ProfileFile file(path);
    file.writeString("S", "K", "a\r\n[Evil]\nX=1");
    EXPECT_EQ(slurp(path), "[S]\nK=a  [Evil] X=1\n");
}

// A save that replaces the file with a new one has to carry the mode over, or the new file would
// get whatever a fresh file is given.
TEST_F(ProfileFileTest, WriteKeepsTheFileModeAndLeavesNoTemporaryFile)
{
    const std::string path = pathOf("mode.ini");
    spill(path, "[S]\nK=1\n");
    // Set with chmod because the umask does not affect it, as it would a mode given at creation.
    // 0640 also differs from the common default of 0644.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ProfileFile(path).writeInteger("S", "K", 2);
    struct stat status
    {
    };
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    // The mask drops the file type bits that st_mode holds beside the permissions.
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    // Hidden entries are included because the temporary copies have names that begin with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("mode.ini")});
}

// The inode number shows whether the file was replaced: a new file renamed over the old one has
// another number, since both exist until the rename.
TEST_F(ProfileFileTest, SeveralKeysGoInOneReplacementAndNoneWhenNothingChanges)
{
    // Gives 0 when the file cannot be examined.
    const auto inodeOf = [](const std::string& path) {
        struct stat status
        {
        };
        return ::stat(path.c_str(), &status) == 0 ? status.st_ino : ino_t{0};
    };
    // The first text has CRLF endings and a section after [R]; the second begins with the UTF-8
    // byte order mark and has LF endings. Both already hold key 2, so one call has to replace and
    // append.
    for (const char* start : {"[R]\r\n2=old\r\n[S]\r\nK=1\r\n", "\xEF\xBB\xBF[R]\n2=old\n"}) {
        const std::string path = pathOf("several.ini");
        spill(path, start);
        ProfileFile file(path);
        file.writeStrings("R", {{"1", "a"}, {"2", "b"}, {"3", "c"}});
        const std::string eol = std::string(start).find('\r') != std::string::npos ? "\r\n" : "\n";
        const std::string written = slurp(path);
        // Key 2 stays where it stood, ahead of the others, although it was passed second. Keys 1
        // and 3 follow in the order they were passed.
        EXPECT_NE(written.find("[R]" + eol + "2=b" + eol + "1=a" + eol + "3=c" + eol),
                  std::string::npos)
            << written;
        // rfind with position 0 tests for a prefix. The two sides must agree, so a mark is kept
        // where there was one and not added where there was none.
        EXPECT_EQ(written.rfind("\xEF\xBB\xBF", 0) == 0, std::string(start).rfind("\xEF", 0) == 0);
        // The same values again replace nothing.
        const auto before = inodeOf(path);
        // Passed in another order and without key 2, to show that the values decide whether to
        // write, not the shape of the list.
        file.writeStrings("R", {{"3", "c"}, {"1", "a"}});
        EXPECT_EQ(inodeOf(path), before);
    }
}

// Renaming a new file onto the link's own path would turn the link into a regular file and leave
// the real file with its old value. The write must find the target first.
TEST_F(ProfileFileTest, WriteThroughALinkChangesTheLinkedFile)
{
    const std::string real = pathOf("real.ini");
    const std::string link = pathOf("link.ini");
    spill(real, "[S]\nK=1\n");
    ASSERT_EQ(::symlink(real.c_str(), link.c_str()), 0);
    ProfileFile(link).writeInteger("S", "K", 2);
    struct stat status
    {
    };
    // lstat describes the link itself; stat would follow it and report the regular file behind it.
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(slurp(real), "[S]\nK=2\n");
}

// --- what editors write -------------------------------------------------------------------

std::string utf16(const std::u16string& text, bool littleEndian)
{
    // The byte order mark comes first and tells a reader which byte of each pair is the high one.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Goes by 16-bit units, not characters, so surrogates pass through unchanged even when one
    // stands alone. U+05E1 becomes E1 05 in little-endian order and 05 E1 in big-endian.
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += littleEndian ? low : high;
        bytes += littleEndian ? high : low;
    }
    return bytes;
}

// Both file texts are complete bytes, marks included, so the encoding of the result is checked
// along with its values.
struct EncodedCase
{
    const char* name;
    std::string before;   // the file as an editor left it
    std::string fontName; // GlobalLastFontName as it reads
    std::string after;    // the file after a write of an existing and a new key
};

class ProfileEncodingTest : public ProfileFileTest,
                            public ::testing::WithParamInterface<EncodedCase>
{
};

// The values read as written, and a write changes its key where it stands: no second
// "[Remember]" is appended.
TEST_P(ProfileEncodingTest, ReadsAndWritesTheFileAsItCame)
{
    const EncodedCase& c = GetParam();
    const std::string path = pathOf("edited.ini");
    spill(path, c.before);
    ProfileFile file(path);
    // Text from a UTF-16 file is returned as UTF-8, so fontName holds UTF-8 bytes in those cases.
    EXPECT_EQ(file.readString("Remember", "GlobalLastFontName", "WingDings"), c.fontName);
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 20);
    // The first write replaces a key that exists and the second adds one, so both ways of changing
    // the text are tried in each encoding.
    file.writeInteger("Remember", "GlobalLastFontSize", 30);
    file.writeBool("Remember", "MinimizeToTray", true);
    EXPECT_EQ(slurp(path), c.after);
    // Reading again shows that the new lines are in the file's own encoding, where the same reader
    // finds them.
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 30);
    EXPECT_TRUE(file.readBool("Remember", "MinimizeToTray", false));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileEncodingTest,
    ::testing::Values(
        EncodedCase{"Utf8ByteOrderMark",
                    "\xEF\xBB\xBF[Remember]\r\nGlobalLastFontName=Webdings\r\n"
                    "GlobalLastFontSize=20\r\n",
                    "Webdings",
                    "\xEF\xBB\xBF[Remember]\r\nGlobalLastFontName=Webdings\r\n"
                    "GlobalLastFontSize=30\r\nMinimizeToTray=1\r\n"},
        EncodedCase{"CarriageReturnsAlone",
                    "[Remember]\rGlobalLastFontName=Webdings\rGlobalLastFontSize=20\r", "Webdings",
                    "[Remember]\rGlobalLastFontName=Webdings\rGlobalLastFontSize=30\r"
                    "MinimizeToTray=1\r"},
        EncodedCase{"Utf16LittleEndian",
                    utf16(u"[Remember]\r\nGlobalLastFontName=\u05E1\u05DE\u05DC\u05D9\u05DD "
                          u"Sym\r\nGlobalLastFontSize=20\r\n",
                          true),
                    "\xD7\xA1\xD7\x9E\xD7\x9C\xD7\x99\xD7\x9D Sym",
                    utf16(u"[Remember]\r\nGlobalLastFontName=\u05E1\u05DE\u05DC\u05D9\u05DD "
                          u"Sym\r\nGlobalLastFontSize=30\r\nMinimizeToTray=1\r\n",
                          true)},
        EncodedCase{"Utf16BigEndianWithALoneSurrogateKept",
                    utf16(u"; \xD800\r\n[Remember]\r\nGlobalLastFontName=\U0001F600\r\n"
                          u"GlobalLastFontSize=20\r\n",
                          false),
                    "\xF0\x9F\x98\x80",
                    utf16(u"; \xD800\r\n[Remember]\r\nGlobalLastFontName=\U0001F600\r\n"
                          u"GlobalLastFontSize=30\r\nMinimizeToTray=1\r\n",
                          false)}),
    [](const auto& info) { return std::string(info.param.name); });

// The byte E9 is not valid UTF-8 on its own, so it is taken as a single character and stored as
// the unit 00E9. Copying the raw byte in would shift the pairs of all that follows it.
TEST_F(ProfileFileTest, EightBitValueGoesIntoAUtf16FileAsItsCharacter)
{
    const std::string path = pathOf("wide.ini");
    spill(path, utf16(u"[Remember]\r\n", true));
    ProfileFile(path).writeString("Remember", "GlobalLastFontName", "Caf\xE9");
    EXPECT_EQ(slurp(path), utf16(u"[Remember]\r\nGlobalLastFontName=Caf\u00E9\r\n", true));
}

// --- large files ---------------------------------------------------------------------------

// A valid section, then many megabytes of blank lines and a section of their own: values are
// looked up in the first part only, and a write keeps every byte of the rest.
TEST_F(ProfileFileTest, LargeFileIsReadUpToTheLimitAndWrittenWhole)
{
    const std::string path = pathOf("large.ini");
    const std::string head = "[Remember]\nGlobalLastFontSize=20\n";
    // Three times the limit in blank lines puts [Late] well out of reach of a lookup, yet it is
    // part of what a write must carry over.
    const std::string tail = std::string(3 * ProfileFile::kReadLimit, '\n') + "[Late]\nX=1\n";
    spill(path, head + tail);
    ProfileFile file(path);
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 20);
    // The file does hold X=1, but beyond the limit, so the default of 7 comes back.
    EXPECT_EQ(file.readInteger("Late", "X", 7), 7);

    file.writeInteger("Remember", "GlobalLastFontSize", 30);
    file.writeBool("Remember", "MinimizeToTray", true);
    // The new key follows the last key directly instead of going after the blank lines, and the
    // whole tail is still there.
    EXPECT_EQ(slurp(path), "[Remember]\nGlobalLastFontSize=30\nMinimizeToTray=1\n" + tail);

    // A section beyond the limit is out of sight: its key goes where reads find it, once.
    file.writeInteger("Late", "X", 2);
    // Must find the line the previous write made. Had that gone to the end of the file, beyond the
    // limit, each write would add one more [Late].
    file.writeInteger("Late", "X", 3);
    EXPECT_EQ(file.readInteger("Late", "X", 7), 3);
    // The section was put at the top, followed by a blank line, while the old [Late] with X=1
    // remains untouched at the end of the tail.
    EXPECT_EQ(slurp(path),
              "[Late]\nX=3\n\n[Remember]\nGlobalLastFontSize=30\nMinimizeToTray=1\n" + tail);
}

// Cutting at a line end keeps half a line from being taken for a whole one, which could yield a
// shortened value or name.
TEST(ProfileRules, VisiblePartEndsAtTheLastWholeLineWithinTheLimit)
{
    const std::string longLine(ProfileFile::kReadLimit + 10, 'x');
    // Text within the limit is visible whole, even when its last line has no ending.
    EXPECT_EQ(profile::visiblePart("[S]\nK=1"), "[S]\nK=1");
    // A carriage return alone counts as the end of a line here too.
    EXPECT_EQ(profile::visiblePart("[S]\r" + longLine), "[S]\r");
    // With no line end within the limit there is no whole line, so nothing is visible.
    EXPECT_EQ(profile::visiblePart(longLine), "");
    // K's line runs past the limit, so the key counts as missing instead of giving a value cut
    // short.
    EXPECT_EQ(profile::lookup("[S]\nK=" + longLine, "S", "K"), std::nullopt);
}

// --- links, devices and leftovers ----------------------------------------------------------

TEST_F(ProfileFileTest, DanglingLinkIntoAMissingFolderFailsOnce)
{
    const std::string link = pathOf("Glyphwell.ini");
    // symlink does not check its target, and a relative one is resolved from the folder that holds
    // the link.
    ASSERT_EQ(::symlink("missing/folder/x.ini", link.c_str()), 0);
    ProfileFile file(link);
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 14);
    // Caught by hand rather than with EXPECT_THROW because the message matters as well: it names
    // the path the caller gave, not the target of the link.
    try {
        file.writeInteger("Remember", "GlobalLastFontSize", 20);
        FAIL() << "the write reported success";
    } catch (const UserError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + link);
    }
}

// Here the target's folder exists and just the file is missing, so the write creates it there and
// the link stays a link.
TEST_F(ProfileFileTest, DanglingLinkIntoAFolderGetsItsTargetMade)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sync")));
    const std::string link = pathOf("Glyphwell.ini");
    ASSERT_EQ(::symlink("sync/x.ini", link.c_str()), 0);
    ProfileFile(link).writeInteger("Remember", "GlobalLastFontSize", 20);
    struct stat status
    {
    };
    ASSERT_EQ(::lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    EXPECT_EQ(slurp(pathOf("sync/x.ini")), "[Remember]\nGlobalLastFontSize=20\n");
}

// Each link points at the other, so following them never reaches a file. The write has to end with
// the error instead of going round.
TEST_F(ProfileFileTest, LoopOfLinksCannotBeWritten)
{
    const std::string a = pathOf("a.ini");
    const std::string b = pathOf("b.ini");
    ASSERT_EQ(::symlink(b.c_str(), a.c_str()), 0);
    ASSERT_EQ(::symlink(a.c_str(), b.c_str()), 0);
    EXPECT_THROW(ProfileFile(a).writeInteger("S", "K", 1), UserError);
}

// What is not a regular file is never read from (a FIFO would block, a device feed without
// end) and never written.
TEST_F(ProfileFileTest, WhatIsNoRegularFileReadsAsMissingAndCannotBeWritten)
{
    const std::string fifo = pathOf("fifo.ini");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    const std::string folder = pathOf("folder.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.ini")));
    // A directory opens but cannot be read as a file, and /dev/zero has no end, so the kind of
    // file must be settled before any content is read. The path is printed on failure because the
    // three share these checks.
    for (const std::string& path : {fifo, folder, std::string("/dev/zero")}) {
        ProfileFile file(path);
        EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 14) << path;
        EXPECT_THROW(file.writeInteger("Remember", "GlobalLastFontSize", 20), UserError) << path;
    }
    struct stat status
    {
    };
    // The FIFO must still be one afterwards; a rename over its path would have put a regular file
    // there.
    ASSERT_EQ(::stat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

// Sorted by name so that a test can compare the list as it is, with hidden names included because
// temporary copies start with a dot.
QStringList entriesOf(const QTemporaryDir& dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

TEST_F(ProfileFileTest, NextWriteRemovesTemporaryCopiesLeftByAKilledWriter)
{
    const std::string path = pathOf("Glyphwell.ini");
    spill(path, "[S]\nK=1\n");
    // A leftover is a dot, the file's own name, another dot and six characters. Both parts have to
    // match, or a write could delete files that belong to something else, as the next two lines
    // check.
    spill(pathOf(".Glyphwell.ini.a1B2c3"), "[S]\nK=1\n");
    spill(pathOf(".Glyphwell.ini.Zz9"), "partial");       // not of the pattern
    spill(pathOf(".Other.ini.a1B2c3"), "another file's"); // another file's copy
    ProfileFile(path).writeInteger("S", "K", 2);
    EXPECT_EQ(entriesOf(dir),
              (QStringList{QStringLiteral(".Glyphwell.ini.Zz9"),
                           QStringLiteral(".Other.ini.a1B2c3"), QStringLiteral("Glyphwell.ini")}));
}

// A writer killed at any moment of its save of a large file leaves the file whole, either
// as it was or as the save made it, and the next write leaves no temporary copy behind.
TEST_F(ProfileFileTest, KillDuringSavesLeavesNoTemporaryCopyAfterTheNextWrite)
{
    const std::string path = pathOf("Glyphwell.ini");
    // Five megabytes in one comment line make a save last long enough for the kill to land inside
    // it, without adding keys.
    const std::string padding = "; " + std::string(5 << 20, '-') + "\n";
    spill(path, "[Remember]\nGlobalLastSelected=0\n" + padding);
    // The wait changes from round to round to hit different moments of a save: 20000 microseconds
    // in round 0, 27919 in round 1, 43757 in round 3, and back to 21676 in round 4 through the
    // remainder.
    for (int round = 0; round < 8; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child loops until it is killed, so it does not return into the test runner. Values
        // run from 0 to 223 and therefore have one to three digits.
        if (child == 0) {
            ProfileFile file(path);
            for (int i = 1;; ++i)
                file.writeInteger("Remember", "GlobalLastSelected", i % 224);
        }
        ::usleep(static_cast<useconds_t>(20000 + 7919 * round % 30000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // The default of -1 lies outside what the child writes, so it would show that the key was
        // lost.
        const int selected = ProfileFile(path).readInteger("Remember", "GlobalLastSelected", -1);
        EXPECT_GE(selected, 0);
        // The header line is 11 bytes, the key with its equals sign 19, one digit 1 and the line
        // end 1, which makes 32. A value of 150 adds one byte for each comparison, giving 34
        // beside the padding.
        EXPECT_EQ(slurp(path).size(), padding.size() + 32 + (selected >= 10) + (selected >= 100));
    }
    // The last round may have left a copy behind, and this undisturbed write has to clear it away.
    ProfileFile(path).writeInteger("Remember", "GlobalLastSelected", 5);
    EXPECT_EQ(entriesOf(dir), QStringList{QStringLiteral("Glyphwell.ini")});
}

// --- a file that stands in for a missing one -----------------------------------------------

TEST_F(ProfileFileTest, SeedIsReadUntilTheFileExistsAndTheFirstWriteStartsFromIt)
{
    const std::string seed = pathOf("program.ini");
    const std::string path = pathOf("user.ini");
    // CRLF endings and a second section show that the first write starts from the seed's full
    // text, not just from the section it changes.
    const std::string seedText = "[Remember]\r\nGlobalLastFontSize=20\r\n[TMainForm_Placement]\r\n"
                                 "Left=5\r\n";
    spill(seed, seedText);
    ProfileFile file(path, seed);
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 20);
    // The file at path does not exist yet, so this write creates it from the seed's text with the
    // new key added.
    file.writeInteger("Remember", "GlobalLastSelected", 3);
    EXPECT_EQ(slurp(path), "[Remember]\r\nGlobalLastFontSize=20\r\nGlobalLastSelected=3\r\n"
                           "[TMainForm_Placement]\r\nLeft=5\r\n");
    // The seed is read and not written, even by the write that copies its contents.
    EXPECT_EQ(slurp(seed), seedText);
    spill(seed, "[Remember]\nGlobalLastFontSize=40\n");
    // Once the file exists the seed no longer counts: its 40 is ignored and the 20 copied earlier
    // is read.
    EXPECT_EQ(file.readInteger("Remember", "GlobalLastFontSize", 14), 20);
}

// --- failures ------------------------------------------------------------------------------

struct FailureCase
{
    const char* name;
    // Both modes are applied with chmod after the files are made, and have no effect when
    // folderExists is false.
    mode_t folderMode;
    mode_t fileMode;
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
    // QTemporaryDir creates its directory for the owner alone. Without this the child could not
    // even enter it, and the write would fail for a reason other than the one each case sets up.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string folder = pathOf("folder");
    const std::string path = folder + "/Glyphwell.ini";
    const std::string old = "; mine\n[Remember]\nGlobalLastFontSize=20\n";
    if (c.folderExists) {
        ASSERT_EQ(::mkdir(folder.c_str(), 0777), 0);
        // Written before the modes are tightened, because a folder with mode 0555 accepts no new
        // file from an ordinary user.
        spill(path, old);
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    }

    // An exception cannot cross from one process to another, so the child turns it into text.
    // Success returns "no error", which then fails the comparison below instead of passing
    // unnoticed.
    const std::string message = runAsNobody([&path] {
        try {
            ProfileFile(path).writeInteger("Remember", "GlobalLastFontSize", 30);
        } catch (const UserError& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    });

    EXPECT_EQ(message, "Unable to write to " + path);
    // The folder's rights are restored before looking inside. A refused write must leave the old
    // bytes and no temporary copy beside them.
    if (c.folderExists) {
        ::chmod(folder.c_str(), 0755);
        EXPECT_EQ(slurp(path), old);
        EXPECT_EQ(QDir(QString::fromStdString(folder))
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{QStringLiteral("Glyphwell.ini")});
    }
}

// In the first case the file may be written but its folder takes no new entry, so a replacement
// cannot be made. In the second the folder would allow a rename over the file, so the refusal has
// to come from the file's own mode of 0444. The last has nowhere to write.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWriteFailureTest,
                         ::testing::Values(FailureCase{"ReadOnlyFolder", 0555, 0666, true},
                                           FailureCase{"ReadOnlyFile", 0777, 0444, true},
                                           FailureCase{"MissingFolder", 0, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A regular file stands where the path needs a folder. The error must name the full path, and the
// blocking file must keep its content.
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
    // One key exists before the writers start, which gives the reader its starting count of 1.
    ProfileFile(path).writeString("Remember", "Start", "1");

    std::vector<pid_t> children;
    for (const char* writer : {"A", "B"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Failures go back as the exit status, because a googletest assertion made in the
            // child would be recorded in the child's memory and lost.
            int failures = 0;
            for (int i = 0; i < kWrites; ++i) {
                try {
                    // Keys A0 to A999 and B0 to B999 do not overlap, so a missing one means a lost
                    // update rather than an overwritten value.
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
    // Reads go on until both writers have been waited for, so they overlap with the writes.
    for (int running = 2; running > 0;) {
        const std::size_t count = ProfileFile(path).keys("Remember").size();
        // Keys are added and none removed, so a smaller count than before means a read met an
        // incomplete file or a write dropped a key.
        shrank |= count < seen;
        seen = std::max(seen, count);
        ++reads;
        int status = 0;
        // WNOHANG returns at once while a child is still running, which keeps the reads going.
        for (pid_t& child : children)
            if (child > 0 && ::waitpid(child, &status, WNOHANG) == child) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                // Zero marks a child already waited for and the test above skips it. Passing 0 to
                // waitpid would mean any child of the process group.
                child = 0;
                --running;
            }
    }
    EXPECT_FALSE(shrank) << "a reader saw fewer keys than before, after " << reads << " reads";

    const ProfileFile file(path);
    const std::vector<std::string> keys = file.keys("Remember");
    // Start plus a thousand keys from each writer makes 2001.
    EXPECT_EQ(keys.size(), 1u + 2 * kWrites);
    // The right count could still hide wrong values, so each key is checked against the number it
    // was written with.
    for (const char* writer : {"A", "B"})
        for (int i = 0; i < kWrites; ++i)
            ASSERT_EQ(file.readInteger("Remember", writer + std::to_string(i), -1), i)
                << writer << i;
}

} // namespace
