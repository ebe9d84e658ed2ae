#include "Platform/Ui/InputField.h"

namespace Platform::Ui {

void InputField::SetText(std::string text) {
    if (text == mText) return;
    mText = std::move(text);
    Show();
    onValueChanged.Invoke(mText);
}

void InputField::OnEnable() { Show(); }

void InputField::Show() {
    if (auto label = textComponent.Get()) label->text = mText;
}

}  // namespace Platform::Ui
