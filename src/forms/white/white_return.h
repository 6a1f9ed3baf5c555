#pragma once
// What the two White Forms share of holding a return: the work typed since the
// last save, settled under the form's own key whenever the form leaves the
// screen (every way it is unloaded, and another return handed over), with the
// words of the forms' own partial save; and the edits each keeps open between
// two presses of a button, completed before the form is asked about or saved.
#include <string>
#include <utility>
#include <vector>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"
#include "ui/settling.h"

namespace ui {
class CommandButton;
class TextBox;
}  // namespace ui

namespace forms {

class WhiteReturn : public common::HoldsReturn, public ui::KeepsWorkOpen {
public:
    std::string heldReturnKey() const override { return returnKey(); }
    bool unsavedWork() const override { return unsaved_.unsaved(); }
    bool saveHeldWork() override {
        if (!savePartialSet()) return false;
        unsaved_.forget();
        return true;
    }
    void discardWork() override { unsaved_.forget(); }
    std::pair<std::string, std::string> savedWorkBox() const override {
        return {"Partial Save Completed", "Partial Save"};
    }

    // An edit is owed where the member typed a figure into its box that its
    // Update has not stored: the box shows other than when the edit opened
    // (or when a refusal of that figure was last seen), its button can be
    // pressed, and the form holds work not saved. Completing presses Update,
    // its checks included; a refusal leaves the edit open, and what its box
    // then shows is seen.
    bool owesOpenWork() const override;
    bool completeOpenWork() override;

protected:
    // The file key of the return the form holds; empty before the certificate
    // dialog has handed one over.
    virtual std::string returnKey() const = 0;
    // Writes the form's partial-save set; false when it failed (shown).
    virtual bool savePartialSet() = 0;

    // An edit the form keeps open between two presses of `button`: its
    // caption `closed` ("Edit") opens it, the figure is typed into `box`, and
    // any other caption ("Update") stores it.
    void keepsEditOpen(ui::CommandButton& button, ui::TextBox& box, std::string closed);
    // The edit of `box` has opened: what the box holds now is no figure of the member's.
    void editOpened(const ui::TextBox& box);
    // A restore has set the boxes: an edit it left open holds no figure of the member's.
    void editsRestored();

    // Every change the member makes counts, so closing asks; what a restore
    // brings back does not.
    common::UnsavedWork unsaved_;

private:
    struct OpenEdit {
        ui::CommandButton* button;
        ui::TextBox* box;
        std::string closed;
        std::string openedWith;  // what the box held as the edit opened, or as its refusal was seen
    };
    bool owed(const OpenEdit& edit) const;
    std::vector<OpenEdit> edits_;
};

}  // namespace forms
