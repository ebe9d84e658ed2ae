/*
 * Lets a piece take its first step of a fling from any floor, and later steps only where the
 * floor's type allows the direction.
 */
#include "Cores/Models/Grounds.h"

#include "TovikCores/Tools/Errors.h"

namespace Cores::Models {

bool Floor::CanSlideOut(Int2 direction, const IFlingTransaction& flingable) const {
    switch (mType) {
        case EType::Normal: return !flingable.IsSlidedInFlinging();
        case EType::HSlip: return !flingable.IsSlidedInFlinging() || direction.y == 0;
        case EType::VSlip: return !flingable.IsSlidedInFlinging() || direction.x == 0;
        case EType::Slip: return true;
    }
    throw TovikCores::Tools::InvalidDataError();
}

}  // namespace Cores::Models
