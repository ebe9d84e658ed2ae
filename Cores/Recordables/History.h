#pragma once
// Snapshots of one object, one per stored turn, turns ascending.

#include <algorithm>
#include <vector>

#include "TovikCores/Tools/Errors.h"

namespace Cores::Recordables {

template <typename TRecord> class History {
public:
    int Turn() const { return mTurn; }

    bool Undoable() const { return Position(mTurn) > 0; }
    bool Redoable() const {
        int position = Position(mTurn);
        return position >= 0 && position < int(mTurns.size()) - 1;
    }
    bool Resetable() const {
        if (mTurns.empty() || mTurns.front() != 0 || mTurn == mTurns.front()) return false;
        int position = Position(mTurn);
        return position >= 0 && mRecords[std::size_t(position)] != mRecords.front();
    }

    // Stores item under turn, dropping every stored turn at or above it; nothing when turn is current.
    void Record(int turn, TRecord item) {
        if (turn == mTurn) return;
        mTurn = turn;
        if (mTurns.empty() || mTurns.back() < turn) {  // the usual case: a turn after every stored one
            mTurns.push_back(turn);
            mRecords.push_back(std::move(item));
            return;
        }
        auto keep = std::size_t(std::lower_bound(mTurns.begin(), mTurns.end(), turn) - mTurns.begin());
        mTurns.resize(keep);
        mRecords.resize(keep);
        mTurns.push_back(turn);
        mRecords.push_back(std::move(item));
    }

    const TRecord& Goto(int turn) {
        const TRecord& record = Get(turn);
        mTurn = turn;
        return record;
    }

    const TRecord& Get(int turn) const {
        int position = Position(turn);
        if (position < 0) throw TovikCores::Tools::IndexOutOfRangeError();
        return mRecords[std::size_t(position)];
    }

    std::size_t Count() const { return mTurns.size(); }

private:
    int Position(int turn) const {
        if (!mTurns.empty() && mTurns.back() == turn) return int(mTurns.size()) - 1;
        auto it = std::lower_bound(mTurns.begin(), mTurns.end(), turn);
        return it != mTurns.end() && *it == turn ? int(it - mTurns.begin()) : -1;
    }

    std::vector<int> mTurns;
    std::vector<TRecord> mRecords;
    int mTurn = -1;
};

}  // namespace Cores::Recordables
