/*
 * Replays short sequences of sets and removals on a two-way map and compares what is left with a
 * table of expected entries. Each case starts from an empty dictionary, and its two directions are
 * read back separately, because after a re-set they may disagree. A second test covers reads
 * through the indexer, present and absent.
 */
#include "Scripts/Tools/BidirectionalDictionary.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Dictionary = Tools::BidirectionalDictionary<std::string, int>;

struct Op {
    enum EKind { Set, RemoveByKey, RemoveByValue } kind;
    // Unused by RemoveByValue, which is why the table passes "" there; RemoveByKey in turn leaves
    // value at 0.
    std::string key;
    int value = 0;
};

struct Case {
    const char* name;
    std::vector<Op> ops;
    // What each removal returned, in order.
    std::vector<bool> removed;
    // What TryGetValue finds for the keys "a", "b" and TryGetKey for the values 1, 2 afterwards.
    std::map<std::string, int> forward;
    std::map<int, std::string> reverse;
};

// The cases pin down that a set overwrites one entry per direction and clears no older partner.
// For example, a=1 then b=1 gives forward a=1, b=1 and reverse 1=b. Removing key a then looks up
// its value 1 and drops reverse 1, although that names b, so forward b=1 stays with no reverse
// entry.
const std::vector<Case> Cases = {
    {"a set adds both directions", {{Op::Set, "a", 1}}, {}, {{"a", 1}}, {{1, "a"}}},
    {"a new value for a key leaves the old value's reverse entry",
     {{Op::Set, "a", 1}, {Op::Set, "a", 2}}, {}, {{"a", 2}}, {{1, "a"}, {2, "a"}}},
    {"a new key for a value leaves the old key's forward entry",
     {{Op::Set, "a", 1}, {Op::Set, "b", 1}}, {}, {{"a", 1}, {"b", 1}}, {{1, "b"}}},
    {"removing by key takes the value's reverse entry, even one naming another key",
     {{Op::Set, "a", 1}, {Op::Set, "b", 1}, {Op::RemoveByKey, "a"}}, {true}, {{"b", 1}}, {}},
    {"removing by key after a re-set keeps the stale reverse entry",
     {{Op::Set, "a", 1}, {Op::Set, "a", 2}, {Op::RemoveByKey, "a"}}, {true}, {}, {{1, "a"}}},
    {"removing by value takes the key's forward entry",
     {{Op::Set, "a", 1}, {Op::Set, "b", 2}, {Op::RemoveByValue, "", 1}}, {true}, {{"b", 2}}, {{2, "b"}}},
    {"removing by value after a re-set keeps the stale forward entry",
     {{Op::Set, "a", 1}, {Op::Set, "b", 1}, {Op::RemoveByValue, "", 1}}, {true}, {{"a", 1}}, {}},
    {"removing what is absent changes nothing",
     {{Op::Set, "a", 1}, {Op::RemoveByKey, "b"}, {Op::RemoveByValue, "", 2}}, {false, false}, {{"a", 1}}, {{1, "a"}}},
    {"a pair removed can be set again",
     {{Op::Set, "a", 1}, {Op::RemoveByKey, "a"}, {Op::RemoveByKey, "a"}, {Op::Set, "a", 2}}, {true, false},
     {{"a", 2}}, {{2, "a"}}},
};

TEST(BidirectionalDictionaryTest, SetsAndRemovalsLeaveTheseEntries) {
    for (const Case& c : Cases) {
        SCOPED_TRACE(c.name);
        Dictionary dictionary;
        std::vector<bool> removed;
        for (const Op& op : c.ops) {
            switch (op.kind) {
                // The assignment goes through what the non-const indexer returns, and it has to
                // update both directions.
                case Op::Set: dictionary[op.key] = op.value; break;
                case Op::RemoveByKey: removed.push_back(dictionary.RemoveByKey(op.key)); break;
                case Op::RemoveByValue: removed.push_back(dictionary.RemoveByValue(op.value)); break;
            }
        }
        EXPECT_EQ(removed, c.removed);
        // Only successful lookups are recorded, so comparing whole maps also checks that entries
        // missing from the table are really absent.
        std::map<std::string, int> forward;
        for (const char* key : {"a", "b"}) {
            int value = 0;
            if (dictionary.TryGetValue(key, value)) forward[key] = value;
        }
        EXPECT_EQ(forward, c.forward);
        std::map<int, std::string> reverse;
        for (int value : {1, 2}) {
            std::string key;
            if (dictionary.TryGetKey(value, key)) reverse[value] = key;
        }
        EXPECT_EQ(reverse, c.reverse);
    }
}

TEST(BidirectionalDictionaryTest, TheIndexerReadsTheForwardValueAndFailsOnAnAbsentKey) {
    Dictionary dictionary;
    dictionary["a"] = 1;
    dictionary["a"] = 3;
    // The cast turns the non-const indexer's result into a read; without it no value would be
    // fetched.
    EXPECT_EQ(static_cast<int>(dictionary["a"]), 3);
    const Dictionary& read = dictionary;
    EXPECT_EQ(read["a"], 3);
    EXPECT_THROW((void)read["b"], std::out_of_range);
    EXPECT_THROW((void)static_cast<int>(dictionary["b"]), std::out_of_range);
    // Unlike std::map, where indexing an absent key inserts it, the failed reads above must leave
    // "b" absent.
    int value = 0;
    EXPECT_FALSE(dictionary.TryGetValue("b", value)) << "a failed read adds nothing";
}

}  // namespace
