#pragma once
// Pixels in CPU memory (RGBA, straight alpha). Renderers upload and cache their own copy,
// keyed by id(), so one texture serves the window and the headless rasteriser alike. The pixels
// are not changed once the texture is made (an unchanged frame is told by its textures' identity).

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace Platform::Render {

class Texture {
public:
    // Takes ownership of the surface, converting it to RGBA32.
    explicit Texture(SDL_Surface* surface);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A PNG (or any format SDL_image reads); null with a log line when it cannot be read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& path);
    // A w x h texture of one colour (RGBA bytes).
    static std::shared_ptr<Texture> Solid(int w, int h, std::uint32_t rgba);

    int width() const;
    int height() const;
    std::uint64_t id() const { return mId; }
    SDL_Surface* surface() const { return mSurface; }

private:
    SDL_Surface* mSurface;
    std::uint64_t mId;
};

}  // namespace Platform::Render
