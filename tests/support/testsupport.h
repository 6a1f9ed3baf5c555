#pragma once
// What every test program shares: fresh folders, byte-level file access,
// stand-in programs, environment changes that undo themselves.
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace vlmtest {

// How long something another process or the event loop brings about may take
// before a test gives up on it: far more than it takes on a busy machine, so
// that only a real fault reaches it.
inline constexpr std::chrono::seconds kPatience{30};

// A fresh folder for one test under the test output folder, removed with
// everything in it afterwards. One that cannot be made fails the test that
// asked for it with the folder and the system's reason (an exception).
class TempFolder {
public:
    explicit TempFolder(const std::string& area = "tmp") {
        const std::filesystem::path base = std::filesystem::path(VLM_TEST_OUTPUT_DIR) / area;
        std::error_code ec;
        std::filesystem::create_directories(base, ec);
        std::string pattern = (base / "t-XXXXXX").string();
        const char* made = ec ? nullptr : ::mkdtemp(pattern.data());
        if (!made)
            throw std::runtime_error("no test folder can be made in " + base.string() + ": " +
                                     (ec ? ec.message() : std::strerror(errno)));
        path_ = made;
    }
    ~TempFolder() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

inline std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Waits until the clock that stamps changes of files has passed the file's
// change time (a few seconds at most): a change made afterwards bears a later
// one, also where the system stamps changes to its clock's tick, as a change
// made by hand some time after a program's write does. False when the file
// cannot be read or the clock has not passed it within the suite's limit: the
// caller's premise does not hold, and it fails.
[[nodiscard]] inline bool pastChangeTimeOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    const auto changed = std::make_pair(st.st_ctim.tv_sec, st.st_ctim.tv_nsec);
    const auto limit = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < limit) {
        timespec now{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (std::make_pair(now.tv_sec, now.tv_nsec) > changed) return true;
        std::this_thread::yield();
    }
    return false;
}

// What a file that another process writes holds once it holds `expected`;
// what it holds when the limit passes first (for the test to show).
inline std::string awaitBytes(const std::string& path, const std::string& expected) {
    const auto until = std::chrono::steady_clock::now() + kPatience;
    std::string now;
    while ((now = readBytes(path)) != expected && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return now;
}

// An executable shell script standing in for a program.
inline void writeScript(const std::string& path, const std::string& body) {
    writeBytes(path, "#!/bin/sh\n" + body);
    ::chmod(path.c_str(), 0755);
}

// A file of tests/fixtures.
inline std::string fixturePath(const std::string& name) { return std::string(VLM_FIXTURES_DIR) + "/" + name; }

// Sets an environment variable for the lifetime of the object.
class ScopedEnv {
public:
    ScopedEnv(std::string name, const std::string& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) old_ = old, had_ = true;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_) ::setenv(name_.c_str(), old_.c_str(), 1);
        else ::unsetenv(name_.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_, old_;
    bool had_ = false;
};

}  // namespace vlmtest

namespace vlmtest {

// Every file and folder under `root` (paths relative to it) with its size and
// time of last change: two listings are equal when nothing was written there.
inline std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> fileTree(
    const std::string& root) {
    std::map<std::string, std::pair<std::uintmax_t, std::filesystem::file_time_type>> out;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
        const std::string name = std::filesystem::relative(e.path(), root).string();
        out[name] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    }
    return out;
}

// Every name in the folder, hidden ones included, sorted; none for a missing folder.
inline std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes `folder` the working folder for the lifetime of the object.
class ScopedWorkingFolder {
public:
    explicit ScopedWorkingFolder(const std::string& folder) : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingFolder() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
    }
    ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
    ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;

private:
    std::filesystem::path previous_;
};

// The value of a hidden field of a record for the organisation.
inline std::string fieldValue(const std::string& record, const std::string& name) {
    const std::string opening = "<INPUT name=" + name + " type=hidden value=\"";
    const size_t at = record.find(opening);
    if (at == std::string::npos) return "(missing)";
    const size_t from = at + opening.size();
    return record.substr(from, record.find('"', from) - from);
}

// A record set cut as the organisation cuts it: records at "%#%", fields at "|".
inline std::vector<std::vector<std::string>> recordsOf(const std::string& set) {
    std::vector<std::vector<std::string>> records;
    for (size_t at = 0, end; (end = set.find("%#%", at)) != std::string::npos; at = end + 3) {
        records.emplace_back();
        const std::string record = set.substr(at, end - at);
        for (size_t from = 0;;) {
            const size_t bar = record.find('|', from);
            records.back().push_back(record.substr(from, bar == std::string::npos ? bar : bar - from));
            if (bar == std::string::npos) break;
            from = bar + 1;
        }
    }
    return records;
}

// Copies the sample installation of data/ into `folder` (never writing into data/).
inline void copyInstallation(const std::string& folder) {
    std::filesystem::create_directories(folder);
    std::filesystem::copy(std::string(VLM_SOURCE_DIR) + "/data", folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

}  // namespace vlmtest
