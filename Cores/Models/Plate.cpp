#include "Cores/Models/Plate.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "Cores/Models/Cells.h"
#include "Cores/Models/Collage.h"
#include "Cores/Models/PendingMerges.h"
#include "Cores/Models/SwipeRun.h"
#include "TovikCores/Tools/Directions.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Cores::Models {

using TovikCores::Tools::Log;

namespace {

template <typename TGroup> EFruit FruitOf(const TGroup& group) { return group.At(0)->Fruit(); }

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

// Whether a group takes part in the merge passes: every group of lands, and the groups of Plibs that
// are all awake or all asleep.
bool TakesPart(const IContour&) { return true; }
bool TakesPart(const ICollage& collage) { return collage.IsActive() || collage.IsSleep(); }

// The groups of a layer in order (as Ware::CollagesOf and ContoursOf give them), keeping only
// those that can take part in a merge pass: the groups that take part and have a piece that can glue
// to a piece of another such group of the same fruit. Every annex joins two of these: when a grown
// group touches another, some group it took in touches a group the other took in, all of them of
// one fruit and all taking part. The checks of any other group answer no, so a pass over these
// alone, kept in their order, annexes exactly what a pass over all groups does. On a board being
// built they are the few around the new piece.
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
        TPiece* piece;
        TGroup* group;
        EFruit fruit;
    };
    std::unordered_set<const TGroup*> hot;
    std::unordered_map<const TGroup*, bool> takesPart;
    auto part = [&](const TGroup* group) {
        auto [it, fresh] = takesPart.insert({group, false});
        if (fresh) it->second = TakesPart(*group);
        return it->second;
    };
    auto visit = [&](const Met& a, const Met& b) {
        if (b.group != a.group && b.fruit == a.fruit && a.piece->CanGlue(b.piece) && part(a.group) && part(b.group))
            hot.insert(a.group), hot.insert(b.group);
    };
    // Each piece meets the pieces left of it and below it, so every two neighbours meet once.
    auto width = std::size_t(layer.Size().x);
    auto items = layer.Items();
    std::vector<Met> row(width, {0, nullptr, nullptr, EFruit{}});  // the last piece met in each column
    Met last{0, nullptr, nullptr, EFruit{}};
    std::size_t pieces = 0;
    auto groups = Ware::GroupsOf<TGroup>(layer, [&](std::size_t i, TGroup* group) {
        ++pieces;
        std::size_t x = i % width;
        Met here{i, items[i].get(), group, last.group == group ? last.fruit : FruitOf(*group)};
        if (x && last.group && last.cell + 1 == i) visit(here, last);
        if (row[x].group && row[x].cell + width == i) visit(here, row[x]);
        row[x] = last = here;
    });
    // Every piece of the layer is a member of its group, so the counts differ only when some
    // member is off the layer.
    std::size_t members = 0;
    for (auto* group : groups) members += group->Count();
    if (members != pieces) {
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
                    if (n) visit({0, piece, group, FruitOf(*group)}, {0, n.get(), n->Graph(), FruitOf(*n->Graph())});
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

}  // namespace

std::shared_ptr<IPlate> Plate::Empty(int width, int height) { return std::shared_ptr<Plate>(new Plate(width, height)); }

std::shared_ptr<IPlate> Plate::Blank(int width, int height) {
    auto plate = Empty(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) plate->InsertGround(x, y, Floor::Normal());
    return plate;
}

Plate::Plate(int width, int height) : Ware(width, height) {}

Plate::Plate(const Plate& source)
    : Recordables::IRecordable(), IWare(), IPlate(), Ware(source) {}

Plate::~Plate() = default;

Plate::InsertBatch::InsertBatch(IPlate& plate) : mPlate(dynamic_cast<Plate&>(plate)) {
    auto empty = [](const auto& layer) {
        return std::none_of(layer.begin(), layer.end(), [](auto& piece) { return piece != nullptr; });
    };
    mOpened = !mPlate.mPending && empty(*mPlate.Plibs()) && empty(*mPlate.Lands());
    if (mOpened) mPlate.mPending = std::make_unique<PendingMerges>(mPlate.Size());
}

