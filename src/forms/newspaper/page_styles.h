#pragma once
// The styles of the screen plans of the newspaper pages.
namespace forms::pagestyle {

constexpr const char* Panel = "back=#FFFFC0;border=0";
constexpr const char* Text = "back=#FFFFC0";
constexpr const char* TextWrap = "back=#FFFFC0;wordWrap=1";
constexpr const char* SmallWrap = "back=#FFFFC0;size=7.5;wordWrap=1";
constexpr const char* Bold = "back=#FFFFC0;bold=1";
constexpr const char* BoldWrap = "back=#FFFFC0;bold=1;wordWrap=1";
constexpr const char* Figure = "align=right";
// A total: bordered, right-aligned and bold on the window colour.
constexpr const char* Total = "back=#FFFFFF;border=1;align=right;bold=1";
constexpr const char* BoldButton = "bold=1";
// The scroll bar of pages 2 to 6.
constexpr const char* ScrollPlan = "min=0;max=7000;smallChange=100;largeChange=200";

}  // namespace forms::pagestyle
