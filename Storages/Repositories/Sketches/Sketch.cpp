/*
 * Splits sketch text into map lines and prefixed side lines, and builds the same text back from
 * strokes. Reading runs FromText, then Validate, then GetCharFromMap for the cells, while the
 * Dequeue methods hand out side lines in the order they stood in the text. Writing nests
 * StartStroke and EndStroke inside StartLine and EndLine, and ToSketchString joins the result. A
 * side line carries no position, so writer and reader must visit the cells in the same order.
 */
#include "Storages/Repositories/Sketches/Sketch.h"

#include <algorithm>

#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Sketches {

using TovikCores::Tools::IndexOutOfRangeError;
using TovikCores::Tools::InvalidDataError;
using TovikCores::Tools::InvalidOperationError;
using Utils::TextEx;

Sketch Sketch::FromText(std::string_view text) {
    Sketch sketch;
    std::size_t start = 0;
    // The bound is inclusive so that a last line without a line end is still read; text ending in
    // a line end gives one more empty line, which is dropped below.
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = TextEx::TrimStart(text.substr(start, end - start));
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);

        // Comments are tested before the end is trimmed: a bare "# " would otherwise shrink to
        // "#", miss its prefix and be taken for a map line.
        if (sketch.HandleCommentLine(line)) continue;
        line = TextEx::TrimEnd(line);
        if (line.empty()) continue;
        if (sketch.HandleReferLine(line) || sketch.HandleTeleportLine(line) || sketch.HandleHintLine(line) ||
            sketch.HandlePlibLine(line) || sketch.HandleCountdownBlockLine(line)) {
            continue;
        }
        sketch.HandleMapLine(line);
    }
    return sketch;
}

bool Sketch::Handle(std::deque<std::string>& queue, std::string_view prefix, std::string_view line) {
    if (!line.starts_with(prefix)) return false;
    queue.emplace_back(line);
    return true;
}

bool Sketch::HandleCommentLine(std::string_view line) { return Handle(mCommentLines, PrefixComment, line); }
bool Sketch::HandleReferLine(std::string_view line) { return Handle(mReferLines, PrefixRefer, line); }
bool Sketch::HandleTeleportLine(std::string_view line) { return Handle(mTeleportLines, PrefixTeleport, line); }
bool Sketch::HandleHintLine(std::string_view line) { return Handle(mHintLines, PrefixHint, line); }
bool Sketch::HandlePlibLine(std::string_view line) { return Handle(mPlibLines, PrefixPlibDetail, line); }
bool Sketch::HandleCountdownBlockLine(std::string_view line) {
    return Handle(mCountdownBlockLines, PrefixCountdownBlock, line);
}

void Sketch::HandleMapLine(std::string_view line) { AddMapLine(std::string(line)); }

// Records character starts only when a byte is outside ASCII. For "é0", bytes C3 A9 30, the starts
// are 0 and 2 and the closing entry is 3, so the line counts as 2 characters.
void Sketch::AddMapLine(std::string line) {
    std::vector<std::size_t> starts;
    if (std::any_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A UTF-8 character starts at every byte that is not a continuation byte (10xxxxxx).
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) starts.push_back(i);
        }
        starts.push_back(line.size());
    }
    // Both vectors grow together, because a map line and its starts are found by the same index.
    mMapLines.push_back(std::move(line));
    mMapLineStarts.push_back(std::move(starts));
}

std::size_t Sketch::MapLineLength(std::size_t index) const {
    const std::vector<std::size_t>& starts = mMapLineStarts[index];
    return starts.empty() ? mMapLines[index].size() : starts.size() - 1;
}

void Sketch::Validate() const {
    if (mMapLines.empty()) throw InvalidDataError("Empty map.");
    std::size_t length = MapLineLength(0);
    for (std::size_t i = 1; i < mMapLines.size(); ++i) {
        if (MapLineLength(i) != length) throw InvalidDataError("Map is not a rectangle.");
    }
    // A board of n tiles takes 2n + 1 gap cells, with a gap on either side of each tile, so both
    // counts must be odd: 5 tiles give 11.
    if (mMapLines.size() % 2 == 0 || length % 2 == 0) throw InvalidDataError("Map is not odd columns/rows.");
}

