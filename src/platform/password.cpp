#include "platform/password.h"

#include <sodium.h>

#include <stdexcept>

namespace platform {

namespace {

// Made once with makePasswordVerifier from a random password that was then thrown away.
constexpr const char kDummyVerifier[] =
    "$argon2id$v=19$m=65536,t=2,p=1$NvNZ9/Gr4b04rNBpUbj5/g$l29wn7wL1jVHMi/5H5+hb+/ht5zaHxF9BPf9mJW48c8";
static_assert(sizeof(kDummyVerifier) <= crypto_pwhash_STRBYTES);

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
        verifier.find('\0') != std::string::npos) {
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

}  // namespace platform
