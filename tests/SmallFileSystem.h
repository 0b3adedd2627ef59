#pragma once

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

// A file system of 64 KB of its own (tmpfs), mounted while the object lives, that a test can
// fill to the last byte. Mounting needs root; where it fails, mounted() says so and the test
// skips.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(std::string mountPoint) : root_(std::move(mountPoint))
    {
        ::mkdir(root_.c_str(), 0755);
        mounted_ = ::mount("tmpfs", root_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                           "size=64k,mode=0755") == 0;
    }
    ~SmallFileSystem()
    {
        if (mounted_)
            ::umount2(root_.c_str(), MNT_DETACH);
        ::rmdir(root_.c_str());
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return mounted_; }
    std::string path(const std::string& name) const { return root_ + "/" + name; }

    // Takes up every free block with a file of its own.
    void fill() const
    {
        const int fd = ::open(path(kFiller).c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        const std::string block(4096, 'f');
        while (::write(fd, block.data(), block.size()) > 0) {
        }
        while (::write(fd, block.data(), 1) > 0) {
        }
        ::close(fd);
    }
    static constexpr const char* kFiller = "filler";

private:
    std::string root_;
    bool mounted_ = false;
};
