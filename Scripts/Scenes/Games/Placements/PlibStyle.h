#pragma once
// What differs between the seven fruits' Plibs: their textures, paired colour and paired sound.

#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Base/Math.h"
#include "Platform/Render/Texture.h"

namespace Scenes::Games::Placements {

struct PlibStyle {
    std::shared_ptr<Platform::Render::Texture> sleepTexture;
    std::shared_ptr<Platform::Render::Texture> activeTexture;
    Color pairedColor;
    std::shared_ptr<Platform::Audio::AudioClip> pairedAc;
};

}  // namespace Scenes::Games::Placements
