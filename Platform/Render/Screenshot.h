#pragma once
// Rasterises a draw list with SDL's software renderer on a surface (no window needed).

#include <filesystem>
#include <memory>

#include "Platform/Render/DrawList.h"

namespace Platform::Render {

// A width x height RGBA32 surface holding the drawn list; owned by the caller's texture.
std::shared_ptr<Texture> Rasterize(const DrawList& list, int width, int height, Color clear);
// Writes the rasterised list as a PNG; false with a log line on failure.
bool SavePng(const Texture& image, const std::filesystem::path& path);
// The pixel at (x, y), top left origin, as RGBA bytes.
SDL_Color PixelAt(const Texture& image, int x, int y);

}  // namespace Platform::Render
