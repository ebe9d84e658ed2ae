/*
 * Loads the input asset from JSON, looks up its maps and actions by name once, and keeps the
 * resulting pointers for the accessors. SetCallbacks on a map view drops the map's previous
 * subscriptions, stores the new instance and subscribes one interface method per action. An event
 * then travels from the action's phase event through a stored handler and a small cast function to
 * that method. The view objects hold no subscriptions themselves; these live in the InputActions
 * wrapper, so they outlast the view that made them.
 */
#include "Scripts/InputActions.h"

#include <stdexcept>
#include <string>

// The extern is needed because a const at namespace scope otherwise has internal linkage in C++.
extern const char* const InputActionsJson;

using Platform::Input::CallbackContext;
using Platform::Input::InputAction;
using Platform::Input::InputActionAsset;
using Platform::Input::InputActionMap;

namespace {

// Turns a null lookup into an exception, so the constructor never finishes with a null map pointer
// and later code can dereference without checking.
InputActionMap* RequireMap(const InputActionAsset& asset, const char* name) {
    InputActionMap* map = asset.FindActionMap(name);
    if (!map) throw std::runtime_error(std::string("Cannot find action map '") + name + "'.");
    return map;
}

InputAction* RequireAction(const InputActionMap& map, const char* name) {
    InputAction* action = map.FindAction(name);
    // The message gives the path, for example "Cannot find action 'Main/PageUp'."
    if (!action) throw std::runtime_error("Cannot find action '" + map.name() + "/" + name + "'.");
    return action;
}

// Subscribes a member of the callback interface to all three phases.
template <typename I, void (I::*Member)(const CallbackContext&)>
void Subscribe(InputActionsDetail::Subscriptions& subscriptions, InputAction& action, I* instance) {
    subscriptions.Add(
        action, [](void* self, const CallbackContext& c) { (static_cast<I*>(self)->*Member)(c); }, instance);
}

}  // namespace

namespace InputActionsDetail {

void Subscriptions::Add(InputAction& action, void (*call)(void*, const CallbackContext&), void* instance) {
    // Captures two plain pointers and takes no ownership, so instance has to stay alive until
    // Clear removes the handler.
    auto handler = [call, instance](const CallbackContext& c) { call(instance, c); };
    // Each Add returns an id for its own event, so the three are kept apart. One callback method
    // therefore runs for started, performed and canceled alike and must read the context to tell
    // them apart.
    mEntries.push_back({&action, action.started.Add(handler), action.performed.Add(handler),
                        action.canceled.Add(handler)});
}

// Dereferences the stored actions, so it has to run while the asset still exists. With no entries
// it does nothing.
void Subscriptions::Clear() {
    for (const Entry& e : mEntries) {
        e.action->started.Remove(e.started);
        e.action->performed.Remove(e.performed);
        e.action->canceled.Remove(e.canceled);
    }
    mEntries.clear();
}

}  // namespace InputActionsDetail

InputActions::InputActions() : asset(InputActionAsset::FromJson(InputActionsJson)) {
    // A map has to be found before its actions, which are looked up inside it. If a lookup throws,
    // the destructor does not run, but the already built asset member is still released.
    mCommon = RequireMap(*asset, "Common");
    mCommonReturn = RequireAction(*mCommon, "Return");
    mMain = RequireMap(*asset, "Main");
    mMainPageUp = RequireAction(*mMain, "PageUp");
    mMainPageDown = RequireAction(*mMain, "PageDown");
    mWorkshop = RequireMap(*asset, "Workshop");
    mWorkshopRestart = RequireAction(*mWorkshop, "Restart");
    mGame = RequireMap(*asset, "Game");
    mGameSwipe = RequireAction(*mGame, "Swipe");
    mGameUndo = RequireAction(*mGame, "Undo");
    mGameRedo = RequireAction(*mGame, "Redo");
    mGameReset = RequireAction(*mGame, "Reset");
    mGameTap = RequireAction(*mGame, "Tap");
    mGamePosition = RequireAction(*mGame, "Position");
}

