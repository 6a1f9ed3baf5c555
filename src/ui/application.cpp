#include "ui/application.h"

#include <algorithm>

#include "platform/files.h"
#include "ui/error.h"
#include "ui/input.h"
#include "ui/settling.h"
#include "ui/view.h"

namespace ui {

namespace {
struct Counter {
    int& n;
    explicit Counter(int& v) : n(v) { ++n; }
    ~Counter() { --n; }
};
}  // namespace

Application::Application(std::string path, Dialogs& dialogs) : path_(std::move(path)), dialogs_(&dialogs) {
    while (path_.size() > 1 && path_.back() == '/') path_.pop_back();
}

Application::~Application() {
    view_ = nullptr;
    focused_ = nullptr;
    destroyed_.clear();
    // Forms go in the reverse order of loading; no events fire now.
    for (auto it = loadOrder_.rbegin(); it != loadOrder_.rend(); ++it) {
        for (auto& [k, f] : byType_)
            if (f.get() == *it) {
                f.reset();
                break;
            }
    }
    byType_.clear();
}

std::string Application::inputFolder() const { return path_ + "/inputfiles/"; }

Answer Application::msgBox(const std::string& text, Buttons buttons, Icon icon, std::optional<std::string> title,
                           DefaultButton deflt) {
    Counter modal(modalDepth_);
    if (deflt == DefaultButton::First) return dialogs_->msgBox(text, buttons, icon, title.value_or(title_));
    return dialogs_->msgBoxWithDefault(text, buttons, icon, title.value_or(title_), deflt);
}

std::string Application::inputBox(const std::string& prompt, std::optional<std::string> title, const std::string& deflt) {
    Counter modal(modalDepth_);
    return dialogs_->inputBox(prompt, title.value_or(title_), deflt);
}

Form& Application::create(std::type_index key, std::unique_ptr<Form> f) {
    Form& ref = *f;
    byType_[key] = std::move(f);
    loadOrder_.push_back(&ref);
    ref.loaded_ = true;
    if (view_) view_->formLoaded(ref);
    if (ref.Load) ref.Load();
    return ref;
}

Form* Application::loadedForm(const std::string& name) const {
    for (Form* f : loadOrder_)
        if (f->name() == name) return f;
    return nullptr;
}

Form* Application::formByName(const std::string& name) {
    if (Form* f = loadedForm(name)) return f;
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    auto made = it->second(*this);
    Form& form = *made;
    auto key = std::type_index(typeid(form));
    return &create(key, std::move(made));
}

std::vector<std::string> Application::registeredForms() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

bool Application::isLoaded(const Form& f) const {
    return std::find(loadOrder_.begin(), loadOrder_.end(), &f) != loadOrder_.end();
}

std::vector<Form*> Application::forms() const { return loadOrder_; }

void Application::setMainForm(Form& f) {
    main_ = &f;
    f.mdiChild_ = false;
}

void Application::forgetControl(Control& c) {
    if (focused_ == &c) focused_ = nullptr;
    if (focusRedirect_ == &c) focusRedirect_ = nullptr;
}

namespace {
Control* firstFocusable(Form& f) {
    if (Control* a = f.activeControl(); a && a->effectivelyEnabled() && a->effectivelyVisible()) return a;
    Control* best = nullptr;
    for (Control* c : f.controls()) {
        if (!user::inTabOrder(*c)) continue;
        if (!best || c->tabIndex() < best->tabIndex()) best = c;
    }
    return best;
}
}  // namespace

void Application::activate(Form& f) {
    if (ended_ || &f == main_ || &f == active_ || !f.visible_ || !isLoaded(f)) return;
    Form* old = active_;
    if (focused_ && old && &focused_->form() == old) focusLeavesWindow(*focused_);
    active_ = &f;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    zOrder_.push_back(&f);
    if (view_) view_->formActivated(f);
    if (old && isLoaded(*old) && old->Deactivate) old->Deactivate();
    if (f.Activate) f.Activate();
    // The handler may have closed or hidden the form, or moved on to another.
    if (ended_ || active_ != &f || !isLoaded(f)) return;
    if (focused_ == nullptr || &focused_->form() != &f) {
        if (Control* c = firstFocusable(f)) {
            focused_ = c;
            focusArrives(*c);
            if (view_) view_->focusChanged(c);
            if (c->GotFocus) c->GotFocus();
        }
    }
}

void Application::activateNext(Form* except) {
    for (auto it = zOrder_.rbegin(); it != zOrder_.rend(); ++it)
        if (*it != except && (*it)->visible_) {
            activate(**it);
            return;
        }
}

void Application::formShown(Form& f) {
    if (ended_) return;
    if (!f.visible_ && f.Opening) {
        // A form that unloads itself in its Opening stays usable until the
        // handler ends, as inside any event.
        {
            Counter depth(dispatchDepth_);
            f.Opening();
        }
        if (ended_ || !isLoaded(f)) {
            if (dispatchDepth_ == 0) flushDestroyed();
            return;
        }
    }
    bool wasVisible = f.visible_;
    f.visible_ = true;
    if (!wasVisible && view_) view_->formShown(f);
    if (&f == main_) {
        if (!wasVisible && f.Activate) f.Activate();
        return;
    }
    activate(f);
}

void Application::formHidden(Form& f) {
    if (!f.visible_) return;
    f.visible_ = false;
    if (view_) view_->formHidden(f);
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (active_ == &f) {
        if (focused_ && &focused_->form() == &f) focusLeavesWindow(*focused_);
        active_ = nullptr;
        if (f.Deactivate) f.Deactivate();
        activateNext(&f);
    }
}

InFront::InFront(Form& form) : app_(form.app()), form_(&form) {
    Application& a = app_;
    if (a.ended_ || &form == a.main_ || !a.isLoaded(form)) return;
    // In sight as the member last had it: a minimised form comes back first.
    wasMinimised_ = form.bringBack();
    // The active child already, only back from minimised: the member's focus
    // stays where it is, in the form.
    if (form.visible_ && a.active_ == &form) return;
    moved_ = true;
    wasShown_ = form.visible_;
    active_ = a.active_;
    focused_ = a.focused_;
    focusedForm_ = focused_ ? &focused_->form() : nullptr;
    zOrder_ = a.zOrder_;
    // The focus waits, out of every window, so that the view keeps the form in front.
    a.focused_ = nullptr;
    form.visible_ = true;
    a.zOrder_.erase(std::remove(a.zOrder_.begin(), a.zOrder_.end(), &form), a.zOrder_.end());
    a.zOrder_.push_back(&form);
    a.active_ = &form;
    if (a.view_) {
        if (!wasShown_) a.view_->formShown(form);
        a.view_->formActivated(form);
    }
}

InFront::~InFront() {
    Application& a = app_;
    if (a.ended_) return;
    const bool loaded = a.isLoaded(*form_);
    if (!moved_) {
        if (loaded && wasMinimised_) form_->minimiseAgain();
        return;
    }
    if (loaded && !wasShown_ && form_->visible_) {
        form_->visible_ = false;
        a.zOrder_.erase(std::remove(a.zOrder_.begin(), a.zOrder_.end(), form_), a.zOrder_.end());
        if (a.view_) a.view_->formHidden(*form_);
    }
    if (loaded && wasMinimised_) form_->minimiseAgain();
    // Whatever another event made active meanwhile stays so.
    if (loaded && a.active_ != form_ && a.active_ != nullptr) return;
    // The children in the order they stood, those still shown.
    std::vector<Form*> order;
    for (Form* f : zOrder_)
        if (std::find(a.zOrder_.begin(), a.zOrder_.end(), f) != a.zOrder_.end()) order.push_back(f);
    for (Form* f : a.zOrder_)
        if (std::find(order.begin(), order.end(), f) == order.end()) order.push_back(f);
    a.zOrder_ = order;
    Form* back = active_ && a.isLoaded(*active_) && active_->visible_ ? active_ : nullptr;
    a.active_ = back;
    if (!a.focused_ && focused_ && a.isLoaded(*focusedForm_)) {
        const std::vector<Control*>& controls = focusedForm_->controls();
        if (std::find(controls.begin(), controls.end(), focused_) != controls.end()) a.focused_ = focused_;
    }
    if (a.view_ && back) a.view_->formActivated(*back);
}

bool Application::unload(Form& f, UnloadMode mode) {
    if (!isLoaded(f)) return true;
    if (!readyToUnload(f, mode)) return !isLoaded(f);
    return finishUnload(f);
}

bool Application::readyToUnload(Form& f, UnloadMode mode) {
    bool cancel = false;
    if (f.QueryUnload) f.QueryUnload(cancel, mode);
    if (cancel || !isLoaded(f)) return false;
    if (auto* settling = dynamic_cast<SettlesBeforeUnload*>(&f))
        if (!settling->settleBeforeUnload()) return false;
    return isLoaded(f);
}

bool Application::finishUnload(Form& f) {
    if (!isLoaded(f)) return true;
    bool cancel = false;
    if (f.Unload) f.Unload(cancel);
    if (cancel || !isLoaded(f)) return !isLoaded(f);

    if (focused_ && &focused_->form() == &f) focused_ = nullptr;
    if (focusRedirect_ && &focusRedirect_->form() == &f) focusRedirect_ = nullptr;
    bool wasActive = active_ == &f;
    f.visible_ = false;
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), &f), zOrder_.end());
    if (wasActive) active_ = nullptr;
    if (view_) view_->formUnloading(f);
    loadOrder_.erase(std::remove(loadOrder_.begin(), loadOrder_.end(), &f), loadOrder_.end());
    for (auto it = byType_.begin(); it != byType_.end(); ++it)
        if (it->second.get() == &f) {
            destroyed_.push_back(std::move(it->second));
            byType_.erase(it);
            break;
        }
    if (&f == main_) {
        main_ = nullptr;
        end();
    } else if (wasActive) {
        activateNext(nullptr);
    }
    if (dispatchDepth_ == 0) flushDestroyed();
    return true;
}

