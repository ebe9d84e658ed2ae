#pragma once
// The base of the scenes' input components: owns one InputActions and switches all of its maps
// on and off with the component.

#include <memory>

#include "Platform/Engine/Component.h"
#include "Scripts/InputActions.h"

namespace Scenes::Commons {

class CommonInput : public Platform::Component {
public:
    // The scenes' input callbacks; the game's and the workshop's extend it.
    class ICallback {
    public:
        virtual ~ICallback() = default;
        virtual void Return() = 0;
    };

    std::unique_ptr<InputActions> inputActions;

protected:
    // Makes the wrapper; subclasses call this first, then subscribe their handlers.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Scenes::Commons
