#pragma once
// The frame loop. One thread; one frame runs, in this order:
//  1. advance the frame clock by the backend's delta;
//  2. activate the oldest scene load requested in an earlier frame (one per frame);
//  3. poll the backend's events and hand each to the input listeners, in order; then, when the
//     screen size changed, OnRectTransformDimensionsChange;
//  4. physics steps (0.02 s) while the frame clock holds one: advance the physics clock, carry
//     out the rigid bodies' requested moves, resume the next-physics-step waiters registered
//     before the step, FixedUpdate;
//  5. Start of enabled components that have not started;  6. Update;
//  7. frame waiters registered in an earlier frame, in registration order;
//  8. tweens, in creation order;
//  9. free the objects destroyed this frame; OnGUI; present and pace to the target frame rate.

#include <functional>

#include "Platform/Engine/Backend.h"

namespace Platform {

class Engine {
public:
    // The backend must outlive Shutdown. The engine starts with no scene and its clocks at zero.
    static void Start(Backend& backend);
    static void Frame();
    // Destroys every object (persistent ones too), completes or cancels every waiting task and
    // tween, frees everything and then runs the shutdown resets, so the next Start begins as a
    // fresh process would. Registered templates stay registered.
    static void Shutdown();
    // Process-wide state kept outside the engine (the registered scenes, the scene stack, the
    // app-state manager) returns to its first state with this. Register from a static initialiser
    // in the file that holds the state (it returns true to initialise a flag): whenever the state
    // is linked in, so is its reset.
    static bool AddShutdownReset(std::function<void()> reset);

    using InputListener = std::function<void(const InputEvent&)>;
    // Listeners are called with every polled event in stage 3, in subscription order.
    static int AddInputListener(InputListener listener);
    static void RemoveInputListener(int id);
};

}  // namespace Platform
