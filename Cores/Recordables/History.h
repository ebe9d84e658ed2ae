#pragma once
// The records of one object, one per stored turn, turns ascending.
//
// Consecutive turns share one entry when they store the same record, and also when each stores
// the record after the one before (a store numbers its states in the order it adds them): so an
// object that does not change costs nothing per turn, and one that changes every turn costs
// nothing here beyond its states. The latest entry lives in the history itself: recording reads
// no other memory.

#include <algorithm>
#include <type_traits>
#include <vector>

#include "TovikCores/Tools/Errors.h"

namespace Cores::Recordables {

template <typename TRecord> class History {
    static_assert(std::is_integral_v<TRecord>);

public:
    int Turn() const { return mTurn; }

    // A turn before the current one is stored.
    bool Undoable() const { return Find(mTurn) >= 0 && mTurn > mRuns.front().first; }
    // A turn after the current one is stored.
    bool Redoable() const { return Find(mTurn) >= 0 && mTurn < mRuns.back().last; }
    bool Resetable() const {
        int run = Find(mTurn);
        return run >= 0 && mRuns.front().first == 0 && mTurn != 0 && At(mRuns[std::size_t(run)], mTurn) != mRuns.front().record;
    }

    // Stores item under turn, dropping every stored turn at or above it; nothing when turn is current.
    // Answers whether a record that no stored turn names any more may have gone with them.
    bool Record(int turn, TRecord item) {
        if (turn == mTurn) return false;
        mTurn = turn;
        bool dropped = Drop(turn);
        if (!mRuns.empty() && mRuns.back().last == turn - 1) {
            Run& run = mRuns.back();
            bool single = run.first == run.last;
            TRecord previous = At(run, turn - 1);
            if (item == previous && (single || !run.rising)) {
                run.rising = false;
                run.last = turn;
                return dropped;
            }
            if (item == previous + 1 && (single || run.rising)) {
                run.rising = true;
                run.last = turn;
                return dropped;
            }
        }
        mRuns.push_back({turn, turn, item, false});
        return dropped;
    }

    // Forgets every stored turn at or above turn; answers as Record does.
    bool Drop(int turn) {
        bool dropped = false;
        while (!mRuns.empty() && mRuns.back().first >= turn) {
            mRuns.pop_back();
            dropped = true;
        }
        if (!mRuns.empty() && mRuns.back().last >= turn) {
            mRuns.back().last = turn - 1;
            dropped = dropped || mRuns.back().rising;
        }
        return dropped;
    }

    TRecord Goto(int turn) {
        TRecord record = Get(turn);
        mTurn = turn;
        return record;
    }

    TRecord Get(int turn) const {
        int run = Find(turn);
        if (run < 0) throw TovikCores::Tools::IndexOutOfRangeError();
        return At(mRuns[std::size_t(run)], turn);
    }

    bool Empty() const { return mRuns.empty(); }

    // The largest record stored; the history must not be empty.
    TRecord Largest() const {
        TRecord largest = At(mRuns[0], mRuns[0].last);
        for (std::size_t i = 1; i < mRuns.size(); ++i) largest = std::max(largest, At(mRuns[i], mRuns[i].last));
        return largest;
    }

    // The number of stored turns.
    std::size_t Count() const {
        std::size_t count = 0;
        for (std::size_t i = 0; i < mRuns.size(); ++i) count += std::size_t(mRuns[i].last - mRuns[i].first + 1);
        return count;
    }

private:
    // The turns first to last, each storing record, or record and one more per turn when rising.
    struct Run {
        int first = -1;  // -1: no run
        int last = -1;
        TRecord record{};
        bool rising = false;
    };
    static TRecord At(const Run& run, int turn) { return run.rising ? TRecord(run.record + TRecord(turn - run.first)) : run.record; }

    // The runs in turn order: the earlier ones, then the latest.
    class Runs {
    public:
        bool empty() const { return mLast.first < 0; }
        std::size_t size() const { return empty() ? 0 : mEarlier.size() + 1; }
        const Run& operator[](std::size_t i) const { return i < mEarlier.size() ? mEarlier[i] : mLast; }
        const Run& front() const { return mEarlier.empty() ? mLast : mEarlier.front(); }
        Run& back() { return mLast; }
        const Run& back() const { return mLast; }
        void push_back(Run run) {
            if (!empty()) mEarlier.push_back(mLast);
            mLast = run;
        }
        void pop_back() {
            if (mEarlier.empty()) {
                mLast = Run{};
                return;
            }
            mLast = mEarlier.back();
            mEarlier.pop_back();
        }
        const std::vector<Run>& earlier() const { return mEarlier; }

    private:
        std::vector<Run> mEarlier;
        Run mLast;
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