Int2 Sketch::GapSize() const {
    if (mMapLines.empty()) return {0, 0};
    // The width is that of the first line alone; it holds for the whole map only once Validate has
    // passed.
    return {static_cast<int>(MapLineLength(0)), static_cast<int>(mMapLines.size())};
}

std::string_view Sketch::GetCharFromMap(int gapX, int gapY) const {
    Int2 size = GapSize();
    if (gapX < 0 || gapY < 0 || gapY >= size.y) throw IndexOutOfRangeError();
    auto index = static_cast<std::size_t>(size.y - 1 - gapY);
    auto x = static_cast<std::size_t>(gapX);
    // Tested against this row's own length, so a map that was not validated throws here too
    // instead of reading past a short row.
    if (x >= MapLineLength(index)) throw IndexOutOfRangeError();
    // The returned view points into mMapLines, so it must not be kept past the next added map line
    // or the life of the sketch.
    std::string_view line = mMapLines[index];
    const std::vector<std::size_t>& starts = mMapLineStarts[index];
    if (starts.empty()) return line.substr(x, 1);
    return line.substr(starts[x], starts[x + 1] - starts[x]);
}

std::optional<std::string> Sketch::Dequeue(std::deque<std::string>& queue, std::string_view prefix) {
    if (queue.empty()) return std::nullopt;
    std::string content = queue.front().substr(prefix.size());
    queue.pop_front();
    return content;
}

std::optional<std::string> Sketch::DequeueReferContent() { return Dequeue(mReferLines, PrefixRefer); }
std::optional<std::string> Sketch::DequeueTeleportContent() { return Dequeue(mTeleportLines, PrefixTeleport); }
std::optional<std::string> Sketch::DequeueCountdownBlockContent() {
    return Dequeue(mCountdownBlockLines, PrefixCountdownBlock);
}
std::optional<std::string> Sketch::DequeuePlibContent() { return Dequeue(mPlibLines, PrefixPlibDetail); }

void Sketch::StartLine() { mMapLineSb.clear(); }

void Sketch::EndLine() {
    // A moved-from string has no promised content, hence the clear that follows.
    AddMapLine(std::move(mMapLineSb));
    mMapLineSb.clear();
}

void Sketch::StartStroke() { mMapStrokeSb.clear(); }

void Sketch::MapStrokeAppend(char character, bool ignoreIfNotEmpty) {
    // Lets a normal floor go unwritten under another piece: land 'a' on a normal floor stays the
    // single character "a" and needs no refer line.
    if (ignoreIfNotEmpty && !mMapStrokeSb.empty()) return;
    mMapStrokeSb += character;
}

void Sketch::EndStroke() {
    if (mMapStrokeSb.empty()) throw InvalidOperationError();
    if (mMapStrokeSb.size() == 1) {
        mMapLineSb += mMapStrokeSb;
    } else {
        // The stroke "Aa" puts 'R' in the map and queues "R Aa", which keeps the map at one
        // character per cell.
        mMapLineSb += KeyRefer;
        mReferLines.push_back(std::string(PrefixRefer) + mMapStrokeSb);
    }
    mMapStrokeSb.clear();
}

// Comment lines are not written back. The order inside a queue matters to the reader; the order of
// the queues does not, as prefixes tell them apart.
std::string Sketch::ToSketchString() const {
    std::string text;
    for (const std::string& line : mMapLines) text += line + "\n";
    for (const auto* queue : {&mReferLines, &mPlibLines, &mTeleportLines, &mCountdownBlockLines, &mHintLines}) {
        if (queue->empty()) continue;
        text += "\n";
        for (const std::string& line : *queue) text += line + "\n";
    }
    return text;
}

}  // namespace Storages::Repositories::Sketches
