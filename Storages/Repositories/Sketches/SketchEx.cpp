#include "Storages/Repositories/Sketches/SketchEx.h"

#include <array>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "Cores/Models/Grounds.h"
#include "Cores/Models/Knives.h"
#include "Cores/Models/Land.h"
#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Cores/Models/Props.h"
#include "Cores/Tools/WareEx.h"
#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"

namespace Storages::Repositories::Sketches {

using namespace Cores::Models;
using Cores::Tools::WareEx;
using TovikCores::Tools::InvalidDataError;
using TovikCores::Tools::InvalidOperationError;
using TovikCores::Tools::Log;

namespace {

constexpr int FruitCount = 7;

// The fruit of a letter counted from first, or -1.
int FruitOf(char c, char first) { return c >= first && c < first + FruitCount ? c - first : -1; }

// The layers of a tile whose piece a later key of a refer line replaces. Props are not among
// them: a 'T' without a "T " line places nothing, so an earlier 'T' may not replace a later one.
enum Layer : std::size_t { PlibLayer, LandLayer, GroundLayer, LayerCount, NoLayer = LayerCount };

// The layer of each key, by its byte.
constexpr std::array<Layer, 256> LayerTable = [] {
    std::array<Layer, 256> table{};
    table.fill(NoLayer);
    auto at = [&](char c) -> Layer& { return table[static_cast<unsigned char>(c)]; };
    for (int fruit = 0; fruit < FruitCount; ++fruit) {
        at(static_cast<char>(SketchEx::KeyPlibFirst + fruit)) = PlibLayer;
        at(static_cast<char>(SketchEx::KeyLandFirst + fruit)) = LandLayer;
    }
    at(SketchEx::KeyPlibDetail) = PlibLayer;
    for (char c : {SketchEx::KeyBlock, SketchEx::KeyFloorSlip, SketchEx::KeyFloorHSlip, SketchEx::KeyFloorNormal,
                   SketchEx::KeyFloorVSlip, SketchEx::KeyCountdownBlock})
        at(c) = GroundLayer;
    return table;
}();

Layer LayerOf(char c) { return LayerTable[static_cast<unsigned char>(c)]; }

// A map character as a key: its one byte, or '\0' (no key) for a character of several bytes.
char AsKey(std::string_view character) { return character.size() == 1 ? character[0] : '\0'; }

}  // namespace

std::shared_ptr<IPlate> SketchEx::ToPlate(std::string_view text) {
    return ToWare<IPlate>(text, [](int width, int height) { return Plate::Blank(width, height); });
}

bool SketchEx::ReadTile(Reading& reading, char c, Int2 tile, bool insert) {
    return ReadPlib(reading, c, tile, insert) || ReadProp(reading, c, tile) || ReadLand(reading, c, tile, insert) ||
           ReadGround(reading, c, tile, insert);
}

// The items are read last to first, so the first item of a layer is placed last and replaces the
// others: only that one is made. (A replaced Plib or land would also stay behind in a glue group.)
bool SketchEx::ReadRefer(Reading& reading, char c, Int2 tile) {
    if (c != Sketch::KeyRefer) return false;
    auto content = reading.sketch.DequeueReferContent();
    if (!content) throw InvalidOperationError("referContent is null.");
    std::array<std::size_t, LayerCount> first;
    first.fill(std::string::npos);
    for (std::size_t i = 0; i < content->size(); ++i) {
        Layer layer = LayerOf((*content)[i]);
        if (layer != NoLayer && first[layer] == std::string::npos) first[layer] = i;
    }
    for (std::size_t i = content->size(); i-- > 0;) {
        char item = (*content)[i];
        Layer layer = LayerOf(item);
        bool insert = layer == NoLayer || first[layer] == i;
        // A replaced key that takes no side line has nothing left to read.
        if (!insert && item != KeyPlibDetail && item != KeyCountdownBlock) continue;
        if (!ReadTile(reading, item, tile, insert)) throw InvalidDataError("referContent not match any type.");
    }
    return true;
}

bool SketchEx::ReadPlib(Reading& reading, char c, Int2 tile, bool insert) {
    bool sleep = false;
    int fruit = FruitOf(c, KeyPlibFirst);
    if (c == KeyPlibDetail) {
        auto content = reading.sketch.DequeuePlibContent();
        if (!content) throw InvalidOperationError("plibContent is null.");
        fruit = 0;
        for (char detail : *content) {
            if (detail == KeyPlibSleep) sleep = true;
            else if (int detailLetter = FruitOf(detail, KeyPlibFirst); detailLetter >= 0) fruit = detailLetter;
            else throw InvalidDataError();
        }
    } else if (fruit < 0) {
        return false;
    }
    if (insert)
        reading.ware.InsertPlib(tile.x, tile.y, sleep ? Plib::Sleep(static_cast<EFruit>(fruit))
                                                      : Plib::Normal(static_cast<EFruit>(fruit)));
    return true;
}

// A 'T' without a line is warned of once per text: a refer line may hold a million of them.
bool SketchEx::ReadProp(Reading& reading, char c, Int2 tile) {
    if (c != KeyTeleport) return false;
    auto content = reading.sketch.DequeueTeleportContent();
    if (!content) {
        if (!std::exchange(reading.teleportWarned, true)) Log::W("teleportContent is null.");
        return true;
    }
    reading.ware.InsertProp(tile.x, tile.y, Teleport::Create(std::move(*content)));
    return true;
}

bool SketchEx::ReadLand(Reading& reading, char c, Int2 tile, bool insert) {
    int fruit = FruitOf(c, KeyLandFirst);
    if (fruit < 0) return false;
    if (insert) reading.ware.InsertLand(tile.x, tile.y, Land::Normal(static_cast<EFruit>(fruit)));
    return true;
}

bool SketchEx::ReadGround(Reading& reading, char c, Int2 tile, bool insert) {
    if (LayerOf(c) != GroundLayer) return false;
    int count = 1;
    if (c == KeyCountdownBlock) {
        auto content = reading.sketch.DequeueCountdownBlockContent();
        if (content) count = Utils::TextEx::TryParseInt(*content).value_or(1);
    }
    if (!insert) return true;
    std::shared_ptr<IGround> ground;
    switch (c) {
        case KeyBlock: ground = Block::Create(); break;
        case KeyFloorSlip: ground = Floor::Slip(); break;
        case KeyFloorHSlip: ground = Floor::HSlip(); break;
        case KeyFloorNormal: ground = Floor::Normal(); break;
        case KeyFloorVSlip: ground = Floor::VSlip(); break;
        default: ground = CountdownBlock::Create(count); break;  // KeyCountdownBlock
    }
    reading.ware.InsertGround(tile.x, tile.y, ground);
    return true;
}

void SketchEx::Read(Sketch& sketch, IWare& ware) {
    // The map is the board's gap grid: a cell with both coordinates odd is a tile, with both even an apex.
    Int2 gapSize = sketch.GapSize();
    for (int y = gapSize.y - 1; y >= 0; --y) {
        for (int x = 0; x < gapSize.x; ++x) {
            if (x % 2 && y % 2) continue;
            char c = AsKey(sketch.GetCharFromMap(x, y));
            if (c == KeyGapNormal) continue;
            if (c != KeyGapKnife) throw InvalidDataError();
            if (x % 2 == 0 && y % 2 == 0) ware.InsertGap(x, y, Needle::Normal());
            else ware.InsertGap(x, y, Blade::Normal());
        }
    }
    // A plate merges its groups after every insert; reading a whole board into one, the merges are
    // worked out for all its pieces at once.
    std::optional<Plate::InsertBatch> batch;
    if (auto* plate = dynamic_cast<Plate*>(&ware)) batch.emplace(*plate);
    Reading reading{sketch, ware};
    for (int y = gapSize.y - 2; y > 0; y -= 2) {
        for (int x = 1; x < gapSize.x; x += 2) {
            std::string_view character = sketch.GetCharFromMap(x, y);
            char c = AsKey(character);
            Int2 tile = WareEx::GapPos2TilePos({x, y});
            if (!ReadTile(reading, c, tile, true) && !ReadRefer(reading, c, tile)) {
                throw InvalidOperationError(fmt::format("fail char({0}) at ({1},{2})", character, x, y));
            }
        }
    }
    if (batch) batch->Close();
}

namespace {

// Appends the characters of one cell; answers whether any was written.
bool WriteCell(const IWare& ware, Sketch& sketch, int x, int y) {
    bool wrote = false;
    if (ware.IsGap(x, y)) {
        sketch.MapStrokeAppend(ware.GetGap(x, y) ? SketchEx::KeyGapKnife : SketchEx::KeyGapNormal);
        return true;
    }
    Int2 tile = WareEx::GapPos2TilePos({x, y});
    if (const auto& plib = ware.GetPlib(tile.x, tile.y)) {
        char letter = static_cast<char>(SketchEx::KeyPlibFirst + static_cast<int>(plib->Fruit()));
        if (plib->IsSleep()) {
            sketch.MapStrokeAppend(SketchEx::KeyPlibDetail);
            sketch.HandlePlibLine(std::string(Sketch::PrefixPlibDetail) + SketchEx::KeyPlibSleep + letter);
        } else {
            sketch.MapStrokeAppend(letter);
        }
        wrote = true;
    }
    if (auto teleport = std::dynamic_pointer_cast<ITeleport>(ware.GetProp(tile.x, tile.y))) {
        sketch.MapStrokeAppend(SketchEx::KeyTeleport);
        sketch.HandleTeleportLine(std::string(Sketch::PrefixTeleport) + teleport->Chapter());
        wrote = true;
    }
    if (const auto& land = ware.GetLand(tile.x, tile.y)) {
        sketch.MapStrokeAppend(static_cast<char>(SketchEx::KeyLandFirst + static_cast<int>(land->Fruit())));
        wrote = true;
    }
    const auto& ground = ware.GetGround(tile.x, tile.y);
    if (auto floor = std::dynamic_pointer_cast<IFloor>(ground)) {
        switch (floor->Type()) {
            case IFloor::EType::Normal: sketch.MapStrokeAppend(SketchEx::KeyFloorNormal, true); break;
            case IFloor::EType::HSlip: sketch.MapStrokeAppend(SketchEx::KeyFloorHSlip); break;
            case IFloor::EType::VSlip: sketch.MapStrokeAppend(SketchEx::KeyFloorVSlip); break;
            case IFloor::EType::Slip: sketch.MapStrokeAppend(SketchEx::KeyFloorSlip); break;
            default: throw InvalidOperationError();
        }
        wrote = true;
    } else if (std::dynamic_pointer_cast<IBlock>(ground)) {
        sketch.MapStrokeAppend(SketchEx::KeyBlock);
        wrote = true;
    } else if (auto countdown = std::dynamic_pointer_cast<ICountdownBlock>(ground)) {
        sketch.MapStrokeAppend(SketchEx::KeyCountdownBlock);
        sketch.HandleCountdownBlockLine(std::string(Sketch::PrefixCountdownBlock) + std::to_string(countdown->Count()));
        wrote = true;
    }
    return wrote;
}

}  // namespace

std::string SketchEx::ToSketch(const IWare& ware) {
    Sketch sketch;
    Int2 gapSize = ware.GapSize();
    for (int y = gapSize.y - 1; y >= 0; --y) {
        sketch.StartLine();
        for (int x = 0; x < gapSize.x; ++x) {
            sketch.StartStroke();
            if (!WriteCell(ware, sketch, x, y)) throw InvalidDataError("invalid ware, at least one should be true.");
            sketch.EndStroke();
        }
        sketch.EndLine();
    }
    return sketch.ToSketchString();
}

}  // namespace Storages::Repositories::Sketches
