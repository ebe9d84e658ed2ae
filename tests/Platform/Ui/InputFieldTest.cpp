/*
 * Drives an input field through injected pointer, text and key events and checks both its text and
 * when it reports the end of editing. The fixture builds a canvas with the field and its label for
 * each test. A test then injects a whole sequence and lets one frame handle it in order, so
 * results are read only after Frames.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/InputField.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;
using EType = InputEvent::EType;

class InputFieldTest : public TestSupport::EngineFixture {
protected:
    InputFieldTest() {
        backend.SetScreenSize({200, 200});
        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<RectTransform>();
        auto object = GameObject::Create("Field", canvas.get());
        // Centred on the 200 x 200 screen, the field spans x 50 to 150 and y 80 to 120: {100, 100}
        // hits it, {5, 5} misses.
        object->AddComponent<RectTransform>()->sizeDelta = {100, 40};
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        auto label = GameObject::Create("Text", object.get());
        label->AddComponent<RectTransform>()->Stretch();
        text = label->AddComponent<Text>();
        field->textComponent = text;
        field->onEndEdit.AddListener([this](const std::string& t) { ended.push_back(t); });
        // The tests expect no entry in ended from this call, though the listener is already there:
        // setting text from code is not an end of editing.
        field->SetText("my_story");
    }

    void Click(Float2 at) {
        backend.Inject({EType::PointerDown, {}, false, at, -1});
        backend.Inject({EType::PointerUp, {}, false, at, -1});
    }
    void Type(const char* typed) { backend.Inject({EType::Text, typed, false, {}, -1}); }
    void Key(const char* key) { backend.Inject({EType::KeyDown, key, false, {}, -1}); }

    std::shared_ptr<InputField> field;
    std::shared_ptr<Text> text;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypesOnlyWhileFocused) {
    Type("x");  // not focused
    Click({100, 100});
    Type("2");
    Type("é");
    Key("backspace");  // takes the whole two-byte character back
    Key("enter");
    Type("y");  // editing ended
    Frames(1);
    EXPECT_EQ(field->text(), "my_story2");
    EXPECT_EQ(text->text, "my_story2");
    EXPECT_EQ(ended, (std::vector<std::string>{"my_story2"}));
    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, PressElsewhereEndsEditing) {
    Click({100, 100});
    Click({5, 5});
    Type("z");
    Frames(1);
    EXPECT_EQ(field->text(), "my_story");
    EXPECT_EQ(ended, (std::vector<std::string>{"my_story"}));
}

}  // namespace
