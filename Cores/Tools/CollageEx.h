#pragma once
// Shortcuts that close a group's open step and its fling together.

#include "Cores/Models/IGroups.h"

namespace Cores::Tools {

class CollageEx {
public:
    static void RollbackSlideThenEndFling(Models::ICollage& collage) {
        collage.RollbackSlide();
        collage.EndFling();
    }
    static void CommitSlideThenEndFling(Models::ICollage& collage) {
        collage.CommitSlide();
        collage.EndFling();
    }
};

}  // namespace Cores::Tools
