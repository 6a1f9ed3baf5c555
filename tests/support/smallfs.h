#pragma once
// A small file system of its own on a folder, to run out of space for real.
// Mounting needs root and a system that allows it; available() says whether
// the folder is one, and a test without it skips.
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace vlmtest {

class SmallFileSystem {
public:
    // A tmpfs of `kib` KiB on `folder` (made if missing).
    SmallFileSystem(const std::string& folder, int kib) : folder_(folder) {
        std::filesystem::create_directories(folder);
        if (::geteuid() != 0) return;
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool available() const { return mounted_; }

    // Fills the free space with the file `name` until about `leave` bytes are free.
    void fill(const std::string& name, unsigned long leave) {
        struct statvfs fs{};
        if (::statvfs(folder_.c_str(), &fs) != 0) return;
        const unsigned long free = fs.f_bavail * fs.f_frsize;
        if (free > leave) std::ofstream(folder_ + "/" + name, std::ios::binary) << std::string(free - leave, 'x');
    }

private:
    std::string folder_;
    bool mounted_ = false;
};

}  // namespace vlmtest
