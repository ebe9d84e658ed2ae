/*
 * Plays strokes through the workshop's toggle handlers and checks what they leave on the board.
 * The main test is a table: Row paints a short text onto a mold, the handler made for the tool
 * gets each step and a closing release, and the row is read back as text. A second text marks the
 * cells that hold a new object, which shows a piece replaced by an equal one. The handler carries
 * its decision to insert or erase from the first cell on the board until the release, so the order
 * of the steps matters. The remaining tests check which tool a handler accepts, where a new
 * teleport leads and what the Plib handler logs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plib.h"
#include "Scripts/Scenes/Workshops/Helpers/ToggleHandlers.h"
#include "Scripts/Scenes/Workshops/Models/Mold.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Cores::Models;
using Scenes::Workshops::Helpers::IToggleHandler;
using Scenes::Workshops::Models::EToolType;
using Scenes::Workshops::Models::IMold;
using Scenes::Workshops::Models::Mold;

// The handler and the caller share the mold, so a test sees the changes directly on the board it
// passed in.
std::unique_ptr<IToggleHandler> MakeHandler(EToolType tool, const std::shared_ptr<IMold>& mold) {
    using namespace Scenes::Workshops::Helpers;
    switch (tool) {
        case EToolType::Floor: return std::make_unique<FloorToggleHandler>(mold);
        case EToolType::Block: return std::make_unique<BlockToggleHandler>(mold);
        case EToolType::Knife: return std::make_unique<KnifeToggleHandler>(mold);
        case EToolType::Land: return std::make_unique<LandToggleHandler>(mold);
        case EToolType::Teleport: return std::make_unique<TeleportToggleHandler>(mold);
        case EToolType::Plib: return std::make_unique<PlibToggleHandler>(mold);
        // Tools without a handler in this switch give null. The tests pass only the six listed
        // above, so they use the result unchecked.
        default: return nullptr;
    }
}

// One row of the layer a tool paints, one character per cell.
// Grounds: ' ' none, '.' normal floor, '-' slip floor, '#' block, 'W' countdown block.
// Gaps: '.' none, 'b' blade, 'n' needle. Lands: '.' none, 'a'.. by fruit. Props: '.' none,
// 'T' teleport. Plibs: '.' none, 'A'.. awake by fruit, 'a'.. asleep.
// Knives are painted on a 2 by 1 board, whose gap row 0 runs corner, edge, corner, edge,
// corner and row 1 edge, tile, edge, tile, edge; the other tools on a board one row high.
class Row {
public:
    Row(EToolType tool, int row, const std::string& cells) : mTool(tool), mRow(row) {
        int width = int(cells.size());
        // A 2 by 1 board has 5 by 3 gaps, so a Knife text must be five characters long. For the
        // other tools the length of the text sets the width of the board.
        mMold = tool == EToolType::Knife ? Mold::Blank(2, 1) : Mold::Blank(width, 1);
        for (int x = 0; x < width; ++x) Put(x, cells[std::size_t(x)]);
        // Taken after painting, so that the pieces from the text count as old and only those the
        // handler makes count as fresh.
        for (int x = 0; x < width; ++x) mBefore.push_back(At(x));
    }

    const std::shared_ptr<IMold>& mold() const { return mMold; }
    int width() const { return int(mBefore.size()); }
    std::string Describe() const {
        std::string text;
        for (int x = 0; x < width(); ++x) text += Char(At(x));
        return text;
    }
    // 'n' where the cell holds another object than before, '.' elsewhere.
    std::string Fresh() const {
        std::string text;
        // Compares addresses, not contents: a normal floor laid over a normal floor reads '.' in
        // Describe but 'n' here. An emptied cell is '.'.
        for (int x = 0; x < width(); ++x) text += At(x) && At(x) != mBefore[std::size_t(x)] ? 'n' : '.';
        return text;
    }

private:
    Cores::Collections::IPlacement* At(int x) const {
        IMold& m = *mMold;
        switch (mTool) {
            case EToolType::Floor:
            // Floors and blocks lie in the same layer, so both tools read the grounds.
            case EToolType::Block: return m.GetGround(x, mRow).get();
            case EToolType::Knife: return m.GetGap(x, mRow).get();
            case EToolType::Land: return m.GetLand(x, mRow).get();
            case EToolType::Teleport: return m.GetProp(x, mRow).get();
            default: return m.GetPlib(x, mRow).get();
        }
    }
    void Put(int x, char c) {
        IMold& m = *mMold;
        // The distance from the first letter is the fruit: 'c' counted from 'a' is 2, 'B' counted
        // from 'A' is 1.
        auto fruit = [c](char first) { return EFruit(c - first); };
        switch (c) {
            case ' ': m.RemoveGround(x, mRow); break;
            case '-': m.InsertGround(x, mRow, Floor::HSlip()); break;
            case '#': m.InsertGround(x, mRow, Block::Create()); break;
            case 'W': m.InsertGround(x, mRow, CountdownBlock::Create(3)); break;
            case 'b': m.InsertGap(x, mRow, Blade::Normal()); break;
            case 'n': m.InsertGap(x, mRow, Needle::Normal()); break;
            case 'T': m.InsertProp(x, mRow, Teleport::Create("elsewhere")); break;
            // Keeps what Blank put there: a normal floor in the ground layer, nothing in the
            // others.
            case '.': break;
            default:
                // Lands and sleeping Plibs share the small letters, so the tool decides. The cases
                // above come first, so 'b', 'n', 'T' and 'W' cannot stand for a fruit in a text to
                // paint.
                if (mTool == EToolType::Land) m.InsertLand(x, mRow, Land::Normal(fruit('a')));
                else if (c >= 'a') m.InsertPlib(x, mRow, Plib::Sleep(fruit('a')));
                else m.InsertPlib(x, mRow, Plib::Normal(fruit('A')));
        }
    }
    char Char(Cores::Collections::IPlacement* item) const {
        bool grounds = mTool == EToolType::Floor || mTool == EToolType::Block;
        // In the ground layer '.' already means a normal floor, so a missing ground needs the
        // blank instead.
        if (!item) return grounds ? ' ' : '.';
        if (auto* floor = dynamic_cast<IFloor*>(item)) return floor->Type() == IFloor::EType::Normal ? '.' : '-';
        // Asked before IBlock, so that a piece answering to both interfaces reads 'W' and not '#'.
        if (dynamic_cast<ICountdownBlock*>(item)) return 'W';
        if (dynamic_cast<IBlock*>(item)) return '#';
        if (dynamic_cast<IBlade*>(item)) return 'b';
        if (dynamic_cast<INeedle*>(item)) return 'n';
        if (dynamic_cast<ITeleport*>(item)) return 'T';
        if (auto* land = dynamic_cast<ILand*>(item)) return char('a' + int(land->Fruit()));
        // Whatever gets this far must be a Plib, as the cast is not checked. A sleeping one with
        // fruit 1 reads 'b', an awake one 'B'.
        auto* plib = dynamic_cast<IPlib*>(item);
        return char((plib->State() == IPlib::EState::Sleep ? 'a' : 'A') + int(plib->Fruit()));
    }

    EToolType mTool;
    int mRow;
    std::shared_ptr<IMold> mMold;
    // For comparison only: a stroke may have removed these pieces, so the pointers must not be
    // followed.
    std::vector<Cores::Collections::IPlacement*> mBefore;
};

// Must differ from every x in a stroke, because the loop recognises a release by this value.
constexpr int R = 99;  // a release (at a point far outside the board)

TEST(ToggleHandlersTest, TheFirstCellInsideTheGridDecidesWhetherTheStrokeInsertsOrErases) {
    struct Case {
        const char* what;
        EToolType tool;
        // The gap row for Knife, where row 1 holds the tile centres; the other tools use 0.
        int row;
        std::string before;
        std::vector<int> stroke;  // the x of each step, R for a release
        std::string after;
        std::string fresh;
    };
    using T = EToolType;
    // For example, "B.." with the steps 0, R, 1, 2: cell 0 holds a Plib, so the stroke erases. The
    // release clears that decision, cell 1 is empty, and the second stroke inserts at 1 and 2,
    // which gives ".AA" and ".nn".
    const Case cases[] = {
        {"Plib from an empty cell inserts, replacing the Plib it crosses", T::Plib, 0, ".B.", {0, 1, 2}, "AAA", "nnn"},
        {"Plib from a Plib erases and leaves empty cells empty", T::Plib, 0, "B.c", {0, 1, 2}, "...", "..."},
        {"a stroke from outside: its first cell on the board erases", T::Plib, 0, "B..", {-1, 0, 1}, "...", "..."},
        {"a stroke from outside: its first cell on the board inserts", T::Plib, 0, "..B", {3, 1, 2}, ".AA", ".nn"},
        {"a release ends the decision", T::Plib, 0, "B..", {0, R, 1, 2}, ".AA", ".nn"},
        {"Block from a countdown block inserts blocks", T::Block, 0, "W.-", {0, 1, 2}, "###", "nnn"},
        {"Block from a block lays new normal floors on every ground", T::Block, 0, "#.W", {0, 1, 2}, "...", "nnn"},
        {"Block's erase leaves cells without ground empty", T::Block, 0, "# W", {0, 1, 2}, ". .", "n.n"},
        {"Floor from a block fills cells without ground too", T::Floor, 0, "# -", {0, 1, 2}, "...", "nnn"},
        {"Floor from a slip floor renews every ground, no more", T::Floor, 0, "- #", {0, 1, 2}, ". .", "n.n"},
        {"Knife from an empty edge: blades on edges, needles on corners", T::Knife, 0, ".....", {1, 2, 3, 4},
         ".bnbn", ".nnnn"},
        {"Knife skips tile centres", T::Knife, 1, ".....", {0, 1, 2, 3}, "b.b..", "n.n.."},
        {"Knife from a knife removes the knives it crosses", T::Knife, 0, "nb.bn", {1, 2, 3, 4}, "n....", "....."},
        {"Knife from a tile centre inserts, though not there", T::Knife, 1, "b....", {1, 0, 2}, "b.b..", "n.n.."},
        {"Land from an empty cell inserts lands of fruit 0", T::Land, 0, ".c.", {0, 1}, "aa.", "nn."},
        {"Land from a land erases", T::Land, 0, "c.c", {0, 1, 2}, "...", "..."},
        {"Teleport from an empty cell inserts", T::Teleport, 0, ".T.", {0, 1}, "TT.", "nn."},
        {"Teleport from a teleport removes every prop it crosses", T::Teleport, 0, "T.T", {0, 1, 2}, "...", "..."},
    };
    // Collects the messages the strokes cause; this test does not check them.
    TestSupport::LogCapture log;
    for (const Case& c : cases) {
        Row row(c.tool, c.row, c.before);
        auto handler = MakeHandler(c.tool, row.mold());
        for (int x : c.stroke) handler->Handle(x == R ? Int2(R, R) : Int2(x, c.row), x != R);
        // Ends the last stroke too, as most rows of the table stop with the pointer still down.
        handler->Handle({R, R}, false);
        EXPECT_EQ(row.Describe(), c.after) << c.what;
        EXPECT_EQ(row.Fresh(), c.fresh) << c.what;
    }
}

TEST(ToggleHandlersTest, EachHandlerTakesOnlyItsOwnTool) {
    const EToolType handled[] = {EToolType::Floor, EToolType::Block, EToolType::Knife,
                                 EToolType::Land, EToolType::Teleport, EToolType::Plib};
    auto mold = Mold::Blank(1, 1);
    for (EToolType own : handled) {
        auto handler = MakeHandler(own, mold);
        // Walks the enum by number from None to Pos, so a tool whose value lies outside that range
        // would not be asked about.
        for (int tool = int(EToolType::None); tool <= int(EToolType::Pos); ++tool)
            EXPECT_EQ(handler->CanHandle(EToolType(tool)), EToolType(tool) == own) << int(own) << " asked " << tool;
    }
}

TEST(ToggleHandlersTest, TeleportsLeadToThePlaceholderChapter) {
    auto mold = Mold::Blank(1, 1);
    // The handler is a temporary and gone after this line; the teleport it inserted stays on the
    // mold.
    MakeHandler(EToolType::Teleport, mold)->Handle({0, 0}, true);
    auto teleport = std::dynamic_pointer_cast<ITeleport>(mold->GetProp(0, 0));
    ASSERT_NE(teleport, nullptr);
    EXPECT_EQ(teleport->Chapter(), "TODO chapter");
}

TEST(ToggleHandlersTest, ThePlibHandlerLogsWhatItInsertsAndRemoves) {
    auto mold = Mold::Blank(3, 1);
    mold->InsertPlib(1, 0, Plib::Normal(EFruit::Fruit4));
    TestSupport::LogCapture log;
    Scenes::Workshops::Helpers::PlibToggleHandler plibs(mold);
    plibs.Handle({0, 0}, true);
    // The stroke began on an empty cell, so it goes on inserting and replaces the Plib here. The
    // log shows one InsertPlib line for this and no RemovePlib.
    plibs.Handle({1, 0}, true);
    plibs.Handle({1, 0}, false);
    // After the release the same cell begins a new stroke. It now holds a Plib, so this one
    // erases.
    plibs.Handle({1, 0}, true);
    plibs.Handle({2, 0}, true);  // empty: nothing to erase, nothing logged
    plibs.Handle({2, 0}, false);
    Scenes::Workshops::Helpers::LandToggleHandler lands(mold);
    // Inserts a land, yet adds no line to the expected messages: the land handler does not log
    // this.
    lands.Handle({0, 0}, true);
    std::vector<std::string> expected = {
        "[PlibToggleHandler.Handle] Mold.InsertPlib(0, 0, Plib(Pos: (0, 0)));",
        "[PlibToggleHandler.Handle] Mold.InsertPlib(1, 0, Plib(Pos: (1, 0)));",
        "[PlibToggleHandler.Handle] Mold.RemovePlib(1, 0);",
    };
    EXPECT_EQ(log.Messages(), expected);
}

}  // namespace
