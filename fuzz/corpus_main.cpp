// The entry point of a fuzz target built without the fuzzer: the target runs
// once over every input named on the command line (a file, or every file of a
// folder, in name order; a folder that does not exist holds none), then over
// the empty input. A check that fails aborts, so a change that breaks a target
// or makes one of its inputs fail fails the run.
//
// "--at-most=N" bounds each folder named after it to N inputs: of a folder that
// holds more, N spread evenly over its name order are run, the same N at every
// run, and the run says how many were left out. It keeps the replay of a corpus
// that fuzzing grew without a merge within its time; the seeds come before it.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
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

// `atMost` of the inputs, evenly spread over them, in their order.
std::vector<std::filesystem::path> spread(const std::vector<std::filesystem::path>& inputs, size_t atMost) {
    if (inputs.size() <= atMost) return inputs;
    std::vector<std::filesystem::path> chosen;
    chosen.reserve(atMost);
    for (size_t i = 0; i < atMost; ++i) chosen.push_back(inputs[i * inputs.size() / atMost]);
    return chosen;
}

void run(const std::string& bytes, const std::string& name) {
    std::fprintf(stderr, "input %s (%zu bytes)\n", name.c_str(), bytes.size());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kAtMost = "--at-most=";
    size_t atMost = SIZE_MAX;
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option.substr(0, kAtMost.size()) == kAtMost) {
            char* end = nullptr;
            const unsigned long long n = std::strtoull(argv[i] + kAtMost.size(), &end, 10);
            if (end == argv[i] + kAtMost.size() || *end != '\0' || n == 0) {
                std::fprintf(stderr, "%s: a number of inputs above 0 is needed\n", argv[i]);
                return 2;
            }
            atMost = static_cast<size_t>(n);
            continue;
        }
        const std::filesystem::path arg = argv[i];
        std::error_code ec;
        if (!std::filesystem::exists(arg, ec)) continue;
        const std::vector<std::filesystem::path> all = inputsOf(arg);
        const std::vector<std::filesystem::path> inputs = spread(all, atMost);
        if (inputs.size() < all.size())
            std::fprintf(stderr,
                         "%s: %zu of its %zu inputs run (scripts/fuzz.sh merge keeps those that add coverage)\n",
                         arg.c_str(), inputs.size(), all.size());
        for (const auto& path : inputs) {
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
