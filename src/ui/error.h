#pragma once
#include <stdexcept>
#include <string>

namespace ui {

// A control refused an operation. Carries the number and description the
// classic controls report (a grid refusing to remove its last row: 30015).
class ControlError : public std::runtime_error {
public:
    ControlError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }
    std::string description() const { return what(); }

private:
    int number_;
};

namespace err {
constexpr int InvalidProcedureCall = 5;      // "Invalid procedure call or argument"
constexpr int SubscriptOutOfRange = 9;       // "Subscript out of range"
constexpr int InvalidPropertyValue = 380;    // "Invalid property value"
constexpr int InvalidPropertyArrayIndex = 381;  // "Invalid property array index"
constexpr int GridInvalidRow = 30009;        // "Invalid Row value"
constexpr int GridInvalidCol = 30010;        // "Invalid Column value"
constexpr int GridCannotRemoveRow = 30015;   // "Cannot remove last non-fixed row"
}  // namespace err

}  // namespace ui
