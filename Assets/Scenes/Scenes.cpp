/*
 * Builds the splash and main menu scenes in code and registers the game's scenes, shaders and
 * templates. Each builder creates its objects from nothing and passes the controller the
 * references it needs. RegisterScenes hands over the builders as functions without calling them,
 * so no scene object is created during registration.
 */
#include "Assets/Scenes/Scenes.h"

#include "Assets/Scenes/GameScene.h"
#include "Assets/Scenes/Look.h"
#include "Assets/Scenes/Persistent.h"
#include "Assets/Scenes/Placements.h"
#include "Assets/Scenes/WorkshopScene.h"
#include "Assets/Scenes/WorkshopTemplates.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Button.h"
#include "Scripts/Scenes/Games/Placements/PlibBodyShader.h"
#include "Scripts/Scenes/Mains/Components/BackgroundScaler.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Scripts/Scenes/Splashes/SplashCtlr.h"
#include "Scripts/Tests/Scripts/TestCtlr.h"
#include "TovikTransitions/Samples/Scripts/SampleScenes.h"

namespace Assets::Scenes {

using Platform::GameObject;

namespace {

void BuildSplash() {
    AddPersistentObjects();
    AddCamera();
    auto canvas = AddCanvas("Canvas");
    // Twice the reference resolution, centred, so the cover still reaches past the edges on
    // screens with other proportions.
    AddImage(*canvas, "Cover", nullptr, Palette::Plum, Centre, {}, ReferenceResolution * 2);
    AddBoldLabel(*canvas, "Title", "Plibs", 250, Palette::Cream, {0, 120});
    GameObject::Create("SplashCtlr")->AddComponent<::Scenes::Splashes::SplashCtlr>();
}

void BuildMain() {
    AddPersistentObjects();
    AddCamera();

    // The background's canvas follows the screen's width, which the scaler's fit assumes.
    auto back = AddCanvas("BackgroundCanvas", -1, 0);
    auto background = AddImage(*back, "Background", LoadSprite("Background"), Palette::White, Centre, {},
                               ReferenceResolution);
    // The scaler sits on the image's own object and gets both its rectangle and its image, since
    // it finds neither through this code otherwise.
    auto scaler = background->gameObject().AddComponent<::Scenes::Mains::Components::BackgroundScaler>();
    scaler->rt = background->gameObject().GetComponent<Platform::Ui::RectTransform>();
    scaler->image = background;

    // The menu itself stays within 1000 x 1000 canvas units, so it fits portrait and landscape screens.
    auto canvas = AddCanvas("Canvas");
    AddBoldLabel(*canvas, "Title", "Plibs", 300, Palette::Ink, {0, 360});
    AddText(*canvas, "Tagline", "slide, glue and pair the fruit", 52, Palette::SoftInk, Centre, {0, 165},
            {1000, 80});
    constexpr int Fruits = 7;
    for (int fruit = 0; fruit < Fruits; ++fruit) {
        // Centres the row on x = 0: the middle fruit 3 lands at 0, fruit 0 at -366 and fruit 6 at
        // 366. With 104-unit images, 18 units stay free between neighbours.
        float x = (static_cast<float>(fruit) - (Fruits - 1) / 2.0f) * 122;
        AddImage(*canvas, "Plib" + std::to_string(fruit), LoadSprite("Plibs/Plib" + std::to_string(fruit) + "Active"),
                 Palette::White, Centre, {x, 0}, {104, 104});
    }

    auto start = AddButton(*canvas, "StartBtn", "Start", Palette::Leaf, {0, -250}, {560, 180}, 100);
    auto workshop = AddButton(*canvas, "WorkshopBtn", "Workshop", Palette::Plum, {0, -450}, {560, 150}, 76);

    // The buttons are created first because the controller is given them here; this function
    // attaches no click handling itself.
    auto ctlr = GameObject::Create("MainCtlr")->AddComponent<::Scenes::Mains::MainCtlr>();
    ctlr->startBtn = start;
    ctlr->workshopBtn = workshop;
}

}  // namespace

// Must run before a scene is opened by name or a piece template is requested, because both rely on
// what is registered here.
void RegisterScenes() {
    RegisterTransitionShader();
    ::Scenes::Games::Placements::RegisterPlibBodyShader();
    RegisterPlacements();
    RegisterWorkshopTemplates();
    Platform::SceneManager::Register("Splash", BuildSplash);
    Platform::SceneManager::Register("Main", BuildMain);
    RegisterGameScene();
    RegisterWorkshopScene();
    Plugins::TovikTransitions::Samples::Scripts::RegisterSampleScenes();
    Tests::Scripts::RegisterTestScene();
}

}  // namespace Assets::Scenes
