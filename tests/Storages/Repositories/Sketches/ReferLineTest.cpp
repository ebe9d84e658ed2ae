// Refer lines: the items of one tile, read from the last to the first, each taking its side
// line; an earlier item of a layer replaces a later one.

#include "Storages/Repositories/Sketches/SketchEx.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <random>

#include "Cores/Models/Grounds.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Cores/Models/Props.h"
#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"

namespace {

using namespace Cores::Models;
using Storages::Repositories::Sketches::SketchEx;
using Storages::Repositories::Sketches::SketchLimits;

// The board written back as text, or "error: " and the message.
std::string ReadBack(const std::string& text) {
    try {
        return SketchEx::ToSketch(*SketchEx::ToPlate(text));
    } catch (const TovikCores::Tools::Error& error) {
        return std::string("error: ") + error.what();
    }
}

int Warnings(const TestSupport::LogCapture& log) {
    int warnings = 0;
    for (const auto& line : log.Lines()) warnings += line.type == Platform::LogType::Warning;
    return warnings;
}

struct ReferCase {
    const char* text;
    const char* read;  // the board written back, or the error
    int warnings = 0;
};

void PrintTo(const ReferCase& c, std::ostream* os) { *os << ::testing::PrintToString(std::string(c.text)); }

class ReferLines : public ::testing::TestWithParam<ReferCase> {};

TEST_P(ReferLines, ReadIntoTheirTiles) {
    const ReferCase& c = GetParam();
    TestSupport::LogCapture log;
    EXPECT_EQ(ReadBack(c.text), c.read);
    EXPECT_EQ(Warnings(log), c.warnings);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, ReferLines,
    ::testing::Values(
        // The first item of a layer is the one that stays.
        ReferCase{"...\n.R.\n...\nR AB", "...\n.A.\n...\n"}, ReferCase{"...\n.R.\n...\nR BA", "...\n.B.\n...\n"},
        ReferCase{"...\n.R.\n...\nR ab", "...\n.a.\n...\n"}, ReferCase{"...\n.R.\n...\nR #+", "...\n.#.\n...\n"},
        ReferCase{"...\n.R.\n...\nR +#", "...\n.+.\n...\n"},
        ReferCase{"...\n.R.\n...\nR #+-|0Aa", "...\n.R.\n...\n\nR Aa#\n"},
        ReferCase{"...\n.R.\n...\nR gGaA-", "...\n.R.\n...\n\nR Gg-\n"},
        // Every 'Y' takes a line, the last one first, and so does every 'W'.
        ReferCase{"...\n.R.\n...\nR YY\nY SA\nY B", "...\n.B.\n...\n"},
        ReferCase{"...\n.R.\n...\nR YA\nY SC", "...\n.Y.\n...\n\nY SC\n"},
        ReferCase{"...\n.R.\n...\nR WW\nW 3\nW 5", "...\n.W.\n...\n\nW 5\n"},
        ReferCase{"...\n.R.\n...\nR W#\nW 3", "...\n.W.\n...\n\nW 3\n"},
        // A replaced 'Y' or 'W' still takes its line from the next tile.
        ReferCase{".....\n.R.W.\n.....\nR #W\nW 3\nW 5", ".....\n.#.W.\n.....\n\nW 5\n"},
        ReferCase{".....\n.R.Y.\n.....\nR AY\nY SB\nY C", ".....\n.A.C.\n.....\n"},
        // Every 'T' takes a line; one without takes nothing, and the warning comes once a text.
        ReferCase{"...\n.R.\n...\nR TT\nT one", "...\n.T.\n...\n\nT one\n", 1},
        ReferCase{"...\n.R.\n...\nR TT\nT one\nT two", "...\n.T.\n...\n\nT two\n"},
        ReferCase{"...\n.R.\n...\nR TTTa", "...\n.a.\n...\n", 1},
        ReferCase{".....\n.R.T.\n.....\nR TT", ".....\n.0.0.\n.....\n", 1},
        // Errors, also from items that a later one replaces.
        ReferCase{"...\n.R.\n...\nR AY\nY SX", "error: "}, ReferCase{"...\n.R.\n...\nR YY\nY A", "error: plibContent is null."},
        ReferCase{"...\n.R.\n...\nR A?", "error: referContent not match any type."},
        ReferCase{"...\n.R.\n...\nR ?A", "error: referContent not match any type."},
        ReferCase{"...\n.R.\n...\nR AR", "error: referContent not match any type."},
        ReferCase{"...\n.R.\n...\nR A\u00E9", "error: referContent not match any type."},
        ReferCase{".....\n.R.R.\n.....\nR A", "error: referContent is null."}));

// Reads one refer tile as the format says, plainly: every item from the last to the first is
// made and placed, replacing the piece of its layer; the written board, or "error".
std::string PlainRead(const std::string& content, std::deque<std::string> plibs, std::deque<std::string> teleports,
                      std::deque<std::string> counts) {
    auto plate = Plate::Blank(1, 1);
    auto take = [](std::deque<std::string>& lines) -> std::optional<std::string> {
        if (lines.empty()) return std::nullopt;
        std::string line = lines.front();
        lines.pop_front();
        return line;
    };
    for (std::size_t i = content.size(); i-- > 0;) {
        char c = content[i];
        if (c >= 'A' && c <= 'G') {
            plate->InsertPlib(0, 0, Plib::Normal(static_cast<EFruit>(c - 'A')));
        } else if (c == 'Y') {
            auto line = take(plibs);
            if (!line) return "error";
            bool sleep = false;
            int fruit = 0;
            for (char d : *line) {
                if (d == 'S') sleep = true;
                else if (d >= 'A' && d <= 'G') fruit = d - 'A';
                else return "error";
            }
            auto typed = static_cast<EFruit>(fruit);
            plate->InsertPlib(0, 0, sleep ? Plib::Sleep(typed) : Plib::Normal(typed));
        } else if (c == 'T') {
            if (auto line = take(teleports)) plate->InsertProp(0, 0, Teleport::Create(*line));
        } else if (c >= 'a' && c <= 'g') {
            plate->InsertLand(0, 0, Land::Normal(static_cast<EFruit>(c - 'a')));
        } else if (c == '#') {
            plate->InsertGround(0, 0, Block::Create());
        } else if (c == '+' || c == '-' || c == '|' || c == '0') {
            plate->InsertGround(0, 0, c == '+' ? Floor::Slip() : c == '-' ? Floor::HSlip() : c == '|' ? Floor::VSlip() : Floor::Normal());
        } else if (c == 'W') {
            auto line = take(counts);
            int count = line ? Storages::Repositories::Utils::TextEx::TryParseInt(*line).value_or(1) : 1;
            plate->InsertGround(0, 0, CountdownBlock::Create(count));
        } else {
            return "error";
        }
    }
    return SketchEx::ToSketch(*plate);
}

TEST(ReferLine, RandomLinesReadAsPlacingEveryItemFromTheLast) {
    TestSupport::LogCapture quiet;
    std::mt19937 random(2024);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::string keys = "ABGYYaagT#+-|0WW";
    const std::string rare = "R?.S";
    const std::vector<std::string> plibLines = {"SA", "B", "S", "GS", "SX"};
    for (int round = 0; round < 3000; ++round) {
        std::string content;
        for (std::size_t n = 1 + pick(12); n > 0; --n) content += pick(40) ? keys[pick(keys.size())] : rare[pick(rare.size())];
        std::deque<std::string> plibs, teleports, counts;
        for (std::size_t n = pick(4); n > 0; --n) plibs.push_back(plibLines[pick(plibLines.size())]);
        for (std::size_t n = pick(4); n > 0; --n) teleports.push_back("c" + std::to_string(pick(9)));
        for (std::size_t n = pick(4); n > 0; --n) counts.push_back(pick(5) ? std::to_string(pick(20)) : "x");
        std::string text = "...\n.R.\n...\nR " + content + "\n";
        for (const auto& line : plibs) text += "Y " + line + "\n";
        for (const auto& line : teleports) text += "T " + line + "\n";
        for (const auto& line : counts) text += "W " + line + "\n";
        std::string read = ReadBack(text);
        ASSERT_EQ(read.starts_with("error: ") ? "error" : read, PlainRead(content, plibs, teleports, counts)) << text;
    }
}

// At the text limit: a refer line of a million keys, each Plib and land key after a third of
// the line of grounds, reads as its first key of each layer.
TEST(ReferLine, AMillionKeysReadAsTheFirstOfEachLayer) {
    std::string head = "...\n.R.\n...\nR ";
    std::size_t third = (SketchLimits::MaxTextBytes - head.size()) / 3;
    std::string text = head + std::string(third, '#') + std::string(third, 'A') + std::string(third, 'a');
    EXPECT_EQ(ReadBack(text), "...\n.R.\n...\n\nR Aa#\n");
    text[head.size() + third - 1] = '?';
    EXPECT_EQ(ReadBack(text), "error: referContent not match any type.");
}

}  // namespace
