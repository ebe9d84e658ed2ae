/*
 * Collects the active renderers, the first camera and the first sprite mask in one walk, sorts the
 * renderers and lets each append to the draw list. The camera sets up the context shared by those
 * calls, and the mask supplies the clip rectangle.
 */
#include "Platform/Render/WorldDrawer.h"

#include <algorithm>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/SceneWalk.h"
#include "Platform/Render/SpriteMask.h"

namespace Platform::Render {

Color DrawWorld(DrawList& list, Int2 screen) {
    Camera* camera = nullptr;
    SpriteMask* mask = nullptr;
    std::vector<Renderer*> renderers;
    WalkActiveComponents([&](Component& component) {
        if (auto* renderer = component.AsRenderer()) renderers.push_back(renderer);
        else if (auto* c = component.AsCamera(); c && !camera) camera = c;
        else if (auto* m = component.AsSpriteMask(); m && !mask) mask = m;
    });
    if (!camera) return {0, 0, 0, 1};
    // Stability keeps walk order among equals: orders 1, 0, 1 draw as the 0, then the two 1s as
    // they were found.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });

    DrawContext context(list, camera->gameObject().position().xy(), camera->orthographicSize, screen);
    // Stays empty when there is no mask, so masked renderers then draw unclipped.
    std::optional<SDL_Rect> maskClip;
    if (mask) {
        GameObject& object = mask->gameObject();
        Float3 scale = object.lossyScale();
        Float2 half{mask->size.x * scale.x / 2, mask->size.y * scale.y / 2};
        Float2 at = object.position().xy();
        maskClip = context.ClipOf({at - half, at + half});
    }
    for (Renderer* renderer : renderers) renderer->Draw(context, renderer->masked ? maskClip : std::nullopt);
    return camera->backgroundColor;
}

}  // namespace Platform::Render
