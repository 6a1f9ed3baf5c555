#pragma once
// Password verifiers of the certificates (inputfiles/passwords.txt).
//
// A verifier is libsodium's Argon2id string ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"):
// it carries its own salt and cost, so checking a password needs nothing but the verifier.
// No function here logs, stores or returns a password.
#include <string>

namespace platform {

// A fresh verifier for the password (random salt; Argon2id at the interactive cost).
// Throws std::runtime_error when libsodium cannot start or runs out of memory.
std::string makePasswordVerifier(const std::string& password);

// True when the password matches the verifier. A malformed verifier gives false,
// and so, at once and without being run, does one whose memory or passes exceed
// a fixed bound (four times the memory and twice the passes of the verifiers
// made here).
bool verifyPassword(const std::string& verifier, const std::string& password);

// As verifyPassword when a verifier is given. Without one (the certificate has no row for the
// current period) it checks the password against a fixed dummy verifier, so that the answer
// takes as long as a real check, and returns false.
bool verifyPasswordOrDummy(const std::string* verifier, const std::string& password);

// The fixed verifier that verifyPasswordOrDummy checks when there is no row; it has the cost
// of makePasswordVerifier, and no password of any certificate matches it.
const char* dummyPasswordVerifier();

}  // namespace platform
