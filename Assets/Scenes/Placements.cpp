/*
 * Supplies the templates for the pieces on a board: floors, blocks, knives, lands, exits,
 * teleports and Plibs. RegisterPlacements ties each resource path to a builder, which receives an
 * existing root object and adds the view, its renderers and its assets to it. Assets and rule sets
 * that many views need sit in function-local statics, so they are made on first use and then
 * shared. Builders set only the starting look; sprites, colours and materials for other states are
 * stored in the view's fields.
 */
#include "Assets/Scenes/Placements.h"

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/Look.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Physics/Rigidbody2D.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Scripts/Scenes/Games/Placements/GroundViews.h"
#include "Scripts/Scenes/Games/Placements/KnifeViews.h"
#include "Scripts/Scenes/Games/Placements/LandView.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Scripts/Scenes/Games/Placements/PropViews.h"

namespace Assets::Scenes {

using Platform::GameObject;
using Platform::Render::Material;
using Platform::Render::MeshRenderer;
using Platform::Render::Sprite;
using Platform::Render::SpriteRenderer;
using namespace ::Scenes::Games::Placements;
using ::Scenes::Games::Models::Connect8;
using ::Scenes::Games::Models::RuleSprite;

namespace {

// Sizes the colour table and drives the loops for land marks and Plib styles, so one more fruit
// also needs a colour here and sprites numbered with its index.
constexpr int Fruits = 7;
constexpr float TilePixels = 128;  // the board sprites' pixels per cell

// The fruits' own colours (as drawn by the sprite generator); a paired Plib's rim shows its fruit's.
constexpr std::array<Color, Fruits> FruitColors = {{{0.91f, 0.38f, 0.24f, 1},
                                                    {0.96f, 0.64f, 0.23f, 1},
                                                    {0.18f, 0.65f, 0.48f, 1},
                                                    {0.95f, 0.84f, 0.29f, 1},
                                                    {0.24f, 0.50f, 0.78f, 1},
                                                    {0.77f, 0.46f, 0.69f, 1},
                                                    {0.42f, 0.76f, 0.93f, 1}}};

// A paired Plib's rim: a light glow of its fruit's colour, where a moving one has a dark outline.
Color PairedColor(Color fruit) {
    // The share of the way from the fruit's colour to white. The fifth fruit's red of 0.24 becomes
    // 0.24 + 0.76 * 0.62 = 0.71, and a channel never passes 1.
    constexpr float Light = 0.62f;
    return {fruit.r + (1 - fruit.r) * Light, fruit.g + (1 - fruit.g) * Light, fruit.b + (1 - fruit.b) * Light, 1};
}

// The common set-up of the board's sprites: size is in cells, and masked is switched on for each
// of them, as it is by hand for the mesh and text renderers below.
std::shared_ptr<SpriteRenderer> AddSprite(GameObject& object, std::shared_ptr<Sprite> sprite, Float2 size, int order) {
    auto renderer = object.AddComponent<SpriteRenderer>();
    renderer->sprite = std::move(sprite);
    renderer->size = size;
    renderer->sortingOrder = order;
    renderer->masked = true;
    return renderer;
}

// The 47 looks of a joining atlas, and the rules that pick them; `alone` is the default.
RuleSprite JoinRules(const std::string& atlasName, std::shared_ptr<Sprite> alone) {
    RuleSprite rules;
    rules.defaultSprite = std::move(alone);
    auto atlas = LoadSprite(atlasName);
    // Without the atlas the rule list stays empty and only the default sprite is left.
    if (!atlas) return rules;
    auto keys = JoinTileKeys();
    for (int i = 0; i < JoinTileCount; ++i) {
        const JoinTileKey& key = keys[std::size_t(i)];
        // Tiles lie row by row, each 2 texels in from its slot's top-left corner: tile 0 starts at
        // (2, 2), and the first tile of the next row at (2, JoinTileSlot + 2). The margin keeps
        // neighbouring tiles apart in the texture.
        SDL_Rect rect{(i % JoinTileColumns) * JoinTileSlot + 2, (i / JoinTileColumns) * JoinTileSlot + 2,
                      int(TilePixels), int(TilePixels)};
        // A side is always decided, either needed or excluded. For sides = 5, bits 1 and 4 are
        // needed while 2 and 8 are excluded.
        auto side = [&](int bit) { return key.sides & bit ? Connect8::StatusNeed : Connect8::StatusExclude; };
        auto corner = [&](int bit) {
            // A corner counts only where JoinTileCorners reports it for these sides. Elsewhere it
            // is left as StatusNone, so the pattern makes no demand on it and one tile serves both
            // cases.
            if (!(JoinTileCorners(key.sides) & bit)) return Connect8::StatusNone;
            return key.corners & bit ? Connect8::StatusNeed : Connect8::StatusExclude;
        };
        // Sides and corners alternate, with bits 1, 2, 4 and 8 of each in turn; this order has to
        // match the order of Connect8's members.
        Connect8 pattern{side(1), corner(1), side(2), corner(2), side(4), corner(4), side(8), corner(8)};
        // Each sprite is a window onto the one atlas texture, and 128 texels at 128 per cell make
        // it exactly one cell wide.
        rules.tilingSprites.push_back({pattern, std::make_shared<Sprite>(atlas->texture(), rect, TilePixels)});
    }
    return rules;
}

// The single block sprite is the default, so blocks still have a look when the atlas is missing.
const RuleSprite& BlockRules() {
    static const RuleSprite sRules = JoinRules("Grounds/BlockTiles", LoadSprite("Grounds/Block"));
    return sRules;
}

// Drawn in white and grey, tinted by the land's fruit; every neighbourhood has a rule.
const RuleSprite& LandRules() {
    static const RuleSprite sRules = JoinRules("Lands/LandTiles", nullptr);
    return sRules;
}

// The templates below are built for every view made; what the views only read is made once and shared.

std::shared_ptr<Material> TextureMaterial(const std::string& sprite) {
    // A missing sprite still yields a material, just without "_MainTex".
    auto material = std::make_shared<Material>();
    if (auto loaded = LoadSprite(sprite)) material->SetTexture("_MainTex", loaded->texture());
    return material;
}

// The land marks, one per fruit.
const std::vector<std::shared_ptr<Sprite>>& LandBodies() {
    // A mark that fails to load stays in the list as null, so that the index remains the fruit's
    // number.
    static const std::vector<std::shared_ptr<Sprite>> sBodies = [] {
        std::vector<std::shared_ptr<Sprite>> bodies;
        for (int fruit = 0; fruit < Fruits; ++fruit) bodies.push_back(LoadSprite("Lands/Mark" + std::to_string(fruit)));
        return bodies;
    }();
    return sBodies;
}

// A teleport view only swaps between its two materials.
const std::shared_ptr<Material>& TeleportUndoneMaterial() {
    static const std::shared_ptr<Material> sMaterial = TextureMaterial("Props/Teleport");
    return sMaterial;
}
const std::shared_ptr<Material>& TeleportCompletedMaterial() {
    static const std::shared_ptr<Material> sMaterial = TextureMaterial("Props/TeleportCompleted");
    return sMaterial;
}

// Every Plib view draws with a copy of its own of this material.
const std::shared_ptr<Material>& PlibBodyMaterial() {
    // Only the shader is set on this shared template; the textures and rim colours come from
    // PlibStyles.
    static const std::shared_ptr<Material> sMaterial = [] {
        auto material = std::make_shared<Material>();
        material->shader = "Plibs/Body";
        return material;
    }();
    return sMaterial;
}

// One style per fruit, in the order of FruitColors: the sleeping texture, the active one, the
// paired rim's colour and the pairing sound, which is one clip for all.
const std::vector<PlibStyle>& PlibStyles() {
    static const std::vector<PlibStyle> sStyles = [] {
        std::vector<PlibStyle> styles;
        auto paired = LoadSound("Paired");
        for (int fruit = 0; fruit < Fruits; ++fruit) {
            std::string name = "Plibs/Plib" + std::to_string(fruit);
            auto sleep = LoadSprite(name + "Sleep"), active = LoadSprite(name + "Active");
            // The style holds textures rather than sprites, so a sprite that failed to load has to
            // be checked before its texture is taken. The entry is added either way and keeps the
            // later indexes right.
            styles.push_back({sleep ? sleep->texture() : nullptr, active ? active->texture() : nullptr,
                              PairedColor(FruitColors[std::size_t(fruit)]), paired});
        }
        return styles;
    }();
    return sStyles;
}

void BuildFloor(GameObject& root) {
    auto view = root.AddComponent<FloorView>();
    // The position in this list matters: plain, horizontal slip, vertical slip, then slip without
    // a direction in its name. The renderer starts with the plain one at index 0.
    view->typeSprites = {LoadSprite("Grounds/Floor"), LoadSprite("Grounds/FloorHSlip"), LoadSprite("Grounds/FloorVSlip"),
                         LoadSprite("Grounds/FloorSlip")};
    view->sr = AddSprite(root, view->typeSprites[0], {1, 1}, BoardOrder::Floor);
}

void BuildBlock(GameObject& root) {
    auto view = root.AddComponent<BlockView>();
    view->ruleSprites = BlockRules();
    // Starts with the default sprite, as the neighbours that would select a joined tile aren't
    // known while the template is built.
    view->sr = AddSprite(root, view->ruleSprites.defaultSprite, {1, 1}, BoardOrder::Block);
}

// The view is given neither the sprite nor the renderer through a field, unlike the plain block;
// the same goes for the needle and the exit.
void BuildCountdownBlock(GameObject& root) {
    AddSprite(root, LoadSprite("Grounds/CountdownBlock"), {1, 1}, BoardOrder::Block);
    root.AddComponent<CountdownBlockView>();
}

void BuildBlade(GameObject& root) {
    auto view = root.AddComponent<BladeView>();
    view->bladeHS = LoadSprite("Knives/BladeH");
    view->bladeVS = LoadSprite("Knives/BladeV");
    // The horizontal sprite is merely the starting look; the vertical one waits in bladeVS.
    view->sr = AddSprite(root, view->bladeHS, {1, 1}, BoardOrder::Knife);
}

void BuildNeedle(GameObject& root) {
    // Smaller than its cell: 0.42 of a side, about 54 of the 128 board pixels.
    AddSprite(root, LoadSprite("Knives/Needle"), {0.42f, 0.42f}, BoardOrder::Knife);
    root.AddComponent<NeedleView>();
}

void BuildLand(GameObject& root) {
    auto view = root.AddComponent<LandView>();
    view->shapeSprites = LandRules();
    view->shapeColors.assign(FruitColors.begin(), FruitColors.end());
    // LandRules has no default sprite, so this renderer begins empty and shows no shape until the
    // view gives it a tile.
    view->shapeSr = AddSprite(root, view->shapeSprites.defaultSprite, {1, 1}, BoardOrder::Land);
    view->bodies = LandBodies();
    // 56 / 128 = 0.4375 of a cell. TilePixels is a float, so this isn't an integer division, which
    // would give 0.
    constexpr float MarkSize = 56 / TilePixels;  // the mark sprites' square, in cells
    // A second renderer on the same object, with its own sorting order for the mark; the first
    // fruit's mark fills it to begin with.
    view->bodySr = AddSprite(root, view->bodies[0], {MarkSize, MarkSize}, BoardOrder::LandMark);
}

void BuildExit(GameObject& root) {
    AddSprite(root, LoadSprite("Props/Exit"), {1, 1}, BoardOrder::Prop);
    root.AddComponent<ExitView>();
}

void BuildTeleport(GameObject& root) {
    auto view = root.AddComponent<TeleportView>();
    view->undoneMat = TeleportUndoneMaterial();
    view->completedMat = TeleportCompletedMaterial();
    view->undoneTextColor = {1, 1, 1, 1};
    view->completeTextColor = {0.42f, 0.30f, 0.05f, 1};
    auto renderer = root.AddComponent<MeshRenderer>();
    // Begins undone, and both materials are shared by all teleports, so changing one in place
    // would alter every teleport that uses it.
    renderer->material = view->undoneMat;
    renderer->sortingOrder = BoardOrder::Prop;
    renderer->masked = true;
    view->mr = renderer;
    // The number sits on a child object with its own sorting order, PropLabel, apart from the
    // teleport's mesh; "0" only holds the place until an index is set.
    auto label = GameObject::Create("Index", &root)->AddComponent<Platform::Render::TextMesh>();
    label->text = "0";
    label->fontSize = 0.42f;
    label->sortingOrder = BoardOrder::PropLabel;
    label->masked = true;
    view->indexT = label;
}

void BuildPlib(GameObject& root) {
    auto view = root.AddComponent<PlibView>();
    view->rb = root.AddComponent<Platform::Physics::Rigidbody2D>();
    auto body = root.AddComponent<MeshRenderer>();
    body->sortingOrder = BoardOrder::Plib;
    body->masked = true;
    view->bodyMr = body;
    // This is the shared template, not the body's material: the renderer gets none here.
    view->bodyMatPfb = PlibBodyMaterial();
    view->plibStyles = PlibStyles();
    view->sleepColor = {0.66f, 0.68f, 0.72f, 1};
    view->activeColor = {0.36f, 0.33f, 0.42f, 1};
    view->tearAc = LoadSound("Tear");
    // Under a steady acceleration of 50, the top speed of 20 is reached after 20 / 50 = 0.4 units
    // of time and a distance of 4, so change the two values together.
    view->flingAcceleration = 50;
    view->flingMaxSpeed = 20;
}

}  // namespace

// Must run before any of these paths is requested. The path strings are the keys for looking a
// template up, so renaming one means renaming it wherever it is loaded.
void RegisterPlacements() {
    using Platform::Resources;
    Resources::Register("Placements/Blade", BuildBlade);
    Resources::Register("Placements/Block", BuildBlock);
    Resources::Register("Placements/CountdownBlock", BuildCountdownBlock);
    Resources::Register("Placements/Exit", BuildExit);
    Resources::Register("Placements/Floor", BuildFloor);
    Resources::Register("Placements/Land", BuildLand);
    Resources::Register("Placements/Needle", BuildNeedle);
    Resources::Register("Placements/Plib", BuildPlib);
    Resources::Register("Placements/Teleport", BuildTeleport);
}

}  // namespace Assets::Scenes
