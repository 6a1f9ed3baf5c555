#pragma once
// The glyph that a reader draws for each code of a font written with
// /WinAnsiEncoding (the fonts of every copy), by the glyph's name in the font
// metric files. The codes follow Windows-1252; the codes it leaves unassigned
// from 127 on are drawn as a bullet, and the codes below 32 draw nothing.
#include <string_view>

namespace qelpdf {

inline std::string_view winAnsiGlyph(unsigned char code) {
    static constexpr const char* kFrom32[224] = {
        // 32
        "space", "exclam", "quotedbl", "numbersign", "dollar", "percent", "ampersand", "quotesingle", "parenleft",
        "parenright", "asterisk", "plus", "comma", "hyphen", "period", "slash", "zero", "one", "two", "three", "four",
        "five", "six", "seven", "eight", "nine", "colon", "semicolon", "less", "equal", "greater", "question",
        // 64
        "at", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U",
        "V", "W", "X", "Y", "Z", "bracketleft", "backslash", "bracketright", "asciicircum", "underscore",
        // 96
        "grave", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
        "v", "w", "x", "y", "z", "braceleft", "bar", "braceright", "asciitilde", "bullet",
        // 128
        "Euro", "bullet", "quotesinglbase", "florin", "quotedblbase", "ellipsis", "dagger", "daggerdbl", "circumflex",
        "perthousand", "Scaron", "guilsinglleft", "OE", "bullet", "Zcaron", "bullet",
        // 144
        "bullet", "quoteleft", "quoteright", "quotedblleft", "quotedblright", "bullet", "endash", "emdash", "tilde",
        "trademark", "scaron", "guilsinglright", "oe", "bullet", "zcaron", "Ydieresis",
        // 160: the no-break space is drawn as a space, the soft hyphen as a hyphen
        "space", "exclamdown", "cent", "sterling", "currency", "yen", "brokenbar", "section", "dieresis", "copyright",
        "ordfeminine", "guillemotleft", "logicalnot", "hyphen", "registered", "macron", "degree", "plusminus",
        "twosuperior", "threesuperior", "acute", "mu", "paragraph", "periodcentered", "cedilla", "onesuperior",
        "ordmasculine", "guillemotright", "onequarter", "onehalf", "threequarters", "questiondown",
        // 192
        "Agrave", "Aacute", "Acircumflex", "Atilde", "Adieresis", "Aring", "AE", "Ccedilla", "Egrave", "Eacute",
        "Ecircumflex", "Edieresis", "Igrave", "Iacute", "Icircumflex", "Idieresis", "Eth", "Ntilde", "Ograve", "Oacute",
        "Ocircumflex", "Otilde", "Odieresis", "multiply", "Oslash", "Ugrave", "Uacute", "Ucircumflex", "Udieresis",
        "Yacute", "Thorn", "germandbls",
        // 224
        "agrave", "aacute", "acircumflex", "atilde", "adieresis", "aring", "ae", "ccedilla", "egrave", "eacute",
        "ecircumflex", "edieresis", "igrave", "iacute", "icircumflex", "idieresis", "eth", "ntilde", "ograve", "oacute",
        "ocircumflex", "otilde", "odieresis", "divide", "oslash", "ugrave", "uacute", "ucircumflex", "udieresis",
        "yacute", "thorn", "ydieresis"};
    return code < 32 ? std::string_view() : std::string_view(kFrom32[code - 32]);
}

}  // namespace qelpdf
