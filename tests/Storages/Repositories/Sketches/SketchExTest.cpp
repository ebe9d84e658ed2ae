/*
 * Checks both directions of the level text format: SketchEx::ToPlate and ToWare parse text into a
 * board, and ToSketch writes a board as text. A map of 2w+1 by 2h+1 characters holds the tiles at
 * odd columns and rows and the gaps around them, and side lines starting with a key letter supply
 * what one character cannot say. Fixed texts pin the exact output, the error kinds and messages
 * and the size limits. Random boards then check that writing and reading agree, and that reading
 * groups pieces just as inserting them one by one does.
 */
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/Sketches/SketchLimits.h"

#include <gtest/gtest.h>

#include <random>

#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlainRules.h"

namespace {

using namespace Cores::Models;

// A ground that is no countdown block gives -1000, which differs from the counts expected in these
// tests, so a wrong piece cannot pass as a right count.
int CountAt(const IPlate& plate, int x, int y) {
    auto countdown = std::dynamic_pointer_cast<ICountdownBlock>(plate.GetGround(x, y));
    return countdown ? countdown->Count() : -1000;
}

std::string ChapterAt(const IPlate& plate, int x, int y) {
    auto teleport = std::dynamic_pointer_cast<ITeleport>(plate.GetProp(x, y));
    return teleport ? teleport->Chapter() : "(none)";
}
using Storages::Repositories::Sketches::SketchEx;
using TovikCores::Tools::InvalidDataError;
using TovikCores::Tools::InvalidOperationError;

// Seven by five characters make three by two tiles. Tile (x, y) stands at column 2x+1 and at row
// 2y+1 counted from the bottom, so 'A' in the second line is tile (0, 1). 'R' marks a tile with
// several pieces: its line "Y+" names a Plib and a slip floor, and that 'Y' in turn takes its
// details from "SB", asleep with the second fruit.
const std::string sWorkedExample =
    ".......\n"
    ".A*T.R.\n"
    "....*..\n"
    ".c.#.W.\n"
    ".......\n"
    "\n"
    "R Y+\n"
    "\n"
    "Y SB\n"
    "\n"
    "T c2\n"
    "\n"
    "W 3\n";

std::shared_ptr<IPlate> WorkedExampleBoard() {
    auto plate = Plate::Blank(3, 2);
    plate->InsertPlib(0, 1, Plib::Normal(EFruit::Fruit0));
    plate->InsertProp(1, 1, Teleport::Create("c2"));
    plate->InsertGround(2, 1, Floor::Slip());
    plate->InsertPlib(2, 1, Plib::Sleep(EFruit::Fruit1));
    plate->InsertLand(0, 0, Land::Normal(EFruit::Fruit2));
    plate->InsertGround(1, 0, Block::Create());
    plate->InsertGround(2, 0, CountdownBlock::Create(3));
    // Gaps are addressed by character position, not by tile. (2, 3) lies on the edge between tiles
    // (0, 1) and (1, 1) and takes a blade; (4, 2) has both coordinates even, a corner between four
    // tiles, and takes a needle. Both are written as '*', so the reader has to tell them apart by
    // position.
    plate->InsertGap(2, 3, Blade::Normal());
    plate->InsertGap(4, 2, Needle::Normal());
    return plate;
}

TEST(SketchEx, WorkedExampleIsWrittenByteForByte) { EXPECT_EQ(SketchEx::ToSketch(*WorkedExampleBoard()), sWorkedExample); }

TEST(SketchEx, WorkedExampleReadsIntoItsBoard) {
    auto plate = SketchEx::ToPlate(sWorkedExample);
    ASSERT_EQ(plate->Size(), Int2(3, 2));
    const auto& awake = plate->GetPlib(0, 1);
    ASSERT_TRUE(awake);
    EXPECT_EQ(awake->Fruit(), EFruit::Fruit0);
    EXPECT_TRUE(awake->IsActive());
    EXPECT_EQ(ChapterAt(*plate, 1, 1), "c2");
    const auto& sleeping = plate->GetPlib(2, 1);
    ASSERT_TRUE(sleeping);
    EXPECT_EQ(sleeping->Fruit(), EFruit::Fruit1);
    EXPECT_TRUE(sleeping->IsSleep());
    auto slip = std::dynamic_pointer_cast<IFloor>(plate->GetGround(2, 1));
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->Type(), IFloor::EType::Slip);
    ASSERT_TRUE(plate->GetLand(0, 0));
    EXPECT_EQ(plate->GetLand(0, 0)->Fruit(), EFruit::Fruit2);
    EXPECT_TRUE(std::dynamic_pointer_cast<IBlock>(plate->GetGround(1, 0)));
    EXPECT_EQ(CountAt(*plate, 2, 0), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<IBlade>(plate->GetGap(2, 3)));
    EXPECT_TRUE(std::dynamic_pointer_cast<INeedle>(plate->GetGap(4, 2)));
    // Counting over all gaps shows that the two knives found above are the only ones.
    int knives = 0;
    for (const auto& gap : *plate->Gaps()) knives += gap ? 1 : 0;
    EXPECT_EQ(knives, 2);
    EXPECT_EQ(SketchEx::ToSketch(*plate), sWorkedExample);
}

