#pragma once
// The working state of one sketch text being read or written: its map lines (the gap
// grid, top row first) and its side lines, one first-in first-out queue per prefix.
// Queues hold whole lines; the prefix is removed when a line is taken.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Base/Math.h"

namespace Storages::Repositories::Sketches {

class Sketch {
public:
    static constexpr char KeyRefer = 'R';
    static constexpr std::string_view PrefixRefer = "R ";
    static constexpr std::string_view PrefixPlibDetail = "Y ";
    static constexpr std::string_view PrefixTeleport = "T ";
    static constexpr std::string_view PrefixCountdownBlock = "W ";
    static constexpr std::string_view PrefixHint = "Q ";
    static constexpr std::string_view PrefixComment = "# ";

    // Sorts the text's lines (split at "\n", "\r\n" or "\r") into comments, side lines
    // and map lines; blank lines are dropped, map lines lose their surrounding blanks.
    static Sketch FromText(std::string_view text);

    // Each queues the line and answers true when it begins with its prefix.
    bool HandleCommentLine(std::string_view line);
    bool HandleReferLine(std::string_view line);
    bool HandleTeleportLine(std::string_view line);
    bool HandleHintLine(std::string_view line);
    bool HandlePlibLine(std::string_view line);
    bool HandleCountdownBlockLine(std::string_view line);
    void HandleMapLine(std::string_view line);

    // Throws InvalidDataError "Empty map.", "Map is not a rectangle." or
    // "Map is not odd columns/rows.".
    void Validate() const;
    // (columns, rows) of the map; columns are counted in characters (UTF-8 code points).
    Int2 GapSize() const;
    // The character of gap cell (x, y), y counted from the bottom row, as its UTF-8 bytes;
    // IndexOutOfRangeError outside.
    std::string_view GetCharFromMap(int gapX, int gapY) const;

    // The next side line's content, or none when the queue is used up.
    std::optional<std::string> DequeueReferContent();
    std::optional<std::string> DequeueTeleportContent();
    std::optional<std::string> DequeueCountdownBlockContent();
    std::optional<std::string> DequeuePlibContent();

    // Writing: a map line is built from strokes, one per cell.
    void StartLine();
    void EndLine();
    void StartStroke();
    void MapStrokeAppend(char character, bool ignoreIfNotEmpty = false);
    // One character goes to the line as it is; several become 'R' and an "R " line.
    // InvalidOperationError for an empty stroke.
    void EndStroke();
    // The map lines, then each non-empty queue (refer, Plib, teleport, countdown, hint)
    // after an empty line; every line ends with "\n".
    std::string ToSketchString() const;

private:
    static bool Handle(std::deque<std::string>& queue, std::string_view prefix, std::string_view line);
    static std::optional<std::string> Dequeue(std::deque<std::string>& queue, std::string_view prefix);
    void AddMapLine(std::string line);
    // The map line's length in characters.
    std::size_t MapLineLength(std::size_t index) const;

    std::deque<std::string> mCommentLines;
    std::vector<std::string> mMapLines;
    // Per map line: where each character starts and, last, the line's size, in bytes; empty
    // for a line of ASCII only, whose characters are its bytes.
    std::vector<std::vector<std::size_t>> mMapLineStarts;
    std::deque<std::string> mReferLines;
    std::deque<std::string> mPlibLines;
    std::deque<std::string> mTeleportLines;
    std::deque<std::string> mCountdownBlockLines;
    std::deque<std::string> mHintLines;
    std::string mMapLineSb;
    std::string mMapStrokeSb;
};

}  // namespace Storages::Repositories::Sketches
