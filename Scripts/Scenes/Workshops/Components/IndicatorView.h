#pragma once
// The highlight of one cell of the editor's board, made from the template
// "Workshops/Indicator" and reused through a pool: taken when the pointer enters a cell, given
// back 200 ms after it left.

#include <functional>
#include <memory>

#include "Platform/Engine/Component.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Base/Math.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Tasks/Task.h"

namespace Scenes::Workshops::Components {

class IndicatorView : public Platform::Component {
public:
    using DisappearedAction = std::function<void(const std::shared_ptr<IndicatorView>&)>;

    static constexpr double DisappearDelay = 0.2;

    // A new highlight named "Indicator" under parent, at the template's world position;
    // onDisappeared is called when it has disappeared.
    static std::shared_ptr<IndicatorView> Generate(Platform::GameObject& parent, DisappearedAction onDisappeared);
    void Init(DisappearedAction onDisappeared) { mOnDisappeared = std::move(onDisappeared); }

    // Taken from the pool: shown.
    void Acquired();
    // Given back to the pool: hidden.
    void Released();
    // Dropped by the pool.
    void Destroyed();

    // Shows the highlight at the board-local point.
    void Appear(Float3 position);
    // Calls onDisappeared 200 ms later, unless the highlight is destroyed by then (with its scene).
    void Disappear();

private:
    Platform::Task<void> DisappearLater();

    static inline std::shared_ptr<const Platform::Template> sTemplate;
    DisappearedAction mOnDisappeared;
};

}  // namespace Scenes::Workshops::Components