void Application::flushDestroyed() {
    while (!destroyed_.empty()) {
        std::unique_ptr<Form> f = std::move(destroyed_.back());
        destroyed_.pop_back();
        if (f->Terminate && !ended_) f->Terminate();
    }
}

bool Application::moveFocus(Control& to) {
    if (ended_) return false;
    if (focusDepth_ > 0) {
        // A setFocus inside a focus event: the move under way ends there instead.
        focusRedirect_ = &to;
        return true;
    }
    Form& toForm = to.form();
    if (&toForm != main_ && &toForm != active_ && toForm.visible_) {
        if (focused_ && &focused_->form() != &toForm && !focusMayLeave()) return false;
        // Back to a form whose control still owes its Validate: the focus
        // returns there first, and moves on from it as within the form.
        Control* owing = toForm.owesValidate_ ? toForm.activeControl_ : nullptr;
        if (!owing || owing == &to || !owing->effectivelyEnabled() || !owing->effectivelyVisible())
            toForm.activeControl_ = &to;
        activate(toForm);
        if (focused_ == &to) return true;
    }
    Control* target = &to;
    for (int guard = 0; guard < 32 && target; ++guard) {
        Control* from = focused_;
        if (from == target) return true;
        {
            Counter depth(focusDepth_);
            focusRedirect_ = nullptr;
            if (from) {
                if (!focusMayLeave()) return false;
                if (target->causesValidation() && !validatesLeaving(*from)) return false;
                if (focusRedirect_) {
                    target = focusRedirect_;
                    focusRedirect_ = nullptr;
                }
                if (from->LostFocus) from->LostFocus();
            }
            if (focusRedirect_) {
                target = focusRedirect_;
                focusRedirect_ = nullptr;
            }
            if (!target) return false;
            focused_ = target;
            focusArrives(*target);
            if (view_) view_->focusChanged(target);
            if (target->GotFocus) target->GotFocus();
        }
        if (!focusRedirect_) return true;
        // A setFocus inside GotFocus: a move of its own from here.
        target = focusRedirect_;
        focusRedirect_ = nullptr;
    }
    return true;
}

