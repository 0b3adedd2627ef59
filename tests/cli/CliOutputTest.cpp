// glyphwell-cli where its output cannot go, and the mistakes in its options it refuses.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "tests/SmallFileSystem.h"
#include "tests/TestFiles.h"

namespace {

// What one finished run left behind. runCli fills the members in this order, so a new member must
// be added there too.
struct CliRun
{
    // Not a status any test expects, so a run that was never filled in cannot pass for a success.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs the companion; stdoutFile, when given, is where its standard output goes.
CliRun runCli(const QStringList& arguments, const QString& stdoutFile = {})
{
    QProcess cli;
    // Once redirected, the output no longer comes through QProcess, so out stays empty in the
    // result. Append opens the file without truncating it.
    if (!stdoutFile.isEmpty())
        cli.setStandardOutputFile(stdoutFile, QIODevice::Append);
    cli.start(QStringLiteral(GLYPHWELL_CLI), arguments);
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns one.
    EXPECT_TRUE(cli.waitForFinished(30000));
    // The exit code means something only after a normal exit; a crash is reported here and not
    // through the code.
    EXPECT_EQ(cli.exitStatus(), QProcess::NormalExit);
    return {cli.exitCode(), cli.readAllStandardOutput().toStdString(),
            cli.readAllStandardError().toStdString()};
}

// Splits at spaces and knows no quotes, so an argument that holds a space, such as DejaVu Sans, or
// a path must be appended with << afterwards. An empty text gives an empty list, not one empty
// argument.
QStringList words(const char* text)
{
    return QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts);
}

const char* const kSymbol = "--font Wingdings --code 108 --display 1024x768/320x240";

// The form comes first, as the subcommand, then the shared options, then the extra ones: bmp with
// "--pixels 1000" gives bmp --font Wingdings --code 108 --display 1024x768/320x240 --pixels 1000.
QStringList pictureCommand(const char* form, const char* more = "")
{
    return QStringList{QString::fromLatin1(form)} + words(kSymbol) + words(more);
}

} // namespace

// Every subcommand, --version too: output that cannot be stored is a failure.
TEST(CliOutput, FullStandardOutputIsAStreamWriteError)
{
    const std::vector<QStringList> commands = {
        {"--version"},
        {"keystroke", "65"},
        words("rtf --font Wingdings --code 74"),
        pictureCommand("emf"),
        pictureCommand("wmf"),
        pictureCommand("bmp"),
        {"fonts"},
        {"settings", GLYPHWELL_TEST_DATA "/settings/HandEdited.ini"},
        {"report"},
        words("unicode --font Wingdings --code 74"),
        words("unicode --font Wingdings --text JK"),
    };
    for (const QStringList& command : commands) {
        // /dev/full opens like any file but fails each write with "no space left", so the error
        // shows up at the write or the final flush, which must be checked as well.
        const CliRun run = runCli(command, QStringLiteral("/dev/full"));
        // Status 1 stands for output that could not be stored; mistakes in the arguments give 2 in
        // the tests below.
        EXPECT_EQ(run.exitCode, 1) << command.join(' ').toStdString();
        EXPECT_NE(run.err.find("Stream write error"), std::string::npos)
            << command.join(' ').toStdString() << ": " << run.err;
    }
}

// A device given with -o must be opened and written into. Replacing it by a finished temporary
// file would succeed and leave a regular file where the device was.
TEST(CliOutput, FileOptionOntoADeviceWritesIntoIt)
{
    for (const char* command :
         {"rtf --font Wingdings --code 108 -o /dev/full", "chart --font Wingdings -o /dev/full"}) {
        const CliRun run = runCli(words(command));
        EXPECT_EQ(run.exitCode, 1) << command;
        EXPECT_NE(run.err.find("Stream write error"), std::string::npos) << command << run.err;
    }
    // The device must still be there and must not have become a regular file.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists() &&
                !QFileInfo(QStringLiteral("/dev/full")).isFile());
    // The same command succeeds on a device that takes the data, so the failures above come from
    // the write and not from the kind of target.
    EXPECT_EQ(runCli(words("rtf --font Wingdings --code 108 -o /dev/null")).exitCode, 0);
}

