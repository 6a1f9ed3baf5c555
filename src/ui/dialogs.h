#pragma once
// The modal boxes: message box, input box, folder chooser.
#include <optional>
#include <string>

namespace ui {

enum class Buttons { OK, OKCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class Icon { None, Critical, Question, Exclamation, Information };
enum class Answer { OK = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };
// The button of a box that Enter presses: the first of its set unless the
// question says another (No of Yes and No, for a Yes that is not to be given
// by a key pressed in haste).
enum class DefaultButton { First, Second, Third };

const char* buttonsName(Buttons b);
const char* iconName(Icon i);
const char* answerName(Answer a);
// The answer of the button `d` of the set (its last where it has fewer).
Answer answerOf(Buttons b, DefaultButton d);

class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual Answer msgBox(const std::string& text, Buttons buttons, Icon icon, const std::string& title) = 0;
    // The same box with `deflt` the button Enter presses. Boxes that are
    // answered without keys (a test's) may take it as msgBox.
    virtual Answer msgBoxWithDefault(const std::string& text, Buttons buttons, Icon icon, const std::string& title,
                                     DefaultButton deflt) {
        return msgBox(text, buttons, icon, title);
    }
    // The typed text; "" when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title, const std::string& deflt) = 0;
    // A folder; nullopt when cancelled.
    virtual std::optional<std::string> chooseFolder(const std::string& title, const std::string& start) = 0;
};

}  // namespace ui
