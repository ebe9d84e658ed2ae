#pragma once
// The records of one object, one per stored turn, turns ascending.
//
// Consecutive turns that store the same record share one entry, so an object that does not
// change costs nothing per turn.

#include <algorithm>
#include <vector>

#include "TovikCores/Tools/Errors.h"

namespace Cores::Recordables {

template <typename TRecord> class History {
public:
    int Turn() const { return mTurn; }

    // A turn before the current one is stored.
    bool Undoable() const { return Find(mTurn) >= 0 && mTurn > mRuns.front().first; }
    // A turn after the current one is stored.
    bool Redoable() const { return Find(mTurn) >= 0 && mTurn < mRuns.back().last; }
    bool Resetable() const {
        int run = Find(mTurn);
        return run >= 0 && mRuns.front().first == 0 && mTurn != 0 && !(mRuns[std::size_t(run)].record == mRuns.front().record);
    }

    // Stores item under turn, dropping every stored turn at or above it; nothing when turn is current.
    // Answers whether a stored run of turns was dropped.
    bool Record(int turn, TRecord item) {
        if (turn == mTurn) return false;
        mTurn = turn;
        bool dropped = Drop(turn);
        if (!mRuns.empty() && mRuns.back().last == turn - 1 && mRuns.back().record == item) mRuns.back().last = turn;
        else mRuns.push_back({turn, turn, std::move(item)});
        return dropped;
    }

    // Forgets every stored turn at or above turn; answers whether a whole run of them went.
    bool Drop(int turn) {
        bool dropped = false;
        while (!mRuns.empty() && mRuns.back().first >= turn) {
            mRuns.pop_back();
            dropped = true;
        }
        if (!mRuns.empty() && mRuns.back().last >= turn) mRuns.back().last = turn - 1;
        return dropped;
    }

    const TRecord& Goto(int turn) {
        const TRecord& record = Get(turn);
        mTurn = turn;
        return record;
    }

    const TRecord& Get(int turn) const {
        int run = Find(turn);
        if (run < 0) throw TovikCores::Tools::IndexOutOfRangeError();
        return mRuns[std::size_t(run)].record;
    }

    bool Empty() const { return mRuns.empty(); }

    template <typename F> void ForEachRecord(F&& f) const {
        for (auto& run : mRuns) f(run.record);
    }

    // The number of stored turns.
    std::size_t Count() const {
        std::size_t count = 0;
        for (auto& run : mRuns) count += std::size_t(run.last - run.first + 1);
        return count;
    }

private:
    struct Run {
        int first;
        int last;
        TRecord record;
    };

    // The run that stores turn, -1 for none.
    int Find(int turn) const {
        if (mRuns.empty()) return -1;
        if (mRuns.back().first <= turn) return turn <= mRuns.back().last ? int(mRuns.size()) - 1 : -1;
        auto it = std::upper_bound(mRuns.begin(), mRuns.end(), turn, [](int t, const Run& run) { return t < run.first; });
        if (it == mRuns.begin()) return -1;
        --it;
        return turn <= it->last ? int(it - mRuns.begin()) : -1;
    }

    std::vector<Run> mRuns;
    int mTurn = -1;
};

}  // namespace Cores::Recordables
