// vlmpasswd CERTNO PWDATE
//
// Makes one line of inputfiles/passwords.txt for a certificate and a password date:
//     CERTNO#PWDATE#VERIFIER
// ended by CR LF, so that `vlmpasswd 1001 15/01/2027 >> passwords.txt` keeps the file's form.
// The password is read from standard input (one line), never from the command line; when
// standard input is a terminal it is asked for twice, without echo. The password is never
// printed.
#include "platform/password.h"

#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr int kUsageError = 2;

termios savedTerminal;
volatile std::sig_atomic_t echoOff = 0;

void restoreEcho() {
    if (echoOff) {
        tcsetattr(STDIN_FILENO, TCSANOW, &savedTerminal);
        echoOff = 0;
    }
}

void onSignal(int sig) {
    restoreEcho();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

// Turns echo off while it lives (stdin is a terminal).
struct NoEcho {
    NoEcho() {
        if (tcgetattr(STDIN_FILENO, &savedTerminal) != 0) return;
        termios quiet = savedTerminal;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;
        std::signal(SIGINT, onSignal);
        std::signal(SIGTERM, onSignal);
        std::signal(SIGHUP, onSignal);
        if (tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0) echoOff = 1;
    }
    ~NoEcho() { restoreEcho(); }
    NoEcho(const NoEcho&) = delete;
    NoEcho& operator=(const NoEcho&) = delete;
};

void wipe(std::string& s) {
    if (!s.empty()) sodium_memzero(s.data(), s.size());
    s.clear();
}

// One line without its line end; false at the end of input with nothing read.
bool readLine(std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = std::getchar()) != EOF) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return any;
}

// A field of the "#"-separated passwords file: printable ASCII, no "#".
bool validField(const std::string& s) {
    if (s.empty()) return false;
    for (unsigned char c : s) {
        if (c < 0x20 || c > 0x7e || c == '#') return false;
    }
    return true;
}

int usage() {
    std::cerr << "usage: vlmpasswd CERTNO PWDATE\n"
                 "Reads the password from standard input and prints the passwords.txt line\n"
                 "CERTNO#PWDATE#VERIFIER.\n";
    return kUsageError;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string certNo = argv[1];
    const std::string pwDate = argv[2];
    if (!validField(certNo) || !validField(pwDate)) {
        std::cerr << "vlmpasswd: CERTNO and PWDATE must be printable ASCII without \"#\"\n";
        return kUsageError;
    }

    std::string password;
    const bool terminal = isatty(STDIN_FILENO) != 0;
    if (terminal) {
        std::string again;
        bool read = false;
        {
            NoEcho noEcho;
            std::cerr << "Password for " << certNo << " (" << pwDate << "): " << std::flush;
            read = readLine(password);
            if (read) {
                std::cerr << "Retype the password: " << std::flush;
                read = readLine(again);
            }
        }
        if (!read || password != again) {
            wipe(password);
            wipe(again);
            std::cerr << (read ? "vlmpasswd: the passwords differ\n" : "\nvlmpasswd: no password given\n");
            return 1;
        }
        wipe(again);
    } else {
        readLine(password);
    }
    if (password.empty()) {
        std::cerr << "vlmpasswd: no password given\n";
        return 1;
    }

    std::string verifier;
    try {
        verifier = platform::makePasswordVerifier(password);
    } catch (const std::exception& e) {
        wipe(password);
        std::cerr << "vlmpasswd: " << e.what() << '\n';
        return 1;
    }
    wipe(password);

    std::cout << certNo << '#' << pwDate << '#' << verifier << "\r\n" << std::flush;
    return std::cout ? 0 : 1;
}
