#pragma once
// One swipe of a board's awake groups, step by step: the step loop, the knives' cuts and the
// wake-ups that follow it.

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "Cores/Models/Cells.h"
#include "Cores/Models/IGroups.h"
#include "Cores/Models/Ware.h"

namespace Cores::Models {

// Every test answers what a scan of every group and Plib would answer, through grids over the
// board that follow the moves: the Plibs on each cell, the sleeping group on each cell and the
// knives' pairs by cell. So a step costs what the moving groups and the cells they reach cost.
class SwipeRun {
public:
    SwipeRun(Ware& ware, Int2 direction);
    // True when something moved.
    bool Run();

private:
    bool StepLoop();
    // The tests of a Plib before and after it slides.
    bool FailsSlideOut(IPlib& p) const;
    bool FailsCrossGap(IPlib& p) const;
    bool FailsBoundary(IPlib& p) const;
    bool FailsSlideIn(IPlib& p) const;
    // slid: the groups have taken the step being tried, which a stop takes back.
    template <typename Fails> void StopEach(bool slid, Fails&& fails);
    template <typename Fails> bool StopIf(ICollage& collage, bool slid, Fails&& fails);
    void Stop(ICollage& collage, bool slid);
    void Slide(ICollage& collage);
    ICollage* FindOverlapUnpushedSleepCollage(std::size_t& from);
    void StopOverlapping();
    bool Overlaps(const ICollage& collage) const;
    void ProcessSplit();
    void WakeUp();
    // Moves the Plibs of collage on the count grid by step, the way they are about to move.
    void Count(const ICollage& collage, Int2 step);

    Cells<IGround> mGrounds;  // the layers keep their cells through the swipe
    Cells<IGap> mGaps;
    Cells<IPlib> mPlibs;
    Int2 mDirection;
    std::vector<std::shared_ptr<ICollage>> mCollages;  // keeps every group of the swipe alive
    std::vector<std::shared_ptr<ICollage>> mSplitOff;
    std::vector<ICollage*> mFlingable;
    std::vector<ICollage*> mSleeping;
    std::vector<ICollage*> mPushed;
    std::vector<std::uint32_t> mSleepingAt;  // 1 + index in mSleeping of the group on each cell, 0 for none
    std::vector<int> mCount;               // Plibs of the layer on each cell, where they stand now
    std::unordered_set<const IPlib*> mOffLayer;  // members of groups that stand on no cell of the layer
    std::vector<SlitPair> mPairs;          // every knife's pairs, in the gaps layer's order
    std::vector<std::uint32_t> mPairsFrom;   // the pairs whose first cell is cell c: mPairs[mPairsFrom[c], mPairsFrom[c + 1])
    std::vector<std::uint32_t> mPairIndex;   // their indexes in mPairs, by first cell
    std::vector<std::uint32_t> mMovingAt;    // 1 + index in mFlingable of the moving group on each cell
};

}  // namespace Cores::Models
