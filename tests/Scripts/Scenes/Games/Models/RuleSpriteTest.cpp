/*
 * Checks how a sprite is chosen from the flags of a cell's eight neighbours, from the smallest
 * step up. First one direction's status is matched against one flag, then a whole pattern against
 * all eight, and last a list of rules is searched in order with a default to fall back on. The
 * constants and neighbour sets at the top are shared by the later tests.
 */
#include "Scripts/Scenes/Games/Models/RuleSprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Cores::Collections::Near8;
using Scenes::Games::Models::Connect8;
using Scenes::Games::Models::RuleSprite;
using Sprite = Platform::Render::Sprite;

constexpr int None = Connect8::StatusNone;
constexpr int Need = Connect8::StatusNeed;
constexpr int Exclude = Connect8::StatusExclude;

// Sprites are compared by pointer, so equal contents do not matter; nothing is drawn, so no
// texture is needed.
std::shared_ptr<Sprite> MakeSprite() { return std::make_shared<Sprite>(nullptr, SDL_Rect{0, 0, 1, 1}); }

const Near8 Nobody{};
const Near8 Everybody{true, true, true, true, true, true, true, true};
// Flags run around the cell from up: index 0 is up, 4 down, 6 left, and the odd ones are the
// diagonals.
const Near8 UpOnly{true, false, false, false, false, false, false, false};
const Near8 UpAndDiagonals{true, true, false, true, false, true, false, true};
const Near8 UpAndDown{true, false, false, false, true, false, false, false};

}  // namespace

TEST(RuleSpriteTest, OneDirectionTest) {
    struct Case {
        int connect;
        bool near;
        bool match;
    };
    // 0 takes either flag, 1 only a set one, 2 only a clear one; 5 is no known status and matches
    // neither.
    for (const Case& c : {Case{0, false, true}, Case{0, true, true}, Case{1, true, true}, Case{1, false, false},
                          Case{2, false, true}, Case{2, true, false}, Case{5, false, false}, Case{5, true, false}}) {
        EXPECT_EQ(Connect8::Match(c.connect, c.near), c.match) << c.connect << " " << c.near;
    }
}

TEST(RuleSpriteTest, PatternsMatchEveryDirectionAgainstItsOwnFlag) {
    const Connect8 anything{};
    const Connect8 upNotDown{Need, None, None, None, Exclude, None, None, None};
    // One unknown status is enough to fail the pattern, though the other seven directions accept
    // anything.
    const Connect8 invalidLeft{None, None, None, None, None, None, 3, None};
    struct Case {
        Connect8 pattern;
        Near8 near;
        bool match;
    };
    for (const Case& c : {Case{anything, Nobody, true}, Case{anything, Everybody, true},
                          Case{upNotDown, UpOnly, true}, Case{upNotDown, UpAndDiagonals, true},
                          Case{upNotDown, UpAndDown, false}, Case{upNotDown, Nobody, false},
                          Case{invalidLeft, Nobody, false}, Case{invalidLeft, Everybody, false}}) {
        EXPECT_EQ(c.pattern.Match(c.near), c.match) << c.near.ToString();
    }
}

TEST(RuleSpriteTest, TheFirstMatchingRuleChoosesAndAnEmptyOneFallsBackToTheDefault) {
    auto fallback = MakeSprite(), first = MakeSprite(), second = MakeSprite();
    const Connect8 upNotDown{Need, None, None, None, Exclude, None, None, None};
    const Connect8 invalid{3, 3, 3, 3, 3, 3, 3, 3};
    const Connect8 anything{};

    RuleSprite empty{fallback, {}};
    EXPECT_EQ(empty.GetSprite(Everybody), fallback);

    // UpAndDown fails the second rule on its excluded down and Nobody on its needed up, so both
    // reach the last rule.
    RuleSprite rules{fallback, {{invalid, first}, {upNotDown, first}, {anything, second}}};
    EXPECT_EQ(rules.GetSprite(UpOnly), first) << "an invalid rule is skipped; the earlier match wins";
    EXPECT_EQ(rules.GetSprite(UpAndDown), second);
    EXPECT_EQ(rules.GetSprite(Nobody), second);

    // The search ends at the first match even when its sprite is null: UpOnly would also match the
    // second rule but gets the default.
    RuleSprite holed{fallback, {{upNotDown, nullptr}, {anything, second}}};
    EXPECT_EQ(holed.GetSprite(UpOnly), fallback) << "a matching rule without a sprite hands nothing on";
    EXPECT_EQ(holed.GetSprite(UpAndDown), second);
}
