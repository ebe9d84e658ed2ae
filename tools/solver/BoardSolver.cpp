/*
 * Finds the shortest swipe routes to a board's goals by breadth-first search over its states.
 * Solve builds the plate from a sketch, lists the goals and runs a Search, which writes its
 * findings straight into the BoardResult. The search drives a single live plate, moving it between
 * states with undo and replayed swipes rather than copying it. StateKey tells whether a state is
 * new, and TriggerSpy tells whether the last swipe reached a goal. BoardResult::Solved doubles as
 * the stopping condition.
 */
#include "tools/solver/BoardSolver.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <unordered_map>

#include "Cores/Models/ILand.h"
#include "Cores/Models/IPlate.h"
#include "Cores/Models/IPlib.h"
#include "Cores/Models/Props.h"
#include "Cores/Tools/PlateEx.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikCores/Tools/Directions.h"

namespace Solver {

using namespace Cores::Models;

namespace {

// What the last swipe raised.
class TriggerSpy final : public Cores::Observers::IObserver<PlateUpdater>, public PlateUpdater {
public:
    PlateUpdater* Updater() override { return this; }
    void OnTriggerExit(const std::shared_ptr<PlateExitOperate>&) override { exit = true; }
    void OnTriggerTeleport(const std::shared_ptr<PlateTeleportOperate>& operate) override {
        teleport = operate->Teleport.get();
    }
    void OnCompleted(const std::shared_ptr<PlateCompletedOperate>&) override { completed = true; }

    // The callbacks only ever set these fields, so they must be reset before a swipe whose outcome
    // is to be read.
    void Clear() {
        exit = false;
        teleport = nullptr;
        completed = false;
    }
    bool Any() const { return exit || teleport || completed; }

    bool exit = false;
    const ITeleport* teleport = nullptr;
    bool completed = false;
};

// Low byte first: 300 becomes 0x2C 0x01. Bits above the sixteenth are dropped.
void Append16(std::string& key, std::size_t value) {
    key += char(value & 0xFF);
    key += char(value >> 8 & 0xFF);
}

// Everything a swipe reads that play can change: each Plib's cell, fruit, state, glued sides and
// group (numbered by first appearance in position order), each land's state and the board's.
// Grounds, props and knives never change.
std::string StateKey(const IPlate& plate) {
    std::string key(1, char(plate.State()));
    std::vector<const ICollage*> groups;
    for (const auto& plib : *plate.Plibs()) {
        if (!plib) continue;
        // Numbering groups by first appearance keeps addresses out of the key, so equal groupings
        // give equal keys even if the group objects differ.
        auto group = std::find(groups.begin(), groups.end(), plib->Graph());
        if (group == groups.end()) group = groups.insert(groups.end(), plib->Graph());
        auto glues = plib->Glues();
        Append16(key, std::size_t(plib->Pos().x));
        Append16(key, std::size_t(plib->Pos().y));
        // Fruit takes bits 0 to 2, state bits 3 and 4, the glues bits 5 and 6, so fruit must stay
        // below 8 and state below 4. Fruit 5, state 1 and both glues give 5 + 8 + 32 + 64 = 109.
        key += char(int(plib->Fruit()) | int(plib->State()) << 3 | int(glues.up) << 5 | int(glues.right) << 6);
        Append16(key, std::size_t(group - groups.begin()));
    }
    key += '|';
    for (const auto& land : *plate.Lands())
        if (land) key += char(land->State());
    return key;
}

// Between steps the plate stands at the state of the last node in mPath, with one recorded turn
// for each entry. Whatever swipes, records or undoes here has to keep the two in step.
class Search {
public:
    Search(std::shared_ptr<IPlate> plate, BoardResult& result, std::size_t stateCap)
        : mPlate(std::move(plate)), mResult(result), mStateCap(stateCap) {
        mPlate->AddObserver(&mSpy);
    }
    // The plate was given the address of mSpy, so it must let go before the spy dies. Copying is
    // deleted for the same reason: a copy's spy would never have been registered.
    ~Search() { mPlate->RemoveObserver(&mSpy); }
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    void Run() {
        Add(StateKey(*mPlate), -1, {});
        std::vector<int> frontier{0};
        // Node 0 stands for the turn the caller recorded before Run.
        mPath = {0};
        while (!frontier.empty() && !mResult.Solved()) {
            std::vector<int> next;
            for (int node : frontier) {
                GoTo(node);
                if (!Expand(node, next)) return;
                // Each goal keeps its first route, so once all are met the rest of the layer can
                // add nothing.
                if (mResult.Solved()) return;
            }
            frontier = std::move(next);
        }
    }

private:
    struct Node {
        int parent;
        Int2 move;
        // Rehashing an unordered_map does not move its elements, so the pointer holds while mSeen
        // grows.
        const std::string* key;  // in mSeen, whose keys stay in place
    };

    // The key must be new: callers check mSeen first, which keeps the stored index equal to the
    // node's place in mNodes.
    int Add(std::string key, int parent, Int2 move) {
        int index = int(mNodes.size());
        auto seen = mSeen.emplace(std::move(key), index).first;
        mNodes.push_back({parent, move, &seen->first});
        mResult.states = mNodes.size();
        return index;
    }

    // Collects moves from the last one back to the root, then reverses them. The root's parent is
    // -1, so its empty move stays out of the route.
    Route RouteTo(int node, Int2 last) const {
        Route route{last};
        for (; mNodes[std::size_t(node)].parent >= 0; node = mNodes[std::size_t(node)].parent)
            route.push_back(mNodes[std::size_t(node)].move);
        std::reverse(route.begin(), route.end());
        return route;
    }

