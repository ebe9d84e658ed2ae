#include <filesystem>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Files/AssetFolder.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/MeshRenderer.h"
#include "Platform/Render/Screenshot.h"
#include "Scripts/Scenes/Games/Placements/PlibBodyShader.h"
#include "tests/Support/EngineFixture.h"

namespace {

using namespace Platform;
using namespace Platform::Render;

class PlibBodyShaderTest : public TestSupport::EngineFixture {
protected:
    PlibBodyShaderTest() {
        Scenes::Games::Placements::RegisterPlibBodyShader();
        backend.SetScreenSize({400, 400});
        auto camera = GameObject::Create("Camera")->AddComponent<Camera>();
        camera->orthographicSize = 2;  // 100 pixels per cell
        camera->backgroundColor = {0, 0, 0, 1};
        texture = Texture::Load(Files::AssetPath("Sprites/Plibs/Plib2Active.png"));
    }

    void Plib(Float2 cell, std::initializer_list<const char*> glued) {
        auto object = GameObject::Create("Plib");
        object->localPosition = {cell.x, cell.y, 0};
        auto renderer = object->AddComponent<MeshRenderer>();
        renderer->material = std::make_shared<Material>();
        renderer->material->shader = "Plibs/Body";
        renderer->material->SetTexture("_MainTex", texture);
        renderer->material->SetColor("_BorderColor", {0.6f, 0.6f, 0.6f, 1});
        for (const char* side : glued) renderer->material->SetFloat(side, 1);
    }

    bool Lit(int x, int yFromTop) {
        SDL_Color c = PixelAt(*shot, x, yFromTop);
        return c.r + c.g + c.b > 60;
    }

    std::shared_ptr<Texture> texture;
    std::shared_ptr<Texture> shot;
};

TEST_F(PlibBodyShaderTest, ClosesTowardsGluedSidesAndLeavesGapsElsewhere) {
    // cells (-1, 0) and (0, 0) glued side by side; (1, 0) alone beside them
    Plib({-1, 0}, {"_GlueRight"});
    Plib({0, 0}, {"_GlueLeft"});
    Plib({1, 0}, {});
    Frames(1);
    shot = backend.Screenshot();
    // the shared edge at x = -0.5 (pixel 150) is filled; the free edge at x = 0.5 (250) is a gap
    EXPECT_TRUE(Lit(150, 200));
    EXPECT_FALSE(Lit(250, 200));
    // free corners are rounded: the cell corner stays empty, the middle of each cell is body
    EXPECT_FALSE(Lit(253, 153));
    EXPECT_TRUE(Lit(300, 200));
    // a corner beside a glued side is square: just inside the shared edge, near the top
    EXPECT_TRUE(Lit(152, 160));
    EXPECT_FALSE(Lit(248, 160));
}

}  // namespace
