// The encoder of a record's field values. Input: any value. The field must hold
// none of the record's separators or HTML's special characters, and reading
// its character references back must give the value again.
#include <string>
#include <string_view>

#include "forms/common/documents.h"
#include "fuzz_support.h"

namespace {

std::string decode(std::string_view field) {
    static const std::pair<std::string_view, char> refs[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#124;", '|'}, {"&#37;", '%'}};
    std::string out;
    for (size_t i = 0; i < field.size();) {
        bool matched = false;
        if (field[i] == '&')
            for (const auto& [ref, c] : refs)
                if (field.substr(i, ref.size()) == ref) {
                    out += c;
                    i += ref.size();
                    matched = true;
                    break;
                }
        if (!matched) out += field[i++];
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string_view value(reinterpret_cast<const char*>(data), size);
    const std::string field = forms::common::recordField(value);
    vlmfuzz::check(field.find_first_of("|%<>\"") == std::string::npos, "no separator or markup left");
    vlmfuzz::check(decode(field) == value, "the references read back to the value");
    if (value.find_first_of("|%<>\"&") == std::string_view::npos)
        vlmfuzz::check(field == value, "a plain value unchanged");
    return 0;
}
