#pragma once
// One play: a stack of entered plates, the top one active.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Cores/Models/IGame.h"

namespace Cores::Models {

class Game final : public IGame {
public:
    using SwipeOperate = GameSwipeOperate;
    // Called with the plate that becomes active again after a nested plate was left.
    using BindCache = std::function<void(const std::shared_ptr<IPlate>&)>;
    // The plate of a named chapter (with an exit when tryExit and it holds teleports); empty when none exists.
    using Chapter2Plate = std::function<std::shared_ptr<IPlate>(const std::string& chapter, bool tryExit)>;

    Game(Chapter2Plate chapter2Plate, BindCache plateBindCache);
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    std::shared_ptr<IPlate> ActivePlate() const override;
    void EnterPlate(std::shared_ptr<IPlate> plate) override;
    void ExitPlate() override;
    bool IsRootActivePlate() const override { return mPlateStack.size() == 1; }
    bool Swipe(Int2 direction) override;
    void Undo() override;
    void Redo() override;
    void Reset() override;
    void Pop() override;

    void AddObserver(Observers::IObserver<GameUpdater>* observer) override { mSubjectDelegate.AddObserver(observer); }
    void RemoveObserver(Observers::IObserver<GameUpdater>* observer) override {
        mSubjectDelegate.RemoveObserver(observer);
    }
    void NotifyObserver(const std::function<void(GameUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

private:
    // Files each record the active plate raises into the swipe in progress.
    class PlateObserver final : public Observers::IObserver<PlateUpdater>, public PlateUpdater {
    public:
        explicit PlateObserver(Game& owner) : mOwner(owner) {}
        PlateUpdater* Updater() override { return this; }
        void OnFling(const std::shared_ptr<PlateFlingOperate>& operate) override;
        void OnTriggerExit(const std::shared_ptr<PlateExitOperate>& operate) override;
        void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& operate) override;
        void OnCompleted(const std::shared_ptr<PlateCompletedOperate>& operate) override;

    private:
        Game& mOwner;
    };

    void Load(const std::shared_ptr<IPlate>& plate);
    void Unload(const std::shared_ptr<IPlate>& plate);

    Chapter2Plate mChapter2Plate;
    BindCache mPlateBindCache;
    std::shared_ptr<SwipeOperate> mSwipeOperate;
    std::vector<std::shared_ptr<IPlate>> mPlateStack;
    std::unique_ptr<PlateObserver> mPlateObserver;
    Observers::SubjectDelegate<GameUpdater> mSubjectDelegate;
};

}  // namespace Cores::Models
