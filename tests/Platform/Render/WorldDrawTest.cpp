/*
 * Runs whole engine frames over small scenes and checks what the renderers hand to the backend.
 * Some tests read the draw list's batches and vertices, others take a screenshot and sample its
 * pixels. The fixture sets a 200 x 200 screen and a camera at the origin showing two units each
 * way, so world point (x, y) lands on pixel (100 + 100x, 100 - 100y), counted from the top left.
 * Expected positions follow from that formula. Objects must be set up before Frames runs, since
 * drawing happens there.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Screenshot.h"
#include "Platform/Render/Shader.h"
#include "Platform/Render/SpriteMask.h"
#include "Platform/Render/SpriteRenderer.h"
#include "Platform/Render/TextMesh.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Image.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Render;

// Four pixels at 4 pixels per unit make a sprite of one unit. Each call makes its own texture, so
// sprites from separate calls never merge into one batch and a batch can be traced to its sprite
// by texture.
std::shared_ptr<Sprite> SolidSprite(std::uint32_t rgba) {
    return std::make_shared<Sprite>(Texture::Solid(4, 4, rgba), SDL_Rect{0, 0, 4, 4}, 4.0f);
}

class WorldDrawTest : public TestSupport::EngineFixture {
protected:
    WorldDrawTest() {
        backend.SetScreenSize({200, 200});
        auto cameraObject = GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Camera>();
        // This is half the visible height: 2 units over 200 pixels.
        camera->orthographicSize = 1;  // 100 pixels per unit
        camera->backgroundColor = {0, 0, 0, 1};
    }

    // Hands back the renderer alone. Some callers drop it and the sprite is still drawn, so the
    // scene does not depend on the caller holding the pointer.
    std::shared_ptr<SpriteRenderer> AddSprite(const char* name, std::shared_ptr<Sprite> sprite, Float2 at, Float2 size,
                                              int order = 0, GameObject* parent = nullptr) {
        auto object = GameObject::Create(name, parent);
        object->localPosition = {at.x, at.y, 0};
        auto renderer = object->AddComponent<SpriteRenderer>();
        renderer->sprite = std::move(sprite);
        renderer->size = size;
        renderer->sortingOrder = order;
        return renderer;
    }

    std::shared_ptr<Camera> camera;
};

TEST_F(WorldDrawTest, DrawsBySortingOrderThenHierarchyOrder) {
    // Created first but drawn last, because its sorting order of 1 beats creation order. The other
    // three share order 0 and follow the hierarchy depth first: b, its child c, then d.
    auto a = AddSprite("a", SolidSprite(0xff0000ff), {0, 0}, {1, 1}, 1);
    auto b = AddSprite("b", SolidSprite(0x00ff00ff), {0, 0}, {1, 1}, 0);
    auto c = AddSprite("c", SolidSprite(0x0000ffff), {0, 0}, {1, 1}, 0, &b->gameObject());
    auto d = AddSprite("d", SolidSprite(0xffffffff), {0, 0}, {1, 1}, 0);
    auto hidden = AddSprite("hidden", SolidSprite(0xffffffff), {0, 0}, {1, 1}, -1);
    // With order -1 it would be batch 0 if it were drawn, so an inactive object that slipped
    // through would shift the batches checked below.
    hidden->gameObject().SetActive(false);
    Frames(1);
    const auto& batches = backend.drawList().batches();
    ASSERT_EQ(batches.size(), 4u);
    EXPECT_EQ(batches[0].texture, b->sprite->texture());
    EXPECT_EQ(batches[1].texture, c->sprite->texture());
    EXPECT_EQ(batches[2].texture, d->sprite->texture());
    EXPECT_EQ(batches[3].texture, a->sprite->texture());
}

TEST_F(WorldDrawTest, SlicedSpriteKeepsItsCorners) {
    // a 12-pixel sprite with 4-pixel borders, 4 pixels per unit: corners are one unit wide
    auto sliced = std::make_shared<Sprite>(Texture::Solid(12, 12, 0xffffffff), SDL_Rect{0, 0, 12, 12}, 4.0f,
                                           Float2{0.5f, 0.5f}, SpriteBorder{4, 4, 4, 4});
    auto r = AddSprite("panel", sliced, {0, 0}, {1.8f, 3});
    r->drawMode = SpriteRenderer::EDrawMode::Sliced;
    Frames(1);
    // too narrow for both one-unit corners: they shrink to 0.9 units and the middle column
    // goes; tall enough for a one-unit middle row: 2 columns x 3 rows of quads
    float minX = 1e9f, maxX = -1e9f;
    // 2 x 3 quads with 4 vertices each.
    EXPECT_EQ(backend.drawList().vertices().size(), 24u);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& v : backend.drawList().vertices()) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // 3 units are 300 pixels, more than the 200-pixel screen: vertices are not cut to the screen.
    // Across, 1.8 units are 180 pixels centred on 100, from 10 to 190.
    EXPECT_FLOAT_EQ(maxY - minY, 300);
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 190);
}

TEST_F(WorldDrawTest, TiledSpriteRepeatsAndCutsTheLastTile) {
    // a 4-pixel sprite at 4 pixels per unit is one unit: 2.5 units give two whole tiles and a half
    auto r = AddSprite("strip", SolidSprite(0xffffffff), {0, 0}, {2.5f, 1});
    r->drawMode = SpriteRenderer::EDrawMode::Tiled;
    Frames(1);
    const auto& v = backend.drawList().vertices();
    // Three tiles of 4 vertices, so v[8] is the first vertex of the third tile. The strip is 250
    // pixels wide and starts at 100 - 125 = -25, which puts the third tile at -25 + 200 = 175.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_FLOAT_EQ(v[8].position.x, 175);  // the last tile starts 2 units in (100 pixels a unit)
    EXPECT_FLOAT_EQ(v[9].position.x, 225);  // and is half a unit wide
    // The half tile shows half of the texture instead of squeezing the whole into it.
    EXPECT_FLOAT_EQ(v[9].tex_coord.x, 0.5f);
}

TEST_F(WorldDrawTest, ScreenshotShowsOrderMaskAndCanvas) {
    AddSprite("red", SolidSprite(0xff0000ff), {-0.5f, 0}, {1, 1});
    AddSprite("blue", SolidSprite(0x0000ffff), {0, 0}, {1, 1}, 1);
    // masked to the right half of the screen
    auto green = AddSprite("green", SolidSprite(0x00ff00ff), {0, -0.75f}, {2, 0.5f});
    green->masked = true;
    auto maskObject = GameObject::Create("mask");
    maskObject->localPosition = {0.5f, 0, 0};
    // Centred half a unit right of the middle and one unit wide, it covers pixel columns 100 to
    // 200 over the full height. The other sprites do not set masked and are drawn outside it too.
    maskObject->AddComponent<SpriteMask>()->size = {1, 2};
    // a mesh drawn through the default shader, tinted by "_Color"
    auto meshObject = GameObject::Create("mesh");
    // Covers columns 150 to 200 and rows 0 to 50, clear of the sprites and of the columns scanned
    // for the label.
    meshObject->localPosition = {0.75f, 0.75f, 0};
    auto mesh = meshObject->AddComponent<MeshRenderer>();
    mesh->size = {0.5f, 0.5f};
    mesh->material = std::make_shared<Material>();
    mesh->material->SetTexture("_MainTex", Texture::Solid(2, 2, 0xffffffff));
    mesh->material->SetColor("_Color", {1, 1, 0, 1});
    auto label = GameObject::Create("label");
    label->localPosition = {-0.5f, 0.75f, 0};
    label->AddComponent<TextMesh>()->text = "Plibs";
    // a white 20 x 20 image in the canvas' bottom left corner
    auto canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Ui::Canvas>();
    canvas->AddComponent<Ui::RectTransform>();
    auto imageObject = GameObject::Create("image", canvas.get());
    auto rect = imageObject->AddComponent<Ui::RectTransform>();
    // With anchors and pivot in the same corner, sizeDelta is the image's full size and the image
    // grows up and right from that corner.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
    rect->sizeDelta = {20, 20};
    imageObject->AddComponent<Ui::Image>();
    Frames(1);

    auto shot = backend.Screenshot();
    ASSERT_NE(shot, nullptr);
    // Rows count from the top here while world y grows upwards: y = 0.75 is row 25.
    auto rgb = [&](int x, int yFromTop) {
        SDL_Color c = PixelAt(*shot, x, yFromTop);
        return std::tuple(int(c.r), int(c.g), int(c.b));
    };
    // Red covers columns 0 to 100 and blue 50 to 150, both on rows 50 to 150, so column 25 shows
    // red alone and column 75 the overlap, which blue wins with its higher order.
    EXPECT_EQ(rgb(25, 100), std::tuple(255, 0, 0));     // red alone
    EXPECT_EQ(rgb(75, 100), std::tuple(0, 0, 255));     // blue over red
    EXPECT_EQ(rgb(175, 100), std::tuple(0, 0, 0));      // background
    EXPECT_EQ(rgb(50, 175), std::tuple(0, 0, 0));       // green clipped by the mask
    EXPECT_EQ(rgb(150, 175), std::tuple(0, 255, 0));    // green inside the mask
    EXPECT_EQ(rgb(175, 25), std::tuple(255, 255, 0));   // the mesh
    EXPECT_EQ(rgb(5, 195), std::tuple(255, 255, 255));  // the canvas image
    int lit = 0;                                       // the label's glyphs
    // Scans one row through the label's centre, left half only, so the mesh at column 150 and
    // beyond cannot be counted. Exact glyph pixels depend on the font, hence a count of bright
    // ones.
    for (int x = 0; x < 100; ++x) lit += std::get<0>(rgb(x, 25)) > 128;
    EXPECT_GT(lit, 5);

    auto path = std::filesystem::temp_directory_path() / "plibs-world-draw.png";
    EXPECT_TRUE(SavePng(*shot, path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    std::filesystem::remove(path);
}

TEST_F(WorldDrawTest, AMeshKeepsItsImageUntilItsMaterialOrSizeChanges) {
    // a plain left half in "_Tint", a textured right half
    static int sRuns = 0;
    // Builds two quads that meet in the middle: vertices 0 to 3 go through plainIndices and are
    // drawn without the texture, 4 to 7 through indices and sample its right half. The counter
    // tells how often the image was really made. It is static because the registered function may
    // outlive the test's locals.
    Shaders::Register("Test/Halves", [](const WorldRect& q, const Material& material, Mesh& out) {
        ++sRuns;
        Color tint = material.GetColor("_Tint", {1, 1, 1, 1});
        float mid = (q.min.x + q.max.x) / 2;
        out.vertices = {{{q.min.x, q.min.y}, {0, 1}, tint}, {{mid, q.min.y}, {0.5f, 1}, tint},
                        {{mid, q.max.y}, {0.5f, 0}, tint}, {{q.min.x, q.max.y}, {0, 0}, tint},
                        {{mid, q.min.y}, {0.5f, 1}, {1, 1, 1, 1}}, {{q.max.x, q.min.y}, {1, 1}, {1, 1, 1, 1}},
                        {{q.max.x, q.max.y}, {1, 0}, {1, 1, 1, 1}}, {{mid, q.max.y}, {0.5f, 0}, {1, 1, 1, 1}}};
        out.plainIndices = {0, 1, 2, 0, 2, 3};
        out.indices = {4, 5, 6, 4, 6, 7};
    });
    auto object = GameObject::Create("mesh");
    auto mesh = object->AddComponent<MeshRenderer>();
    mesh->material = std::make_shared<Material>();
    mesh->material->shader = "Test/Halves";
    mesh->material->SetTexture("_MainTex", Texture::Solid(2, 2, 0x0000ffff));
    mesh->material->SetColor("_Tint", {1, 0, 0, 1});
    auto rgb = [&](int x, int yFromTop) {
        auto shot = backend.Screenshot();
        SDL_Color c = PixelAt(*shot, x, yFromTop);
        return std::tuple(int(c.r), int(c.g), int(c.b));
    };
    Frames(1);
    EXPECT_EQ(rgb(75, 100), std::tuple(255, 0, 0)) << "the plain half";
    EXPECT_EQ(rgb(125, 100), std::tuple(0, 0, 255)) << "the textured half";
    // Moves the seam between the halves from column 100 to 130, so column 110, textured before,
    // now shows the plain half.
    object->localPosition = {0.3f, 0, 0};
    // Several frames, so that a shader run on each frame would show in the count.
    Frames(3);
    EXPECT_EQ(sRuns, 1) << "moving draws the kept image";
    EXPECT_EQ(rgb(110, 100), std::tuple(255, 0, 0));
    // Changes the material in place. The pointer held by the mesh stays the same, so the change
    // has to be noticed from the material's content.
    mesh->material->SetColor("_Tint", {0, 1, 0, 1});
    Frames(1);
    EXPECT_EQ(rgb(110, 100), std::tuple(0, 255, 0)) << "a property set draws it again";
    mesh->size = {2, 1};
    Frames(1);
    // One first run, one for the tint and one for the size.
    EXPECT_EQ(sRuns, 3);
    // At 2 units wide the mesh spans columns 30 to 230. Column 50 lay outside it before.
    EXPECT_EQ(rgb(50, 100), std::tuple(0, 255, 0));
    // The copy has equal properties, yet it counts as a change.
    mesh->material = std::make_shared<Material>(*mesh->material);
    Frames(1);
    EXPECT_EQ(sRuns, 4) << "so does another material, a copy too";
}

TEST_F(WorldDrawTest, CameraConvertsScreenPointsFromBottomLeft) {
    camera->gameObject().localPosition = {3, 4, -10};
    Frames(1);
    // The screen's centre maps to the camera's own position. The corner (0, 0) lies 100 pixels, or
    // one unit, left and down of it, and (4, 5) one unit right and up, at the top right corner
    // (200, 200).
    EXPECT_EQ(camera->ScreenToWorldPoint({100, 100, 0}), (Float3{3, 4, -10}));
    EXPECT_EQ(camera->ScreenToWorldPoint({0, 0, 0}), (Float3{2, 3, -10}));
    EXPECT_EQ(camera->WorldToScreenPoint({4, 5, 0}), (Float3{200, 200, 0}));
    EXPECT_EQ(Camera::main(), camera.get());
}

}  // namespace