    // Brings the board to the node's state: undo back to the longest common start of the two
    // routes, then swipe the rest, recording each turn.
    void GoTo(int node) {
        std::vector<int> chain;
        for (int n = node; n >= 0; n = mNodes[std::size_t(n)].parent) chain.push_back(n);
        std::reverse(chain.begin(), chain.end());
        // With mPath 0, 1, 4 and a target chain 0, 1, 5, common ends at 2: one undo, one swipe.
        // Each chain starts at node 0, so the starting turn is never undone.
        std::size_t common = 0;
        while (common < chain.size() && common < mPath.size() && chain[common] == mPath[common]) ++common;
        for (std::size_t i = mPath.size(); i > common; --i) mPlate->Undo();
        mPath.resize(common);
        for (std::size_t i = common; i < chain.size(); ++i) {
            mPlate->Swipe(mNodes[std::size_t(chain[i])].move);
            mPlate->Record();
            mPath.push_back(chain[i]);
        }
    }

    // Tries the four swipes from the node's state; false when the search must stop.
    bool Expand(int node, std::vector<int>& next) {
        const std::string& before = *mNodes[std::size_t(node)].key;
        for (Int2 direction : TovikCores::Tools::Directions::Directions4) {
            // Replayed swipes in GoTo and the previous direction raise triggers too.
            mSpy.Clear();
            if (!mPlate->Swipe(direction)) {
                // Such a swipe records no turn, yet its wake-ups, merges and pairing still run:
                // after a swipe that moved they find nothing to do, but on a first state they
                // pair a land that a piece covers from the start.
                if (StateKey(*mPlate) != before) {
                    mResult.error = "a swipe that moves nothing changes the board (a land is covered from the start)";
                    return false;
                }
                // Nothing was recorded, so there is no turn to undo.
                continue;
            }
            mPlate->Record();
            std::string key = StateKey(*mPlate);
            // A swipe that reaches a goal ends its route there: the resulting state is neither
            // stored nor expanded.
            if (mSpy.Any()) {
                Reached(node, direction);
            } else if (!mSeen.contains(key)) {
                // Only a new state counts against the cap; with a cap of 1 the first one found
                // ends the search.
                if (mNodes.size() >= mStateCap) {
                    mResult.capped = true;
                    mPlate->Undo();
                    return false;
                }
                next.push_back(Add(std::move(key), node, direction));
            }
            mPlate->Undo();
        }
        return true;
    }

    // One swipe may meet several goals at once. A route already set is kept, as breadth-first
    // order makes it no longer than later ones.
    void Reached(int node, Int2 direction) {
        if (mSpy.completed && !mResult.solution) mResult.solution = RouteTo(node, direction);
        if (mSpy.exit && !mResult.exit) mResult.exit = RouteTo(node, direction);
        if (mSpy.teleport) {
            for (TeleportGoal& goal : mResult.teleports)
                if (goal.cell == mSpy.teleport->Pos() && !goal.route) goal.route = RouteTo(node, direction);
        }
    }

    std::shared_ptr<IPlate> mPlate;
    BoardResult& mResult;
    std::size_t mStateCap;
    TriggerSpy mSpy;
    std::vector<Node> mNodes;
    std::unordered_map<std::string, int> mSeen;
    std::vector<int> mPath;  // the nodes of the board's recorded turns, first turn first
};

}  // namespace

// A board with teleports needs a route to each of them, and to the exit if there is one;
// completing it does not count. Other boards need only the completing route.
bool BoardResult::Solved() const {
    if (!error.empty()) return false;
    if (!hub) return solution.has_value();
    return std::all_of(teleports.begin(), teleports.end(), [](const TeleportGoal& goal) { return goal.route; }) &&
           (!hasExit || exit);
}

BoardResult BoardSolver::Solve(std::string_view sketch, bool withExit, std::size_t stateCap) {
    BoardResult result;
    std::shared_ptr<IPlate> plate;
    try {
        plate = Storages::Repositories::Sketches::SketchEx::ToPlate(sketch);
    } catch (const std::exception& e) {
        result.error = std::string("the sketch does not read: ") + e.what();
        return result;
    }
    // Done before the props are scanned, so that the scan sees its effect.
    if (withExit) Cores::Tools::PlateEx::SetExit(*plate);
    Int2 size = plate->Size();
    for (int y = size.y - 1; y >= 0; --y) {
        for (int x = 0; x < size.x; ++x) {
            const auto& prop = plate->GetProp(x, y);
            if (auto teleport = std::dynamic_pointer_cast<ITeleport>(prop))
                result.teleports.push_back({teleport->Chapter(), {x, y}, std::nullopt});
            if (std::dynamic_pointer_cast<IExit>(prop)) result.hasExit = true;
        }
    }
    // Must be settled before Run, because Solved chooses its goals by it.
    result.hub = !result.teleports.empty();
    // Gives Undo a starting turn to come back to, matching node 0 in the search.
    plate->Record();
    Search(plate, result, stateCap).Run();
    return result;
}

// One letter a swipe, with y growing upwards: (0, 1), (1, 0), (0, -1) reads "URD".
std::string RouteText(const Route& route) {
    std::string text;
    for (Int2 step : route) text += step.y > 0 ? 'U' : step.x > 0 ? 'R' : step.y < 0 ? 'D' : 'L';
    return text;
}

}  // namespace Solver
