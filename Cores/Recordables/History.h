#pragma once
// The records of one object, one per stored turn, turns ascending.
//
// Consecutive turns that store the same record share one entry, so an object that does not
// change costs nothing per turn. The latest entry lives in the history itself: recording an
// unchanged object reads no other memory.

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
        for (std::size_t i = 0; i < mRuns.size(); ++i) f(mRuns[i].record);
    }

    // The number of stored turns.
    std::size_t Count() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < mRuns.size(); ++i) count += std::size_t(mRuns[i].last - mRuns[i].first + 1);
        return count;
    }

private:
    struct Run {
        int first;
        int last;
        TRecord record;
    };

    // The runs in turn order: the earlier ones, then the latest.
    class Runs {
    public:
        bool empty() const { return !mHasLast; }
        std::size_t size() const { return mHasLast ? mEarlier.size() + 1 : 0; }
        const Run& operator[](std::size_t i) const { return i < mEarlier.size() ? mEarlier[i] : mLast; }
        const Run& front() const { return mEarlier.empty() ? mLast : mEarlier.front(); }
        Run& back() { return mLast; }
        const Run& back() const { return mLast; }
        void push_back(Run run) {
            if (mHasLast) mEarlier.push_back(std::move(mLast));
            mLast = std::move(run);
            mHasLast = true;
        }
        void pop_back() {
            if (mEarlier.empty()) {
                mLast = Run{};
                mHasLast = false;
                return;
            }
            mLast = std::move(mEarlier.back());
            mEarlier.pop_back();
        }
        const std::vector<Run>& earlier() const { return mEarlier; }

    private:
        std::vector<Run> mEarlier;
        Run mLast{};
        bool mHasLast = false;
    };

    // The run that stores turn, -1 for none.
    int Find(int turn) const {
        if (mRuns.empty()) return -1;
        if (mRuns.back().first <= turn) return turn <= mRuns.back().last ? int(mRuns.size()) - 1 : -1;
        auto& earlier = mRuns.earlier();
        auto it = std::upper_bound(earlier.begin(), earlier.end(), turn, [](int t, const Run& run) { return t < run.first; });
        if (it == earlier.begin()) return -1;
        --it;
        return turn <= it->last ? int(it - earlier.begin()) : -1;
    }

    Runs mRuns;
    int mTurn = -1;
};

}  // namespace Cores::Recordables
