#pragma once
// The playable board of one chapter and its swipe engine.

#include <memory>
#include <string>

#include "Cores/Models/IPlate.h"
#include "Cores/Models/Ware.h"

namespace Cores::Models {

class PendingMerges;

class Plate final : public Ware, public virtual IPlate {
public:
    CORES_SUBJECT_USING(Ware);

    // Plibs and lands put into an empty plate in numbers, as a level is read: while a batch is
    // open, InsertPlib and InsertLand of a piece into an empty cell place it and leave the merge of
    // its group to Close, which merges every group as inserting the pieces one by one would have.
    // Meanwhile nothing else of the plate may change but its grounds and props; a piece put over
    // another first merges what is pending, and the rest of the batch merges as it goes.
    class InsertBatch {
    public:
        explicit InsertBatch(IPlate& plate);
        InsertBatch(const InsertBatch&) = delete;
        InsertBatch& operator=(const InsertBatch&) = delete;
        // An unclosed batch leaves the pending groups unmerged, for a plate that is dropped.
        ~InsertBatch();
        void Close();

    private:
        Plate& mPlate;
        bool mOpened = false;  // a batch inside another leaves the outer one's merges to it
    };

    using FlingOperate = PlateFlingOperate;
    using ExitOperate = PlateExitOperate;
    using TeleportOperate = PlateTeleportOperate;
    using CompletedOperate = PlateCompletedOperate;

    // An active plate with empty layers.
    static std::shared_ptr<IPlate> Empty(Int2 size) { return Empty(size.x, size.y); }
    static std::shared_ptr<IPlate> Empty(int width, int height);
    // An empty plate with a normal floor on every tile.
    static std::shared_ptr<IPlate> Blank(Int2 size) { return Blank(size.x, size.y); }
    static std::shared_ptr<IPlate> Blank(int width, int height);

    ~Plate() override;

    std::shared_ptr<Recordables::IRecordable> Backup() const override;
    void Change(Recordables::IRecordable& source, Recordables::IRecordable& target) override;

    // Lands and Plibs merge into groups as they are inserted.
    void InsertLand(int x, int y, std::shared_ptr<ILand> land) override;
    void InsertPlib(int x, int y, std::shared_ptr<IPlib> plib) override;
    // Leaves the Plib's group as it is.
    void RemovePlib(int x, int y) override;

    const std::string& Story() const override { return mStory; }
    void Story(std::string story) override { mStory = std::move(story); }
    const std::string& Chapter() const override { return mChapter; }
    void Chapter(std::string chapter) override { mChapter = std::move(chapter); }
    IGame* Game() const override { return mGame; }
    EState State() const override { return mState; }
    void Loaded(IGame* game) override { mGame = game; }
    void Unloaded() override { mGame = nullptr; }
    bool Swipe(Int2 direction) override;

    void AddObserver(Observers::IObserver<PlateUpdater>* observer) override;
    void RemoveObserver(Observers::IObserver<PlateUpdater>* observer) override;
    void NotifyObserver(const std::function<void(PlateUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

protected:
    std::unique_ptr<Recordables::RecordStore> MakeStore() override;

private:
    class Store;

    Plate(int width, int height);
    Plate(const Plate& source);

    void SettleMerges();

    void MergeContours();
    void MergeCollages();
    void PairGroups();
    void RaiseTrigger(bool changed);

    std::string mStory;
    std::string mChapter;
    std::shared_ptr<FlingOperate> mFlingOperate;
    IGame* mGame = nullptr;  // not owned
    EState mState = EState::Active;
    std::unique_ptr<PendingMerges> mPending;  // while an insert batch is open
    Observers::SubjectDelegate<PlateUpdater> mSubjectDelegate;
};

}  // namespace Cores::Models
