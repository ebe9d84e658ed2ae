/*
 * Supplies the builders for the editor's cell highlight and inspector panels, registered by path
 * so that instances are made on request. Each builder receives an empty root object and adds the
 * components to it. The two fruit panels share the card and the row of toggles and differ in
 * sprites, spacing and the extra sleep toggle.
 */
#include "Assets/Scenes/WorkshopTemplates.h"

#include <string>

#include "Assets/Scenes/WorkshopLook.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Scripts/Scenes/Workshops/Components/IndicatorView.h"
#include "Scripts/Scenes/Workshops/Inspectors/KnifeInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/LandInspector.h"
#include "Scripts/Scenes/Workshops/Inspectors/PlibInspector.h"

namespace Assets::Scenes {

using Platform::GameObject;
namespace Inspectors = ::Scenes::Workshops::Inspectors;

namespace {

// Also the number of toggles in each row, so every index from 0 to 6 needs a matching plib and
// land sprite.
constexpr int Fruits = 7;
constexpr float ToggleSize = 100;

// Above every piece of the board.
constexpr int IndicatorSortingOrder = 100;

void BuildIndicator(GameObject& root) {
    auto sprite = root.AddComponent<Platform::Render::SpriteRenderer>();
    sprite->sprite = LoadSprite("Workshops/Indicator");
    // One unit each way, the size of one board cell.
    sprite->size = {1, 1};
    sprite->color = Workshop::Palette::Cell;
    sprite->sortingOrder = IndicatorSortingOrder;
    root.AddComponent<::Scenes::Workshops::Components::IndicatorView>();
}

// The panel's card, filling the inspector parent.
void AddCard(GameObject& root) {
    // Gives the root its rectangle, so it has to run before children are placed under it.
    root.AddComponent<Platform::Ui::RectTransform>()->Stretch();
    auto card = AddImage(root, "Card", LoadSprite("Ui/Panel", 30), Palette::White, Centre, {},
                         {Workshop::RowWidth, Workshop::InspectorHeight});
    card->type = Platform::Ui::Image::EType::Sliced;
}

// Seven fruit toggles in a group that may be left with none on; fruit 0 starts on, which is the
// panel's fruit until a toggle changes. Toggle i shows the sprite prefix + i + suffix; x0 is the
// first toggle's centre, step the distance between centres.
std::vector<Platform::Handle<Platform::Ui::Toggle>> AddFruitToggles(GameObject& root, const std::string& prefix,
                                                                    const std::string& suffix, float x0, float step) {
    // Each call makes its own group on the given root, so a root can hold one such row.
    auto group = root.AddComponent<Platform::Ui::ToggleGroup>();
    group->allowSwitchOff = true;
    std::vector<Platform::Handle<Platform::Ui::Toggle>> toggles;
    for (int fruit = 0; fruit < Fruits; ++fruit) {
        std::string n = std::to_string(fruit);
        auto toggle = Workshop::AddRingedToggle(root, "Fruit" + n, LoadSprite(prefix + n + suffix),
                                                {x0 + float(fruit) * step, 0}, ToggleSize);
        toggle->SetGroup(group);
        // Sets the starting state silently, so building the panel does not report a choice of
        // fruit.
        toggle->SetIsOnWithoutNotify(fruit == 0);
        // Pushed in fruit order, so a toggle's index in the result is its fruit number.
        toggles.emplace_back(toggle);
    }
    return toggles;
}

void BuildPlibInspector(GameObject& root) {
    AddCard(root);
    constexpr float Step = 116;
    constexpr float SleepGap = 56;  // between the fruits and the sleep toggle, with a divider in it
    // Distance from the first fruit's centre to the sleep toggle's centre: 6 * 116 + 56 + 116 =
    // 868. Half of it to the left gives x0 = -434, which centres the whole row including the sleep
    // toggle.
    float width = (Fruits - 1) * Step + SleepGap + Step;
    float x0 = -width / 2;
    auto panel = root.AddComponent<Inspectors::PlibInspector>();
    panel->fruitToggles = AddFruitToggles(root, "Plibs/Plib", "Active", x0, Step);
    // Midway between the last fruit at 262 and the sleep toggle at 434, which is 348. It follows
    // Step and SleepGap when they change.
    float divider = x0 + (Fruits - 1) * Step + (Step + SleepGap) / 2;
    AddImage(root, "Divider", nullptr, Palette::SoftInk, Centre, {divider, 0}, {3, 84})->color.a = 0.3f;
    // Left out of the fruit group, so sleep can be on together with a fruit.
    auto sleep = Workshop::AddRingedToggle(root, "Sleep", LoadSprite("Workshops/Sleep"), {x0 + width, 0}, ToggleSize);
    panel->sleepT = sleep;
}

void BuildLandInspector(GameObject& root) {
    AddCard(root);
    constexpr float Step = 130;
    auto panel = root.AddComponent<Inspectors::LandInspector>();
    // Centres seven toggles without an extra one: they run from -390 to 390.
    panel->landToggles = AddFruitToggles(root, "Lands/Land", "", -(Fruits - 1) * Step / 2, Step);
}

// Has no card and no controls, only a stretched rectangle and the inspector component.
void BuildKnifeInspector(GameObject& root) {
    root.AddComponent<Platform::Ui::RectTransform>()->Stretch();
    root.AddComponent<Inspectors::KnifeInspector>();
}

}  // namespace

void RegisterWorkshopTemplates() {
    Platform::Resources::Register("Workshops/Indicator", BuildIndicator);
    // The path comes from the inspector class itself, so the registration follows if that constant
    // changes.
    Platform::Resources::Register(Inspectors::PlibInspector::TemplatePath, BuildPlibInspector);
    Platform::Resources::Register(Inspectors::LandInspector::TemplatePath, BuildLandInspector);
    Platform::Resources::Register(Inspectors::KnifeInspector::TemplatePath, BuildKnifeInspector);
}

}  // namespace Assets::Scenes
