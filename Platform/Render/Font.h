#pragma once
// Text to texture through SDL_ttf: white glyphs on transparency (tinted when drawn),
// one TTF face per pixel size, rendered lines cached by size and text.

#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Platform/Render/Texture.h"

typedef struct _TTF_Font TTF_Font;

namespace Platform::Render {

class Font {
public:
    explicit Font(std::filesystem::path path);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // The bundled DejaVu Sans.
    static std::shared_ptr<Font> Default();

    // The text drawn at the pixel size; null for empty text or when the font cannot be read.
    std::shared_ptr<Texture> Render(const std::string& text, int pixelSize);
    // Line height in pixels at the size.
    int LineHeight(int pixelSize);

private:
    TTF_Font* Face(int pixelSize);

    static constexpr std::size_t CacheSize = 512;
    std::filesystem::path mPath;
    std::map<int, TTF_Font*> mFaces;
    using Key = std::pair<int, std::string>;
    std::list<std::pair<Key, std::shared_ptr<Texture>>> mRecent;  // most recent first
    std::map<Key, decltype(mRecent)::iterator> mCache;
    bool mReported = false;
};

}  // namespace Platform::Render
