#pragma once
// Password verifiers of the certificates (inputfiles/passwords.txt).
//
// A verifier is libsodium's Argon2id string ("$argon2id$v=19$m=...,t=...,p=...$salt$hash"):
// it carries its own salt and cost, so checking a password needs nothing but the verifier.
// No function here logs, stores or returns a password.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One line of passwords.txt: CERTNO#PWDATE#VERIFIER.
struct PasswordLine {
    std::string certNo, pwdate, verifier;
};

// passwords.txt as read: its header "CertNo#pwdate#Verifier", then one line
// per certificate and password date. A file that cannot be read as one is
// refused whole, so that no damage lets anybody in.
struct PasswordFile {
    enum class Fault {
        None,
        Header,  // the first line that is not empty is not the header (or there is none)
        Line,    // a later line is not a certificate, a date and a verifier
    };
    Fault fault = Fault::None;
    // With Fault::Line, the line that is not a verifier line, counted from 1
    // (the header is line 1), as an editor shows it.
    size_t badLine = 0;
    // With Fault::None, the lines after the header, in file order.
    std::vector<PasswordLine> lines;
};

// The header of passwords.txt.
inline constexpr const char* kPasswordFileHeader = "CertNo#pwdate#Verifier";

// Reads the lines of passwords.txt as readShippedLines gives them. The header
// is the three column names in order, without regard to case; every further
// line holds three "#"-separated fields: a certificate number and a password
// date, neither empty, and a verifier in the form makePasswordVerifier writes
// (isPasswordVerifier). White space at a field's ends is no part of it (a
// byte-order mark before an appended line included), and lines that are
// empty or blank are passed over: they name no certificate. A bad line is
// counted among all the file's lines.
PasswordFile readPasswordFile(const std::vector<std::string>& lines);

// True when the text has the form of an Argon2 verifier string as libsodium
// writes it ("$argon2id$v=19$m=M,t=T,p=P$SALT$HASH", salt and hash in
// unpadded base64), with nothing before or after it.
bool isPasswordVerifier(std::string_view text);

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
