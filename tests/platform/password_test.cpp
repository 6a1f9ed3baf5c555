#include "platform/password.h"

#include <gtest/gtest.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <string>
#include <vector>

extern char** environ;

namespace {

using platform::makePasswordVerifier;
using platform::verifyPassword;
using platform::verifyPasswordOrDummy;

TEST(Password, VerifierAcceptsOnlyItsPassword) {
    const std::string v = makePasswordVerifier("Meridian@JD26");
    EXPECT_EQ(v.rfind("$argon2id$", 0), 0u) << v;
    EXPECT_TRUE(verifyPassword(v, "Meridian@JD26"));
    for (const char* wrong : {"meridian@jd26", "Meridian@JD2", "Meridian@JD26 ", "", "Meridian@JJ26"}) {
        EXPECT_FALSE(verifyPassword(v, wrong)) << wrong;
    }
    // A fresh salt each time: the same password never gives the same verifier.
    const std::string w = makePasswordVerifier("Meridian@JD26");
    EXPECT_NE(v, w);
    EXPECT_TRUE(verifyPassword(w, "Meridian@JD26"));
}

TEST(Password, PasswordBytesCountExactly) {
    // Non-ASCII and an embedded NUL are part of the password, not the end of it.
    const std::string withNul("ab\0cd", 5);
    const std::string v = makePasswordVerifier(withNul);
    EXPECT_TRUE(verifyPassword(v, withNul));
    EXPECT_FALSE(verifyPassword(v, "ab"));
    const std::string u = makePasswordVerifier("Cin\xc3\xa9");
    EXPECT_TRUE(verifyPassword(u, "Cin\xc3\xa9"));
    EXPECT_FALSE(verifyPassword(u, "Cine"));
}

TEST(Password, MalformedVerifierIsAWrongPassword) {
    const std::string good = makePasswordVerifier("secret");
    std::string flipped = good;
    flipped.back() = flipped.back() == 'A' ? 'B' : 'A';
    const std::vector<std::string> malformed = {
        "",
        "secret",                                   // a password stored in place of a verifier
        "$argon2id$",                               // prefix only
        good.substr(0, good.size() / 2),            // cut short
        flipped,                                    // hash altered
        good + std::string(200, 'x'),               // longer than any verifier
        std::string(good).insert(12, 1, '\0'),      // embedded NUL
        "$argon2id$v=19$m=x,t=2,p=1$c2FsdA$aGFzaA",  // unreadable cost
    };
    for (const auto& v : malformed) {
        EXPECT_FALSE(verifyPassword(v, "secret")) << v;
        EXPECT_FALSE(verifyPasswordOrDummy(&v, "secret")) << v;
    }
}

// A verifier made with the given cost (memory in bytes).
std::string verifierAtCost(const std::string& password, unsigned long long passes, size_t memory) {
    char out[crypto_pwhash_STRBYTES];
    EXPECT_EQ(crypto_pwhash_str(out, password.data(), password.size(), passes, memory), 0);
    return out;
}

TEST(Password, AVerifierOfOutsizedCostIsRefusedUnrun) {
    ASSERT_GE(sodium_init(), 0);
    // Cheap in memory, so made quickly here: twice the tool's passes still
    // matches, one pass more is refused although its hash is right.
    const size_t small = crypto_pwhash_MEMLIMIT_MIN;
    const unsigned long long bound = 2 * crypto_pwhash_OPSLIMIT_INTERACTIVE;
    EXPECT_TRUE(verifyPassword(verifierAtCost("secret", bound, small), "secret"));
    const std::string passes = verifierAtCost("secret", bound + 1, small);
    EXPECT_FALSE(verifyPassword(passes, "secret"));
    EXPECT_FALSE(verifyPasswordOrDummy(&passes, "secret"));

    // Memory: the tool's own verifier naming 4 GiB, or far more than any number
    // holds, is refused without the gigabytes being taken.
    const std::string real = makePasswordVerifier("secret");
    const std::string tool = "m=" + std::to_string(crypto_pwhash_MEMLIMIT_INTERACTIVE / 1024) + ",";
    ASSERT_NE(real.find(tool), std::string::npos) << real;
    for (const char* memory : {"m=4194304,", "m=262145,", "m=99999999999999999999999,"}) {
        std::string outsized = real;
        outsized.replace(outsized.find(tool), tool.size(), memory);
        EXPECT_FALSE(verifyPassword(outsized, "secret")) << outsized;
    }
}

TEST(Password, DummyPathAlwaysFailsAtTheRealCost) {
    EXPECT_FALSE(verifyPasswordOrDummy(nullptr, "secret"));
    EXPECT_FALSE(verifyPasswordOrDummy(nullptr, ""));
    // The dummy is well formed and has exactly the cost of a real verifier (0: no rehash needed;
    // -1 would mean malformed, 1 other parameters), so a missing row takes as long as a real one.
    EXPECT_EQ(crypto_pwhash_str_needs_rehash(platform::dummyPasswordVerifier(),
                                             crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                             crypto_pwhash_MEMLIMIT_INTERACTIVE),
              0);
    const std::string real = makePasswordVerifier("secret");
    EXPECT_TRUE(verifyPasswordOrDummy(&real, "secret"));
    EXPECT_FALSE(verifyPasswordOrDummy(&real, "Secret"));
}

// passwords.txt is read whole or refused: the header by its three names, each
// further line as a certificate, a date and a verifier in the form the tool
// writes. A line that is not one is named by its number (the header is 1).
TEST(PasswordFile, IsReadWholeOrRefusedNamingTheLineThatIsNotAVerifierLine) {
    using platform::PasswordFile;
    const std::string v = platform::dummyPasswordVerifier();
    const std::string header = platform::kPasswordFileHeader;
    const struct {
        const char* what;
        std::vector<std::string> lines;
        PasswordFile::Fault fault;
        size_t badLine;
    } cases[] = {
        {"two lines", {header, "1001#15/07/2026#" + v, "1001#15/01/2027#" + v}, PasswordFile::Fault::None, 0},
        {"the header only", {header}, PasswordFile::Fault::None, 0},
        {"the header in other letter case, a blank after a name", {"certno#PWDATE #Verifier"},
         PasswordFile::Fault::None, 0},
        {"an empty file", {}, PasswordFile::Fault::Header, 0},
        {"the header misspelt", {"CertNo#pwdate#Verifer", "1001#15/01/2027#" + v}, PasswordFile::Fault::Header, 0},
        {"the header's columns in another order", {"pwdate#CertNo#Verifier"}, PasswordFile::Fault::Header, 0},
        {"a fourth column", {header + "#Note"}, PasswordFile::Fault::Header, 0},
        // White space at a field's ends, and a mark before a line appended from
        // a snippet, are no part of a field.
        {"a blank after the verifier", {header, "1001#15/07/2026#" + v, "1001#15/01/2027#" + v + " "},
         PasswordFile::Fault::None, 0},
        {"a blank before the verifier", {header, "1001#15/01/2027# " + v}, PasswordFile::Fault::None, 0},
        {"a blank after the certificate", {header, "1001 #15/01/2027#" + v}, PasswordFile::Fault::None, 0},
        {"a no-break space and a tab", {header, "\u00A01001#\t15/01/2027#" + v}, PasswordFile::Fault::None, 0},
        {"a mark before an appended line", {header, "1001#15/07/2026#" + v, "\uFEFF1001#15/01/2027#" + v},
         PasswordFile::Fault::None, 0},
        {"a certificate of blanks", {header, "  #15/01/2027#" + v}, PasswordFile::Fault::Line, 2},
        {"no date", {header, "1001##" + v}, PasswordFile::Fault::Line, 2},
        {"no verifier", {header, "1001#15/01/2027#"}, PasswordFile::Fault::Line, 2},
        {"a password in place of the verifier", {header, "1001#15/01/2027#GreenAcre@JD26"},
         PasswordFile::Fault::Line, 2},
        {"two lines run together", {header, "1001#15/07/2026#" + v + "1001#15/01/2027#" + v},
         PasswordFile::Fault::Line, 2},
        {"the verifier cut short", {header, "1001#15/01/2027#" + v.substr(0, v.rfind('$'))},
         PasswordFile::Fault::Line, 2},
        // What an editor leaves names no certificate and is passed over.
        {"an empty line", {header, "", "1001#15/01/2027#" + v}, PasswordFile::Fault::None, 0},
        {"empty and blank lines at the end", {header, "1001#15/01/2027#" + v, "", " \t", ""},
         PasswordFile::Fault::None, 0},
        {"an empty line before the header", {"", header, "1001#15/01/2027#" + v}, PasswordFile::Fault::None, 0},
        {"a byte-order mark before the header", {"\uFEFF" + header, "1001#15/01/2027#" + v},
         PasswordFile::Fault::None, 0},
        {"empty lines only", {"", ""}, PasswordFile::Fault::Header, 0},
        {"a damaged line after an empty one", {header, "", "1001##" + v}, PasswordFile::Fault::Line, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PasswordFile file = platform::readPasswordFile(c.lines);
        EXPECT_EQ(file.fault, c.fault);
        EXPECT_EQ(file.badLine, c.badLine);
        const auto verifierLines = static_cast<size_t>(std::count_if(
            c.lines.begin(), c.lines.end(), [](const std::string& l) { return l.find('$') != std::string::npos; }));
        EXPECT_EQ(file.lines.size(), c.fault == PasswordFile::Fault::None ? verifierLines : 0u);
    }
    EXPECT_TRUE(platform::isPasswordVerifier(makePasswordVerifier("secret")));
    const PasswordFile read = platform::readPasswordFile({header, "1001#15/01/2027#" + v});
    ASSERT_EQ(read.lines.size(), 1u);
    EXPECT_EQ(read.lines[0].certNo, "1001");
    EXPECT_EQ(read.lines[0].pwdate, "15/01/2027");
    EXPECT_EQ(read.lines[0].verifier, v);
    const PasswordFile trimmed = platform::readPasswordFile({header, "\uFEFF 1001\t#15/01/2027\u00A0#" + v + " "});
    ASSERT_EQ(trimmed.lines.size(), 1u);
    EXPECT_EQ(trimmed.lines[0].certNo, "1001");
    EXPECT_EQ(trimmed.lines[0].pwdate, "15/01/2027");
    EXPECT_EQ(trimmed.lines[0].verifier, v);
}

// Runs the password tool with an argument vector, feeding `input` to its standard input.
struct ToolRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

ToolRun runTool(const std::vector<std::string>& args, const std::string& input) {
    int in[2], out[2], err[2];
    EXPECT_EQ(pipe(in), 0);
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&fa, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&fa, err[1], STDERR_FILENO);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) posix_spawn_file_actions_addclose(&fa, fd);

