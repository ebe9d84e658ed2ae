#pragma once
// A UI image drawn with its material (shared between the images that are given the same one).

#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/Math.h"
#include "Platform/Render/Material.h"

namespace Platform::Ui {

class Image : public Component {
public:
    std::shared_ptr<Render::Material> material = std::make_shared<Render::Material>();
    Color color{1, 1, 1, 1};
};

}  // namespace Platform::Ui
