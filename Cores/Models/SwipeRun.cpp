#include "Cores/Models/SwipeRun.h"

#include <algorithm>
#include <functional>
#include <queue>

#include "Cores/Tools/CollageEx.h"
#include "Cores/Tools/WareEx.h"
#include "TovikCores/Tools/Directions.h"

namespace Cores::Models {

namespace {

template <typename F> void ForEachPlib(const ICollage& collage, F&& f) {
    for (std::size_t k = 0; k < collage.Count(); ++k) f(*collage.At(k));
}

}  // namespace

SwipeRun::SwipeRun(Ware& ware, Int2 direction)
    : mGrounds(*ware.Grounds()), mGaps(*ware.Gaps()), mPlibs(*ware.Plibs()), mDirection(direction),
      mSleepingAt(mPlibs.Count()), mCount(mPlibs.Count()) {
    mCollages = Ware::CollagesOf(*ware.Plibs());
    for (auto& collage : mCollages) {
        if (collage->IsActive()) mFlingable.push_back(collage.get());
        else if (collage->IsSleep()) mSleeping.push_back(collage.get());
    }
    for (std::size_t i = 0; i < mSleeping.size(); ++i)
        ForEachPlib(*mSleeping[i], [&](IPlib& p) {
            if (mPlibs.Inside(p.Pos())) mSleepingAt[mPlibs.Index(p.Pos())] = i + 1;
        });

    // The Plibs of the layer count where they stand; a member of a group that the layer does not
    // hold (one removed from it) never counts.
    std::size_t onLayer = 0;
    for (auto& plib : *ware.Plibs()) {
        if (!plib) continue;
        ++onLayer;
        if (mPlibs.Inside(plib->Pos())) ++mCount[mPlibs.Index(plib->Pos())];
    }
    std::size_t members = 0;
    bool home = true;
    for (auto& collage : mCollages)
        ForEachPlib(*collage, [&](IPlib& p) {
            ++members;
            home = home && mPlibs.At(p.Pos()) == &p;
        });
    if (!home || members != onLayer) {
        std::unordered_set<const IPlib*> layer;
        for (auto& plib : *ware.Plibs())
            if (plib) layer.insert(plib.get());
        for (auto& collage : mCollages)
            ForEachPlib(*collage, [&](IPlib& p) {
                if (!layer.count(&p)) mOffLayer.insert(&p);
            });
    }

    // Every group moves in the swipe's direction, so each knife's pairs are the same at every step;
    // they are found by their first cell, which a cut needs a moving Plib on.
    for (auto& gap : *ware.Gaps())
        if (auto* knife = gap ? gap->AsKnife() : nullptr)
            for (auto& pair : knife->GetSlitPairs(direction)) mPairs.push_back(pair);
    if (!mPairs.empty()) {
        mMovingAt.assign(mPlibs.Count(), 0);
        mPairsFrom.assign(mPlibs.Count() + 1, 0);
        for (auto& pair : mPairs)
            if (mPlibs.Inside(pair.first)) ++mPairsFrom[mPlibs.Index(pair.first) + 1];
        for (std::size_t c = 1; c < mPairsFrom.size(); ++c) mPairsFrom[c] += mPairsFrom[c - 1];
        mPairIndex.resize(mPairsFrom.back());
        std::vector<std::uint32_t> next(mPairsFrom.begin(), mPairsFrom.end() - 1);
        for (std::size_t j = 0; j < mPairs.size(); ++j)
            if (mPlibs.Inside(mPairs[j].first)) mPairIndex[next[mPlibs.Index(mPairs[j].first)]++] = std::uint32_t(j);
    }
}

bool SwipeRun::Run() {
    for (auto& collage : mCollages) collage->BeginFling(mDirection);
    bool changed = false;
    if (!mFlingable.empty()) changed = StepLoop();
    for (auto& collage : mCollages)
        if (collage->IsFlinging()) collage->EndFling();
    for (auto& collage : mSplitOff)
        if (collage->IsFlinging()) collage->EndFling();
    WakeUp();
    return changed;
}

bool SwipeRun::StepLoop() {
    auto flinging = [&](auto&& f) {
        for (auto* collage : mFlingable)
            if (collage->IsFlinging()) f(*collage);
    };
    bool changed = false;
    int counter = 0;
    while (true) {
        flinging([](ICollage& c) { c.BeginSlide(); });
        // A stop moves only the stopped group, and each of these tests reads only the group's own
        // Plibs and the fixed grounds and gaps: a test passed once passes again after a later stop,
        // and one pass of each stops what starting over after every stop would.
        StopEach(false, [&](IPlib& p) { return FailsSlideOut(p); });
        StopEach(false, [&](IPlib& p) { return FailsCrossGap(p); });
        flinging([&](ICollage& c) { Slide(c); });
        StopEach(true, [&](IPlib& p) { return FailsBoundary(p); });
        StopEach(true, [&](IPlib& p) { return FailsSlideIn(p); });
        // A push joins the pushed group to the step, which is tried again. Taking the step back and
        // then again would bring every other group to the same cells with the same answers, so only
        // the pushed group begins, is tested and slides, and the search goes on from its pusher.
        std::size_t from = 0;
        while (auto* push = FindOverlapUnpushedSleepCollage(from)) {
            mFlingable.push_back(push);
            mPushed.push_back(push);
            push->BeginSlide();
            if (StopIf(*push, false, [&](IPlib& p) { return FailsSlideOut(p) || FailsCrossGap(p); })) continue;
            Slide(*push);
            StopIf(*push, true, [&](IPlib& p) { return FailsBoundary(p) || FailsSlideIn(p); });
        }
        StopOverlapping();
        ProcessSplit();
        flinging([&](ICollage& c) {
            c.CommitSlide();
            changed = true;
        });
        std::erase_if(mFlingable, [](ICollage* c) { return !c->IsFlinging(); });
        if (counter > Ware::MaxSteps - 2) break;
        ++counter;
        if (mFlingable.empty()) break;
    }
    return changed;
}

bool SwipeRun::FailsSlideOut(IPlib& p) const {
    auto* ground = mGrounds.At(p.Pos());
    return !ground || !ground->CanSlideOut(mDirection, p);
}

bool SwipeRun::FailsCrossGap(IPlib& p) const {
    auto* piece = mGaps.At(Tools::GapEx::GetGapPosBetweenTiles(p.Pos(), p.Pos() + mDirection));
    return piece && !piece->CanSlideCross();
}

bool SwipeRun::FailsBoundary(IPlib& p) const { return !mPlibs.Inside(p.Pos()); }

bool SwipeRun::FailsSlideIn(IPlib& p) const {
    auto* ground = mGrounds.At(p.Pos());
    return !ground || !ground->CanSlideIn(mDirection);
}

// Stops every flinging group with a failing Plib, in order.
template <typename Fails> void SwipeRun::StopEach(bool slid, Fails&& fails) {
    for (auto* collage : mFlingable)
        if (collage->IsFlinging()) StopIf(*collage, slid, fails);
}

template <typename Fails> bool SwipeRun::StopIf(ICollage& collage, bool slid, Fails&& fails) {
    for (std::size_t i = 0; i < collage.Count(); ++i) {
        if (fails(*collage.At(i))) {
            Stop(collage, slid);
            return true;
        }
    }
    return false;
}

void SwipeRun::Count(const ICollage& collage, Int2 step) {
    ForEachPlib(collage, [&](IPlib& p) {
        if (!mOffLayer.empty() && mOffLayer.count(&p)) return;
        if (mPlibs.Inside(p.Pos())) --mCount[mPlibs.Index(p.Pos())];
        if (mPlibs.Inside(p.Pos() + step)) ++mCount[mPlibs.Index(p.Pos() + step)];
    });
}

void SwipeRun::Slide(ICollage& collage) {
    Count(collage, mDirection);
    collage.Slide();
}

void SwipeRun::Stop(ICollage& collage, bool slid) {
    if (slid) Count(collage, -mDirection);
    Tools::CollageEx::RollbackSlideThenEndFling(collage);
}

// For the first group from index from on that has not moved yet in this swipe, the first sleeping
// group in set order that it would run into; from becomes that group's index.
ICollage* SwipeRun::FindOverlapUnpushedSleepCollage(std::size_t& from) {
    for (; from < mFlingable.size(); ++from) {
        ICollage* c1 = mFlingable[from];
        if (!c1->IsFlinging() || c1->IsSlidedInFlinging()) continue;
        std::size_t first = 0;  // 1 + index in mSleeping
        ForEachPlib(*c1, [&](IPlib& p) {
            std::size_t s = mSleepingAt[mPlibs.Index(p.Pos())];
            if (s && (!first || s < first) && mSleeping[s - 1] != c1 &&
                std::find(mPushed.begin(), mPushed.end(), mSleeping[s - 1]) == mPushed.end())
                first = s;
        });
        if (first) return mSleeping[first - 1];
    }
    return nullptr;
}

bool SwipeRun::Overlaps(const ICollage& collage) const {
    for (std::size_t k = 0; k < collage.Count(); ++k)
        if (mCount[mPlibs.Index(collage.At(k)->Pos())] > 1) return true;
    return false;
}

// Stops the first moving group that shares a cell with another group, again and again until none
// does. A stop puts the group back on the cells it left, where only a group that moved onto them
// can now meet it: the one whose Plib stood a step behind, on the layer's cell there.
void SwipeRun::StopOverlapping() {
    std::vector<std::pair<const ICollage*, std::size_t>> index;  // the moving groups' places, by group
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> candidates;
    for (std::size_t i = 0; i < mFlingable.size(); ++i) {
        if (!mFlingable[i]->IsFlinging()) continue;
        if (Overlaps(*mFlingable[i])) candidates.push(i);
    }
    if (candidates.empty()) return;
    for (std::size_t i = 0; i < mFlingable.size(); ++i)
        if (mFlingable[i]->IsFlinging()) index.push_back({mFlingable[i], i});
    std::sort(index.begin(), index.end());
    while (!candidates.empty()) {
        std::size_t i = candidates.top();
        candidates.pop();
        ICollage& c = *mFlingable[i];
        if (!c.IsFlinging() || !Overlaps(c)) continue;
        Stop(c, true);
        if (!mOffLayer.empty()) {
            // A member off the layer stands where no cell tells: look at every group again.
            for (auto& [group, j] : index) candidates.push(j);
            continue;
        }
        ForEachPlib(c, [&](IPlib& p) {
            auto* behind = mPlibs.At(p.Pos() - mDirection);
            if (!behind) return;
            const ICollage* group = behind->Graph();
            auto it = std::lower_bound(index.begin(), index.end(), std::pair{group, std::size_t(0)});
            if (it != index.end() && it->first == group && mFlingable[it->second]->IsFlinging()) candidates.push(it->second);
        });
    }
}

void SwipeRun::ProcessSplit() {
    if (mPairs.empty()) return;
    for (std::size_t i = 0; i < mFlingable.size(); ++i)
        if (mFlingable[i]->IsFlinging())
            ForEachPlib(*mFlingable[i], [&](IPlib& p) { mMovingAt[mPlibs.Index(p.Pos())] = i + 1; });
    // Cuts in the order group, knife, pair: a pair's place in mPairs is its knife's and its own.
    std::vector<std::pair<std::size_t, std::size_t>> cuts;
    auto owner = [&](Int2 p) { return mPlibs.Inside(p) ? mMovingAt[mPlibs.Index(p)] : 0; };
    for (std::size_t i = 0; i < mFlingable.size(); ++i) {
        if (!mFlingable[i]->IsFlinging()) continue;
        ForEachPlib(*mFlingable[i], [&](IPlib& p) {
            std::size_t cell = mPlibs.Index(p.Pos());
            if (mMovingAt[cell] != i + 1) return;  // another Plib took this cell; its group cuts there
            for (std::size_t k = mPairsFrom[cell]; k < mPairsFrom[cell + 1]; ++k)
                if (owner(mPairs[mPairIndex[k]].second) == i + 1) cuts.push_back({i, mPairIndex[k]});
        });
    }
    for (auto* collage : mFlingable)
        if (collage->IsFlinging()) ForEachPlib(*collage, [&](IPlib& p) { mMovingAt[mPlibs.Index(p.Pos())] = 0; });
    if (cuts.empty()) return;
    std::sort(cuts.begin(), cuts.end());
    std::vector<ICollage*> cut;
    for (auto [group, pair] : cuts) {
        mFlingable[group]->Slit(mPairs[pair].first, mPairs[pair].second);
        cut.push_back(mFlingable[group]);
    }
    for (auto* collage : cut) {
        for (auto& part : collage->Split()) {
            auto piece = std::dynamic_pointer_cast<ICollage>(part);
            mFlingable.push_back(piece.get());
            mSplitOff.push_back(std::move(piece));
        }
    }
}

// A sleeping group wakes when it lies beside a group that is awake now, of its fruit, with no knife
// between; waking tells nobody and changes none of these answers, so the groups wake together.
void SwipeRun::WakeUp() {
    if (mSleeping.empty()) return;
    std::vector<const ICollage*> sleeping(mSleeping.begin(), mSleeping.end());
    std::sort(sleeping.begin(), sleeping.end());
    auto isSleeping = [&](const ICollage* c) { return std::binary_search(sleeping.begin(), sleeping.end(), c); };
    std::vector<ICollage*> woken;
    for (auto& a : mCollages) {
        if (!a->IsActive()) continue;
        EFruit fruit = a->At(0)->Fruit();
        // Most neighbours are of the group itself, which wakes nothing unless it was asleep.
        const ICollage* own = isSleeping(a.get()) ? nullptr : a.get();
        ForEachPlib(*a, [&](IPlib& p) {
            for (Int2 d : TovikCores::Tools::Directions::Directions4) {
                auto* n = mPlibs.At(p.Pos() + d);
                if (n && n->Graph() != own && n->Graph()->At(0)->Fruit() == fruit &&
                    isSleeping(n->Graph()) && p.CanGlue(n))
                    woken.push_back(n->Graph());
            }
        });
    }
    for (auto* s : woken) s->Wakeup();
}

}  // namespace Cores::Models
