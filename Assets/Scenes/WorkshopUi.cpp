/*
 * Lays out the editor's controls on one canvas and returns the parts that the scene has to wire
 * up. The dock, menu, palette and inspector room are stacked from the bottom edge and the names
 * hang from the top edge, while the board area takes what is left between them. Positions are
 * derived from the shared sizes in the editor's look, so a changed height moves the rows above it.
 * Small helpers build the tiles, and the menu and palette share one grid of six columns.
 */
#include "Assets/Scenes/WorkshopUi.h"

#include <array>
#include <string>

#include "Assets/Scenes/WorkshopLook.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/CanvasScaler.h"
#include "TovikCores/Tools/SizePerfectCanvas.h"

namespace Assets::Scenes {

using Platform::GameObject;
using Platform::Ui::Image;
namespace Components = ::Scenes::Workshops::Components;

namespace {

constexpr int Columns = 6;
constexpr float CellWidth = 156;
// What the cells leave of the row, shared among the gaps: (1016 - 6 * 156) / 5 = 16.
constexpr float ColumnGap = (Workshop::RowWidth - Columns * CellWidth) / (Columns - 1);

// Centre of a column measured from the middle of the row. Columns are 172 apart, so column 0 is at
// -430 and column 5 at 430; with half a cell added, the outer edges meet the row's ends at -508
// and 508.
float ColumnX(int column) { return (float(column) - (Columns - 1) / 2.0f) * (CellWidth + ColumnGap); }

// An empty element of the given size, placed like AddRect places it.
std::shared_ptr<GameObject> AddGroup(GameObject& parent, std::string name, Float2 anchor, Float2 offset, Float2 size) {
    auto object = GameObject::Create(std::move(name), &parent);
    AddRect(*object, anchor, offset, size);
    return object;
}

std::shared_ptr<Image> AddSliced(GameObject& parent, std::string name, const std::string& sprite, Color color,
                                 Float2 offset, Float2 size) {
    auto image = AddImage(parent, std::move(name), LoadSprite(sprite, 30), color, Centre, offset, size);
    image->type = Image::EType::Sliced;
    return image;
}

std::shared_ptr<Image> AddIcon(GameObject& parent, const std::string& sprite, Float2 offset, float size) {
    auto icon = AddImage(parent, "Icon", LoadSprite(sprite), Palette::White, Centre, offset, {size, size});
    // Icons lie on top of a tile or button, which should get the pointer instead.
    icon->raycastTarget = false;
    return icon;
}

void AddLabel(GameObject& parent, std::string_view text, Color color, float y) {
    // As wide as a cell, so a caption has the whole tile's width but must stay short at this font
    // size.
    AddText(parent, "Label", text, 27, color, Centre, {0, y}, {CellWidth, 36});
}

// One tool of the palette: a tile with the tool's icon and name, ringed while on.
std::shared_ptr<Components::ToggleCtlr> AddTool(GameObject& palette, int column, const char* name, const char* icon,
                                                const std::shared_ptr<Platform::Ui::ToggleGroup>& group) {
    auto tile = AddSliced(palette, std::string(name) + "Tgl", "Ui/Button", Palette::White, {ColumnX(column), 0},
                          {CellWidth, Workshop::PaletteHeight});
    auto image = AddIcon(tile->gameObject(), icon, {0, 20}, 92);
    AddLabel(tile->gameObject(), name, Palette::SoftInk, -54);
    // The ring reaches 5 units past the tile on each side. At 166 units wide on a 172-unit pitch,
    // neighbouring rings stay 6 units apart.
    auto toggle = Workshop::AddSelectionRing(*tile, {CellWidth + 10, Workshop::PaletteHeight + 10});
    toggle->SetGroup(group);
    auto ctlr = tile->gameObject().AddComponent<Components::ToggleCtlr>();
    // The controller gets the icon, not the tile's background, together with the toggle.
    ctlr->image = image;
    ctlr->toggle = toggle;
    return ctlr;
}

std::shared_ptr<Platform::Ui::Button> AddMenuButton(GameObject& menu, int column, const char* name, Color color) {
    auto face = AddSliced(menu, std::string(name) + "Btn", "Ui/Button", color, {ColumnX(column), 0},
                          {CellWidth, Workshop::MenuHeight});
    // The name serves as object name, icon path and caption at once: "Copy" gives "CopyBtn" and
    // "Workshops/MenuCopy". Changing a caption therefore also changes the sprite that is loaded.
    AddIcon(face->gameObject(), std::string("Workshops/Menu") + name, {0, 20}, 72);
    AddLabel(face->gameObject(), name, Palette::White, -36);
    // The button is added to the face itself, so the whole coloured tile responds.
    return face->gameObject().AddComponent<Platform::Ui::Button>();
}

// A name of the level: a caption over the name, plain text on the background with no box, as
// a label reads (the names are the stored level's and are not edited here).
std::shared_ptr<Platform::Ui::Text> AddName(GameObject& bar, const char* name, const char* caption, float x) {
    constexpr Float2 Size{490, 84};
    auto group = AddGroup(bar, name, Centre, {x, 0}, Size);
    auto label = AddText(*group, "Caption", caption, 26, Palette::SoftInk, Centre, {0, 24}, {Size.x - 24, 34});
    label->alignment = Platform::Ui::Text::EAlignment::Left;
    auto text = AddText(*group, "Text", "", 38, Palette::Ink, Centre, {0, -16}, {Size.x - 24, 48});
    text->alignment = Platform::Ui::Text::EAlignment::Left;
    return text;
}

}  // namespace

WorkshopUi AddWorkshopUi() {
    WorkshopUi ui;
    auto canvasObject = AddCanvas("WorkshopCanvas");
    // Tall screens fit the 1080 units of width; wide ones fit a height of 1500 units, of which
    // the controls take less than half, leaving the rest to the board.
    if (auto scaler = canvasObject->GetComponent<Platform::Ui::CanvasScaler>()) {
        // Only the height differs from the common reference; the width stays as the layout below
        // assumes. Both steps are skipped when the canvas has no scaler.
        scaler->referenceResolution = {ReferenceResolution.x, 1500};
        canvasObject->AddComponent<TovikCores::Tools::SizePerfectCanvas>()->canvasScaler = scaler;
    }
    GameObject& canvas = *canvasObject;

    // The board's room: all of the screen between the names and the panels.
    float boardBottom = Workshop::DockHeight + Workshop::Gap + Workshop::InspectorHeight + Workshop::Gap;
    auto board = GameObject::Create("BoardArea", &canvas);
    // With the anchors stretched below, the size is what is taken off the canvas. boardBottom is
    // 362 + 18 + 140 + 18 = 538 and the top bar 120, so the height shrinks by 658 and the centre
    // rises by 209. On a canvas 1500 high the area runs from 538 to 1380.
    ui.boardArea = AddRect(*board, Centre, {0, (boardBottom - Workshop::TopBarHeight) / 2},
                           {0, -(boardBottom + Workshop::TopBarHeight)});
    // Anchors go to the full canvas after AddRect has placed the element around a centre anchor;
    // without this the negative height would not be an inset.
    ui.boardArea->anchorMin = {0, 0};
    ui.boardArea->anchorMax = {1, 1};

    // The dock behind the palette and the menu, across the whole width.
    auto sheet = AddSliced(canvas, "Dock", "Ui/Panel", Workshop::Palette::Sheet, {}, {0, Workshop::DockHeight + 40});
    auto sheetRect = sheet->gameObject().GetComponent<Platform::Ui::RectTransform>();
    // Stretches along the bottom edge, so the width of 0 given above means the full canvas width.
    sheetRect->anchorMin = {0, 0};
    sheetRect->anchorMax = {1, 0};
    sheetRect->pivot = {0.5f, 0};
    // The sheet is 40 units taller than the dock and moved down by as much, so its top stays at
    // DockHeight, 362.
    sheetRect->anchoredPosition = {0, -40};  // its rounded lower corners below the screen

    // Rows are placed by their centres: 24 + 132 / 2 = 90, so the menu covers 24 to 156.
    auto menu = AddGroup(canvas, "Menu", Bottom, {0, Workshop::Margin + Workshop::MenuHeight / 2},
                         {Workshop::RowWidth, Workshop::MenuHeight});
    ui.menuView = menu->AddComponent<Components::WorkshopMenuView>();
    ui.menuView->playBtn = AddMenuButton(*menu, 0, "Play", Palette::Leaf);
    ui.menuView->copyBtn = AddMenuButton(*menu, 1, "Copy", Workshop::Palette::Clipboard);
    ui.menuView->pasteBtn = AddMenuButton(*menu, 2, "Paste", Workshop::Palette::Clipboard);
    ui.menuView->resetBtn = AddMenuButton(*menu, 3, "Reset", Workshop::Palette::Warning);
    ui.menuView->loadBtn = AddMenuButton(*menu, 4, "Load", Palette::Plum);
    ui.menuView->saveBtn = AddMenuButton(*menu, 5, "Save", Palette::Plum);

    // Centre at 24 + 132 + 18 + 82 = 256, covering 174 to 338. The margin of 24 above it completes
    // the dock's 362.
    float paletteY = Workshop::Margin + Workshop::MenuHeight + Workshop::Gap + Workshop::PaletteHeight / 2;
    auto palette = AddGroup(canvas, "Tools", Bottom, {0, paletteY}, {Workshop::RowWidth, Workshop::PaletteHeight});
    auto toolGroup = palette->AddComponent<Platform::Ui::ToggleGroup>();
    // Lets the active tool be switched off again, leaving no tool chosen.
    toolGroup->allowSwitchOff = true;
    ui.toolsView = palette->AddComponent<Components::ToolsView>();
    ui.toolsView->floorTgl = AddTool(*palette, 0, "Floor", "Workshops/ToolFloor", toolGroup);
    ui.toolsView->blockTgl = AddTool(*palette, 1, "Block", "Grounds/Block", toolGroup);
    ui.toolsView->knifeTgl = AddTool(*palette, 2, "Knife", "Workshops/ToolKnife", toolGroup);
    ui.toolsView->landTgl = AddTool(*palette, 3, "Land", "Lands/Land0", toolGroup);
    ui.toolsView->teleportTgl = AddTool(*palette, 4, "Teleport", "Props/Teleport", toolGroup);
    ui.toolsView->plibTgl = AddTool(*palette, 5, "Plib", "Workshops/ToolPlib", toolGroup);

    auto inspectors = GameObject::Create("Inspectors", &canvas);
    // Centre at 362 + 18 + 70 = 450, so the panels cover 380 to 520, just above the dock and 18
    // units below the board area.
    float inspectorY = Workshop::DockHeight + Workshop::Gap + Workshop::InspectorHeight / 2;
    ui.inspectorParentRt =
        AddRect(*inspectors, Bottom, {0, inspectorY}, {Workshop::RowWidth, Workshop::InspectorHeight});
    // Both hold the same rectangle, so the palette opens its panels in the room laid out here.
    ui.toolsView->inspectorParentRt = ui.inspectorParentRt;

    auto bar = AddGroup(canvas, "Names", Top, {0, -Workshop::TopBarHeight / 2}, {Workshop::RowWidth, 84});
    // The halves are centred at -258 and 258. At 490 wide they end 13 units from the middle on
    // either side and stay inside the row.
    ui.storyIf = AddName(*bar, "StoryIf", "Story", -Workshop::RowWidth / 4 - 4);
    ui.chapterIf = AddName(*bar, "ChapterIf", "Chapter", Workshop::RowWidth / 4 + 4);
    return ui;
}

}  // namespace Assets::Scenes
