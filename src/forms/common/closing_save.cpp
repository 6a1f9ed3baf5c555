/*
 * Wraps the partial-save transactions for forms, turning the failures it catches into results or
 * boxes. Closing with a save runs in a fixed order: ask, write, fetch the message, show it.
 * clearAll unloads the form only once the deletion has succeeded.
 */
#include "forms/common/closing_save.h"

#include <memory>
#include <utility>

#include "core/clsFileTransaction.h"
#include "forms/common/unsaved_work.h"
#include "ui/application.h"
#include "ui/control.h"
#include "ui/form.h"

namespace forms::common {

bool savePartialSet(ui::Form& form, const std::string& base) {
    try {
        core::clsFileTransaction(form.app()).DoPartialSave(form, base);
    } catch (const core::SaveFailed&) {
        // Only SaveFailed becomes false; other exceptions pass on to the caller.
        return false;
    }
    return true;
}

Restore restorePartialSet(ui::Form& form, UnsavedWork& unsaved, const std::string& base) {
    try {
        // Lives for the whole try block, so the changes made by the retrieval fall inside it. On
        // an exception it is destroyed before the handler runs, so closeUnrestored is called with
        // the quiet period over.
        const UnsavedWork::Quiet restoring(unsaved);
        return core::clsFileTransaction(form.app()).RetrievePartialSave(form, base) ? Restore::Restored
                                                                                     : Restore::None;
    } catch (const platform::FolderBusy&) {
        unsaved.closeUnrestored(form);
        return Restore::Closed;
    } catch (const core::ColumnError&) {
        // A damaged set (its box shown) is not restored, nor saved over.
        unsaved.closeUnrestored(form);
        return Restore::Closed;
    }
}

void openBeforeShown(ui::Form& form, std::function<void()> work) {
    // Both handlers are stored apart and outlive this call, so they share one flag on the heap.
    auto shown = std::make_shared<bool>(false);
    // Takes a copy of the work; the second handler moves the original away, so this one has to be
    // set first.
    form.Opening = [work, shown] {
        *shown = true;
        work();
    };
    form.Activate = [work = std::move(work), shown] {
        // Reads and clears the flag in one step. Opening sets it and runs the work, the first
        // activation finds it true and returns, and the second finds it false and runs the work.
        if (std::exchange(*shown, false)) return;
        work();
    };
}

ClosingSave offerSaveOnClosing(ui::Form& form, const std::function<bool()>& save, const std::string& doneText,
                               const std::string& doneTitle) {
    // The references captured here are used only before this call returns, so they cannot dangle.
    return offerSaveOnClosing(form, save, [&] { return std::pair(doneText, doneTitle); });
}

namespace {

ClosingSave askAndSave(ui::Form& form, const std::function<bool()>& save,
                       const std::function<std::pair<std::string, std::string>()>& done) {
    if (form.app().msgBox("Do you want to save the form", ui::Buttons::YesNo, ui::Icon::None, std::string("Save")) !=
        ui::Answer::Yes)
        return ClosingSave::Declined;
    // A failed save keeps the form and its entries open rather than losing them.
    if (!save()) return ClosingSave::Failed;
    // Called only after save has succeeded, so the message can name what was written.
    const auto [text, title] = done();
    if (!text.empty()) form.app().msgBox(text, ui::Buttons::OK, ui::Icon::Information, title);
    return ClosingSave::Saved;
}

}  // namespace

ClosingSave offerSaveOnClosing(ui::Form& form, const std::function<bool()>& save,
                               const std::function<std::pair<std::string, std::string>()>& done) {
    ClosingSave answer = ClosingSave::Declined;
    {
        // The inner block ends this guard before keepInFront is called; otherwise its clean-up
        // would come afterwards and could undo the order of forms just set.
        const ui::InFront asked(form);
        answer = askAndSave(form, save, done);
    }
    // The member was told with the form in front why it stays: it stays
    // there, the member in it, whatever stood in front before the question.
    if (answer == ClosingSave::Failed) form.app().keepInFront(form);
    return answer;
}

void clearAll(ui::Form& form, UnsavedWork& unsaved, const std::string& base) {
    ui::Application& app = form.app();
    if (app.msgBox("All the records will be deleted permanently.\r\n"
                   "Do you still want to delete all the records permanently?\r\n"
                   "After deletion the form would be closed for updating the system",
                   ui::Buttons::YesNo, ui::Icon::None, std::string("Confirm Delete")) != ui::Answer::Yes)
        return;
    bool deleted = false;
    try {
        // Two kinds of failure are told apart: a busy folder throws, while other trouble reported
        // by the transaction comes back as false. Both return before the form's state is touched.
        deleted = core::clsFileTransaction(app).ClearAll(base);
    } catch (const platform::FolderBusy& e) {
        // Busy, as a save is told: nothing was deleted, and the form stays.
        core::reportFileError(app, e);
        return;
    }
    if (!deleted) {
        app.msgBox("There was some problem in deleting the records please report the error!!!", ui::Buttons::OK,
                   ui::Icon::Information, std::string("Records Deleted"));
        return;
    }
    app.msgBox("All the records were deleted permanently", ui::Buttons::OK, ui::Icon::Information,
               std::string("Records Deleted"));
    // Must come before unload: a form closing with unsaved work asks to save it, and a Yes would
    // write again the set just deleted.
    unsaved.forget();
    form.unload();
}

}  // namespace forms::common