TEST(SketchEx, BlankBoardIsItsMapAlone) {
    // A normal floor is written as '0', and without side lines there is no blank line after the
    // map either.
    EXPECT_EQ(SketchEx::ToSketch(*Plate::Blank(1, 1)), "...\n.0.\n...\n");
}

TEST(SketchEx, LayoutDoesNotMatter) {
    // Side lines may stand before, between or after the map rows, and the rows are put together
    // from what remains, in order. The text mixes LF, CR LF and a lone CR as line ends, indents
    // some rows, has an unknown key 'Q' and ends without a line break.
    const std::string loose =
        "# a comment before anything\n"
        "W 3\r\n"
        "   .......   \n"
        "\n"
        "\t.A*T.R.\r"
        "Q a hint, never used\n"
        "  ....*..\n"
        "T c2\n"
        "\n\n"
        ".c.#.W.\n"
        "   # an indented comment\n"
        ".......\n"
        "Y SB\n"
        "R Y+";
    EXPECT_EQ(SketchEx::ToSketch(*SketchEx::ToPlate(loose)), sWorkedExample);
}

// The kind names the exception type expected, because the reader uses two: InvalidDataError and
// InvalidOperationError.
struct Malformed {
    const char* text;
    enum { Data, Operation } kind;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as its quoted text
// with the line breaks escaped, instead of as raw bytes.
void PrintTo(const Malformed& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class SketchExMalformed : public ::testing::TestWithParam<Malformed> {};

TEST_P(SketchExMalformed, RaisesTheDocumentedError) {
    const Malformed& c = GetParam();
    TestSupport::LogCapture log;
    try {
        SketchEx::ToPlate(c.text);
        // Without this a text that reads without an error would pass unnoticed.
        ADD_FAILURE() << "no error for " << c.text;
    } catch (const InvalidDataError& error) {
        // The kind is checked in each handler, so the right message on the wrong exception type
        // still fails.
        EXPECT_EQ(c.kind, Malformed::Data) << c.text;
        EXPECT_STREQ(error.what(), c.message) << c.text;
    } catch (const InvalidOperationError& error) {
        EXPECT_EQ(c.kind, Malformed::Operation) << c.text;
        EXPECT_STREQ(error.what(), c.message) << c.text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SketchExMalformed,
    ::testing::Values(Malformed{"", Malformed::Data, "Empty map."},
                      Malformed{"\n  \n# x\nT c\n", Malformed::Data, "Empty map."},
                      Malformed{"...\n.0\n...", Malformed::Data, "Map is not a rectangle."},
                      Malformed{"...\n.0.", Malformed::Data, "Map is not odd columns/rows."},
                      Malformed{"....\n.00.\n....", Malformed::Data, "Map is not odd columns/rows."},
                      Malformed{".x.\n.0.\n...", Malformed::Data, ""},
                      Malformed{"...\n00.\n...", Malformed::Data, ""},
                      Malformed{"...\n.S.\n...", Malformed::Operation, "fail char(S) at (1,1)"},
                      Malformed{"...\n...\n...", Malformed::Operation, "fail char(.) at (1,1)"},
                      Malformed{"...\n. .\n...", Malformed::Operation, "fail char( ) at (1,1)"},
                      Malformed{".....\n.?.0.\n.....\n.0.0.\n.....", Malformed::Operation, "fail char(?) at (1,3)"},
                      Malformed{".....\n.0.0.\n.....\n.0.*.\n.....", Malformed::Operation, "fail char(*) at (3,1)"},
                      // Map lines are measured in characters, not bytes.
                      Malformed{"...\n.\u00E9.\n...", Malformed::Operation, "fail char(\u00E9) at (1,1)"},
                      Malformed{".....\n.0.\u20AC.\n.....", Malformed::Operation, "fail char(\u20AC) at (3,1)"},
                      Malformed{"...\n.\U0001F600.\n...", Malformed::Operation, "fail char(\U0001F600) at (1,1)"},
                      Malformed{".\u00E9.\n.0.\n...", Malformed::Data, ""},
                      Malformed{"...\n.\u00E9\n...", Malformed::Data, "Map is not a rectangle."},
                      Malformed{"..\u00E9\n.0.\n...", Malformed::Data, ""},
                      Malformed{"...\n.Y.\n...\nY SX", Malformed::Data, ""},
                      Malformed{"...\n.Y.\n...", Malformed::Operation, "plibContent is null."},
                      Malformed{"...\n.R.\n...", Malformed::Operation, "referContent is null."},
                      Malformed{"...\n.R.\n...\nR A?", Malformed::Data, "referContent not match any type."},
                      Malformed{"...\n.R.\n...\nR RA", Malformed::Data, "referContent not match any type."},
                      Malformed{"...\n.R.\n...\nR AY", Malformed::Operation, "plibContent is null."}));

TEST(SketchEx, FailedReadLeavesNoBoardBehind) {
    // A weak pointer watches the board without keeping it alive, so it shows whether anything else
    // still owns it.
    std::weak_ptr<IPlate> made;
    std::function<std::shared_ptr<IPlate>(int, int)> creator = [&](int width, int height) {
        auto plate = Plate::Blank(width, height);
        made = plate;
        return plate;
    };
    // Two glued Plibs and a land are in place when the bad character is met.
    EXPECT_THROW(SketchEx::ToWare<IPlate>(".....\n.A.A.\n.....\n.a.S.\n.....", creator), InvalidOperationError);
    // Pieces and groups that held the board, or each other in a ring reaching back to it, would
    // keep it alive after the throw.
    EXPECT_TRUE(made.expired());
    auto plate = SketchEx::ToWare<IPlate>(".....\n.A.A.\n.....\n.a.0.\n.....", creator);
    // On success the caller gets the very board the creator made, not a copy.
    EXPECT_EQ(made.lock(), plate);
    // The two 'A' tiles are neighbours with no knife between them, so they share one group of two.
    EXPECT_EQ(plate->GetPlib(0, 1)->Graph()->Count(), 2u);
}

// The map of a blank board of width by height tiles.
std::string BlankMap(int width, int height) {
    // For a width of 2 the gap row is "....." and the tile row ".0.0.". Each tile row is followed
    // by another gap row, which gives 2 * height + 1 rows.
    std::string dots(static_cast<std::size_t>(2 * width + 1), '.');
    std::string floors = dots;
    for (int x = 0; x < width; ++x) floors[static_cast<std::size_t>(2 * x + 1)] = '0';
    std::string map = dots + "\n";
    for (int y = 0; y < height; ++y) map += floors + "\n" + dots + "\n";
    return map;
}

TEST(SketchEx, OversizedTextAndBoardsAreRefusedBeforeTheBoardIsMade) {
    using Storages::Repositories::Sketches::SketchLimits;
    // The cases below spell out these limits as numbers, so a changed limit stops the test here
    // rather than in confusing mismatches.
    ASSERT_EQ(SketchLimits::MaxTextBytes, 1u << 20);
    ASSERT_EQ(SketchLimits::MaxBoardSide, 128);
    // A comment line does the padding, so the text reaches exactly 1048576 bytes while its board
    // stays one tile.
    std::string atLimit = BlankMap(1, 1) + "# ";
    atLimit += std::string(SketchLimits::MaxTextBytes - atLimit.size(), 'x');
    struct Case {
        const char* name;
        std::string text;
        std::string message;  // empty: read
    };
    // The side limit applies to width and height separately, and tiles are counted as half the
    // characters, rounded down. The single row of 2001 dots is therefore 1000 by 0 tiles and is
    // refused for its width, although it has no tile row at all.
    const Case cases[] = {
        {"the largest board", BlankMap(128, 128), ""},
        {"too wide", BlankMap(129, 1), "Board is too large: 129 by 1 tiles, at most 128 by 128."},
        {"too high", BlankMap(2, 129), "Board is too large: 2 by 129 tiles, at most 128 by 128."},
        {"one long row", std::string(2 * 1000 + 1, '.'), "Board is too large: 1000 by 0 tiles, at most 128 by 128."},
        {"text at the limit", atLimit, ""},
        {"text past the limit", atLimit + "x", "Level text is too large: 1048577 bytes, at most 1048576."},
    };
    for (const Case& c : cases) {
        int made = 0;
        std::function<std::shared_ptr<IPlate>(int, int)> creator = [&](int width, int height) {
            // Counting the calls shows when the refusal comes: it has to be thrown before the
            // creator runs, so that no oversized board is allocated.
            ++made;
            return Plate::Blank(width, height);
        };
        try {
            SketchEx::ToWare<IPlate>(c.text, creator);
            EXPECT_EQ(c.message, "") << c.name;
        } catch (const InvalidDataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.name;
            EXPECT_EQ(made, 0) << c.name;
        }
    }
}

TEST(SketchEx, PlibDetails) {
    struct Case {
        const char* content;
        bool sleep;
        EFruit fruit;
    };
    // The letters may come in any order. 'S' only sets sleep and a later fruit letter replaces an
    // earlier one, so "SAB" sleeps as the second fruit, and "S" alone keeps the first.
    for (const Case& c : {Case{"SAB", true, EFruit::Fruit1}, Case{"S", true, EFruit::Fruit0},
                          Case{"B", false, EFruit::Fruit1}, Case{"BS", true, EFruit::Fruit1},
                          Case{"GS", true, EFruit::Fruit6}}) {
        auto plate = SketchEx::ToPlate(std::string("...\n.Y.\n...\nY ") + c.content);
        const auto& plib = plate->GetPlib(0, 0);
        ASSERT_TRUE(plib) << c.content;
        EXPECT_EQ(plib->IsSleep(), c.sleep) << c.content;
        EXPECT_EQ(plib->Fruit(), c.fruit) << c.content;
    }
}

TEST(SketchEx, SideLineContents) {
    // A teleport's chapter is the rest of its line, inner blank included, and the key-like letters
    // in it are not read as items.
    auto teleport = SketchEx::ToPlate("...\n.T.\n...\nT LAST TRIP");
    EXPECT_EQ(ChapterAt(*teleport, 0, 0), "LAST TRIP");
    EXPECT_EQ(SketchEx::ToSketch(*teleport), "...\n.T.\n...\n\nT LAST TRIP\n");

    // A countdown never fails the read: a missing line, text that is no number, trailing letters
    // and a value out of range each give a count of 1.
    for (const char* text : {"...\n.W.\n...", "...\n.W.\n...\nW x", "...\n.W.\n...\nW 3x", "...\n.W.\n...\nW 99999999999"}) {
        auto plate = SketchEx::ToPlate(text);
        EXPECT_EQ(CountAt(*plate, 0, 0), 1) << text;
    }
    // Blanks around the number are dropped and a negative count is kept as it is.
    auto signedCount = SketchEx::ToPlate("...\n.W.\n...\nW  -7 ");
    EXPECT_EQ(CountAt(*signedCount, 0, 0), -7);

    TestSupport::LogCapture log;
    // A 'T' without its line leaves the tile without a prop and logs a message, unlike 'Y' and
    // 'R', whose missing lines are errors.
    auto missing = SketchEx::ToPlate("...\n.T.\n...");
    EXPECT_FALSE(missing->GetProp(0, 0));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"[SketchEx.ReadProp] teleportContent is null."});
}

TEST(SketchEx, ExitsAreNotWritten) {
    auto plate = Plate::Blank(2, 1);
    // The text has no character for an exit, so the tile is written as its floor alone and reading
    // the text back gives a board without the exit.
    plate->InsertProp(1, 0, Exit::Create());
    EXPECT_EQ(SketchEx::ToSketch(*plate), ".....\n.0.0.\n.....\n");
}

TEST(SketchEx, TileWithNothingCannotBeWritten) {
    // An empty plate has no floor on its tile, whereas a blank one has a normal floor. With no
    // piece at all there is nothing to write for the tile, and the writer throws rather than make
    // up a character.
    auto plate = Plate::Empty(1, 1);
    try {
        SketchEx::ToSketch(*plate);
        ADD_FAILURE();
    } catch (const InvalidDataError& error) {
        EXPECT_STREQ(error.what(), "invalid ware, at least one should be true.");
    }
}

// Two Plibs named for one tile: the first one named is the one that stays, and the
// replaced one is in no glue group, so a swipe cannot move it.
TEST(SketchEx, ReplacedPlibLeavesNoGhostInAGroup) {
    // The items of a refer line are placed from last to first, so 'B' lands beside the 'B' on tile
    // (0, 0) and may glue to it before 'A' takes its place.
    auto plate = SketchEx::ToPlate(".....\n.B.R.\n.....\n\nR AB\n");
    const auto& kept = plate->GetPlib(1, 0);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->Fruit(), EFruit::Fruit0);
    EXPECT_EQ(kept->Graph()->Count(), 1u);
    // If the replaced Plib were still in the neighbour's group, this count would be 2.
    EXPECT_EQ(plate->GetPlib(0, 0)->Graph()->Count(), 1u);

