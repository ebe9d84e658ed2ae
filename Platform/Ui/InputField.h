#pragma once
// A single-line text field: its text, shown by textComponent, reported on each change.
// A click focuses it; then typed text is appended, backspace takes the last character back, and
// enter or a press elsewhere ends the editing (onEndEdit).

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/InputEvent.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Event.h"
#include "Platform/Ui/PointerHandlers.h"
#include "Platform/Ui/Text.h"

namespace Platform::Ui {

class InputField : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Handle<Text> textComponent;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return mText; }
    void SetText(std::string text);
    bool isFocused() const;

    void OnPointerClick(const PointerEventData& data) override;

    // The event system's part: a key or typed text for the focused field, and ending the focus.
    static void Type(const InputEvent& event);
    static void Blur();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Show();
    std::string mText;
};

}  // namespace Platform::Ui
