/*
 * Text becomes textures through two levels of reuse: faces stay open per pixel size until the font
 * is destroyed, and finished textures sit in a recency list indexed by a map. Render answers from
 * that list when it can, and otherwise draws with the face it gets from Face, which LineHeight
 * shares.
 */
#include "Platform/Render/Font.h"

#include <SDL_ttf.h>

#include "Platform/Base/Debug.h"
#include "Platform/Files/AssetFolder.h"

namespace Platform::Render {

Font::Font(std::filesystem::path path) : mPath(std::move(path)) {
    if (!TTF_WasInit()) TTF_Init();
}

Font::~Font() {
    for (auto& [size, face] : mFaces) TTF_CloseFont(face);
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = std::make_shared<Font>(Files::AssetPath("Fonts/DejaVuSans.ttf"));
    return font;
}

TTF_Font* Font::Face(int pixelSize) {
    auto it = mFaces.find(pixelSize);
    if (it != mFaces.end()) return it->second;
    TTF_Font* face = TTF_OpenFont(mPath.string().c_str(), pixelSize);
    if (!face) {
        // Logged once per font, though a later call for a size without a face tries the file
        // again.
        if (!mReported) Debug::LogError("Cannot open font " + mPath.filename().string() + ": " + TTF_GetError());
        mReported = true;
        return nullptr;
    }
    mFaces.emplace(pixelSize, face);
    return face;
}

std::shared_ptr<Texture> Font::Render(const std::string& text, int pixelSize) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    Key key{pixelSize, text};
    if (auto it = mCache.find(key); it != mCache.end()) {
        // splice relinks the node without copying it, so the iterator held in mCache stays valid.
        mRecent.splice(mRecent.begin(), mRecent, it->second);
        return it->second->second;
    }
    TTF_Font* face = Face(pixelSize);
    if (!face) return nullptr;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface) return nullptr;
    auto texture = std::make_shared<Texture>(surface);
    mRecent.emplace_front(key, texture);
    mCache[key] = mRecent.begin();
    if (mRecent.size() > CacheSize) {
        // The map entry goes first, because its key is read from the list node that pop_back
        // destroys. The 513th texture pushes out the least recently used one.
        mCache.erase(mRecent.back().first);
        mRecent.pop_back();
    }
    return texture;
}

int Font::LineHeight(int pixelSize) {
    TTF_Font* face = Face(pixelSize);
    return face ? TTF_FontLineSkip(face) : pixelSize;
}

}  // namespace Platform::Render
