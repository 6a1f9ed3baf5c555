#pragma once
// The files the organisation ships (the master files, Certificates.txt,
// passwords.txt), read as their writer meant them.
//
// The organisation edits them with whatever editor is at hand, so a file may
// come as Windows-1252, as UTF-8 with or without a byte-order mark, or as
// UTF-16 with its mark (an editor's "Unicode"), with CR LF, LF or CR alone
// ending its lines, and a snippet saved elsewhere may have been appended with
// a mark of its own. Every such file reads as the same lines of text.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The lines of a shipped file as UTF-8 text, without line ends. The encoding
// is known from the file: a UTF-16 byte-order mark (or, without one, the zero
// bytes UTF-16 gives ASCII) makes the whole file UTF-16; otherwise each line
// is UTF-8 where its bytes can only be UTF-8, and Windows-1252 where they are
// not. A byte-order mark at the start of a line is no part of it. A line
// ends at CR LF, LF or CR; a final line end starts no further line. A file
// that cannot be opened raises FileError as TextReader does; one larger than
// kMaxShippedFile, or that holds a line longer than TextReader::kMaxLine, is
// an access error (75): no file the organisation ships is.
std::vector<std::string> readShippedLines(const std::string& path);

// The same for bytes already read.
std::vector<std::string> decodeShippedText(std::string_view bytes);

inline constexpr size_t kMaxShippedFile = 64u * 1024 * 1024;

// A field without the white space at its ends: blanks, tabs, no-break spaces
// and byte-order marks (UTF-8 text).
std::string_view trimField(std::string_view text);

// Whether a UTF-8 text is white space only, or empty.
bool isBlankText(std::string_view text);

}  // namespace platform