    // Lands are grouped too, and the same replacement must leave the neighbour alone in its group.
    auto lands = SketchEx::ToPlate(".....\n.b.R.\n.....\n\nR ab\n");
    EXPECT_EQ(lands->GetLand(1, 0)->Fruit(), EFruit::Fruit0);
    EXPECT_EQ(lands->GetLand(0, 0)->Graph()->Count(), 1u);
}

// Random boards of every piece kind write and read back to the same text.
TEST(SketchEx, RandomBoardsRoundTrip) {
    // The sequence of mt19937 for a given seed is fixed by the C++ standard, and taking the
    // remainder avoids the library's distributions, whose results may differ between
    // implementations. A failing board therefore comes up again on the next run.
    std::mt19937 random(12345);
    // The remainder is taken unsigned, so the result lies between 0 and n - 1; n must be above
    // zero.
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 40; ++round) {
        int width = 1 + pick(7);
        int height = 1 + pick(7);
        auto plate = Plate::Blank(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                switch (pick(6)) {
                    case 0: plate->InsertGround(x, y, Floor::HSlip()); break;
                    case 1: plate->InsertGround(x, y, Floor::VSlip()); break;
                    case 2: plate->InsertGround(x, y, Floor::Slip()); break;
                    case 3: plate->InsertGround(x, y, Block::Create()); break;
                    // The counts run from -5 to 14, so zero and negative ones are written and read
                    // back too.
                    case 4: plate->InsertGround(x, y, CountdownBlock::Create(pick(20) - 5)); break;
                    // The tile keeps the normal floor that Blank gave it.
                    default: break;
                }
                if (pick(3) == 0) plate->InsertLand(x, y, Land::Normal(static_cast<EFruit>(pick(7))));
                if (pick(4) == 0) plate->InsertProp(x, y, Teleport::Create("chapter " + std::to_string(pick(5))));
                if (pick(3) == 0) {
                    auto fruit = static_cast<EFruit>(pick(7));
                    plate->InsertPlib(x, y, pick(2) ? Plib::Sleep(fruit) : Plib::Normal(fruit));
                }
            }
        }
        Int2 gaps = plate->GapSize();
        for (int y = 0; y < gaps.y; ++y) {
            for (int x = 0; x < gaps.x; ++x) {
                // The gap grid also covers the tile positions, which IsGap rules out. Of the real
                // gaps about one in four gets a knife, a needle on a corner and a blade on an
                // edge.
                if (!plate->IsGap(x, y) || pick(4) != 0) continue;
                if (plate->IsApexGap(x, y)) plate->InsertGap(x, y, Needle::Normal());
                else plate->InsertGap(x, y, Blade::Normal());
            }
        }
        std::string text = SketchEx::ToSketch(*plate);
        // Texts are compared rather than boards: if reading lost or changed a piece that the
        // writer had put down, the second text would differ.
        EXPECT_EQ(SketchEx::ToSketch(*SketchEx::ToPlate(text)), text) << text;
    }
}

