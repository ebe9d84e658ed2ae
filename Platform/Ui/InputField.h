#pragma once
// A single-line text field: its text, shown by textComponent, reported on each change.

#include <string>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Event.h"
#include "Platform/Ui/Text.h"

namespace Platform::Ui {

class InputField : public Component {
public:
    Handle<Text> textComponent;
    Event<const std::string&> onValueChanged;

    const std::string& text() const { return mText; }
    void SetText(std::string text);

protected:
    void OnEnable() override;

private:
    void Show();
    std::string mText;
};

}  // namespace Platform::Ui
