/*
 * Builds the game scene's UI on one canvas and returns the parts that the controller is wired to.
 * Square icon buttons come from one helper, which both the menu bar and the dialog use. The menu
 * button and the dialog's own closing controls are connected here, while the bar's buttons and the
 * dialog's two choices are only stored in their views' fields. The dialog has to exist before the
 * menu button gets its listener, since the listener captures a handle to it.
 */
#include "Assets/Scenes/GameUi.h"

#include <string>

#include "Assets/Scenes/Look.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/CanvasScaler.h"
#include "Scripts/Scenes/Games/Components/MenuBarLayout.h"
#include "TovikCores/Tools/SizePerfectCanvas.h"

namespace Assets::Scenes {

using Platform::GameObject;
using Platform::Ui::Button;
using ::Scenes::Games::Components::GameMenuView;
using ::Scenes::Games::Components::GameUiCtlr;
using ::Scenes::Games::Components::MenuBarLayout;
using ::Scenes::Games::Components::MenuDialog;

namespace {

// Touch targets: 160 canvas units, about 53 dp on a 1080 x 1920 phone.
constexpr float ButtonSide = 160;
// The icon's side on a full-size button; other sizes keep the ratio 104 / 160 = 0.65, so the
// dialog's close button of side 140 gets an icon of 91.
constexpr float IconSide = 104;
constexpr float BarGap = 28;

// A square button of the given colour with a tinted icon; a clear one shows the icon alone.
std::shared_ptr<Button> AddIconButton(GameObject& parent, std::string name, const std::string& icon, Color back,
                                      Color tint, Float2 anchor, Float2 offset, float side) {
    // A back colour with alpha 0 gets no sprite at all, but the image is still made, because it
    // carries the button and is the area that takes the tap.
    auto image = AddImage(parent, std::move(name), back.a > 0 ? LoadSprite("Ui/Button", 30) : nullptr, back, anchor,
                          offset, {side, side});
    image->type = Platform::Ui::Image::EType::Sliced;
    auto glyph = AddImage(image->gameObject(), "Icon", LoadSprite("Icons/" + icon), tint, Centre, {0, 4},
                          {side * IconSide / ButtonSide, side * IconSide / ButtonSide});
    // The icon lies over the button's image, so it must not catch the pointer itself.
    glyph->raycastTarget = false;
    return image->gameObject().AddComponent<Button>();
}

// Escape apart, then undo, redo and reset: a row at the bottom, or a column at the right edge of a
// wide screen.
std::shared_ptr<GameMenuView> AddMenuBar(GameObject& canvas) {
    auto bar = GameObject::Create("MenuBar", &canvas);
    // Four sides and four gaps: 4 * 160 + 4 * 28 = 752 units. Three gaps lie between neighbours
    // and the fourth is the extra one that sets escape apart.
    AddRect(*bar, Bottom, {0, 150}, {4 * ButtonSide + 4 * BarGap, ButtonSide});
    auto view = bar->AddComponent<GameMenuView>();
    // All four buttons are created on the bar's centre without an offset; their places are left to
    // the layout added below.
    view->escBtn = AddIconButton(*bar, "EscBtn", "Escape", Palette::Plum, Palette::White, Centre, {}, ButtonSide);
    view->undoBtn = AddIconButton(*bar, "UndoBtn", "Undo", Palette::White, Palette::Ink, Centre, {}, ButtonSide);
    view->redoBtn = AddIconButton(*bar, "RedoBtn", "Redo", Palette::White, Palette::Ink, Centre, {}, ButtonSide);
    view->resetBtn = AddIconButton(*bar, "ResetBtn", "Reset", Palette::White, Palette::Ink, Centre, {}, ButtonSide);
    auto layout = bar->AddComponent<MenuBarLayout>();
    // The order of this list is the order the layout receives, escape first. The raw pointers are
    // used only within the loop, while the view's fields refer to the buttons.
    for (auto* button : {view->escBtn.Get().get(), view->undoBtn.Get().get(), view->redoBtn.Get().get(),
                         view->resetBtn.Get().get()})
        layout->buttons.push_back(button->gameObject().GetComponent<Platform::Ui::RectTransform>());
    // Measured from centre to centre: 160 + 28 = 188.
    layout->spacing = ButtonSide + BarGap;
    layout->groupGap = BarGap;
    return view;
}

// A full-screen dim that closes the dialog when tapped, and a panel with the two choices.
std::shared_ptr<MenuDialog> AddMenuDialog(GameObject& canvas) {
    auto object = GameObject::Create("MenuDialog", &canvas);
    AddRect(*object, Centre, {}, {})->Stretch();
    auto dialog = object->AddComponent<MenuDialog>();
    // The listeners keep a handle and look the dialog up at each click, so a click that finds no
    // dialog does nothing.
    Platform::Handle<MenuDialog> handle(dialog);
    auto toggle = [handle] {
        if (auto target = handle.Get()) target->ToggleView();
    };

    // Built with size zero, as the Stretch call below gives it its extent.
    auto dim = AddImage(*object, "Dim", nullptr, {Palette::Ink.r, Palette::Ink.g, Palette::Ink.b, 0.7f}, Centre, {}, {});
    dim->gameObject().GetComponent<Platform::Ui::RectTransform>()->Stretch();
    dim->gameObject().AddComponent<Button>()->onClick.AddListener(toggle);

    auto panel = AddImage(*object, "Panel", LoadSprite("Ui/Panel", 30), Palette::White, Centre, {0, 40}, {780, 620});
    panel->type = Platform::Ui::Image::EType::Sliced;
    GameObject& inside = panel->gameObject();
    AddBoldLabel(inside, "Heading", "Menu", 84, Palette::Ink, {0, 212});
    AddIconButton(inside, "CloseBtn", "Close", {1, 1, 1, 0}, Palette::SoftInk, Centre, {300, 212}, 140)
        ->onClick.AddListener(toggle);
    dialog->popBtn = AddButton(inside, "PopBtn", "Leave board", Palette::Leaf, {0, 34}, {600, 160}, 66);
    dialog->returnBtn = AddButton(inside, "ReturnBtn", "Quit game", Palette::Plum, {0, -166}, {600, 160}, 66);

    // Switched off last, once the children, listeners and fields are in place.
    object->SetActive(false);
    return dialog;
}

}  // namespace

GameUi AddGameUi() {
    auto canvas = AddCanvas("GameUi");
    auto fit = canvas->AddComponent<TovikCores::Tools::SizePerfectCanvas>();
    fit->canvasScaler = canvas->GetComponent<Platform::Ui::CanvasScaler>();

    GameUi ui;
    ui.uiCtlr = canvas->AddComponent<GameUiCtlr>();
    ui.titleT = AddText(*canvas, "TitleT", "", 64, Palette::Ink, Top, {0, -130}, {720, 120});
    ui.menuView = AddMenuBar(*canvas);

    // Not part of the returned struct, since its only listener is added right here.
    auto menuBtn = AddIconButton(*canvas, "MenuBtn", "Menu", Palette::White, Palette::Ink, TopRight, {-130, -130},
                                 ButtonSide);
    ui.menuDialog = AddMenuDialog(*canvas);
    Platform::Handle<MenuDialog> dialog(ui.menuDialog);
    menuBtn->onClick.AddListener([dialog] {
        if (auto target = dialog.Get()) target->ToggleView();
    });
    return ui;
}

}  // namespace Assets::Scenes
