#include "platform/password.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "platform/shipped_text.h"

namespace platform {

namespace {

// Made once with makePasswordVerifier from a random password that was then thrown away.
constexpr const char kDummyVerifier[] =
    "$argon2id$v=19$m=65536,t=2,p=1$NvNZ9/Gr4b04rNBpUbj5/g$l29wn7wL1jVHMi/5H5+hb+/ht5zaHxF9BPf9mJW48c8";
static_assert(sizeof(kDummyVerifier) <= crypto_pwhash_STRBYTES);

// The highest cost a verifier may name: four times the memory and twice the
// passes of the interactive cost that makePasswordVerifier uses (64 MiB, 2).
// passwords.txt comes from outside; a verifier naming more would hold the
// certificate dialog for minutes and take gigabytes, so it is refused unrun.
constexpr unsigned long long kMaxMemoryKiB = 4ULL * (crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024);
constexpr unsigned long long kMaxPasses = 2ULL * crypto_pwhash_OPSLIMIT_INTERACTIVE;

// Reads "<key>=<digits>" at `pos` and moves past it; false for anything else.
bool readCost(std::string_view text, size_t& pos, std::string_view key, unsigned long long& value) {
    if (text.substr(pos, key.size()) != key || pos + key.size() >= text.size() || text[pos + key.size()] != '=')
        return false;
    pos += key.size() + 1;
    const size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        if (pos - start >= 12) return false;  // far beyond any bound
        value = value * 10 + static_cast<unsigned long long>(text[pos] - '0');
        ++pos;
    }
    return pos > start;
}

// Reads "$argon2id$v=19$m=M,t=T,p=P$" (or "$argon2i$...") and moves past it;
// false for anything else.
bool readPrefix(std::string_view verifier, size_t& pos, unsigned long long& memory, unsigned long long& passes) {
    if (verifier.starts_with("$argon2id$"))
        pos = 10;
    else if (verifier.starts_with("$argon2i$"))
        pos = 9;
    else
        return false;
    if (verifier.substr(pos, 5) != "v=19$") return false;
    pos += 5;
    unsigned long long lanes = 0;
    if (!readCost(verifier, pos, "m", memory) || verifier.substr(pos, 1) != ",") return false;
    ++pos;
    if (!readCost(verifier, pos, "t", passes) || verifier.substr(pos, 1) != ",") return false;
    ++pos;
    if (!readCost(verifier, pos, "p", lanes) || verifier.substr(pos, 1) != "$") return false;
    ++pos;
    return true;
}

// True when the verifier names its cost in the form libsodium writes
// ("$argon2id$v=19$m=M,t=T,p=P$...") and the memory and passes are within bounds.
bool costWithinBounds(std::string_view verifier) {
    size_t pos = 0;
    unsigned long long memory = 0, passes = 0;
    return readPrefix(verifier, pos, memory, passes) && memory <= kMaxMemoryKiB && passes <= kMaxPasses;
}

bool isBase64(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// A run of unpadded base64 at `pos`, at least one character long, moved past.
bool readBase64(std::string_view text, size_t& pos) {
    const size_t start = pos;
    while (pos < text.size() && isBase64(text[pos])) ++pos;
    return pos > start;
}

bool sameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::vector<std::string_view> splitHash(std::string_view line) {
    std::vector<std::string_view> fields;
    size_t from = 0;
    for (;;) {
        const size_t at = line.find('#', from);
        fields.push_back(line.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return fields;
        from = at + 1;
    }
}

void ensureSodium() {
    static const bool ready = sodium_init() >= 0;  // runs once; sodium_init is safe to race
    if (!ready) throw std::runtime_error("the password library could not be started");
}

}  // namespace

std::string makePasswordVerifier(const std::string& password) {
    ensureSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("out of memory while making a password verifier");
    }
    return std::string(out);
}

bool verifyPassword(const std::string& verifier, const std::string& password) {
    // libsodium reads the verifier as a C string of at most STRBYTES - 1 characters.
    if (verifier.empty() || verifier.size() >= crypto_pwhash_STRBYTES ||
        verifier.find('\0') != std::string::npos || !costWithinBounds(verifier)) {
        return false;
    }
    ensureSodium();
    return crypto_pwhash_str_verify(verifier.c_str(), password.data(), password.size()) == 0;
}

bool verifyPasswordOrDummy(const std::string* verifier, const std::string& password) {
    if (verifier) return verifyPassword(*verifier, password);
    ensureSodium();
    // The outcome does not matter: only the time spent does.
    const int ignored = crypto_pwhash_str_verify(kDummyVerifier, password.data(), password.size());
    (void)ignored;
    return false;
}

const char* dummyPasswordVerifier() { return kDummyVerifier; }

bool isPasswordVerifier(std::string_view text) {
    size_t pos = 0;
    unsigned long long memory = 0, passes = 0;
    if (text.size() >= crypto_pwhash_STRBYTES || !readPrefix(text, pos, memory, passes)) return false;
    if (!readBase64(text, pos) || pos >= text.size() || text[pos] != '$') return false;
    ++pos;
    return readBase64(text, pos) && pos == text.size();
}

PasswordFile readPasswordFile(const std::vector<std::string>& lines) {
    PasswordFile file;
    // What an editor leaves in a file it saves names no certificate: a line
    // that is empty or blank, and a byte-order mark. Passing over them lets
    // nobody in and brings back no older password. White space at a field's
    // ends is no part of it.
    size_t i = 0;
    while (i < lines.size() && isBlankText(lines[i])) ++i;
    // The header: the three column names in order, as the column files name them.
    const auto header = i == lines.size() ? std::vector<std::string_view>{} : splitHash(lines[i]);
    const char* const names[] = {"CertNo", "pwdate", "Verifier"};
    bool headerRight = header.size() == 3;
    for (size_t k = 0; headerRight && k < 3; ++k) headerRight = sameNoCase(trimField(header[k]), names[k]);
    if (!headerRight) {
        file.fault = PasswordFile::Fault::Header;
        return file;
    }
    for (++i; i < lines.size(); ++i) {
        if (isBlankText(lines[i])) continue;
        auto fields = splitHash(lines[i]);
        for (std::string_view& field : fields) field = trimField(field);
        if (fields.size() != 3 || fields[0].empty() || fields[1].empty() || !isPasswordVerifier(fields[2])) {
            file.fault = PasswordFile::Fault::Line;
            file.badLine = i + 1;
            file.lines.clear();
            return file;
        }
        file.lines.push_back({std::string(fields[0]), std::string(fields[1]), std::string(fields[2])});
    }
    return file;
}

}  // namespace platform
