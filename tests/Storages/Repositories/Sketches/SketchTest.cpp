/*
 * Checks how a Sketch is built from text or from strokes, and what can be read back. FromText
 * sorts the lines into map rows and side lines; map cells are then read with y counted upwards
 * from the last row, and each kind of side line is taken from its own queue in text order.
 * FromText accepts a malformed map, and Validate is what throws.
 */
#include "Storages/Repositories/Sketches/Sketch.h"

#include <gtest/gtest.h>

#include "TovikCores/Tools/Errors.h"

namespace {

using Storages::Repositories::Sketches::Sketch;

// The lone \r must end the comment, or the "..." after it would be lost and the map would have
// three rows instead of four. The rows are "...", ".A.", "..." and "#x", so A stands at (1, 2)
// counted from the bottom.
TEST(Sketch, SortsLinesWhereverTheyStand) {
    Sketch sketch = Sketch::FromText(
        "T first\r\n  # a comment  \r"
        "   ...  \n\n"
        "\t.A.\t\r\n"
        "Q hint\n"
        "R Y+\n"
        "...\n"
        "Y SB\nW 3\n#x\nT LAST TRIP   \n");
    EXPECT_EQ(sketch.GapSize(), Int2(3, 4));
    EXPECT_EQ(sketch.GetCharFromMap(0, 0), "#");  // "#x" is a map line, the last one
    EXPECT_EQ(sketch.GetCharFromMap(1, 2), "A");
    EXPECT_EQ(sketch.DequeueTeleportContent(), "first");
    EXPECT_EQ(sketch.DequeueTeleportContent(), "LAST TRIP");
    EXPECT_EQ(sketch.DequeueTeleportContent(), std::nullopt);
    EXPECT_EQ(sketch.DequeueReferContent(), "Y+");
    EXPECT_EQ(sketch.DequeuePlibContent(), "SB");
    EXPECT_EQ(sketch.DequeueCountdownBlockContent(), "3");
    EXPECT_EQ(sketch.DequeueCountdownBlockContent(), std::nullopt);
}

// Text pasted from elsewhere often carries no-break or wide spaces where it was indented.
TEST(Sketch, UnicodeBlanksAroundLinesAreTrimmed) {
    // The third line holds nothing but blanks and must drop out: counted as a row, it would make
    // the height 4.
    Sketch sketch = Sketch::FromText(
        "\u00A0\u00A0...\u2003\n"
        "\u3000.A.\u00A0\n"
        "\u00A0\u202F\n"
        "\u2002# a comment\n"
        "\u00A0T c2\u00A0\u3000\n"
        "...\u0085\n");
    EXPECT_EQ(sketch.GapSize(), Int2(3, 3));
    EXPECT_EQ(sketch.GetCharFromMap(1, 1), "A");
    EXPECT_EQ(sketch.DequeueTeleportContent(), "c2");
    EXPECT_NO_THROW(sketch.Validate());
}

TEST(Sketch, ValidateNamesTheFault) {
    struct Case {
        const char* text;
        const char* message;
    };
    // A short middle row makes the map no rectangle, while 3x2 and 4x3 are rectangles with one
    // even side and share a message.
    const Case cases[] = {
        {"", "Empty map."},
        {"# only a comment\nT x\n", "Empty map."},
        {"...\n..\n...\n", "Map is not a rectangle."},
        {"...\n...\n", "Map is not odd columns/rows."},
        {"....\n....\n....\n", "Map is not odd columns/rows."},
    };
    for (const Case& c : cases) {
        try {
            Sketch::FromText(c.text).Validate();
            ADD_FAILURE() << c.text;
        } catch (const TovikCores::Tools::InvalidDataError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
    EXPECT_NO_THROW(Sketch::FromText("...\n.0.\n...").Validate());
}

TEST(Sketch, MapLinesAreMeasuredInCharacters) {
    // The rows take 8, 8 and 5 bytes in UTF-8 but hold 5 characters each, so a count of bytes
    // would make Validate throw.
    Sketch sketch = Sketch::FromText(".\u00E9.\u20AC.\n.0.\U0001F600.\n.....");
    EXPECT_NO_THROW(sketch.Validate());
    EXPECT_EQ(sketch.GapSize(), Int2(5, 3));
    const std::pair<Int2, std::string_view> cells[] = {{{1, 2}, "\u00E9"}, {{2, 2}, "."}, {{3, 2}, "\u20AC"},
                                                       {{4, 2}, "."},      {{3, 1}, "\U0001F600"}, {{4, 1}, "."}};
    for (auto [cell, character] : cells) EXPECT_EQ(sketch.GetCharFromMap(cell.x, cell.y), character) << cell;
    EXPECT_THROW(sketch.GetCharFromMap(5, 2), TovikCores::Tools::IndexOutOfRangeError);
}

TEST(Sketch, MapReadsOutsideAreRefused) {
    Sketch sketch = Sketch::FromText("...\n.0.\n...");
    EXPECT_THROW(sketch.GetCharFromMap(3, 0), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_THROW(sketch.GetCharFromMap(0, 3), TovikCores::Tools::IndexOutOfRangeError);
    EXPECT_THROW(sketch.GetCharFromMap(-1, 0), TovikCores::Tools::IndexOutOfRangeError);
}

TEST(Sketch, StrokesAndSideLinesMakeTheText) {
    Sketch sketch;
    sketch.StartLine();
    sketch.StartStroke();
    sketch.MapStrokeAppend('A');
    // The '0' passed with true gives way to the A already in the stroke; alone, as in the third
    // stroke, it becomes the cell.
    sketch.MapStrokeAppend('0', true);
    sketch.EndStroke();
    // Two plain characters do not fit one cell, so the map gets R and the pair goes to the side
    // line "R Y+".
    sketch.StartStroke();
    sketch.MapStrokeAppend('Y');
    sketch.MapStrokeAppend('+');
    sketch.EndStroke();
    sketch.StartStroke();
    sketch.MapStrokeAppend('0', true);
    sketch.EndStroke();
    sketch.StartStroke();
    EXPECT_THROW(sketch.EndStroke(), TovikCores::Tools::InvalidOperationError);
    sketch.EndLine();
    EXPECT_TRUE(sketch.HandlePlibLine("Y SB"));
    // A handler returns false for a line of another kind and adds nothing, so the text below has
    // no T line.
    EXPECT_FALSE(sketch.HandleTeleportLine("Y SB"));
    EXPECT_TRUE(sketch.HandleHintLine("Q try"));
    EXPECT_TRUE(sketch.HandleCommentLine("# never written"));
    EXPECT_EQ(sketch.ToSketchString(), "AR0\n\nR Y+\n\nY SB\n\nQ try\n");
}

}  // namespace
