/*
 * Edits text through one shared focus handle, so at most one field has the focus. A click sets it,
 * Type applies events to that field, and Blur clears it and reports the final text. Changes go
 * through SetText, which updates the label before it tells listeners.
 */
#include "Platform/Ui/InputField.h"

#include <SDL_keyboard.h>

#include "Platform/Ui/Button.h"

namespace Platform::Ui {

namespace {

Handle<InputField>& Focused() {
    static Handle<InputField> focused;
    return focused;
}

// The byte length of the last UTF-8 character of text.
std::size_t LastCharacterLength(const std::string& text) {
    // Steps back over continuation bytes (10xxxxxx) to the lead byte: "é" is C3 A9, so the result
    // is 2.
    std::size_t n = 1;
    while (n < text.size() && (static_cast<unsigned char>(text[text.size() - n]) & 0xC0) == 0x80) ++n;
    return std::min(n, text.size());
}

}  // namespace

bool InputField::isFocused() const { return Focused().Get().get() == this; }

void InputField::OnPointerClick(const PointerEventData&) {
    if (!IsInteractable(*this, interactable) || isFocused()) return;
    // The previous field ends its editing, with its onEndEdit, before this one takes the focus.
    Blur();
    Focused() = std::dynamic_pointer_cast<InputField>(shared_from_this());
    SDL_StartTextInput();
}

void InputField::Type(const InputEvent& event) {
    auto field = Focused().Get();
    if (!field || !field->isActiveAndEnabled()) return;
    if (event.type == InputEvent::EType::Text) {
        field->SetText(field->mText + event.key);
    } else if (event.key == "backspace" && !field->mText.empty()) {
        std::string shorter = field->mText;
        shorter.resize(shorter.size() - LastCharacterLength(shorter));
        field->SetText(std::move(shorter));
    } else if (event.key == "enter") {
        Blur();
    }
}

void InputField::Blur() {
    auto field = Focused().Get();
    // Cleared before onEndEdit, so listeners see the field unfocused and a nested Blur does
    // nothing.
    Focused() = nullptr;
    if (!field) return;
    SDL_StopTextInput();
    field->onEndEdit.Invoke(field->mText);
}

void InputField::OnDisable() {
    if (isFocused()) Blur();
}

void InputField::SetText(std::string text) {
    // Unchanged text stops here, so a listener that sets the same text again does not recurse.
    if (text == mText || !IsAlive()) return;
    mText = std::move(text);
    Show();
    onValueChanged.Invoke(mText);
}

void InputField::OnEnable() { Show(); }

void InputField::Show() {
    if (auto label = textComponent.Get()) label->text = mText;
}

}  // namespace Platform::Ui
