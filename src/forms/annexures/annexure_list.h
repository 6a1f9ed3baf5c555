#pragma once
// The list pages of the annexures ("Annexures"): the entries of the annexure
// file in a grid, another entry, a saved entry opened for a change (schemes
// and statements) or deleted (distribution centres), and the way on.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/file_keys.h"
#include "forms/annexures/annexure_file.h"
#include "forms/annexures/entry_page.h"
#include "ui/form.h"

namespace forms::annexures {

struct ListKind {
    const char* name;   // the list page
    int annexure;
    const char* entry;  // its entry page
    const char* grid;
    std::vector<std::string> headings;
    size_t fields;      // fields of a record
    size_t listFields;  // the fields that the rows show lie before this one
    // The cells of an entry's row from its record.
    std::function<std::vector<std::string>(const Fields&)> cells;
    bool skipLineStartingWithCR;
    const char* msg;
    const char* msg2;
    const char* addCaption;
    bool deletes;  // distribution centres: click and Delete instead of a double-click
};

// The serial number of a row: the serial number its first cell begins with; 0
// when there is none (the cell does not begin with a number in range).
std::int64_t serialOf(const std::string& cell);

class AnnexureList : public ui::Form {
    const ListKind& kind_;
    bool planBuilt_;

public:
    AnnexureList(ui::Application& app, const ListKind& kind);

    ui::Label& lblMsg;
    ui::Label& lblMsg2;
    ui::Grid& grid;
    ui::CommandButton& cmdAddMore;
    ui::CommandButton& cmdProceed;
    ui::Label& lblFreq;

    // The frequency caption reads "Daily".
    bool daily() const { return core::sameValue(lblFreq.caption(), "Daily"); }

    // Shown by the road for the return its header now holds, whichever return
    // it showed before and wherever it stood: the rows of that return's file
    // in `folder` (read on from where the grid showed it when it is the same
    // file), standing as a list opened afresh, in front. False when it could
    // not be shown.
    bool showFrom(const std::string& folder);

protected:
    // Where "Proceed to Next  Step" leads.
    virtual std::string nextPage() const = 0;
    const ListKind& kind() const { return kind_; }

    void Form_Load();
    void Form_Activate();
    // What a row or the Add acts on first asks: the output folder when the
    // rows are those of the file of the return the header holds in that
    // folder. None when they are not: the list then reads that file as a list
    // opened afresh, and the action is not done; none too when the output
    // folder is not set or not found (its box shown).
    std::optional<std::string> folderOfRows();
    // Fills the grid: the headings, a row for each record line (recordLines())
    // and an empty last row.
    void showRecords(const std::vector<std::string>& lines);
    // The entry of `serial` as the rows show it (entryOf() of their lines): an
    // action on a row acts only where the file as read then holds the same.
    EntryLines shownEntry(const std::string& serial, bool numeric) const;
    // The file of the list's own header read again from `folder`, the list
    // standing as opened afresh (the focus in the grid when it is in front).
    void readAgain(const std::string& folder);
    // The list read again as a list opened afresh: what it starts with besides
    // its rows (nothing here).
    virtual void reopened() {}
    void cmdAddMore_Click();
    void grid_DblClick();
    void cmdProceed_Click();

private:
    bool buildPlan(const ListKind& kind);
    // Whether the rows are those of the file of the return the header holds;
    // if not, the list reads that file (the output folder's) as a list opened
    // afresh.
    bool rowsOfHeader();
    ui::Form* entryPageWithReturn();
    // The entry page emptied for another entry, shown; the list out of sight.
    void addEntry();
    // Reads the annexure file of the return whose header `header` carries,
    // from folder_, into the grid. With `onFromShown`, a file that has only grown by the
    // program's own appends since the grid showed it gives just the lines they
    // added (addedSince()).
    void readFile(const ui::Form& header, bool onFromShown);
    std::optional<platform::FileBytes> readOnFromShown(const std::string& path);
    void showAdded(const std::string& path, const platform::FileBytes& read);
    std::vector<std::string> rowCells(const Fields& record) const;
    // The record lines of the bytes of the file at `path` (recordLines()),
    // after `shown` rows: the file is refused (core::refuseDamaged) when they
    // would give the list more rows than a list holds.
    std::vector<std::string> records(std::string_view bytes, const std::string& path, int shown) const;
    // The row of each record line shown, and what it holds of the entry: its
    // field 7 (none for a line without one) and the line's print.
    void addRows(const std::vector<std::string>& lines, int firstRow);
    struct Shows {
        std::optional<std::string> serial;
        platform::ContentPrint print;
    };
    std::vector<Shows> rows_;  // of grid rows 1 onwards, in order
    // The folder of the file the rows show.
    std::string folder_;
    // What of the file the grid shows: the file `path` as it stood, ending
    // where the grid's lines end. No path when the grid shows no file it can
    // read on from.
    struct Shown {
        std::string path;
        platform::FileState state;
    } shown_;
    // The annexure key of the return whose file the rows show.
    std::string rowsKey_;
    // Opened, and its file read, since the list was last shown.
    bool justOpened_ = false;
    int firstCol_;  // the current column of a list opened afresh
};

}  // namespace forms::annexures

namespace forms {

class frmAfterYellow5 : public annexures::AnnexureList {
public:
    explicit frmAfterYellow5(ui::Application& app);

protected:
    std::string nextPage() const override { return "frmYellow4"; }
};

}  // namespace forms

namespace forms {

class frmAfterYellow4 : public annexures::AnnexureList {
public:
    explicit frmAfterYellow4(ui::Application& app);

protected:
    std::string nextPage() const override { return daily() ? "frmYellow6" : "frmYellow2"; }
};

}  // namespace forms

namespace forms {

class frmAfterYellow6 : public annexures::AnnexureList {
public:
    explicit frmAfterYellow6(ui::Application& app);

    ui::CommandButton& cmdDelete;

protected:
    std::string nextPage() const override { return "frmYellow2"; }

    void reopened() override;

private:
    void grid_Click();
    void cmdDelete_Click();
    std::string chosen_;  // the first cell of the row last clicked; empty for no centre
    bool hasChosen_ = false;
};

}  // namespace forms
