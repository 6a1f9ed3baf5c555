#pragma once
// Boxes that wait for a folder to be let go. A save holds its folder's lock
// until it ends, and another copy of the program that wants to save there is
// turned away after a second or two: a box shown meanwhile would keep the
// folder busy for as long as the member takes to read it. So while a save
// that holds a lock lives, the boxes its steps tell (a file that could not be
// written, a writer's complaint) are held back, and shown in their order once
// it has ended and let its locks go. Only boxes with nothing to answer are
// held; no question is asked while a lock is held.
#include <optional>
#include <string>
#include <vector>

#include "ui/dialogs.h"

namespace ui {
class Application;
}

namespace core {

// While it lives, the boxes that tell() shows for `app` are held back. One
// made while another lives holds its boxes for that one in turn.
class HeldBoxes {
public:
    explicit HeldBoxes(ui::Application& app);
    // Shows what is still held (the save has ended: its locks went first).
    ~HeldBoxes();
    HeldBoxes(const HeldBoxes&) = delete;
    HeldBoxes& operator=(const HeldBoxes&) = delete;

    // Holds no more, and shows what it held, in order (or hands it to the one
    // it was made in). Call once the save's locks have gone.
    void release();

private:
    friend void tell(ui::Application&, const std::string&, ui::Icon, const std::string&);
    // Held by the innermost of `from` and those it was made in that holds for `app`; else shown.
    static void tellFrom(HeldBoxes* from, ui::Application& app, const std::string& text, ui::Icon icon,
                         const std::string& title);
    struct Box {
        std::string text;
        ui::Icon icon;
        std::string title;
    };
    ui::Application& app_;
    HeldBoxes* outer_;
    bool holding_ = true;
    std::vector<Box> boxes_;
};

// An OK box: shown now, or, while a HeldBoxes for `app` lives, once it ends.
void tell(ui::Application& app, const std::string& text, ui::Icon icon, const std::string& title);

}  // namespace core
