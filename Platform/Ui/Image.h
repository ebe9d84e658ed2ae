#pragma once
// A UI image: its sprite (simple or sliced), or a plain colour without one. A material whose
// shader is not "Default" draws through that shader over the rectangle instead (shared between
// the images that are given the same material).

#include <memory>

#include "Platform/Render/Material.h"
#include "Platform/Render/Sprite.h"
#include "Platform/Ui/Graphic.h"

namespace Platform::Ui {

class Image : public Graphic {
public:
    enum class EType { Simple, Sliced };

    std::shared_ptr<Render::Sprite> sprite;
    EType type = EType::Simple;
    std::shared_ptr<Render::Material> material = std::make_shared<Render::Material>();

    void DrawUi(Render::DrawList& list, const RectTransform& rect, float alpha, Int2 screen) override;
};

}  // namespace Platform::Ui
