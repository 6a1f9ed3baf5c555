#pragma once
// What the two White Forms share of holding a return: the work typed since the
// last save, settled under the form's own key whenever the form leaves the
// screen (every way it is unloaded, and another return handed over), with the
// words of the forms' own partial save.
#include <string>
#include <utility>

#include "forms/common/held_return.h"
#include "forms/common/unsaved_work.h"

namespace forms {

class WhiteReturn : public common::HoldsReturn {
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

protected:
    // The file key of the return the form holds; empty before the certificate
    // dialog has handed one over.
    virtual std::string returnKey() const = 0;
    // Writes the form's partial-save set; false when it failed (shown).
    virtual bool savePartialSet() = 0;

    // Every change the member makes counts, so closing asks; what a restore
    // brings back does not.
    common::UnsavedWork unsaved_;
};

}  // namespace forms
