#pragma once
// A child process in namespaces of its own, as a copy of the program runs in
// a container: a host name of its own (CLONE_NEWUTS), process numbers of its
// own (CLONE_NEWPID: its children are numbered from 1). As root the namespaces
// are made directly; otherwise in a user namespace of the child's own, in
// which the program's user stays itself. Where neither can be made, a test
// that needs them is skipped.
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace vlmtest {

namespace detail {
inline bool writeProcFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return ok;
}
}  // namespace detail

// Puts the calling process (to be a child made for it by fork()) into new
// namespaces of the kinds `flags`. False where none can be had.
inline bool enterNamespaces(int flags) {
    if (::unshare(flags) == 0) return true;
    if (errno != EPERM) return false;
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | flags) != 0) return false;
    return detail::writeProcFile("/proc/self/setgroups", "deny") &&
           detail::writeProcFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
           detail::writeProcFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
}

// Whether this process runs in the machine's first process-number namespace,
// from which every other one's processes are seen under /proc.
inline bool inFirstPidNamespace() {
    struct stat st;
    return ::stat("/proc/self/ns/pid", &st) == 0 && st.st_ino == 0xEFFFFFFCu;
}

// Whether a child process can enter new namespaces of the kinds `flags` here
// (and, for a host name of its own, set it).
inline bool namespacesCanBeHad(int flags) {
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        bool ok = enterNamespaces(flags);
        if (ok && (flags & CLONE_NEWUTS)) ok = ::sethostname("probe", 5) == 0;
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace vlmtest
