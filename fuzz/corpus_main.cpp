// The entry point of a fuzz target built without the fuzzer: the target runs
// once over every input named on the command line (a file, or every file of a
// folder, in name order; a folder that does not exist holds none), then over
// the empty input. A check that fails aborts, so a change that breaks a target
// or makes one of its inputs fail fails the run.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& arg) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(arg, ec)) return {arg};
    std::vector<fs::path> files;
    for (const auto& e : fs::recursive_directory_iterator(arg, ec))
        if (e.is_regular_file()) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

void run(const std::string& bytes, const std::string& name) {
    std::fprintf(stderr, "input %s (%zu bytes)\n", name.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path arg = argv[i];
        std::error_code ec;
        if (!std::filesystem::exists(arg, ec)) continue;
        for (const auto& path : inputsOf(arg)) {
            std::ifstream in(path, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            run(std::string(std::istreambuf_iterator<char>(in), {}), path.string());
            ++count;
        }
    }
    run({}, "(empty)");
    std::fprintf(stderr, "%d inputs ran clean\n", count + 1);
    return 0;
}
