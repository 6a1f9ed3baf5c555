#pragma once
// What the documents of every return share: the output folder and the current
// volume read anew at each use, HTML escaping of the values taken from the
// form, hidden fields of the records for the organisation, whole documents
// written in one piece, the offer to view a printable copy, and the set-up of
// the PDF copies with their lines kept above the foot of the page.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class qelPDF;
namespace core {
class HeldBoxes;
}
namespace platform {
class FileUnit;
}
namespace ui {
class Application;
class ControlError;
}

namespace forms::common {

// A failure whose box has been shown already: the caller ends without another.
class Reported : public std::runtime_error {
public:
    Reported() : std::runtime_error("reported") {}
};

// A value for HTML: "&", "<", ">" and '"' escaped; any other text unchanged.
std::string html(std::string_view value);

// A value for a field of a record for the organisation, whose fields are
// joined by "|" and whose records end with "%#%": HTML-escaped as html() does,
// and "|" and "%" written as "&#124;" and "&#37;". Any other text unchanged.
std::string recordField(std::string_view value);

// The declaration of a printable page's character set, the code page every
// file is written in; it opens the page's head.
std::string charsetDeclaration();

// The output folder: line 0 of filepath.txt in the input folder (the lines
// after it are not read), read anew and decoded (core::decodeFolderName). A document is written nowhere else: when the
// line is empty, or names no existing folder (a relative path counts as none), a
// critical "Error" box says so and names "Change file path", and Reported is thrown. A filepath.txt that
// cannot be read has shown its reading box, and Reported is thrown too.
//
// A folder that stood on a mount of its own (a stick) when the member chose it
// (rememberOutputFolder) or when a document was first written there, and that
// now stands on the mount above it (the stick taken out, its mount point left
// behind as an empty folder of the computer's disk), is refused with a
// critical "Error" box that names the drive as no longer there and asks for
// it back or for another folder. Put back, the stick's folder is taken
// again. The mount a folder is found on is kept in this run and beside
// filepath.txt (filepathmount.txt: the folder and its mount point, each
// encoded as filepath.txt's line), so that an installation whose record is
// missing or names another folder is guarded from its first write (a folder
// on the drive that holds the program needs none). The two files' paths are
// compared as paths (platform::normalPath): a closing "/", a "//" or a "/./"
// in either makes no difference. The mount
// table is read only when the folder's place (platform::folderPlace) is not
// the one it had when last found on its mount in this run.
std::string outputFolder(ui::Application& app);
// A folder that a page keeps as the output folder of its next save (the
// folder an entry was read from), checked as outputFolder() checks line 0 of
// filepath.txt, with its boxes: not found, or standing where its drive, gone,
// left its mount point, it is refused (Reported thrown). Its mount is
// remembered for this run only; the record beside filepath.txt is left to the
// folder filepath.txt names.
std::string checkedOutputFolder(ui::Application& app, const std::string& folder);
// The check of outputFolder() on a folder that filepath.txt named, for a
// reader of the documents in it (the print list, the report copies): a folder
// outputFolder() would refuse is refused with its box, and Reported thrown.
void checkOutputFolder(ui::Application& app, const std::string& folder);
// Remembers the mount that the folder the member has just chosen stands on,
// for this run and in the record beside filepath.txt; a record that cannot be
// written is left as it stood.
void rememberOutputFolder(ui::Application& app, const std::string& folder);
// True where the folder stood on a drive that is no longer there, as this
// run or the record beside filepath.txt remembers it: it stands at or below
// a remembered mount point that now stands on the mount above it (its
// documents would go to this computer's disk, not to the drive).
bool driveGoneFrom(ui::Application& app, const std::string& folder);

// The last element of the column "volume" of volume.txt in the input folder,
// for a record that is keyed or headed by it. A file without a data row shows
// its box and throws core::ColumnError, marked shown (as an unreadable file
// throws its platform::FileError): the caller writes nothing.
std::string currentVolume(ui::Application& app);

// <INPUT name=NAME type=hidden value="VALUE"> with the value as given.
std::string hiddenField(const std::string& name, const std::string& value);

// A line of a page record kept in the input folder: each field encoded for "$",
// the fields joined by "$", the whole in double quotes and ended by CR LF.
std::string quotedRecord(const std::vector<std::string>& fields);
// The decoded fields of such a line (read without its line end); a quote
// missing at either end is no fault.
std::vector<std::string> quotedRecordFields(std::string line);

// Writes a whole document (a failure leaves the previous file whole); a failure,
// also a folder that another copy of the program keeps busy, is shown in a
// critical "Error" box and Reported is thrown. Like every writer of documents
// here (DocumentUnit, beginPdf), it holds the folder's lock while it writes,
// and first undoes in the folder what a save cut short left there
// (platform::FolderLock).
void writeDocument(ui::Application& app, const std::string& path, const std::string& text);

// Documents that belong together, written as one unit: every one in place, or
// every one as it was and nothing left beside them (platform::FileUnit). A
// failure is shown in a critical "Error" box and Reported is thrown; the unit
// dropped without commit() changes nothing.
//
// No box is shown while the unit holds its folders' locks, so that another
// copy of the program can save there while the member reads it: a failure is
// shown once the unit has been undone and has let them go, and the boxes told
// meanwhile by the work it waits on (a writer's, a partial save's; see
// core::HeldBoxes) come once it has ended (committed, failed or dropped), in
// their order. commit() ends the unit: what follows it finds the folders free.
// Ask no question while it lives.
class DocumentUnit {
public:
    explicit DocumentUnit(ui::Application& app);
    ~DocumentUnit();
    DocumentUnit(const DocumentUnit&) = delete;
    DocumentUnit& operator=(const DocumentUnit&) = delete;

    // Takes the locks of the folders of `paths` in the one order of every
    // unit (platform::FileUnit::hold): a unit that writes into several folders
    // (the input folder and the output folder) calls it first.
    void hold(const std::vector<std::string>& paths);
    // A whole text for the path, put in place by commit().
    void stage(const std::string& path, const std::string& text);
    // A copy that its own writer puts in place meanwhile (a PDF).
    void keep(const std::string& path);
    void commit();

private:
    // Undoes what is not committed, lets the locks go, shows what was held.
    void end();
    template <class Step>
    void step(Step s);
    ui::Application& app_;
    std::unique_ptr<core::HeldBoxes> held_;
    std::unique_ptr<platform::FileUnit> unit_;
};

// Reports a grid's refusal of a Delete: "Sorry!" for its last row, otherwise
// the error's description followed directly by its number (critical, "Error").
void reportDeleteRefusal(ui::Application& app, const ui::ControlError& e);

// Asks whether to view or print the printable copy and, on Yes, starts the
// browser with it (an argument vector). False when the form is to stay open:
// no browser is known, or it did not start (both reported).
bool offerToView(ui::Application& app, const std::string& browser, const std::string& printable);

// The title of the Yellow returns' PDF copies.
inline constexpr const char* YellowPdfTitle = "Yellow Form PDF Document";

// The writer set up for a copy: title, file, font metrics from the program's
// Fonts folder, no layout entry, A4 portrait in points; then the document begun.
void beginPdf(qelPDF& pdf, ui::Application& app, const std::string& title, const std::string& file);
// Ends the copy and puts its file in place. A copy that could not be written
// (the writer has shown its box, an earlier copy is unchanged) throws Reported.
void endPdf(qelPDF& pdf);

}  // namespace forms::common
