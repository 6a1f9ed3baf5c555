// The organisation's files read as their writer meant them, on every road: in
// any encoding and with any line ends an editor gives them, and with every
// value that names a return or chooses its road written in other letters or
// with white space at its ends. A return saved part-way comes back on the
// form it belongs to, under the one name it was saved under, with its names
// as written.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/text.h"
#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/shipped_text.h"
#include "reading_member.h"
#include "support/shipped_variants.h"
#include "support/testsupport.h"
#include "whole_program.h"

namespace {

namespace fs = std::filesystem;
namespace t = ui::testing;

using apptest::kLucknowKey;
using apptest::kMonthlyKey;
using apptest::kPageFiles;
using apptest::kPeriod;
using apptest::kSetFiles;
using Member = apptest::ReadingMember;

// The boxes shown whose text holds `part`.
std::vector<std::string> told(const Member& m, const std::string& part) {
    std::vector<std::string> texts;
    for (const auto& [text, form] : m.yes.boxes)
        if (text.find(part) != std::string::npos) texts.push_back(text);
    return texts;
}

std::string lowerCase(const std::string& text) {
    std::string out = text;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// ---- the roads, each with a return saved part-way under the names as shipped ----

// 1001's average White Form: Section I typed and saved.
void saveWhite(Member& m) {
    m.dialog("mnuwhitefrm", {"1001", "GreenAcre@JD26", "Pune"});
    ASSERT_TRUE(m.shown("frmavg"));
    ui::Form& f = m.form("frmavg");
    t::type(f.control<ui::TextBox>("txtpubdays"), "26");
    t::type(f.control<ui::TextBox>("txtAvgCircForPubTown"), "5000");
    t::type(f.control<ui::TextBox>("txtAvgCircForState"), "2000");
    t::click(f.control<ui::CommandButton>("cmdTownOfPubSubmit"));
    t::click(f.control<ui::CommandButton>("cmdPartialSave"));
    ASSERT_TRUE(m.app.unload(f));
    m.yes.boxes.clear();
}

void expectWhite(Member& m) {
    m.dialog("mnuwhitefrm", {"1001", "GreenAcre@JD26", "Pune"});
    ASSERT_TRUE(m.shown("frmavg"));
    ui::Form& f = m.form("frmavg");
    EXPECT_EQ(f.control<ui::Label>("lblavgpdcir").caption(), "7000") << "the set restored";
    EXPECT_EQ(f.control<ui::Label>("lblauditperiod").caption(), kPeriod);
    EXPECT_EQ(f.control<ui::Label>("lblCertNum").caption(), "1001");
    EXPECT_EQ(f.control<ui::Label>("lblPubName").caption(), "Green Acre Monthly");
}

// 1005's multiple-days form: the day-wise list sends it there.
void expectMultiple(Member& m) {
    m.dialog("mnuwhitefrm", {"1005", "Daybreak@JD26", "Kolkata"});
    EXPECT_TRUE(m.shown("frmMultiple")) << "the day-wise form";
    EXPECT_FALSE(m.app.loadedForm("frmavg"));
}

// 1001's periodical certificate, saved part-way.
void saveMonthly(Member& m) {
    for (const char* suffix : kSetFiles)
        fs::copy_file(vlmtest::fixturePath(std::string("yellow/entry_set_") + suffix),
                      m.input(kMonthlyKey + "frmYellow" + suffix));
}

void expectMonthly(Member& m) {
    m.yellow({"1001", "GreenAcre@JD26", ""});
    ASSERT_TRUE(m.shown("frmYellow")) << "the periodical's certificate";
    ui::Form& f = m.form("frmYellow");
    EXPECT_EQ(f.control<ui::TextBox>("txtPrice").text(), "Rs. 40") << "the set restored";
    EXPECT_EQ(f.control<ui::Label>("lblAuditPeriod").caption(), kPeriod);
    EXPECT_EQ(f.control<ui::Label>("lblFreq").caption(), "Monthly");
    EXPECT_EQ(f.control<ui::Label>("lblCertNum").caption(), "1001");
    EXPECT_EQ(f.control<ui::Label>("lblPublicationName").caption(), "Green Acre Monthly");
}

// 1003's newspaper certificate, every page saved under Lucknow.
void saveLucknow(Member& m) {
    for (const char* name : kPageFiles)
        fs::copy_file(vlmtest::fixturePath(std::string("newspaper/road/average/") + name),
                      m.input(kLucknowKey + name));
}

void expectLucknow(Member& m) {
    m.yellow({"1003", "Meridian@JD26", "Lucknow"});
    ASSERT_TRUE(m.shown("FRMNP1")) << "the newspaper's certificate";
    EXPECT_FALSE(m.app.loadedForm("frmYellow"));
    ui::Form& one = m.form("FRMNP1");
    EXPECT_EQ(one.control<ui::TextBox>("txt_RNI").text(), "UPHIN/1978/31204") << "page 1 restored";
    EXPECT_EQ(one.control<ui::Label>("lblAuditPeriod").caption(), kPeriod);
    EXPECT_EQ(one.control<ui::Label>("lblFreq").caption(), "Daily");
    EXPECT_EQ(m.form("facsimile").control<ui::TextBox>("repName").text(), "S. Mishra") << "the order restored";
}

struct Road {
    const char* name;
    const char* certNo;
    std::function<void(Member&)> save;  // the first sitting, under the names as shipped
    std::function<void(Member&)> expect;
    std::string savedUnder;  // the key every saved file of the certificate starts with
};

const Road kWhite{"White, 1001", "1001", saveWhite, expectWhite, "1001" + kPeriod + "Pune"};
const Road kMultiple{"White, 1005", "1005", [](Member&) {}, expectMultiple, "1005" + kPeriod + "Kolkata"};
const Road kMonthly{"periodical, 1001", "1001", saveMonthly, expectMonthly, kMonthlyKey};
const Road kLucknow{"newspaper, 1003", "1003", saveLucknow, expectLucknow, kLucknowKey};

// Every saved file of the certificate still stands under the key it was saved
// under: nothing was saved under another name beside it.
void expectOneSet(const Member& m, const Road& road) {
    for (const std::string& name : m.inputFiles(road.certNo))
        EXPECT_EQ(name.rfind(road.savedUnder, 0), 0u) << name << " stands beside " << road.savedUnder;
}

// The shipped text of a file of the installation (UTF-8, lines ended by "\n").
std::string shippedText(const std::string& path) {
    std::string text;
    for (const std::string& line : platform::readShippedLines(path)) text += line + "\n";
    return text;
}

// Every file the organisation ships, as the installation has them.
std::vector<std::string> shippedFiles(const Member& m) {
    std::vector<std::string> files{m.program + "/Certificates.txt"};
    for (const char* name : {"validmem.txt", "volume.txt", "certedt.txt", "printedat.txt", "apraudit.txt",
                             "passwords.txt", "AreaDistMstEast.txt", "AreaDistMstNorth.txt", "AreaDistMstSouth.txt",
                             "AreaDistMstWest.txt", "AreaDistMstOther.txt", "AreaMstUS.txt"})
        files.push_back(m.input(name));
    return files;
}

// Every file the organisation ships saved by another editor (UTF-8 with or
// without its mark, UTF-16, LF or CR alone): every road opens its saved
// return, on the form it belongs to, and the names read as written ("Ciné").
TEST(ShippedFiles, EveryEncodingAndLineEndOpensEachRoadsSavedReturnWithItsNamesAsWritten) {
    for (const auto& variant : vlmtest::shippedVariants()) {
        SCOPED_TRACE(variant.name);
        for (const Road* road : {&kWhite, &kMultiple, &kMonthly, &kLucknow}) {
            SCOPED_TRACE(road->name);
            Member m;
            road->save(m);
            for (const std::string& file : shippedFiles(m)) vlmtest::writeBytes(file, variant.bytes(shippedText(file)));
            road->expect(m);
            expectOneSet(m, *road);
            EXPECT_TRUE(told(m, "Error").empty());
        }
        Member m;
        for (const std::string& file : shippedFiles(m)) vlmtest::writeBytes(file, variant.bytes(shippedText(file)));
        m.dialog("mnuwhitefrm", {"1002", "Kaleido@JD26", "Chennai"});
        ASSERT_TRUE(m.shown("frmavg"));
        EXPECT_EQ(m.form("frmavg").control<ui::Label>("lblPubName").caption(), "Cin\u00E9 Kaleidoscope");
    }
}

// How a value may be written in a shipped file.
const std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> kWritings{
    {"in capitals", [](const std::string& v) { return core::upperCase(v); }},
    {"in small letters", [](const std::string& v) { return lowerCase(v); }},
    {"with a blank at either end", [](const std::string& v) { return " " + v + " "; }},
    {"with a tab after it", [](const std::string& v) { return v + "\t"; }},
    {"with a no-break space before it", [](const std::string& v) { return "\u00A0" + v; }},
};

// A value of a shipped file: field `field` of the line of `file` that starts
// with `line`, and the roads it names or chooses.
struct Value {
    const char* what;
    const char* file;  // in the input folder; "" for Certificates.txt
    const char* line;
    size_t field;
    std::vector<const Road*> roads;
};

const Value kValues[] = {
    {"the audit period", "volume.txt", "2026-2,", 1, {&kWhite, &kMonthly, &kLucknow}},
    {"1001's frequency", "validmem.txt", "1001,", 6, {&kMonthly}},
    {"1003's frequency", "validmem.txt", "1003,", 6, {&kLucknow}},
    {"1003's newspaper mark", "validmem.txt", "1003,", 9, {&kLucknow}},
    {"1001's certificate number in the member list", "validmem.txt", "1001,", 0, {&kWhite, &kMonthly}},
    {"1001's certificate number in the editions", "certedt.txt", "1001,", 0, {&kWhite, &kMonthly}},
    {"1001's certificate number in the printing centres", "printedat.txt", "1001,", 0, {&kMonthly}},
    {"1003's certificate number in the printing centres", "printedat.txt", "1003,Lucknow", 0, {&kLucknow}},
    {"1005 in the day-wise list", "", "1005", 0, {&kMultiple}},
};

// Field `field` of the line starting with `line` written otherwise.
std::string rewritten(const std::string& text, const std::string& line, size_t field,
                      const std::function<std::string(const std::string&)>& write) {
    std::string out;
    bool found = false;
    for (const std::string& l : core::split(text, "\n")) {
        if (l.empty()) continue;
        std::string shipped = l;
        if (l.rfind(line, 0) == 0) {
            std::vector<std::string> fields = core::split(l, ",");
            fields.at(field) = write(fields.at(field));
            shipped = fields[0];
            for (size_t i = 1; i < fields.size(); ++i) shipped += "," + fields[i];
            found = true;
        }
        out += shipped + "\n";
    }
    if (!found) throw std::logic_error(line + " is no line");
    return out;
}

// Every value that names a return or chooses its road written otherwise, in
// every encoding: the return saved under the value as it stood comes back on
// its form, under the one name, and nothing is saved beside it.
TEST(ShippedFiles, EveryValueThatNamesAReturnOrChoosesItsRoadIsReadAsAReaderReadsIt) {
    std::vector<std::pair<const char*, std::function<std::string(const std::string&)>>> writings = kWritings;
    writings.push_back({"with leading zeros", [](const std::string& v) { return "0" + v; }});
    const auto& variants = vlmtest::shippedVariants();
    size_t turn = 0;
    for (const Value& value : kValues) {
        for (const auto& [writing, write] : writings) {
            const bool number = value.field == 0;
            if (std::string(writing) == "with leading zeros" && !number) continue;
            // The encodings take turns, so that every one meets every kind of value.
            const auto& variant = variants[turn++ % variants.size()];
            for (const Road* road : value.roads) {
                SCOPED_TRACE(std::string(value.what) + " " + writing + ", " + variant.name + ", " + road->name);
                Member m;
                road->save(m);
                const std::string path = *value.file ? m.input(value.file) : m.program + "/Certificates.txt";
                vlmtest::writeBytes(path, variant.bytes(rewritten(shippedText(path), value.line, value.field, write)));
                road->expect(m);
                expectOneSet(m, *road);
                EXPECT_TRUE(told(m, "Error").empty());
            }
        }
    }
}

// The day-wise list written as a person writes a list.
TEST(ShippedFiles, TheDayWiseListIsReadAsAPersonWritesIt) {
    for (const char* list : {"1004, 1005", "1004,\t1005 ", "01005", "1004\n\n1005\n"}) {
        for (const auto& variant : vlmtest::shippedVariants()) {
            SCOPED_TRACE(std::string("\"") + list + "\", " + variant.name);
            Member m;
            vlmtest::writeBytes(m.program + "/Certificates.txt", variant.bytes(list));
            expectMultiple(m);
        }
    }
}

// A name the documents cannot hold is named with its file, never printed as
// other letters; a certificate the editions lack is named with their file.
TEST(ShippedFiles, WhatTheFilesCannotGiveIsNamedWithItsFile) {
    {
        Member m;
        const std::string members = m.input("validmem.txt");
        vlmtest::writeBytes(members, rewritten(shippedText(members), "1001,", 1,
                                               [](const std::string&) { return "\u0917\u094D\u0930\u0940\u0928"; }));
        m.dialog("mnuwhitefrm", {"1001", "GreenAcre@JD26", "Pune"});
        const auto boxes = told(m, members);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_NE(boxes[0].find("\u0917\u094D\u0930\u0940\u0928"), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[0].find("Windows-1252"), std::string::npos) << boxes[0];
        if (ui::Form* avg = m.app.loadedForm("frmavg")) {
            EXPECT_EQ(avg->control<ui::Label>("lblPubName").caption().find('?'), std::string::npos);
        }
    }
    {
        Member m;
        m.yes.boxes.clear();
        m.yellow({"1001", "GreenAcre@JD26", ""});
        ASSERT_TRUE(m.shown("frmYellow"));
        m.app.unload(m.form("frmYellow"));
        const std::string members = m.input("validmem.txt");
        vlmtest::writeBytes(members, rewritten(shippedText(members), "1001,", 1,
                                               [](const std::string&) { return "\u0917\u094D\u0930\u0940\u0928"; }));
        m.yes.boxes.clear();
        m.yellow({"1001", "GreenAcre@JD26", ""});
        EXPECT_FALSE(told(m, members).empty()) << "the launcher names the file";
        EXPECT_FALSE(m.shown("frmYellow")) << "nothing of the return is shown with the name misprinted";
    }
}

}  // namespace
