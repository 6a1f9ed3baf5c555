#pragma once
// The text that a one-line box (or an editable combo) holds when it is given a
// text: each line break in it (CR LF, a lone CR or a lone LF) becomes one
// blank. What shows a value taken from such a box (a list of saved entries)
// shows it so, and what a box is filled from is what it holds.
#include <string>
#include <string_view>

namespace ui {

inline std::string oneLineText(std::string_view text) {
    std::string out(text);
    if (text.find_first_of("\r\n") == std::string_view::npos) return out;
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        out += text[i] == '\r' || text[i] == '\n' ? ' ' : text[i];
    }
    return out;
}

}  // namespace ui
