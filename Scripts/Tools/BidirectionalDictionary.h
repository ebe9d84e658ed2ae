#pragma once
// A two-way map from keys to values and back. Setting a key adds both directions and removes
// nothing: a key's earlier value keeps its reverse entry, and a value's earlier key keeps its
// forward entry. The removals take out one pair, both directions.

#include <stdexcept>
#include <unordered_map>

namespace Tools {

template <typename TKey, typename TValue> class BidirectionalDictionary {
public:
    // What dictionary[key] gives on a dictionary that can be changed: read it or assign to it.
    class Entry {
    public:
        Entry(BidirectionalDictionary& owner, const TKey& key) : mOwner(owner), mKey(key) {}
        // Throws std::out_of_range when the key is absent.
        operator const TValue&() const { return mOwner.mForwardDictionary.at(mKey); }
        Entry& operator=(const TValue& value) {
            mOwner.mForwardDictionary[mKey] = value;
            mOwner.mReverseDictionary[value] = mKey;
            return *this;
        }

    private:
        BidirectionalDictionary& mOwner;
        TKey mKey;
    };

    Entry operator[](const TKey& key) { return Entry(*this, key); }
    // Throws std::out_of_range when the key is absent.
    const TValue& operator[](const TKey& key) const { return mForwardDictionary.at(key); }

    bool TryGetValue(const TKey& key, TValue& value) const { return TryGet(mForwardDictionary, key, value); }
    bool TryGetKey(const TValue& value, TKey& key) const { return TryGet(mReverseDictionary, value, key); }

    bool RemoveByKey(const TKey& key) { return RemovePair(mForwardDictionary, mReverseDictionary, key); }
    bool RemoveByValue(const TValue& value) { return RemovePair(mReverseDictionary, mForwardDictionary, value); }

private:
    template <typename TMap, typename TFrom, typename TTo>
    static bool TryGet(const TMap& map, const TFrom& from, TTo& to) {
        auto found = map.find(from);
        if (found == map.end()) return false;
        to = found->second;
        return true;
    }

    // Removes from[item] and the mirror entry of what it held.
    template <typename TMap, typename TMirror, typename TItem>
    static bool RemovePair(TMap& from, TMirror& mirror, const TItem& item) {
        auto found = from.find(item);
        if (found == from.end()) return false;
        mirror.erase(found->second);
        from.erase(found);
        return true;
    }

    std::unordered_map<TKey, TValue> mForwardDictionary;
    std::unordered_map<TValue, TKey> mReverseDictionary;
};

}  // namespace Tools
