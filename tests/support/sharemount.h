#pragma once
// A folder reached through a share of it, as the computer that holds a
// shared folder reaches it besides its own path: a FUSE mount of the folder
// (bindfs) on another folder. Mounting needs bindfs (scripts/packages.sh
// installs it), /dev/fuse and the right to mount; available() says whether
// the mount stands, and why() why not, for a test that skips without it.
// Attributes and names are not cached, as on a share whose reads see every
// write of the other computers. Further bindfs options make other folders a
// member saves in: "perms=0600,chmod-deny" one that keeps every file 0600 and
// refuses to change a mode (as a desktop mounts a USB stick), "ro" a share
// this computer can only read. FatImage is a USB stick itself: a FAT file
// system in an image, mounted through FUSE (fusefat; mkfs.fat makes it).
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/vfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vlmtest {

class ShareMount {
public:
    ShareMount(const std::string& folder, const std::string& mountPoint, const std::string& options = "")
        : mountPoint_(mountPoint) {
        std::string withOptions = "attr_timeout=0,entry_timeout=0,negative_timeout=0";
        if (!options.empty()) withOptions += "," + options;
        mount("bindfs", {"-o", withOptions, folder, mountPoint});
    }
    ~ShareMount() {
        if (!mounted_) return;
        if (::umount2(mountPoint_.c_str(), 0) == 0) return;
        if (const std::string fusermount = onPath("fusermount"); !fusermount.empty() &&
                                                                 run({fusermount, "-u", "-z", mountPoint_}) == 0)
            return;
        ::umount2(mountPoint_.c_str(), MNT_DETACH);
    }
    ShareMount(const ShareMount&) = delete;
    ShareMount& operator=(const ShareMount&) = delete;

    bool available() const { return mounted_; }
    const std::string& why() const { return why_; }

protected:
    explicit ShareMount(const std::string& mountPoint) : mountPoint_(mountPoint) {}
    // Mounts the folder with the FUSE program and its arguments (the mount point last).
    void mount(const std::string& program, std::vector<std::string> args) {
        std::filesystem::create_directories(mountPoint_);
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) {
            why_ = "no FUSE here (/dev/fuse cannot be opened)";
            return;
        }
        ::close(fuse);
        const std::string found = onPath(program);
        if (found.empty()) {
            why_ = program + " is not installed (scripts/packages.sh installs it)";
            return;
        }
        args.insert(args.begin(), found);
        if (run(args) != 0) {
            why_ = program + " could not mount a folder here";
            return;
        }
        struct statfs fs{};
        mounted_ = ::statfs(mountPoint_.c_str(), &fs) == 0 && static_cast<unsigned long>(fs.f_type) == 0x65735546;
        if (!mounted_) why_ = "the FUSE mount did not stand";
    }
    void setWhy(std::string why) { why_ = std::move(why); }
    static std::string onPath(const std::string& program) {
        const char* path = std::getenv("PATH");
        std::string dirs = path ? path : "/usr/bin:/bin";
        for (size_t from = 0; from <= dirs.size();) {
            const size_t to = std::min(dirs.find(':', from), dirs.size());
            const std::string candidate = dirs.substr(from, to - from) + "/" + program;
            if (to > from && ::access(candidate.c_str(), X_OK) == 0) return candidate;
            from = to + 1;
        }
        return "";
    }
    // Runs the program with its arguments (no shell), its output dropped; its exit status.
    static int run(const std::vector<std::string>& argv) {
        const pid_t child = ::fork();
        if (child < 0) return -1;
        if (child == 0) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, 1);
                ::dup2(null, 2);
            }
            std::vector<char*> args;
            for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
            args.push_back(nullptr);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        int status = 0;
        if (::waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string mountPoint_;
    bool mounted_ = false;
    std::string why_;
};

// A FAT file system of `kib` KiB in the image file `image`, mounted on
// `mountPoint` for writing: every file shows 0700 and keeps it (chmod fails
// with ENOSYS), and a second name of a file is refused.
class FatImage : public ShareMount {
public:
    FatImage(const std::string& image, const std::string& mountPoint, int kib = 8192) : ShareMount(mountPoint) {
        std::string mkfs = onPath("mkfs.fat");
        for (const char* dir : {"/usr/sbin/mkfs.fat", "/sbin/mkfs.fat"})
            if (mkfs.empty() && ::access(dir, X_OK) == 0) mkfs = dir;
        if (mkfs.empty()) {
            setWhy("mkfs.fat is not installed (scripts/packages.sh installs dosfstools)");
            return;
        }
        if (run({mkfs, "-C", image, std::to_string(kib)}) != 0) {
            setWhy("mkfs.fat could not make a FAT image here");
            return;
        }
        mount("fusefat", {"-o", "rw+", image, mountPoint});
    }
};

}  // namespace vlmtest
