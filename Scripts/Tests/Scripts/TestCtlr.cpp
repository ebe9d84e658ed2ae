/*
 * Builds the "Test" scene in code and handles its one button. RegisterTestScene gives SceneManager
 * a function that creates the camera, the sound player and the canvas. Start connects the button's
 * click to OnSolutionClick, which writes through SolutionRepository and logs what it reads back.
 * solutionBtn must be set before Start runs, since Start dereferences it.
 */
#include "Scripts/Tests/Scripts/TestCtlr.h"

#include <fmt/format.h>

#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/Camera.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Scripts/Audios/AudioManager.h"
#include "Storages/Repositories/SolutionRepository.h"
#include "TovikCores/Tools/Log.h"

namespace Tests::Scripts {

using Storages::Repositories::SolutionRepository;

void TestCtlr::Start() {
    auto self = std::static_pointer_cast<TestCtlr>(shared_from_this());
    // The listener holds only a weak pointer, so the button does not keep the component in memory,
    // and a click after the component's end does nothing.
    solutionBtn->onClick.AddListener([weak = std::weak_ptr<TestCtlr>(self)] {
        if (auto ctlr = weak.lock(); ctlr && ctlr->IsAlive()) ctlr->OnSolutionClick();
    });
}

void TestCtlr::OnSolutionClick() {
    SolutionRepository::SetSolutionCompleted("my_story2", "my_chapter2");
    TovikCores::Tools::Log::N(
        fmt::format("Solution:{0}", SolutionRepository::GetSolution("my_story2", "my_chapter2").ToString()));
}

void RegisterTestScene() {
    Platform::SceneManager::Register("Test", [] {
        using namespace Platform;
        GameObject::Create("Main Camera")->AddComponent<Render::Camera>();

        auto audio = GameObject::Create("AudioManager");
        // The right side of an assignment is evaluated first, so the AudioSource is added before
        // the AudioManager that plays through it.
        audio->AddComponent<Audios::AudioManager>()->playableAs = audio->AddComponent<Audio::AudioSource>();

        auto canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Ui::Canvas>();
        canvas->AddComponent<Ui::RectTransform>();
        auto scaler = canvas->AddComponent<Ui::CanvasScaler>();
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 0.5f;

        auto buttonObject = GameObject::Create("SolutionBtn", canvas.get());
        buttonObject->AddComponent<Ui::RectTransform>()->sizeDelta = {420, 140};
        auto image = buttonObject->AddComponent<Ui::Image>();
        image->sprite = Render::Sprite::Load(Files::AssetPath("Sprites/Ui/Button.png"), 100, {32, 32, 32, 32});
        image->type = Ui::Image::EType::Sliced;
        auto button = buttonObject->AddComponent<Ui::Button>();
        auto label = GameObject::Create("Text", buttonObject.get());
        label->AddComponent<Ui::RectTransform>()->Stretch();
        auto text = label->AddComponent<Ui::Text>();
        text->text = "Solution";
        text->fontSize = 48;
        text->color = {0.25f, 0.25f, 0.3f, 1};

        // The button is assigned only after AddComponent has returned, so Start must not run
        // inside that call.
        canvas->AddComponent<TestCtlr>()->solutionBtn = button;
    });
}

}  // namespace Tests::Scripts