bool Application::validatesLeaving(Control& from) {
    if (!from.Validate) return true;
    bool cancel = false;
    from.Validate(cancel);
    if (!cancel) return true;
    // The focus stays, wherever the check tried to send it; the member saw why.
    focusRedirect_ = nullptr;
    refusalSeen(from);
    if (view_) view_->focusChanged(&from);
    return false;
}

bool Application::focusMayLeave() {
    if (!focused_ || !view_) return true;
    Counter depth(focusDepth_);
    focusRedirect_ = nullptr;
    const bool may = view_->leaving(*focused_);
    focusRedirect_ = nullptr;
    if (!may && focused_) view_->focusChanged(focused_);
    return may;
}

bool Application::releaseFocus() {
    Control* from = focused_;
    if (!from) return true;
    Counter depth(focusDepth_);
    focusRedirect_ = nullptr;
    if (!focusMayLeave()) return false;
    if (!validatesLeaving(*from)) return false;
    if (from->LostFocus) from->LostFocus();
    Control* redirect = focusRedirect_;
    focusRedirect_ = nullptr;
    focused_ = redirect;
    if (redirect) {
        focusArrives(*redirect);
        if (redirect->GotFocus) redirect->GotFocus();
    }
    if (view_) view_->focusChanged(focused_);
    return true;
}

