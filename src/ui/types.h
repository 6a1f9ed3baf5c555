#pragma once
#include <cstdint>
#include <string>

namespace ui {

enum class Kind {
    Label, TextBox, CommandButton, Frame, PictureBox, Grid, ComboBox, ListBox, CheckBox, OptionButton,
    DatePicker, ListView, ProgressBar, ScrollBar, Timer, Image, DriveList, DirList, FileList, Menu
};
const char* kindName(Kind k);  // "Label", "TextBox", …, "MSFlexGrid" for the grid, "DTPicker" for the date picker

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Color&) const = default;
};
namespace colors {
constexpr Color White{255, 255, 255};
constexpr Color Black{0, 0, 0};
constexpr Color LightYellow{255, 255, 192};
constexpr Color Red{255, 0, 0};
constexpr Color Blue{0, 0, 255};
constexpr Color ButtonFace{212, 208, 200};
constexpr Color AppWorkspace{128, 128, 128};
}  // namespace colors

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;  // points
    bool bold = false, italic = false, underline = false;
    bool operator==(const Font&) const = default;
};

enum class Align { Left, Right, Center };

// Key codes and shift flags of the classic key events.
namespace keys {
constexpr int Back = 8, Tab = 9, Return = 13, Escape = 27, Space = 32;
constexpr int PageUp = 33, PageDown = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Delete = 46;
constexpr int ShiftMask = 1, CtrlMask = 2, AltMask = 4;
}  // namespace keys

// Twips per point and per pixel (the view shows 15 twips per pixel).
constexpr double TwipsPerPoint = 20.0;
constexpr double TwipsPerPixel = 15.0;

}  // namespace ui