// Frees the asset before the members go. The subscription lists have no destructor that touches
// actions, so their later destruction is harmless.
InputActions::~InputActions() { Dispose(); }

std::vector<InputAction*> InputActions::actions() const {
    std::vector<InputAction*> out;
    for (const auto& map : asset->actionMaps()) {
        // The pointers are borrowed from the asset and must not be deleted or kept beyond it.
        for (const auto& action : map->actions()) out.push_back(action.get());
    }
    return out;
}

InputAction& InputActions::CommonActions::Return() const { return *mWrapper->mCommonReturn; }

void InputActions::CommonActions::SetCallbacks(ICommonActions* instance) const {
    // Clearing first makes a call a replacement: passing the same instance twice leaves three
    // handlers on Return, not six.
    mWrapper->mCommonSubscriptions.Clear();
    mWrapper->mCommonActionsCallbackInterface = instance;
    // Null detaches the old callbacks and subscribes nothing.
    if (!instance) return;
    Subscribe<ICommonActions, &ICommonActions::OnReturn>(mWrapper->mCommonSubscriptions, Return(), instance);
}

InputAction& InputActions::MainActions::PageUp() const { return *mWrapper->mMainPageUp; }
InputAction& InputActions::MainActions::PageDown() const { return *mWrapper->mMainPageDown; }

void InputActions::MainActions::SetCallbacks(IMainActions* instance) const {
    mWrapper->mMainSubscriptions.Clear();
    mWrapper->mMainActionsCallbackInterface = instance;
    if (!instance) return;
    Subscribe<IMainActions, &IMainActions::OnPageUp>(mWrapper->mMainSubscriptions, PageUp(), instance);
    Subscribe<IMainActions, &IMainActions::OnPageDown>(mWrapper->mMainSubscriptions, PageDown(), instance);
}

InputAction& InputActions::WorkshopActions::Restart() const { return *mWrapper->mWorkshopRestart; }

void InputActions::WorkshopActions::SetCallbacks(IWorkshopActions* instance) const {
    mWrapper->mWorkshopSubscriptions.Clear();
    mWrapper->mWorkshopActionsCallbackInterface = instance;
    if (!instance) return;
    Subscribe<IWorkshopActions, &IWorkshopActions::OnRestart>(mWrapper->mWorkshopSubscriptions, Restart(), instance);
}

InputAction& InputActions::GameActions::Swipe() const { return *mWrapper->mGameSwipe; }
InputAction& InputActions::GameActions::Undo() const { return *mWrapper->mGameUndo; }
InputAction& InputActions::GameActions::Redo() const { return *mWrapper->mGameRedo; }
InputAction& InputActions::GameActions::Reset() const { return *mWrapper->mGameReset; }
InputAction& InputActions::GameActions::Tap() const { return *mWrapper->mGameTap; }
InputAction& InputActions::GameActions::Position() const { return *mWrapper->mGamePosition; }

// Six actions give six entries and eighteen handlers. A new interface method needs its own
// Subscribe line here, or it is never called.
void InputActions::GameActions::SetCallbacks(IGameActions* instance) const {
    auto& subs = mWrapper->mGameSubscriptions;
    subs.Clear();
    mWrapper->mGameActionsCallbackInterface = instance;
    if (!instance) return;
    Subscribe<IGameActions, &IGameActions::OnSwipe>(subs, Swipe(), instance);
    Subscribe<IGameActions, &IGameActions::OnUndo>(subs, Undo(), instance);
    Subscribe<IGameActions, &IGameActions::OnRedo>(subs, Redo(), instance);
    Subscribe<IGameActions, &IGameActions::OnReset>(subs, Reset(), instance);
    Subscribe<IGameActions, &IGameActions::OnTap>(subs, Tap(), instance);
    Subscribe<IGameActions, &IGameActions::OnPosition>(subs, Position(), instance);
}