    std::vector<std::string> all{VLM_PASSWD_TOOL};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    ToolRun run;
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, VLM_PASSWD_TOOL, &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    close(in[0]);
    close(out[1]);
    close(err[1]);
    EXPECT_EQ(rc, 0) << "cannot start " << VLM_PASSWD_TOOL;
    if (rc == 0 && !input.empty()) {
        // The input is a few bytes: it fits the pipe, so writing first cannot block. A tool that
        // has already refused its arguments may have closed its end: no SIGPIPE for that.
        const auto previous = std::signal(SIGPIPE, SIG_IGN);
        const ssize_t written = write(in[1], input.data(), input.size());
        std::signal(SIGPIPE, previous);
        (void)written;
    }
    close(in[1]);
    auto drain = [](int fd, std::string& to) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fd, buf, sizeof buf)) > 0) to.append(buf, static_cast<size_t>(n));
        close(fd);
    };
    drain(out[0], run.out);
    drain(err[0], run.err);
    if (rc == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

TEST(PasswordTool, PrintsOnePasswordsFileLine) {
    struct Case {
        const char* input;
        const char* password;
    };
    for (const Case& c : {Case{"Daybreak@JD26\n", "Daybreak@JD26"},      // LF
                          Case{"Daybreak@JD26\r\n", "Daybreak@JD26"},    // CR LF
                          Case{"Daybreak@JD26", "Daybreak@JD26"},        // no line end
                          Case{"two words\nignored\n", "two words"}}) {  // first line only
        const ToolRun run = runTool({"1005", "15/01/2027"}, c.input);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(run.out, m, std::regex(R"(1005#15/01/2027#(\$argon2id\$[^#\r\n]+)\r\n)")))
            << run.out;
        EXPECT_TRUE(verifyPassword(m[1].str(), c.password)) << c.input;
        EXPECT_EQ(run.out.find(c.password), std::string::npos);
        EXPECT_EQ(run.err.find(c.password), std::string::npos);
    }
}

TEST(PasswordTool, RefusesBadUseWithoutOutput) {
    struct Case {
        std::vector<std::string> args;
        const char* input;
        int exitCode;
    };
    const std::vector<Case> cases = {
        {{}, "secret\n", 2},
        {{"1005"}, "secret\n", 2},
        {{"1005", "15/01/2027", "secret"}, "", 2},  // a password on the command line is refused
        {{"10#05", "15/01/2027"}, "secret\n", 2},   // "#" would break the file's columns
        {{"1005", ""}, "secret\n", 2},
        {{"1005", "15/01/2027"}, "", 1},            // no password
        {{"1005", "15/01/2027"}, "\r\n", 1},        // empty password
    };
    for (const auto& c : cases) {
        const ToolRun run = runTool(c.args, c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out, "") << ::testing::PrintToString(c.args);
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
