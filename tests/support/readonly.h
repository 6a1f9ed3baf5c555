#pragma once
// A file or a folder made read-only for root too.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace vlmtest {

// A file that cannot be replaced, renamed over or linked to, for root too (the
// file system's immutable flag), for the lifetime of the object. applied() is
// false where the file system has no such flag: a test without it skips.
class ScopedReadOnlyFile {
public:
    explicit ScopedReadOnlyFile(std::string path) : path_(std::move(path)) { applied_ = set(true); }
    ~ScopedReadOnlyFile() { release(); }
    ScopedReadOnlyFile(const ScopedReadOnlyFile&) = delete;
    ScopedReadOnlyFile& operator=(const ScopedReadOnlyFile&) = delete;
    bool applied() const { return applied_; }
    void release() {
        if (applied_) set(false);
        applied_ = false;
    }

private:
    bool set(bool on) {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (ok) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return ok;
    }
    std::string path_;
    bool applied_ = false;
};

}  // namespace vlmtest
