/*
 * Turns the enumerations of controls and message boxes into readable names and works out which
 * answer a box's default button gives. The functions keep no state. The names are string literals,
 * so callers may keep the pointers and must not free them.
 */
#include <algorithm>
#include <vector>

#include "ui/dialogs.h"
#include "ui/types.h"

namespace ui {

// Some names differ from their enumerator, such as "MSFlexGrid" for Grid and "DirListBox" for
// DirList, so they cannot be derived from it. With no default case, a compiler can warn when a new
// Kind is left out; "?" is for a value outside the list.
const char* kindName(Kind k) {
    switch (k) {
        case Kind::Label: return "Label";
        case Kind::TextBox: return "TextBox";
        case Kind::CommandButton: return "CommandButton";
        case Kind::Frame: return "Frame";
        case Kind::PictureBox: return "PictureBox";
        case Kind::Grid: return "MSFlexGrid";
        case Kind::ComboBox: return "ComboBox";
        case Kind::ListBox: return "ListBox";
        case Kind::CheckBox: return "CheckBox";
        case Kind::OptionButton: return "OptionButton";
        case Kind::DatePicker: return "DTPicker";
        case Kind::ListView: return "ListView";
        case Kind::ProgressBar: return "ProgressBar";
        case Kind::ScrollBar: return "ScrollBar";
        case Kind::Timer: return "Timer";
        case Kind::Image: return "Image";
        case Kind::DriveList: return "DriveListBox";
        case Kind::DirList: return "DirListBox";
        case Kind::FileList: return "FileListBox";
        case Kind::Menu: return "Menu";
    }
    return "?";
}

const char* buttonsName(Buttons b) {
    switch (b) {
        case Buttons::OK: return "OK";
        case Buttons::OKCancel: return "OK/Cancel";
        case Buttons::AbortRetryIgnore: return "Abort/Retry/Ignore";
        case Buttons::YesNoCancel: return "Yes/No/Cancel";
        case Buttons::YesNo: return "Yes/No";
        case Buttons::RetryCancel: return "Retry/Cancel";
    }
    return "?";
}

const char* iconName(Icon i) {
    switch (i) {
        case Icon::None: return "none";
        case Icon::Critical: return "critical";
        case Icon::Question: return "question";
        case Icon::Exclamation: return "exclamation";
        case Icon::Information: return "information";
    }
    return "?";
}

// Each set lists the answers in button order, and the default button's value is the index into it.
Answer answerOf(Buttons b, DefaultButton d) {
    std::vector<Answer> set;
    switch (b) {
        case Buttons::OK: set = {Answer::OK}; break;
        case Buttons::OKCancel: set = {Answer::OK, Answer::Cancel}; break;
        case Buttons::AbortRetryIgnore: set = {Answer::Abort, Answer::Retry, Answer::Ignore}; break;
        case Buttons::YesNoCancel: set = {Answer::Yes, Answer::No, Answer::Cancel}; break;
        case Buttons::YesNo: set = {Answer::Yes, Answer::No}; break;
        case Buttons::RetryCancel: set = {Answer::Retry, Answer::Cancel}; break;
    }
    // Reached for a value that is none of the cases. Without it, size() - 1 would wrap round to a
    // huge number and the index would read from an empty vector.
    if (set.empty()) return Answer::OK;
    // A default beyond the last button falls back to the last one: index 2 in a Yes/No box becomes
    // 1, which is No.
    return set[std::min(static_cast<size_t>(d), set.size() - 1)];
}

const char* answerName(Answer a) {
    switch (a) {
        case Answer::OK: return "OK";
        case Answer::Cancel: return "Cancel";
        case Answer::Abort: return "Abort";
        case Answer::Retry: return "Retry";
        case Answer::Ignore: return "Ignore";
        case Answer::Yes: return "Yes";
        case Answer::No: return "No";
    }
    return "?";
}

}  // namespace ui