void Application::focusArrives(Control& c) {
    Form& f = c.form();
    // A control that still owes its Validate keeps what it held when the
    // member first entered it.
    if (f.activeControl_ != &c || !f.owesValidate_) f.enteredValue_ = valueOf(c);
    f.owesValidate_ = false;
    f.activeControl_ = &c;
}

void Application::focusLeavesWindow(Control& c) {
    Form& f = c.form();
    focused_ = nullptr;
    // A control only entered is left as it is: no check of its own keeps the
    // member from another window.
    const bool changed = f.activeControl_ != &c || valueOf(c) != f.enteredValue_;
    if (f.activeControl_ == &c) f.owesValidate_ = changed;
    if (changed && c.LostFocus) c.LostFocus();
}

void Application::backInto(Form& f, Control* c) {
    if (focused_ || !c || !isLoaded(f) || !f.visible_ || f.activeControl_ != c) return;
    if (c->effectivelyEnabled() && c->effectivelyVisible()) moveFocus(*c);
}

void Application::refusalSeen(Control& c) {
    Form& f = c.form();
    if (f.activeControl_ != &c) return;
    f.enteredValue_ = valueOf(c);
    f.owesValidate_ = false;
}

void Application::holdOn(Form& f, Control& back) {
    f.activeControl_ = &back;
    f.owesValidate_ = false;
    if (&f != main_) {
        // In sight and in front: a form the member minimised comes back as
        // they last had it, one hidden meanwhile (by a launcher, a page's
        // Next) is shown again.
        f.bringBack();
        if (!f.visible_) f.show();
        else activate(f);
    }
    if (ended_ || !isLoaded(f)) return;
    if (focused_ != &back && back.effectivelyEnabled() && back.effectivelyVisible()) moveFocus(back);
    refusalSeen(back);
}

void Application::keepInFront(Form& f) {
    if (ended_ || &f == main_ || !isLoaded(f)) return;
    f.bringBack();
    // Made the active child again, its focus comes back to the control the member was last in.
    if (!f.visible_) f.show();
    else activate(f);
}

bool Application::settleControlOf(Form& f) {
    Control* c = f.activeControl_;
    if (ended_ || !c || !isLoaded(f)) return true;
    const bool in = focused_ == c;
    if (in && !focusMayLeave()) return false;  // told by the view, the focus in the control
    if (!in && !f.owesValidate_) return true;
    if (valueOf(*c) == f.enteredValue_) {
        f.owesValidate_ = false;
        return true;
    }
    bool cancelled = false;
    Control* put = nullptr;  // where the check left the focus
    {
        // The form in sight while its check tells the member.
        const InFront told(f);
        if (in) {
            // As a click elsewhere: Validate, then LostFocus.
            cancelled = !releaseFocus();
            put = focused_;
        } else {
            // The Validate it still owes.
            Counter depth(focusDepth_);
            focusRedirect_ = nullptr;
            if (c->Validate) c->Validate(cancelled);
            put = focusRedirect_;
            focusRedirect_ = nullptr;
        }
    }
    f.owesValidate_ = false;
    if (ended_ || !isLoaded(f)) return true;
    // A check refuses by its Cancel, or by sending the member back: the focus
    // on the control itself or on one before it in the tab order of its form.
    // One that hands the focus on to a later control, or to another form,
    // lets the member go on; the control handed to was only entered.
    const bool onForm = put && &put->form() == &f;
    const bool sentBack = onForm && (put == c || put->tabIndex() <= c->tabIndex());
    if (!cancelled && !sentBack) return true;
    holdOn(f, onForm ? *put : *c);
    return false;
}

