#pragma once
// Sketch text, the level format, read into any board and written from any board.
// A map of the gap grid (one character per cell, top row first) and tagged side lines.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Cores/Models/IPlate.h"
#include "Cores/Models/IWare.h"
#include "Storages/Repositories/Sketches/Sketch.h"
#include "Storages/Repositories/Sketches/SketchLimits.h"

namespace Storages::Repositories::Sketches {

class SketchEx {
public:
    static constexpr char KeyGapNormal = '.';
    static constexpr char KeyGapKnife = '*';
    static constexpr char KeyPlibFirst = 'A';
    static constexpr char KeyPlibDetail = 'Y';
    static constexpr char KeyPlibSleep = 'S';
    static constexpr char KeyLandFirst = 'a';
    static constexpr char KeyTeleport = 'T';
    static constexpr char KeyFloorNormal = '0';
    static constexpr char KeyFloorHSlip = '-';
    static constexpr char KeyFloorVSlip = '|';
    static constexpr char KeyFloorSlip = '+';
    static constexpr char KeyBlock = '#';
    static constexpr char KeyCountdownBlock = 'W';
    static constexpr std::string_view sPrefixPlibDetail = Sketch::PrefixPlibDetail;
    static constexpr std::string_view PrefixTeleport = Sketch::PrefixTeleport;
    static constexpr std::string_view PrefixCountdownBlock = Sketch::PrefixCountdownBlock;

    // Reads the text into creator(columns / 2, rows / 2), a board whose every tile holds a
    // normal floor. Malformed text throws InvalidDataError or InvalidOperationError and
    // leaves no board behind; so do text and boards beyond SketchLimits, before the text is
    // split or the board made.
    template <class TWare>
    static std::shared_ptr<TWare> ToWare(std::string_view text,
                                         const std::function<std::shared_ptr<TWare>(int width, int height)>& creator) {
        SketchLimits::CheckTextBytes(text.size());
        Sketch sketch = Sketch::FromText(text);
        sketch.Validate();
        Int2 gapSize = sketch.GapSize();
        SketchLimits::CheckBoardSize(gapSize.x / 2, gapSize.y / 2);
        std::shared_ptr<TWare> ware = creator(gapSize.x / 2, gapSize.y / 2);
        Read(sketch, *ware);
        return ware;
    }
    // ToWare on Plate::Blank.
    static std::shared_ptr<Cores::Models::IPlate> ToPlate(std::string_view text);

    // The board as sketch text; exits are not written.
    static std::string ToSketch(const Cores::Models::IWare& ware);

private:
    // One text being read into one board.
    struct Reading {
        Sketch& sketch;
        Cores::Models::IWare& ware;
        bool teleportWarned = false;  // a 'T' found no "T " line left
    };

    static void Read(Sketch& sketch, Cores::Models::IWare& ware);
    // Each answers whether it took the character. With insert false a Plib, a land or a ground
    // is read (its side line taken, its errors raised) but neither made nor placed.
    static bool ReadTile(Reading& reading, char c, Int2 tile, bool insert);
    static bool ReadRefer(Reading& reading, char c, Int2 tile);
    static bool ReadPlib(Reading& reading, char c, Int2 tile, bool insert);
    static bool ReadProp(Reading& reading, char c, Int2 tile);
    static bool ReadLand(Reading& reading, char c, Int2 tile, bool insert);
    static bool ReadGround(Reading& reading, char c, Int2 tile, bool insert);
};

}  // namespace Storages::Repositories::Sketches
