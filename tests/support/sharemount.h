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
// ExfatImage is a stick as most are formatted: an exFAT file system in an
// image on a loop device, mounted through FUSE (mount.exfat-fuse; mkfs.exfat
// makes it), which can be taken out and put back (remount()): the device
// keeps its number, and every file gets a new inode number.
#include <fcntl.h>
#include <linux/loop.h>
#include <sys/ioctl.h>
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
    // Unmounts it (a stick taken out); true when it is.
    bool unmount() {
        if (mounted_ && ::umount2(mountPoint_.c_str(), 0) == 0) mounted_ = false;
        return !mounted_;
    }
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
    static std::string program(const std::string& name) {
        std::string found = onPath(name);
        for (const char* dir : {"/usr/sbin/", "/sbin/"})
            if (found.empty() && ::access((dir + name).c_str(), X_OK) == 0) found = dir + name;
        return found;
    }
    static std::string onPath(const std::string& program) {
        if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : "";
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
        const std::string mkfs = program("mkfs.fat");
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

// An exFAT file system of `mib` MiB in the image file `image`, on a loop
// device, mounted on `mountPoint` through FUSE: every file shows 0777, a
// second name of a file is refused, and a remount numbers the files afresh.
// Needs root (a loop device) and scripts/packages.sh's exfat-fuse and
// exfatprogs; why() says what was missing.
class ExfatImage : public ShareMount {
public:
    ExfatImage(const std::string& image, const std::string& mountPoint, int mib = 32)
        : ShareMount(mountPoint), point_(mountPoint) {
        const std::string mkfs = program("mkfs.exfat");
        mountProgram_ = program("mount.exfat-fuse");
        if (mkfs.empty() || mountProgram_.empty()) {
            setWhy("mkfs.exfat or mount.exfat-fuse is not installed (scripts/packages.sh installs them)");
            return;
        }
        const int fd = ::open(image.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const bool sized = fd >= 0 && ::ftruncate(fd, static_cast<off_t>(mib) << 20) == 0;
        if (fd >= 0) ::close(fd);
        if (!sized) {
            setWhy("no room for an image here");
            return;
        }
        if (run({mkfs, image}) != 0) {
            setWhy("mkfs.exfat could not make an exFAT image here");
            return;
        }
        if (attach(image)) mountAgain();
    }
    ~ExfatImage() {
        unmount();
        if (loop_ >= 0) {
            ::ioctl(loop_, LOOP_CLR_FD, 0);
            ::close(loop_);
        }
    }
    // The stick taken out and put back: unmounted, then mounted again.
    // False where it could not be.
    bool remount() { return unmount() && mountAgain(); }
    // The stick taken out, its mount point left as an empty folder; put back.
    // False where it could not be.
    bool takeOut() { return unmount(); }
    bool putBack() { return mountAgain(); }
    const std::string& device() const { return device_; }

private:
    // The image on a free loop device (a loop device needs root).
    bool attach(const std::string& image) {
        const int control = ::open("/dev/loop-control", O_RDWR | O_CLOEXEC);
        if (control < 0) {
            setWhy("no loop devices here (/dev/loop-control cannot be opened; a loop device needs root)");
            return false;
        }
        const int n = ::ioctl(control, LOOP_CTL_GET_FREE);
        ::close(control);
        if (n < 0) {
            setWhy("no free loop device here");
            return false;
        }
        device_ = "/dev/loop" + std::to_string(n);
        loop_ = ::open(device_.c_str(), O_RDWR | O_CLOEXEC);
        const int file = ::open(image.c_str(), O_RDWR | O_CLOEXEC);
        const bool attached = loop_ >= 0 && file >= 0 && ::ioctl(loop_, LOOP_SET_FD, file) == 0;
        if (file >= 0) ::close(file);
        if (!attached) {
            if (loop_ >= 0) ::close(loop_);
            loop_ = -1;
            setWhy(device_ + " could not take the image here");
        }
        return attached;
    }
    bool mountAgain() {
        mount(mountProgram_, {device_, point_});
        return available();
    }
    std::string point_, mountProgram_, device_;
    int loop_ = -1;
};

}  // namespace vlmtest
