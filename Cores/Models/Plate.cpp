#include "Cores/Models/Plate.h"

#include <algorithm>
#include <span>
#include <unordered_set>

#include <fmt/format.h>

#include "Cores/Models/Collage.h"
#include "Cores/Tools/CollageEx.h"
#include "Cores/Tools/WareEx.h"
#include "TovikCores/Tools/Directions.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Cores::Models {

using TovikCores::Tools::Log;

namespace {

template <typename TGroup> EFruit FruitOf(const TGroup& group) { return group.At(0)->Fruit(); }

// A layer's cells read in place: At gives what the layer's Get gives, without a call per cell.
// Valid while the layer keeps its size, as it does through a swipe and a merge.
template <typename T> class Cells {
public:
    explicit Cells(const Collections::IArea<T>& layer) : mItems(layer.Items()), mSize(layer.Size()) {}
    T* At(Int2 p) const {
        bool inside = p.x >= 0 && p.x < mSize.x && p.y >= 0 && p.y < mSize.y;
        return inside ? mItems[std::size_t(p.y) * std::size_t(mSize.x) + std::size_t(p.x)].get() : nullptr;
    }

private:
    std::span<const std::shared_ptr<T>> mItems;
    Int2 mSize;
};

// a.CanAnnex(b) when every Plib of b stands in the layer: asks only the cells beside a's Plibs.
bool Touches(const Cells<IPlib>& plibs, const ICollage& a, const ICollage& b) {
    for (std::size_t k = 0; k < a.Count(); ++k) {
        IPlib* p = a.At(k);
        for (Int2 d : {Int2{0, 1}, Int2{1, 0}, Int2{0, -1}, Int2{-1, 0}}) {
            auto* n = plibs.At(p->Pos() + d);
            if (n && n->Graph() == &b && p->CanGlue(n)) return true;
        }
    }
    return false;
}

// Groups with what a merge asks of them often: the fruit and the cells the group spans.
struct Groups {
    struct Entry {
        std::shared_ptr<ICollage> collage;
        EFruit fruit;
        Int2 min;
        Int2 max;
    };
    std::vector<Entry> entries;
    void Add(std::shared_ptr<ICollage> collage) {
        Entry e{collage, FruitOf(*collage), collage->At(0)->Pos(), collage->At(0)->Pos()};
        for (std::size_t k = 1; k < collage->Count(); ++k) {
            Int2 p = collage->At(k)->Pos();
            e.min = {std::min(e.min.x, p.x), std::min(e.min.y, p.y)};
            e.max = {std::max(e.max.x, p.x), std::max(e.max.y, p.y)};
        }
        entries.push_back(std::move(e));
    }
    // Could a Plib of a stand beside a Plib of b.
    static bool Near(const Entry& a, const Entry& b) {
        return a.min.x - 1 <= b.max.x && b.min.x <= a.max.x + 1 && a.min.y - 1 <= b.max.y && b.min.y <= a.max.y + 1;
    }
};

// The groups of a layer in order (as Ware::CollagesOf and ContoursOf give them), keeping only
// those that can take part in a merge pass: the groups with a piece beside a piece of another group
// of the same fruit. Every annex joins two of these: when a grown group touches another, some group
// it took in touched a group the other took in, and all their fruits are equal. The checks of any
// other group answer no, so a pass over these alone, kept in their order, annexes exactly what a
// pass over all groups does. On a board being built they are the few around the new piece.
//
// When a group has a member off the layer, its neighbours are read from that member's own cell.
template <typename TGroup> struct Candidates {
    std::vector<TGroup*> all;  // every group of the layer
    std::vector<std::shared_ptr<TGroup>> groups;
    bool onLayer = true;  // every member of every group stands in the layer at its cell
};

template <typename TGroup, typename TPiece> Candidates<TGroup> MergeCandidates(const Collections::IArea<TPiece>& layer) {
    struct Met {
        std::size_t cell;
        TGroup* group;
        EFruit fruit;
    };
    std::unordered_set<const TGroup*> hot;
    auto visit = [&](const Met& a, const Met& b) {
        if (b.group != a.group && b.fruit == a.fruit) hot.insert(a.group), hot.insert(b.group);
    };
    // Each piece meets the pieces left of it and below it, so every two neighbours meet once.
    auto width = std::size_t(layer.Size().x);
    std::vector<Met> row(width, {0, nullptr, EFruit{}});  // the last piece met in each column
    Met last{0, nullptr, EFruit{}};
    std::size_t pieces = 0;
    auto groups = Ware::GroupsOf<TGroup>(layer, [&](std::size_t i, TGroup* group) {
        ++pieces;
        std::size_t x = i % width;
        Met here{i, group, last.group == group ? last.fruit : FruitOf(*group)};
        if (x && last.group && last.cell + 1 == i) visit(here, last);
        if (row[x].group && row[x].cell + width == i) visit(here, row[x]);
        row[x] = last = here;
    });
    // Every piece of the layer is a member of its group, so the counts differ only when some
    // member is off the layer.
    std::size_t members = 0;
    for (auto* group : groups) members += group->Count();
    if (members != pieces) {
        auto items = layer.Items();
        auto index = [&](Int2 p) { return std::size_t(p.y) * width + std::size_t(p.x); };
        for (auto* group : groups) {
            for (std::size_t k = 0; k < group->Count(); ++k) {
                auto* piece = group->At(k);
                Int2 p = piece->Pos();
                if (layer.Contains(p.x, p.y) && items[index(p)].get() == piece) continue;
                hot.insert(group);
                for (Int2 d : {Int2{0, 1}, Int2{1, 0}, Int2{0, -1}, Int2{-1, 0}}) {
                    if (!layer.Contains(p.x + d.x, p.y + d.y)) continue;
                    auto& n = items[index(p + d)];
                    if (n) visit({0, group, FruitOf(*group)}, {0, n->Graph(), FruitOf(*n->Graph())});
                }
            }
        }
    }
    Candidates<TGroup> result;
    result.all = std::move(groups);
    result.onLayer = members == pieces;
    for (auto* group : result.all)
        if (hot.count(group)) result.groups.push_back(std::shared_ptr<TGroup>(group->SharedGraph(), group));
    return result;
}

// A piece put over another of its layer takes the cell; the one it replaces leaves its group with
// its glue, so no group keeps a piece that the board no longer holds, and the rest of the group
// falls into the parts that still hang together.
template <typename TPiece> void LeaveGroup(const std::shared_ptr<TPiece>& replaced) {
    if (!replaced || replaced->Graph()->Count() < 2) return;
    auto* group = replaced->Graph();
    Int2 pos = replaced->Pos();
    for (Int2 d : TovikCores::Tools::Directions::Directions4)
        if (replaced->GetNeighbor(d)) group->Slit(pos, pos + d);
    group->Split();
}

bool Contains(const std::vector<ICollage*>& groups, const ICollage* group) {
    return std::find(groups.begin(), groups.end(), group) != groups.end();
}

// One swipe of the awake groups, step by step.
//
// The overlap and knife tests answer what a scan of every pair of groups would answer, through
// grids over the board: the cells of the sleeping groups (which never move unless pushed), a count
// of Plibs per cell, and the moving group on each cell.
class SwipeRun {
public:
    SwipeRun(Ware& ware, Int2 direction)
        : mWare(ware), mGrounds(*ware.Grounds()), mGaps(*ware.Gaps()), mDirection(direction), mSize(ware.Size()), mSleepingAt(CellCount()), mCount(CellCount()),
          mMovingAt(CellCount()) {
        mCollages = Ware::CollagesOf(*ware.Plibs());
        for (auto& collage : mCollages) {
            if (collage->IsActive()) mFlingable.push_back(collage.get());
            else if (collage->IsSleep()) mSleeping.push_back(collage.get());
        }
        for (auto& plib : *ware.Plibs())
            if (plib) mPlibs.push_back(plib.get());
        for (std::size_t i = 0; i < mSleeping.size(); ++i)
            for (std::size_t k = 0; k < mSleeping[i]->Count(); ++k) mSleepingAt[Index(mSleeping[i]->At(k)->Pos())] = i + 1;
        // Every group moves in the swipe's direction, so each knife's pairs are the same at every step.
        for (auto& gap : *ware.Gaps())
            if (auto* knife = gap ? gap->AsKnife() : nullptr) mSlitPairs.push_back(knife->GetSlitPairs(direction));
    }

