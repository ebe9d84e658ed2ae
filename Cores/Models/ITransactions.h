#pragma once
// A fling is one swipe's movement of a piece; a slide is one cell step inside it.

#include <memory>

#include "Cores/Observers/Subject.h"
#include "Cores/StateMachines/Operate.h"
#include "Platform/Base/Math.h"

namespace Cores::Models {

class FlingUpdater : public virtual Observers::IUpdaterBase {
public:
    // The fling record of a piece that moved.
    virtual void OnFlung(const std::shared_ptr<StateMachines::IOperate>& operate) { (void)operate; }
};

class IFlingTransaction {
public:
    using IUpdater = FlingUpdater;
    virtual ~IFlingTransaction() = default;
    virtual void BeginFling(Int2 direction) = 0;
    virtual bool IsFlinging() const = 0;
    virtual void EndFling() = 0;
    // The open fling holds at least one committed slide.
    virtual bool IsSlidedInFlinging() const = 0;
};

class ISlideTransaction {
public:
    virtual ~ISlideTransaction() = default;
    virtual void BeginSlide() = 0;
    virtual void Slide() = 0;
    virtual void RollbackSlide() = 0;
    virtual void CommitSlide() = 0;
    virtual Int2 GetSlideDirection() const = 0;
};

}  // namespace Cores::Models
