/*
 * Checks that writeFileAtomically either puts the whole new content in place or raises a UserError
 * and leaves the old content alone. Most tests write through outcome, which turns the error into
 * text, and then look at the bytes, the mode and the folder's entries. Links, devices and FIFOs
 * must stay what they are while the bytes pass through them. The full-disk and nobody tests need
 * root and skip themselves where they cannot be set up.
 */
#include <QDir>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>

#include "core/system/FileWriter.h"
#include "core/system/UserError.h"
#include "tests/AsNobody.h"
#include "tests/SmallFileSystem.h"
#include "tests/TestFiles.h"
#include "tests/TestText.h"

using namespace glyphwell;

namespace {

// The message writeFileAtomically raised, or "no error".
std::string outcome(const std::string& path, const std::string& bytes)
{
    try {
        // Only UserError becomes text; any other exception escapes and fails the test.
        writeFileAtomically(q(path), bytes);
    } catch (const UserError& error) {
        return error.what();
    }
    return "no error";
}

// Lists hidden and system entries too, so that a leftover temporary file shows up even under a dot
// name, and FIFOs and dangling links are seen.
QStringList entries(const std::string& folder)
{
    return QDir(q(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                     QDir::System);
}

// Uses lstat, so a link is reported as a link and not as its target. The structure is zeroed
// first, so a path that is not there gives 0.
mode_t modeOf(const std::string& path)
{
    struct stat status
    {
    };
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

class FileWriterTest : public ::testing::Test
{
protected:
    std::string pathOf(const std::string& name) const
    {
        return dir.filePath(q(name)).toStdString();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(FileWriterTest, ReplacesWholeAndLeavesNoTemporaryFile)
{
    const std::string target = pathOf("symbol.wmf");
    writeFileAtomically(q(target), "first");
    writeFileAtomically(q(target), "second");
    EXPECT_EQ(slurp(target), "second");
    EXPECT_EQ(entries(dir.path().toStdString()), QStringList{"symbol.wmf"});

    // A missing folder, an empty path and a folder as the target all fail with the same message,
    // which ends in the path as it was given.
    const std::string missing = pathOf("no/such/folder/x.bmp");
    EXPECT_EQ(outcome(missing, "bytes"), "Cannot create file " + missing);
    EXPECT_EQ(outcome("", "bytes"), "Cannot create file ");
    EXPECT_EQ(outcome(dir.path().toStdString(), "bytes"),
              "Cannot create file " + dir.path().toStdString());
}

TEST_F(FileWriterTest, KeepsTheModeAndTheLink)
{
    const std::string target = pathOf("kept.txt");
    spill(target, "old");
    // 0604 is a mode that a newly made file would not get by default, so a replacement that forgot
    // to copy the mode would be noticed.
    ASSERT_EQ(::chmod(target.c_str(), 0604), 0);
    writeFileAtomically(q(target), "new");
    EXPECT_EQ(modeOf(target) & 07777, 0604u);

    const std::string link = pathOf("link.txt");
    // The link's target is relative and counts from the link's own folder; resolved against the
    // working directory, the write would miss kept.txt.
    ASSERT_EQ(::symlink("kept.txt", link.c_str()), 0);
    writeFileAtomically(q(link), "through the link");
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_EQ(slurp(target), "through the link");
    EXPECT_EQ(modeOf(target) & 07777, 0604u);

    // A dangling link gets its file.
    const std::string dangling = pathOf("dangling.txt");
    ASSERT_EQ(::symlink("made.txt", dangling.c_str()), 0);
    writeFileAtomically(q(dangling), "made");
    EXPECT_TRUE(S_ISLNK(modeOf(dangling)));
    EXPECT_EQ(slurp(pathOf("made.txt")), "made");

    // A loop of links ends nowhere: it stays as it is.
    const std::string loop = pathOf("loop.txt");
    ASSERT_EQ(::symlink("loop.txt", loop.c_str()), 0);
    EXPECT_EQ(outcome(loop, "x"), "Cannot create file " + loop);
    EXPECT_TRUE(S_ISLNK(modeOf(loop)));

    // A new file has the usual mode of a new file.
    const mode_t mask = ::umask(022);
    writeFileAtomically(q(pathOf("fresh.txt")), "x");
    ::umask(mask);
    EXPECT_EQ(modeOf(pathOf("fresh.txt")) & 07777, 0644u);
}

// A full disk: every write fails, however small, and the old bytes stay.
TEST_F(FileWriterTest, FullDiskKeepsTheOldFile)
{
    const SmallFileSystem disk(pathOf("disk"));
    if (!disk.mounted())
        GTEST_SKIP() << "cannot mount a small file system here (needs root)";
    const std::string target = disk.path("report.txt");
    spill(target, "old report");
    // The disk is filled only after the old report is stored, since nothing more would fit
    // afterwards.
    disk.fill();
    for (const std::size_t size : {std::size_t(1), std::size_t(600), std::size_t(20000)}) {
        EXPECT_EQ(outcome(target, std::string(size, 'n')), "Stream write error") << size;
        EXPECT_EQ(slurp(target), "old report") << size;
        // A target that did not exist must not be left behind half written; the listing after the
        // loop shows only the filler and the report.
        EXPECT_EQ(outcome(disk.path("new.bmp"), std::string(size, 'n')), "Stream write error");
    }
    EXPECT_EQ(entries(disk.path("")), QStringList({SmallFileSystem::kFiller, "report.txt"}));
}

TEST_F(FileWriterTest, DevicesAreWrittenIntoNeverReplaced)
{
    // /dev/full refuses every write for lack of space, and /dev/null accepts them all. Renaming a
    // temporary file over either would turn the device into a regular file, which the mode checks
    // would show.
    EXPECT_EQ(outcome("/dev/full", "bytes"), "Stream write error");
    EXPECT_TRUE(S_ISCHR(modeOf("/dev/full")));
    EXPECT_EQ(outcome("/dev/null", "bytes"), "no error");
    EXPECT_TRUE(S_ISCHR(modeOf("/dev/null")));
}

TEST_F(FileWriterTest, FifoGivesItsReaderTheBytes)
{
    const std::string fifo = pathOf("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody reading: an error at once, not a program that hangs.
    EXPECT_EQ(outcome(fifo, "lost"), "Cannot create file " + fifo);

    // The writer must wait until the reader has the FIFO open; otherwise it would meet the error
    // for a FIFO without a reader, checked just above.
    std::promise<void> opened;
    std::future<std::string> received = std::async(std::launch::async, [&] {
        // Without O_NONBLOCK this open would wait for a writer while the writer waits for the
        // promise, and neither would go on.
        const int fd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        opened.set_value();
        std::string bytes;
        char buffer[4096];
        for (;;) {
            // Before the first bytes, 0 means that no writer has come yet; after them it means
            // that the writer has closed and all is read. With a writer present and the pipe
            // empty, the read gives -1. Both waiting cases sleep and try again.
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got > 0) {
                bytes.append(buffer, std::size_t(got));
            } else if (got == 0 && !bytes.empty()) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
        ::close(fd);
        return bytes;
    });
    opened.get_future().wait();
    const std::string bytes(100000, 'p'); // more than the pipe holds at once
    EXPECT_EQ(outcome(fifo, bytes), "no error");
    EXPECT_EQ(received.get(), bytes);
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ(entries(dir.path().toStdString()), QStringList{"pipe"});
}

// In a folder of root's, as the user nobody.
struct NobodyCase
{
    const char* name;
    mode_t fileMode;      // 0: no file there
    const char* expected; // the outcome; "%s" stands for the path
    // Empty for the case without a file, where reading the path yields nothing.
    const char* contentAfter;
};

class FileWriterAsNobodyTest : public FileWriterTest,
                               public ::testing::WithParamInterface<NobodyCase>
{
};

TEST_P(FileWriterAsNobodyTest, InAFolderOfRoots)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to set up a folder that the writer may not write";
    const NobodyCase& c = GetParam();
    // QTemporaryDir makes its folder for the owner alone; nobody must be able to pass through it
    // to reach the folder under test.
    ASSERT_EQ(::chmod(dir.path().toLocal8Bit().constData(), 0755), 0);
    const std::string folder = pathOf("roots");
    // With 0755, other users can enter and list the folder, but cannot create or rename anything
    // in it.
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/ConfigInfo.txt";
    if (c.fileMode != 0) {
        spill(path, "old bytes of the file");
        ASSERT_EQ(::chmod(path.c_str(), c.fileMode), 0);
    }

    const std::string message = runAsNobody([&path] { return outcome(path, "new"); });

    std::string expected = c.expected;
    if (const std::size_t at = expected.find("%s"); at != std::string::npos)
        expected.replace(at, 2, path);
    EXPECT_EQ(message, expected);
    EXPECT_EQ(slurp(path), c.contentAfter);
    if (c.fileMode != 0) {
        // Overwriting in place must keep the mode as well, and a refused write must leave no extra
        // entry.
        EXPECT_EQ(modeOf(path) & 07777, c.fileMode);
        EXPECT_EQ(entries(folder), QStringList{"ConfigInfo.txt"});
    } else {
        EXPECT_TRUE(entries(folder).isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileWriterAsNobodyTest,
    ::testing::Values(
        // No temporary file can go beside it, but the file itself may be written: in place.
        NobodyCase{"WritableFileIsOverwritten", 0666, "no error", "new"},
        NobodyCase{"ReadOnlyFileStays", 0644, "Cannot create file %s", "old bytes of the file"},
        NobodyCase{"NewFileCannotBeMade", 0, "Cannot create file %s", ""}),
    [](const auto& info) { return std::string(info.param.name); });