    bool Run() {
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

private:
    template <typename F> void ForEachFlinging(F&& f) {
        for (auto* collage : mFlingable)
            if (collage->IsFlinging()) f(*collage);
    }

    bool StepLoop() {
        bool changed = false;
        int counter = 0;
        while (true) {
            ForEachFlinging([](ICollage& c) { c.BeginSlide(); });
            StopSlideOutGround();
            StopSlideCrossGap();
            ForEachFlinging([](ICollage& c) { c.Slide(); });
            ICollage* push = PostSlideProcess();
            if (push) {
                ForEachFlinging([](ICollage& c) { c.RollbackSlide(); });
                mFlingable.push_back(push);
                mPushed.push_back(push);
                continue;
            }
            ForEachFlinging([&](ICollage& c) {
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

    // The sleeping group to push, or none when the step may commit.
    ICollage* PostSlideProcess() {
        while (true) {
            StopBoundary();
            StopSlideInGround();
            if (auto* push = FindOverlapUnpushedSleepCollage()) return push;
            if (!CheckOverlapping()) continue;
            ProcessSplit();
            return nullptr;
        }
    }

    // Stops every flinging group with a failing Plib, in order. Each of these tests reads only the
    // group's own Plibs and the fixed grounds and gaps, so a stop changes no other group's answer:
    // one pass stops the same groups in the same order as a scan restarted after each stop.
    template <typename Fails> void StopEach(Fails&& fails) {
        for (auto* collage : mFlingable) {
            if (!collage->IsFlinging()) continue;
            for (std::size_t i = 0; i < collage->Count(); ++i) {
                if (fails(*collage->At(i))) {
                    Tools::CollageEx::RollbackSlideThenEndFling(*collage);
                    break;
                }
            }
        }
    }

    void StopSlideOutGround() {
        StopEach([&](IPlib& p) {
            auto* ground = mGrounds.At(p.Pos());
            return !ground || !ground->CanSlideOut(mDirection, p);
        });
    }

    void StopSlideCrossGap() {
        StopEach([&](IPlib& p) {
            Int2 gap = Tools::GapEx::GetGapPosBetweenTiles(p.Pos(), p.Pos() + mDirection);
            auto* piece = mGaps.At(gap);
            return piece && !piece->CanSlideCross();
        });
    }

    void StopBoundary() {
        StopEach([&](IPlib& p) { return !Inside(p.Pos()); });
    }

    void StopSlideInGround() {
        StopEach([&](IPlib& p) {
            auto* ground = mGrounds.At(p.Pos());
            return !ground || !ground->CanSlideIn(mDirection);
        });
    }

    std::size_t CellCount() const { return std::size_t(mSize.x) * std::size_t(mSize.y); }
    std::size_t Index(Int2 p) const { return std::size_t(p.y) * std::size_t(mSize.x) + std::size_t(p.x); }
    bool Inside(Int2 p) const { return p.x >= 0 && p.x < mSize.x && p.y >= 0 && p.y < mSize.y; }

    // For the first group that has not moved yet in this swipe, the first sleeping group in set order
    // that it would run into.
    ICollage* FindOverlapUnpushedSleepCollage() {
        for (auto* c1 : mFlingable) {
            if (!c1->IsFlinging() || c1->IsSlidedInFlinging()) continue;
            std::size_t first = 0;  // 1 + index in mSleeping
            for (std::size_t k = 0; k < c1->Count(); ++k) {
                std::size_t s = mSleepingAt[Index(c1->At(k)->Pos())];
                if (s && (!first || s < first) && mSleeping[s - 1] != c1 && !Contains(mPushed, mSleeping[s - 1])) first = s;
            }
            if (first) return mSleeping[first - 1];
        }
        return nullptr;
    }

    // Stops the first moving group that shares a cell with another group.
    bool CheckOverlapping() {
        for (auto* plib : mPlibs) ++mCount[Index(plib->Pos())];
        ICollage* stopped = nullptr;
        for (auto* c1 : mFlingable) {
            if (!c1->IsFlinging()) continue;
            for (std::size_t k = 0; k < c1->Count() && !stopped; ++k)
                if (mCount[Index(c1->At(k)->Pos())] > 1) stopped = c1;
            if (stopped) break;
        }
        for (auto* plib : mPlibs) mCount[Index(plib->Pos())] = 0;
        if (!stopped) return true;
        Tools::CollageEx::RollbackSlideThenEndFling(*stopped);
        return false;
    }

    void ProcessSplit() {
        if (mSlitPairs.empty()) return;
        for (std::size_t i = 0; i < mFlingable.size(); ++i)
            if (mFlingable[i]->IsFlinging())
                for (std::size_t k = 0; k < mFlingable[i]->Count(); ++k) mMovingAt[Index(mFlingable[i]->At(k)->Pos())] = i + 1;
        // Cuts in the order group, knife, pair.
        struct Cut {
            std::size_t group, knife, pair;
            bool operator<(const Cut& o) const {
                return group != o.group ? group < o.group : knife != o.knife ? knife < o.knife : pair < o.pair;
            }
        };
        std::vector<Cut> cuts;
        auto owner = [&](Int2 p) { return Inside(p) ? mMovingAt[Index(p)] : 0; };
        for (std::size_t k = 0; k < mSlitPairs.size(); ++k) {
            for (std::size_t j = 0; j < mSlitPairs[k].size(); ++j) {
                auto [p1, p2] = mSlitPairs[k][j];
                std::size_t g = owner(p1);
                if (g && owner(p2) == g) cuts.push_back({g - 1, k, j});
            }
        }
        for (auto* collage : mFlingable)
            if (collage->IsFlinging())
                for (std::size_t k = 0; k < collage->Count(); ++k) mMovingAt[Index(collage->At(k)->Pos())] = 0;
        if (cuts.empty()) return;
        std::sort(cuts.begin(), cuts.end());
        std::vector<ICollage*> cut;
        for (auto& c : cuts) {
            auto [p1, p2] = mSlitPairs[c.knife][c.pair];
            mFlingable[c.group]->Slit(p1, p2);
            cut.push_back(mFlingable[c.group]);
        }
        for (auto* collage : cut) {
            for (auto& part : collage->Split()) {
                auto piece = std::dynamic_pointer_cast<ICollage>(part);
                mFlingable.push_back(piece.get());
                mSplitOff.push_back(std::move(piece));
            }
        }
    }

    // Groups that span no neighbouring cells cannot touch, so the span test only skips answers of no.
    void WakeUp() {
        Groups awake;
        Groups sleeping;
        for (auto& collage : mCollages)
            if (collage->IsActive()) awake.Add(collage);
        for (auto* s : mSleeping) sleeping.Add(std::shared_ptr<ICollage>(s->SharedGraph(), s));
        Cells<IPlib> plibs(*mWare.Plibs());
        for (auto& a : awake.entries)
            for (auto& s : sleeping.entries)
                if (a.fruit == s.fruit && Groups::Near(a, s) && Touches(plibs, *a.collage, *s.collage)) s.collage->Wakeup();
    }

    Ware& mWare;
    Cells<IGround> mGrounds;  // the layers keep their cells through the swipe
    Cells<IGap> mGaps;
    Int2 mDirection;
    std::vector<std::shared_ptr<ICollage>> mCollages;  // keeps every group of the swipe alive
    std::vector<std::shared_ptr<ICollage>> mSplitOff;
    std::vector<ICollage*> mFlingable;
    std::vector<ICollage*> mSleeping;
    std::vector<ICollage*> mPushed;
    std::vector<IPlib*> mPlibs;  // every Plib of the board
    std::vector<std::vector<SlitPair>> mSlitPairs;  // of each knife, in the gaps layer's order
    Int2 mSize;
    std::vector<std::size_t> mSleepingAt;  // 1 + index in mSleeping of the group on each cell, 0 for none
    std::vector<int> mCount;  // Plibs per cell, zero between tests
    std::vector<std::size_t> mMovingAt;  // 1 + index in mFlingable of the moving group on each cell
};

}  // namespace

std::shared_ptr<IPlate> Plate::Empty(int width, int height) { return std::shared_ptr<Plate>(new Plate(width, height)); }

std::shared_ptr<IPlate> Plate::Blank(int width, int height) {
    auto plate = Empty(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) plate->InsertGround(x, y, Floor::Normal());
    return plate;
}

Plate::Plate(const Plate& source)
    : Recordables::IRecordable(), IWare(), IPlate(), Ware(source) {}

std::shared_ptr<Recordables::IRecordable> Plate::Backup() const { return std::shared_ptr<Plate>(new Plate(*this)); }

void Plate::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    Ware::Change(source, target);
    // Game tells which game has the plate loaded now, so no turn brings back an earlier one.
    As<Plate>(target).mState = As<Plate>(source).mState;
}

void Plate::InsertLand(int x, int y, std::shared_ptr<ILand> land) {
    LeaveGroup(std::shared_ptr<ILand>(GetLand(x, y)));
    Lands()->Insert(x, y, std::move(land));
    MergeContours();
}

void Plate::InsertPlib(int x, int y, std::shared_ptr<IPlib> plib) {
    auto* piece = plib.get();
    LeaveGroup(std::shared_ptr<IPlib>(GetPlib(x, y)));
    Plibs()->Insert(x, y, std::move(plib));
    piece->Ware(this);
    MergeCollages();
}

void Plate::RemovePlib(int x, int y) { Plibs()->Remove(x, y); }

void Plate::MergeContours() {
    auto contours = MergeCandidates<IContour>(*Lands()).groups;
    for (std::size_t i = 0; i < contours.size(); ++i) {
        for (std::size_t j = i + 1; j < contours.size(); ++j) {
            auto& a = contours[i];
            auto& b = contours[j];
            if (a != b && a->Count() && b->Count() && a->At(0)->Fruit() == b->At(0)->Fruit() && a->CanAnnex(b.get()))
                a->Annex(b.get());
        }
    }
}

void Plate::MergeCollages() {
    auto candidates = MergeCandidates<ICollage>(*Plibs());
    // A merge glues only members of its own group, so the groups may take it in any order; a group
    // of one Plib has no two members to glue.
    for (auto* collage : candidates.all)
        if (collage->Count() > 1 && (collage->IsActive() || collage->IsSleep())) collage->Merge();
    Groups awake;
    Groups asleep;
    for (auto& collage : candidates.groups) {
        if (collage->IsActive()) awake.Add(collage);
        else if (collage->IsSleep()) asleep.Add(collage);
    }
    // The cells beside a group's Plibs tell its neighbours only while every member stands in the layer.
    Cells<IPlib> plibs(*Plibs());
    auto canAnnex = [&](const ICollage& a, const ICollage& b) {
        return candidates.onLayer ? Touches(plibs, a, b) : a.CanAnnex(&b);
    };
    // A group keeps its first member, and so its fruit, until it is annexed and empty; an annex
    // widens the span of the group that takes the other in.
    auto pass = [&](Groups& xs, Groups& ys) {
        for (std::size_t i = 0; i < xs.entries.size(); ++i) {
            for (std::size_t j = 0; j < ys.entries.size(); ++j) {
                auto& a = xs.entries[i];
                auto& b = ys.entries[j];
                if (a.fruit == b.fruit && a.collage != b.collage && Groups::Near(a, b) && a.collage->Count() &&
                    b.collage->Count() && canAnnex(*a.collage, *b.collage)) {
                    a.collage->Annex(b.collage.get());
                    a.min = {std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)};
                    a.max = {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)};
                    for (auto* list : {&xs, &ys})
                        for (auto& same : list->entries)
                            if (same.collage == a.collage) same.min = a.min, same.max = a.max;
                }
            }
        }
    };
    pass(asleep, asleep);
    pass(awake, awake);
    pass(awake, asleep);
}

void Plate::PairGroups() {
    std::vector<std::shared_ptr<IContour>> contours;
    for (auto& contour : ContoursOf(*Lands()))
        if (!contour->IsPaired()) contours.push_back(contour);
    std::vector<std::shared_ptr<ICollage>> candidates;
    for (auto& collage : CollagesOf(*Plibs()))
        if (!collage->IsPaired()) candidates.push_back(collage);
    for (auto& contour : contours) {
        for (auto it = candidates.begin(); it != candidates.end(); ++it) {
            if (contour->CheckPaired(it->get())) {
                candidates.erase(it);
                break;
            }
        }
    }
}

void Plate::RaiseTrigger(bool changed) {
    // An awake Plib counts on a prop only when it moved there in this swipe.
    auto arrived = [&](const IProp& prop) {
        auto& plib = GetPlib(prop.Pos().x, prop.Pos().y);
        if (!plib || !plib->IsActive()) return false;
        return dynamic_cast<const Collections::IPlacement&>(*plib->Source()).Pos() != plib->Pos();
    };
    for (auto& prop : *Props()) {
        if (prop && dynamic_cast<IExit*>(prop.get()) && arrived(*prop)) {
            auto record = std::make_shared<ExitOperate>();
            mSubjectDelegate.NotifyObserver([&](PlateUpdater& updater) { updater.OnTriggerExit(record); });
            return;
        }
    }
    bool hasTeleport = false;
    for (auto& prop : *Props()) {
        auto teleport = std::dynamic_pointer_cast<ITeleport>(prop);
        if (!teleport) continue;
        hasTeleport = true;
        if (arrived(*teleport)) {
            auto record = std::make_shared<TeleportOperate>(teleport);
            mSubjectDelegate.NotifyObserver([&](PlateUpdater& updater) { updater.OnTriggerTeleport(record); });
            return;
        }
    }
    if (!changed || hasTeleport) return;
    bool anyLand = false;
    for (auto& land : *Lands()) {
        if (!land) continue;
        if (!land->IsPaired()) return;
        anyLand = true;
    }
    if (!anyLand) return;
    mState = EState::Completed;
    auto record = std::make_shared<CompletedOperate>();
    mSubjectDelegate.NotifyObserver([&](PlateUpdater& updater) { updater.OnCompleted(record); });
}

bool Plate::Swipe(Int2 direction) {
    Log::N(fmt::format("Swipe direction:{}", direction));
    if (mState != EState::Active) throw TovikCores::Tools::InvalidOperationError("Plate State is wrong.");
    mFlingOperate = std::make_shared<FlingOperate>();
    bool changed = SwipeRun(*this, direction).Run();
    MergeCollages();
    PairGroups();
    auto record = std::move(mFlingOperate);
    mFlingOperate = nullptr;
    if (changed) mSubjectDelegate.NotifyObserver([&](PlateUpdater& updater) { updater.OnFling(record); });
    RaiseTrigger(changed);
    return changed;
}

void Plate::AddObserver(Observers::IObserver<PlateUpdater>* observer) {
    AddWareObserver(observer);
    mSubjectDelegate.AddObserver(observer);
}

void Plate::RemoveObserver(Observers::IObserver<PlateUpdater>* observer) {
    RemoveWareObserver(observer);
    mSubjectDelegate.RemoveObserver(observer);
}

}  // namespace Cores::Models
