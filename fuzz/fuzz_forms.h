#pragma once
// What the fuzz targets of the forms share: the installation (the program's
// data copied into a folder of their own, with an output folder), a fresh run
// of the program over it for every input, the input cut into files, and a
// form's state as one text, so that two restores can be compared.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/handover.h"
#include "fuzz_support.h"
#include "quiet_dialogs.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace vlmfuzz {

// Boxes answered Yes and OK; with VLM_FUZZ_BOXES set in the environment each is
// shown on the standard error, to see what a finding ran into.
class FuzzDialogs : public vlmbench::QuietDialogs {
public:
    ui::Answer msgBox(const std::string& text, ui::Buttons b, ui::Icon i, const std::string& title) override {
        if (show_) std::fprintf(stderr, "box %s: %s\n", title.c_str(), text.c_str());
        return QuietDialogs::msgBox(text, b, i, title);
    }

private:
    bool show_ = std::getenv("VLM_FUZZ_BOXES") != nullptr;
};

// The installation of the sample data, made on first use and removed when the
// target ends; filepath.txt names the output folder "out" beside it.
class Installation {
public:
    using Registration = std::function<void(ui::Application&)>;

    static Installation& get() {
        static Installation i;
        return i;
    }
    // A new run of the program over the installation, with the forms of `registration`.
    ui::Application& start(const Registration& registration) {
        app_.reset();
        app_ = std::make_unique<ui::Application>(path_ + "/program", dialogs_);
        registration(*app_);
        return *app_;
    }
    ui::Application& app() { return *app_; }
    // A file of the input folder, and the output folder.
    std::string input(const std::string& name) const { return path_ + "/program/inputfiles/" + name; }
    std::string out() const { return path_ + "/out"; }
    ~Installation() {
        app_.reset();
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }

private:
    Installation() {
        namespace fs = std::filesystem;
        std::string pattern = std::string(fs::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/vlm-fuzz-XXXXXX";
        path_ = ::mkdtemp(pattern.data());
        fs::copy(fs::path(VLM_SOURCE_DIR) / "data", path_ + "/program", fs::copy_options::recursive);
        fs::create_directories(out());
        writeBytes(input("filepath.txt"), out() + "\r\n");
    }
    std::string path_;
    FuzzDialogs dialogs_;
    std::unique_ptr<ui::Application> app_;
};

// The header of a return of the sample data, for the period the installation
// is in, average circulation.
struct Header {
    const char* certNo;
    const char* edition;
    const char* centre;
    const char* frequency;
    // The file key of the return's files in the input folder.
    std::string key() const {
        return std::string(certNo) + "July-December 2026" + edition + centre + frequency + "Average";
    }
};
inline constexpr Header kNewspaper{"1003", "Lucknow", "Lucknow", "Daily"};
inline constexpr Header kPeriodical{"1001", "Pune", "Pune", "Monthly"};

// The header written into the form's hidden labels, as the form before hands it over.
inline void handOverHeader(ui::Form& form, const Header& h) {
    const std::pair<const char*, const char*> labels[] = {
        {"lblCertNum", h.certNo}, {"lblAuditPeriod", "July-December 2026"}, {"lblEdition", h.edition},
        {"lblPrintingCentre", h.centre}, {"lblFreq", h.frequency}, {"lblCirculationSel", "Average"}};
    for (const auto& [name, value] : labels) forms::common::handOver(form, name, value);
}

// The file's bytes; "-" for a missing file.
inline std::string readBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "-";
    std::string bytes;
    char chunk[4096];
    size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    std::fclose(f);
    return bytes;
}

// The input cut at NUL bytes into the files, in order; a file that the input
// does not reach is removed.
inline void writeFiles(std::string_view input, const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        std::remove(path.c_str());
        if (input.empty()) continue;
        const size_t cut = input.find('\0');
        writeBytes(path, input.substr(0, cut));
        input = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 1);
    }
}

// The bytes of the files, each followed by a NUL.
inline std::string filesBytes(const std::vector<std::string>& paths) {
    std::string all;
    for (const std::string& path : paths) all += readBytes(path) + '\0';
    return all;
}

// What the member sees of every control of the form: its caption or text,
// value, list, cells and rows (and, with `enabled`, whether it is enabled),
// one control a line.
inline std::string formState(const ui::Form& form, bool enabled = false) {
    std::string s;
    auto cell = [&s](const std::string& text) {
        s += '[';
        s += text;
        s += ']';
    };
    for (const ui::Control* c : form.controls()) {
        s += c->fullName();
        if (enabled) s += c->enabled() ? "+" : "-";
        s += ' ';
        cell(ui::captionOf(*c));
        if (auto* box = dynamic_cast<const ui::CheckBox*>(c)) s += std::to_string(box->value());
        if (auto* option = dynamic_cast<const ui::OptionButton*>(c)) s += option->value() ? "1" : "0";
        if (auto* date = dynamic_cast<const ui::DatePicker*>(c)) cell(date->value().toText());
        if (auto* list = dynamic_cast<const ui::ListControl*>(c)) {
            s += std::to_string(list->listIndex());
            for (int i = 0; i < list->listCount(); ++i) cell(list->list(i));
        }
        if (auto* grid = dynamic_cast<const ui::Grid*>(c)) {
            s += std::to_string(grid->rows()) + "x" + std::to_string(grid->cols());
            for (int r = 0; r < grid->rows(); ++r)
                for (int k = 0; k < grid->cols(); ++k) cell(grid->textMatrix(r, k));
        }
        if (auto* view = dynamic_cast<const ui::ListView*>(c))
            for (int i = 0; i < view->count(); ++i) {
                s += '\n';
                cell(view->item(i).text);
                for (size_t k = 1; k < view->columns().size(); ++k) cell(view->subItem(i, static_cast<int>(k)));
            }
        s += '\n';
    }
    return s;
}

// Two readings that must agree: both shown when they do not.
inline void checkSame(const std::string& first, const std::string& second, const char* what) {
    if (first != second) {
        std::fprintf(stderr, "first:\n");
        std::fwrite(first.data(), 1, first.size(), stderr);
        std::fprintf(stderr, "\nsecond:\n");
        std::fwrite(second.data(), 1, second.size(), stderr);
        std::fprintf(stderr, "\n");
    }
    check(first == second, what);
}

}  // namespace vlmfuzz
