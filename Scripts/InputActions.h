/*
 * Declares one callback interface per map, a subscription list that remembers what to remove, and
 * light views that forward to the wrapper. InputActions owns the asset and caches plain pointers
 * into it; a view carries just a pointer to the wrapper and one to its map. Callers take a view,
 * register an instance through SetCallbacks, and enable either that map or the whole asset. Views,
 * callbacks and cached pointers all depend on the asset staying alive.
 */
#pragma once
// The game's input-action asset "InputActions" and typed access to its four maps and their
// actions. Building it fails (std::runtime_error) when a map or action is missing.

#include <memory>
#include <string_view>
#include <vector>

#include "Platform/Input/InputActionAsset.h"

// Declared early because MapView stores a pointer to the wrapper before the class is defined.
class InputActions;

// One method per action of the map. It receives all three phases of that action, not just the
// completed one.
class ICommonActions {
public:
    virtual ~ICommonActions() = default;
    virtual void OnReturn(const Platform::Input::CallbackContext& context) = 0;
};
class IMainActions {
public:
    virtual ~IMainActions() = default;
    virtual void OnPageUp(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPageDown(const Platform::Input::CallbackContext& context) = 0;
};
class IWorkshopActions {
public:
    virtual ~IWorkshopActions() = default;
    virtual void OnRestart(const Platform::Input::CallbackContext& context) = 0;
};
class IGameActions {
public:
    virtual ~IGameActions() = default;
    virtual void OnSwipe(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnUndo(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnRedo(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnReset(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnTap(const Platform::Input::CallbackContext& context) = 0;
    virtual void OnPosition(const Platform::Input::CallbackContext& context) = 0;
};

namespace InputActionsDetail {

// One map's callback subscriptions, so SetCallbacks can take them back.
class Subscriptions {
public:
    // The void* and function pointer keep this class free of templates, so one type serves all
    // four interfaces.
    void Add(Platform::Input::InputAction& action, void (*call)(void*, const Platform::Input::CallbackContext&), void* instance);
    void Clear();

private:
    struct Entry {
        // Not owned; it must stay valid until Clear, which goes through it to reach the events.
        Platform::Input::InputAction* action;
        // Ids handed out by the three events, each to be passed back to the event that issued it.
        int started, performed, canceled;
    };
    std::vector<Entry> mEntries;
};

// The common part of the four map views.
class MapView {
public:
    // Stores addresses, which makes a view cheap to copy but ties it to the lifetime of the
    // wrapper and the map.
    MapView(InputActions& wrapper, Platform::Input::InputActionMap& map) : mWrapper(&wrapper), mMap(&map) {}
    Platform::Input::InputActionMap& Get() const { return *mMap; }
    void Enable() const { mMap->Enable(); }
    void Disable() const { mMap->Disable(); }
    bool enabled() const { return mMap->enabled(); }
    // Implicit, so a view can be passed wherever a map reference is expected.
    operator Platform::Input::InputActionMap&() const { return *mMap; }

protected:
    InputActions* mWrapper;
    Platform::Input::InputActionMap* mMap;
};

}  // namespace InputActionsDetail

class InputActions {
public:
    InputActions();
    // Disposes the asset.
    ~InputActions();
    // Deleting the copy operations also leaves the class without move operations. The wrapper thus
    // keeps its address, which the mWrapper pointer in every view relies on.
    InputActions(const InputActions&) = delete;
    InputActions& operator=(const InputActions&) = delete;

    // The map and action pointers below point into this asset and are not updated if it is
    // replaced.
    std::unique_ptr<Platform::Input::InputActionAsset> asset;

    class CommonActions : public InputActionsDetail::MapView {
    public:
        using MapView::MapView;
        Platform::Input::InputAction& Return() const;
        void SetCallbacks(ICommonActions* instance) const;
    };
    class MainActions : public InputActionsDetail::MapView {
    public:
        using MapView::MapView;
        Platform::Input::InputAction& PageUp() const;
        Platform::Input::InputAction& PageDown() const;
        void SetCallbacks(IMainActions* instance) const;
    };
    class WorkshopActions : public InputActionsDetail::MapView {
    public:
        using MapView::MapView;
        Platform::Input::InputAction& Restart() const;
        void SetCallbacks(IWorkshopActions* instance) const;
    };
    class GameActions : public InputActionsDetail::MapView {
    public:
        using MapView::MapView;
        Platform::Input::InputAction& Swipe() const;
        Platform::Input::InputAction& Undo() const;
        Platform::Input::InputAction& Redo() const;
        Platform::Input::InputAction& Reset() const;
        Platform::Input::InputAction& Tap() const;
        Platform::Input::InputAction& Position() const;
        void SetCallbacks(IGameActions* instance) const;
    };

    // Builds a new view on each call. Since SetCallbacks writes to the wrapper, calling it on a
    // temporary, as in Common().SetCallbacks(x), has a lasting effect.
    CommonActions Common() { return {*this, *mCommon}; }
    MainActions Main() { return {*this, *mMain}; }
    WorkshopActions Workshop() { return {*this, *mWorkshop}; }
    GameActions Game() { return {*this, *mGame}; }

    // The asset's collection contract.
    Platform::Input::InputAction* FindAction(std::string_view nameOrPath) const { return asset->FindAction(nameOrPath); }
    bool Contains(const Platform::Input::InputAction& action) const { return asset->Contains(action); }
    // Acts on the whole asset, whereas Enable on a view switches a single map.
    void Enable() { asset->Enable(); }
    void Disable() { asset->Disable(); }
    // Every action of every map, in asset order.
    std::vector<Platform::Input::InputAction*> actions() const;
    // A second call does nothing. The cached pointers are not reset, so views, actions and the
    // forwarding methods above must not be used afterwards; detach callbacks with
    // SetCallbacks(nullptr) before this, because clearing needs live actions.
    void Dispose() { asset.reset(); }

private:
    // Has no initial value here; the constructor sets it and the other map and action pointers, or
    // throws.
    Platform::Input::InputActionMap* mCommon;
    Platform::Input::InputAction* mCommonReturn;
    // The instance last given to SetCallbacks, null when detached. It is not owned, so the caller
    // keeps it alive while subscribed.
    ICommonActions* mCommonActionsCallbackInterface = nullptr;
    // Each map has its own list, so replacing the callbacks of one leaves the other three
    // subscribed.
    InputActionsDetail::Subscriptions mCommonSubscriptions;

    Platform::Input::InputActionMap* mMain;
    Platform::Input::InputAction* mMainPageUp;
    Platform::Input::InputAction* mMainPageDown;
    IMainActions* mMainActionsCallbackInterface = nullptr;
    InputActionsDetail::Subscriptions mMainSubscriptions;

    Platform::Input::InputActionMap* mWorkshop;
    Platform::Input::InputAction* mWorkshopRestart;
    IWorkshopActions* mWorkshopActionsCallbackInterface = nullptr;
    InputActionsDetail::Subscriptions mWorkshopSubscriptions;

    Platform::Input::InputActionMap* mGame;
    Platform::Input::InputAction* mGameSwipe;
    Platform::Input::InputAction* mGameUndo;
    Platform::Input::InputAction* mGameRedo;
    Platform::Input::InputAction* mGameReset;
    Platform::Input::InputAction* mGameTap;
    Platform::Input::InputAction* mGamePosition;
    IGameActions* mGameActionsCallbackInterface = nullptr;
    InputActionsDetail::Subscriptions mGameSubscriptions;
};