TEST(CliOutput, FileOptionOntoAFifoFeedsItsReader)
{
    QTemporaryDir dir;
    const std::string fifo = dir.filePath(QStringLiteral("pipe")).toStdString();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The reader is there before the companion starts; the document fits the pipe's buffer.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    // A read end opened without blocking does not wait for a writer, so this returns at once.
    ASSERT_GE(reader, 0);
    // The path follows -o as one argument of its own, whatever characters it holds.
    const CliRun toFifo =
        runCli(words("rtf --font Wingdings --code 108 -o") << QString::fromStdString(fifo));
    std::string received;
    char buffer[4096];
    // The companion has ended by now, so its data waits in the pipe and no writer is left: read
    // returns the bytes, then 0. An error, -1, ends the loop too.
    for (ssize_t got; (got = ::read(reader, buffer, sizeof buffer)) > 0;)
        received.append(buffer, std::size_t(got));
    ::close(reader);
    EXPECT_EQ(toFifo.exitCode, 0) << toFifo.err;
    // The reader must get exactly what the same command writes to standard output.
    EXPECT_EQ(received, runCli(words("rtf --font Wingdings --code 108")).out);
    // The word struct is needed, as a function named stat hides the type.
    struct stat status
    {
    };
    // lstat looks at the name itself and follows no link, so a pipe replaced by a file or a link
    // would be noticed.
    ASSERT_EQ(::lstat(fifo.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST(CliOutput, FullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    // Declared after dir and so destroyed before it: the folder is removed only once the disk
    // object is gone.
    const SmallFileSystem disk(dir.filePath(QStringLiteral("disk")).toStdString());
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string target = disk.path("symbol.rtf");
    // The old document has to be written before the disk is filled, as there is no room for it
    // afterwards.
    spill(target, "old document");
    disk.fill();
    const CliRun toFile =
        runCli(words("rtf --font Wingdings --code 108 -o") << QString::fromStdString(target));
    EXPECT_EQ(toFile.exitCode, 1);
    EXPECT_NE(toFile.err.find("Stream write error"), std::string::npos) << toFile.err;
    // A failed write must leave the previous document whole, neither truncated nor partly
    // overwritten.
    EXPECT_EQ(slurp(target), "old document");

    // A BMP larger than any buffer, to standard output redirected onto the full disk.
    const std::string redirected = disk.path("redirected.bmp");
    // The target of the redirection exists, empty, before the run; the companion only inherits it
    // as its standard output.
    spill(redirected, "");
    const CliRun toStdout = runCli(pictureCommand("bmp", "--color 000001 --pixels 315"),
                                   QString::fromStdString(redirected));
    EXPECT_EQ(toStdout.exitCode, 1);
    EXPECT_NE(toStdout.err.find("Stream write error"), std::string::npos) << toStdout.err;
}

// Output that cannot be stored is reported under the subcommand's name, as every error is.
TEST(CliOutput, StreamWriteErrorNamesTheSubcommand)
{
    for (const char* command :
         {"code --font Wingdings --code 74", "unicode --font Wingdings --code 74",
          "code --font Wingdings --code 74 --form html"}) {
        const CliRun run = runCli(words(command), QStringLiteral("/dev/full"));
        // The subcommand is the first word, so the first command must report "glyphwell-cli code:
        // Stream write error".
        const std::string name = words(command).front().toStdString();
        EXPECT_EQ(run.exitCode, 1) << command;
        // Compared as a whole: one line, with no second message before or after it.
        EXPECT_EQ(run.err, "glyphwell-cli " + name + ": Stream write error\n") << command;
    }
}

// The arguments are a list and not one text, because some font names here hold spaces and words()
// would split them.
struct RefusalCase
{
    QStringList arguments;
    std::string message; // the whole of stderr
};

// What the companion cannot do is refused with its reason and exit status 2, never an empty
// success.
TEST(CliOptions, RefusesWhatItCannotDoWithTheReason)
{
    const QString longName = QString(100000, QLatin1Char('W'));
    // Names are cut after 64 characters and closed with an ellipsis, so 100000 letters leave 65
    // characters in the message.
    const std::string cutName = std::string(64, 'W') + "\u2026";
    const QString longAccented = QString(300, QChar(0xE9));
    std::string cutAccented;
    // Each é takes two bytes in UTF-8, so 64 of them are 128 bytes. A cut that counted bytes would
    // keep 32 letters and fail here.
    for (int i = 0; i < 64; ++i)
        cutAccented += "\u00e9";
    cutAccented += "\u2026";
    const std::vector<RefusalCase> cases = {
        // Codes that the code page of a text font leaves without a character.
        {words("code --code 129 --font") << "DejaVu Sans",
         "glyphwell-cli code: code 129 of DejaVu Sans stands for no character\n"},
        {words("code --code 141 --font") << "DejaVu Sans",
         "glyphwell-cli code: code 141 of DejaVu Sans stands for no character\n"},
        {words("code --font NoSuchFont --code 74"),
         "glyphwell-cli code: No installed font named NoSuchFont\n"},
        {words("code --font NoSuchFont --code 74 --form html"),
         "glyphwell-cli code: No installed font named NoSuchFont\n"},
        // Huge names are cut in what the messages say, in characters.
        {words("svg --code 65 --font") << longName,
         "glyphwell-cli svg: No installed font named " + cutName + "\n"},
        {words("code --code 65 --font") << longName,
         "glyphwell-cli code: No installed font named " + cutName + "\n"},
        {words("chart -o x.pdf --font") << longAccented,
         "glyphwell-cli chart: No installed font named " + cutAccented + "\n"},
        {words("unicode --code 129 --font") << longName,
         "glyphwell-cli unicode: Code 129 is a control character in " + cutName +
             ", with no Unicode equivalent\n"},
    };
    for (const RefusalCase& c : cases) {
        // Shortened for the failure text, since one argument alone can be 100000 letters long.
        const std::string shown = c.arguments.join(' ').left(80).toStdString();
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << shown;
        EXPECT_EQ(run.err, c.message) << shown;
        // A script reading standard output must not find part of a document there when the command
        // was refused.
        EXPECT_TRUE(run.out.empty()) << shown;
    }
}

// A sheet of large pictures killed at any moment leaves whole files and no hidden copy of one,
// both where the files are new and where they replace those of the run before.
TEST(CliOutput, KilledSheetLeavesNoHiddenFile)
{
    // One folder serves all the rounds, so later rounds meet the files that earlier ones left.
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("sheet"));
    // The wait before the signal grows by 70 ms a round, from 100 ms to 870 ms, so the kill falls
    // at different points of the work. Rounds 2, 5, 8 and 11 send SIGPIPE, the others SIGKILL,
    // which no process can catch to clean up after itself.
    for (int round = 0; round < 12; ++round) {
        QProcess cli;
        cli.start(QStringLiteral(GLYPHWELL_CLI),
                  words("sheet --font Wingdings --format bmp --pixels 1000 -o") << folder);
        ASSERT_TRUE(cli.waitForStarted());
        ::usleep(static_cast<useconds_t>(100000 + 70000 * round));
        ::kill(static_cast<pid_t>(cli.processId()), round % 3 == 2 ? SIGPIPE : SIGKILL);
        // The process must be gone before the folder is listed, or it could still be creating
        // files.
        cli.waitForFinished();
        // Names that begin with a dot are listed only when Hidden is asked for; Files keeps the
        // entries . and .. out.
        const QStringList hidden =
            QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        EXPECT_TRUE(hidden.isEmpty())
            << "round " << round << ": " << hidden.join(' ').toStdString();
    }
}

TEST(CliOptions, RefusesMistakesWithStatusTwo)
{
    // Fonts must number one or as many as the codes: two for one code and three for two codes are
    // both refused. A repeated option is refused even when both values are equal, as in --size 14
    // --size 14. One bad code, 31, refuses the whole command though 65 beside it is good.
    for (const char* command : {
             "rtf --font Wingdings --font Symbol --code 65",
             "rtf --font Wingdings --font Symbol --font Webdings --code 65 --code 66",
             "rtf --font Wingdings --code 65 --code 31",
             "rtf --font Wingdings --code 65 --size 14 --size 14",
             "rtf --font Wingdings --code 65 --bold --bold",
             "bmp --font Wingdings --code 65 --pixels 25 --pixels 25",
             "report -o a.txt -o b.txt",
             // Pictures whose size in hundredths of a millimetre no 16-bit box holds.
             "bmp --font Wingdings --code 65 --pixels 1000 --display 1x1/99999x99999",
             "wmf --font Wingdings --code 65 --pixels 1000 --display 640x480/99999x240",
             "emf --font Wingdings --code 65 --display 1x1/99999x99999",
         }) {
        const CliRun run = runCli(words(command));
        EXPECT_EQ(run.exitCode, 2) << command;
        EXPECT_FALSE(run.err.empty()) << command;
        EXPECT_TRUE(run.out.empty()) << command;
    }
    // The message must name the option that was repeated, not merely say that something is wrong.
    const CliRun repeated = runCli(words("rtf --font Wingdings --code 65 --size 9 --size 10"));
    EXPECT_NE(repeated.err.find("--size"), std::string::npos) << repeated.err;
    const CliRun unpaired = runCli(words("rtf --font Wingdings --font Symbol --font Webdings "
                                         "--code 65 --code 66"));
    EXPECT_NE(unpaired.err.find("one --font for all codes or one for each --code"),
              std::string::npos)
        << unpaired.err;
}

// Several codes: the document of the characters to copy, each code in the font given with it
// or all in the one font.
TEST(CliRtf, severalCodesWriteOneDocument)
{
    // Each --font goes with the --code after it, and the characters keep that order: 74 is J, 33
    // is ! and 75 is K.
    const CliRun paired = runCli(words("rtf --font Wingdings --code 74 --font Webdings --code 33 "
                                       "--font Wingdings --code 75 --size 20 --color FF0000"));
    ASSERT_EQ(paired.exitCode, 0) << paired.err;
    const std::string red = "{\\colortbl\\red255\\green0\\blue0;";
    // Wingdings is given twice but listed once, as f1; f0 is the plain Arial entry that no run
    // here uses.
    EXPECT_NE(paired.out.find("{\\fonttbl{\\f0\\fnil\\charset0 Arial;}"
                              "{\\f1\\fnil\\charset0\\fcharset2 Wingdings;}"
                              "{\\f2\\fnil\\charset0\\fcharset2 Webdings;}}" +
                              red),
              std::string::npos)
        << paired.out;
    // RTF counts sizes in half points, so --size 20 becomes fs40. The third run goes back to f1
    // for K.
    EXPECT_NE(paired.out.find("{\\plain\\f1\\fs40\\cf0 J\\plain\\f2\\fs40\\cf0 !"
                              "\\plain\\f1\\fs40\\cf0 K}\r\n}"),
              std::string::npos)
        << paired.out;

    // Codes that share a font are written as one run, abc, with its formatting given once. The
    // fs28 is the default size of 14 points.
    const CliRun oneFont = runCli(words("rtf --font Symbol --code 97 --code 98 --code 99"));
    ASSERT_EQ(oneFont.exitCode, 0) << oneFont.err;
    EXPECT_NE(oneFont.out.find("{\\plain\\f1\\fs28\\cf0 abc}\r\n}"), std::string::npos)
        << oneFont.out;
    const CliRun plain = runCli(words("rtf --font Symbol --code 97 --code 233 --plain"));
    // With --plain the output is the bare characters in UTF-8: 97 is a, and 233 is é, the bytes C3
    // A9, with no line end after them.
    EXPECT_EQ(plain.out, "a\xC3\xA9");
}

TEST(CliOptions, LargestPicturesStillCome)
{
    const CliRun bmp = runCli(pictureCommand("bmp", "--pixels 1000"));
    ASSERT_EQ(bmp.exitCode, 0) << bmp.err;
    // The comparison below reads bytes 18 to 25, so the file must have at least 26.
    ASSERT_GE(bmp.out.size(), 26u);
    // In a BMP the width is at offset 18 and the height at 22, four bytes each with the low byte
    // first: 1000 is 0x3E8, stored as E8 03 00 00. The length 8 is passed because the text holds
    // zero bytes.
    EXPECT_EQ(bmp.out.compare(18, 8, std::string("\xE8\x03\0\0\xE8\x03\0\0", 8)), 0);
}