// Reading merges the groups of a whole board at once; they must be the groups that inserting its
// Plibs and lands one by one, in reading order, gives: on random boards, packed boards of one or two
// fruits, and boards cut apart by knives.
TEST(SketchEx, ReadBoardsMergeAsInsertingPiecesOneByOne) {
    TestSupport::LogCapture quiet;
    std::mt19937 random(4321);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The percentages are chances per tile or gap, tested as pick(100) < percent, so 0 never
    // places a piece and 100 always does. Fewer fruits make more neighbours match and the groups
    // larger.
    struct Shape {
        int side, plibPercent, landPercent, knifePercent, fruits;
    };
    for (auto shape : {Shape{6, 50, 40, 20, 3}, Shape{9, 70, 60, 10, 2}, Shape{14, 100, 0, 0, 1}, Shape{14, 100, 100, 100, 1},
                       Shape{20, 100, 100, 5, 2}, Shape{24, 90, 90, 30, 2}}) {
        for (int trial = 0; trial < 6; ++trial) {
            // Each side grows by 0 to 3, so the boards are not always square.
            int w = shape.side + pick(4), h = shape.side + pick(4);
            auto source = Plate::Blank(w, h);
            Int2 gaps = source->GapSize();
            for (int y = 0; y < gaps.y; ++y)
                for (int x = 0; x < gaps.x; ++x)
                    if (source->IsGap(x, y) && pick(100) < shape.knifePercent) {
                        if (source->IsApexGap(x, y)) source->InsertGap(x, y, Needle::Normal());
                        else source->InsertGap(x, y, Blade::Normal());
                    }
            for (int y = 0; y < h; ++y) {
                for (int x = 0; x < w; ++x) {
                    if (pick(4) == 0) source->InsertGround(x, y, Floor::Slip());
                    if (pick(100) < shape.landPercent) source->InsertLand(x, y, Land::Normal(static_cast<EFruit>(pick(shape.fruits))));
                    if (pick(100) < shape.plibPercent) {
                        auto fruit = static_cast<EFruit>(pick(shape.fruits));
                        source->InsertPlib(x, y, pick(3) ? Plib::Normal(fruit) : Plib::Sleep(fruit));
                    }
                }
            }
            // The source board only serves to produce the text. Its own groups are not compared,
            // since its tiles were filled from the bottom row up.
            auto read = SketchEx::ToPlate(SketchEx::ToSketch(*source));
            // The same pieces inserted one by one, top row first, into a plate with the same knives.
            auto plain = Plate::Blank(w, h);
            // The knives go in before any Plib or land, so they are already in place when the
            // groups form.
            for (int y = 0; y < gaps.y; ++y)
                for (int x = 0; x < gaps.x; ++x)
                    if (read->GetGap(x, y)) plain->InsertGap(x, y, Blade::Normal());
            std::vector<std::shared_ptr<IPlib>> readPlibs, plainPlibs;
            std::vector<std::shared_ptr<ILand>> readLands, plainLands;
            // The text begins with the top row while y grows upwards, so reading order runs from y
            // = h - 1 down to 0.
            for (int y = h - 1; y >= 0; --y) {
                for (int x = 0; x < w; ++x) {
                    if (auto& plib = read->GetPlib(x, y)) {
                        readPlibs.push_back(plib);
                        // New pieces with the same fruit and sleep are made, because those of the
                        // read board already belong to its groups.
                        plainPlibs.push_back(plib->IsSleep() ? Plib::Sleep(plib->Fruit()) : Plib::Normal(plib->Fruit()));
                        plain->InsertPlib(x, y, plainPlibs.back());
                    }
                    if (auto& land = read->GetLand(x, y)) {
                        readLands.push_back(land);
                        plainLands.push_back(Land::Normal(land->Fruit()));
                        plain->InsertLand(x, y, plainLands.back());
                    }
                }
            }
            // Both lists were filled in the same pass, so equal indexes mean the same tile and the
            // descriptions can be compared directly.
            ASSERT_EQ(TestSupport::Describe(readPlibs), TestSupport::Describe(plainPlibs)) << w << "x" << h;
            ASSERT_EQ(TestSupport::Describe(readLands), TestSupport::Describe(plainLands)) << w << "x" << h;
        }
    }
}

}  // namespace
