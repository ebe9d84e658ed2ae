#pragma once
// How far two screenshots differ, for the tests that compare a screen with a reference.

#include "Platform/Render/Screenshot.h"
#include "Platform/Render/Texture.h"

namespace TestSupport {

// The number of pixels whose colour differs; every pixel when the sizes differ.
inline int DifferingPixels(const Platform::Render::Texture& a, const Platform::Render::Texture& b) {
    if (a.width() != b.width() || a.height() != b.height()) return a.width() * a.height();
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            SDL_Color p = Platform::Render::PixelAt(a, x, y), q = Platform::Render::PixelAt(b, x, y);
            if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) ++differing;
        }
    return differing;
}

}  // namespace TestSupport