Plate::InsertBatch::~InsertBatch() {
    if (mOpened) mPlate.mPending.reset();
}

void Plate::InsertBatch::Close() {
    if (mOpened) mPlate.SettleMerges();
}

void Plate::SettleMerges() {
    if (auto pending = std::move(mPending)) pending->Settle();
}

std::shared_ptr<Recordables::IRecordable> Plate::Backup() const { return std::shared_ptr<Plate>(new Plate(*this)); }

void Plate::Change(Recordables::IRecordable& source, Recordables::IRecordable& target) {
    Ware::Change(source, target);
    // Game tells which game has the plate loaded now, so no turn brings back an earlier one.
    As<Plate>(target).mState = As<Plate>(source).mState;
}

// The states as the board's size and state, twelve bytes each. Every turn keeps a state of its own,
// even one equal to the last: the board can be reset when its current turn is not its first state.
class Plate::Store final : public Recordables::RecordStore {
public:
    std::uint32_t Add(Recordables::RecordableObject& object) override {
        auto& plate = static_cast<Plate&>(object);
        mStates.push_back({plate.Size(), plate.mState});
        return std::uint32_t(mStates.size() - 1);
    }
    void Truncate(std::uint32_t index) override { mStates.resize(index); }
    bool Holds(Recordables::RecordableObject&, std::uint32_t) override { return false; }
    void Restore(std::uint32_t index, Recordables::RecordableObject& object) override {
        auto& plate = static_cast<Plate&>(object);
        plate.SetSize(mStates[index].size);
        plate.mState = mStates[index].state;
    }
    std::shared_ptr<Recordables::IRecordable> Snapshot(std::uint32_t index, Recordables::RecordableObject& owner) override {
        return MakeSnapshot(index, owner);
    }

private:
    struct State {
        Int2 size;
        EState state;
    };
    std::vector<State> mStates;
};

std::unique_ptr<Recordables::RecordStore> Plate::MakeStore() { return std::make_unique<Store>(); }

void Plate::InsertLand(int x, int y, std::shared_ptr<ILand> land) {
    if (mPending && Lands()->Contains(x, y) && !GetLand(x, y)) {
        auto* piece = land.get();
        Lands()->Insert(x, y, std::move(land));
        mPending->AddLand(piece);
        return;
    }
    SettleMerges();
    LeaveGroup(std::shared_ptr<ILand>(GetLand(x, y)));
    Lands()->Insert(x, y, std::move(land));
    MergeContours();
}

void Plate::InsertPlib(int x, int y, std::shared_ptr<IPlib> plib) {
    auto* piece = plib.get();
    if (mPending && Plibs()->Contains(x, y) && !GetPlib(x, y)) {
        Plibs()->Insert(x, y, std::move(plib));
        piece->Ware(this);
        mPending->AddPlib(piece);
        return;
    }
    SettleMerges();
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
        if (collage->Count() > 1 && TakesPart(*collage)) collage->Merge();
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
    if (contours.empty()) return;
    auto collages = CollagesOf(*Plibs());
    std::size_t members = 0;
    for (auto& collage : collages) members += collage->Count();
    auto pieces = std::size_t(std::count_if(Plibs()->begin(), Plibs()->end(), [](auto& p) { return p != nullptr; }));
    // A group pairs only when it covers the land group's first cell. While every member stands on
    // its cell of the layer, the one group that can is that of the Plib on it.
    if (members == pieces) {
        for (auto& contour : contours) {
            Int2 first = contour->At(0)->Pos();
            auto& plib = GetPlib(first.x, first.y);
            if (plib && !plib->Graph()->IsPaired()) contour->CheckPaired(plib->Graph());
        }
        return;
    }
    std::vector<std::shared_ptr<ICollage>> candidates;
    for (auto& collage : collages)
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
