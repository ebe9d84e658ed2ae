#pragma once
// The glue groups: collages of Plibs and contours of lands.

#include <memory>
#include <vector>

#include "Cores/Collections/Graph.h"
#include "Cores/Models/IGroups.h"

namespace Cores::Models {

class Collage final : public Collections::Graph<IPlib>, public virtual ICollage {
    struct Key {};

public:
    // For CreateFrom only, which makes a group in one allocation with its count.
    Collage(Key, IPlib* plib) : Collage(plib) {}

    CORES_SUBJECT_USING(Collections::Graph<IPlib>);

    class SlideOperate : public StateMachines::Operate {
    public:
        Int2 Direction;
        std::shared_ptr<SlideOperate> Clone() const { return std::make_shared<SlideOperate>(*this); }
    };
    class FlingOperate : public StateMachines::Operate {
    public:
        Int2 Direction;
        std::vector<std::shared_ptr<SlideOperate>> SlideOperates;
        std::shared_ptr<FlingOperate> Clone() const;
    };

    static std::shared_ptr<Collage> CreateFrom(IPlib* plib) { return std::make_shared<Collage>(Key{}, plib); }
    // graph as a collage; an invalid-cast error when it is another kind.
    static Collage& Of(Collections::IGraph& graph);
    // A group of plib alone that carries on source's open fling and step.
    static std::shared_ptr<Collage> SeparateFrom(IPlib* plib, ICollage* source);

    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Collage>(new Collage(*this));
    }

    void Wakeup() override;
    bool IsSleep() const override;
    bool IsActive() const override;
    bool IsPaired() const override;
    void SetPaired() override;

    void BeginFling(Int2 direction) override;
    bool IsFlinging() const override { return mFlinging; }
    void EndFling() override;
    bool IsSlidedInFlinging() const override;
    void BeginSlide() override;
    void Slide() override;
    void RollbackSlide() override;
    void CommitSlide() override;
    Int2 GetSlideDirection() const override;

    void AddObserver(Observers::IObserver<CollageUpdater>* observer) override {
        AddGraphObserver(observer);
        mSubjectDelegate.AddObserver(observer);
    }
    void RemoveObserver(Observers::IObserver<CollageUpdater>* observer) override {
        RemoveGraphObserver(observer);
        mSubjectDelegate.RemoveObserver(observer);
    }
    void NotifyObserver(const std::function<void(CollageUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

private:
    explicit Collage(IPlib* plib) : Graph(plib) {}
    Collage(const Collage& source);
    void RequireFling() const;
    void RequireSlide() const;
    template <typename F> void ForEachPlib(F&& f) const {
        for (std::size_t i = 0; i < Count(); ++i) f(*At(i));
    }

    // The open fling and step; the fling's record is made when it ends, and only for observers.
    bool mFlinging = false;
    bool mSliding = false;
    Int2 mFlingDirection;
    std::size_t mSteps = 0;  // committed in the open fling
    Observers::SubjectDelegate<CollageUpdater> mSubjectDelegate;
};

class Contour final : public Collections::Graph<ILand>, public virtual IContour {
    struct Key {};

public:
    // For CreateFrom only, which makes a group in one allocation with its count.
    Contour(Key, ILand* land) : Contour(land) {}
    static std::shared_ptr<Contour> CreateFrom(ILand* land) { return std::make_shared<Contour>(Key{}, land); }
    static std::shared_ptr<Contour> SeparateFrom(ILand* land, IContour*) { return CreateFrom(land); }

    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Contour>(new Contour(*this));
    }
    bool CheckPaired(ICollage* collage) override;
    bool IsPaired() const override;
    void SetPaired() override;

private:
    explicit Contour(ILand* land) : Graph(land) {}
    Contour(const Contour& source);
};

}  // namespace Cores::Models