bool Application::settleOpenWorkOf(Form& f) {
    auto* open = dynamic_cast<KeepsWorkOpen*>(&f);
    if (ended_ || !open || !isLoaded(f) || !open->owesOpenWork()) return true;
    bool completed = false;
    Control* put = nullptr;  // where a refusal put the focus
    {
        const InFront told(f);
        Counter depth(focusDepth_);
        focusRedirect_ = nullptr;
        completed = open->completeOpenWork();
        put = focusRedirect_;
        focusRedirect_ = nullptr;
    }
    if (completed || ended_ || !isLoaded(f)) return true;
    // Opened by a press on the form, the work has its control the member was last in.
    if (Control* back = put && &put->form() == &f ? put : f.activeControl_) holdOn(f, *back);
    return false;
}

bool Application::settleControlsOf(const std::vector<Form*>& forms) {
    for (Form* f : forms)
        if (f && isLoaded(*f) && !(settleControlOf(*f) && settleOpenWorkOf(*f))) return false;
    return true;
}

void Application::dispatch(const std::function<void()>& event) {
    if (ended_) return;
    {
        Counter depth(dispatchDepth_);
        try {
            event();
        } catch (const platform::FileError& e) {
            // A file that could not be read has shown its box where it was read.
            if (!ended_ && !e.shown()) msgBox(e.what(), Buttons::OK, Icon::Critical, std::string("Error"));
        } catch (const std::exception& e) {
            if (!ended_) msgBox(e.what(), Buttons::OK, Icon::Critical, std::string("Error"));
        } catch (...) {
            if (!ended_) msgBox("Unexpected error", Buttons::OK, Icon::Critical, std::string("Error"));
        }
    }
    if (dispatchDepth_ == 0) flushDestroyed();
}

void Application::keyDown(Control& c, int keyCode, int shift) {
    Form& f = c.form();
    if (f.keyPreview() && f.KeyDown) {
        f.KeyDown(keyCode, shift);
        if (keyCode == 0 || !isLoaded(f)) return;
    }
    if (c.KeyDown) c.KeyDown(keyCode, shift);
}

void Application::keyUp(Control& c, int keyCode, int shift) {
    Form& f = c.form();
    if (f.keyPreview() && f.KeyUp) {
        f.KeyUp(keyCode, shift);
        if (keyCode == 0 || !isLoaded(f)) return;
    }
    if (c.KeyUp) c.KeyUp(keyCode, shift);
}

int Application::keyPress(Control& c, int keyAscii) {
    Form& f = c.form();
    if (f.keyPreview() && f.KeyPress) {
        f.KeyPress(keyAscii);
        if (keyAscii == 0 || !isLoaded(f)) return 0;
    }
    if (c.KeyPress) c.KeyPress(keyAscii);
    return keyAscii;
}

bool Application::unloadChildren(UnloadMode mode) {
    // Every check a form still owes runs before any form is asked: the
    // member's control first, then each form's, the last loaded first.
    Control* in = focused_;
    Form* inForm = in ? &in->form() : nullptr;
    std::vector<Form*> order{inForm};
    for (auto it = loadOrder_.rbegin(); it != loadOrder_.rend(); ++it)
        if (*it != inForm) order.push_back(*it);
    if (!settleControlsOf(order)) return false;
    // Every form is asked before any goes: a form that stays keeps them all
    // as they stood, none of them unloaded.
    const std::vector<Form*> children = forms();
    std::vector<Form*> ready;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Form* child = *it;
        if (child == main_ || !isLoaded(*child)) continue;
        if (readyToUnload(*child, mode)) {
            ready.push_back(child);
            continue;
        }
        if (!isLoaded(*child)) continue;
        // The program stays: the member back in the control settled first.
        if (inForm) backInto(*inForm, in);
        return false;
    }
    for (Form* child : ready)
        if (!finishUnload(*child)) return false;
    return true;
}

void Application::end() {
    if (ended_) return;
    ended_ = true;
    focused_ = nullptr;
    if (view_) view_->ended();
}

}  // namespace ui
