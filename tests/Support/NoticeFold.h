#pragma once
// Folds what observers of the model hear into one number, for the tests that pin the change notices
// a run of play sends. Header-only, so only the test programs that link the model include it.

#include <cmath>
#include <cstdint>
#include <string>

#include "Cores/Collections/Glues.h"
#include "Cores/Models/IPlib.h"
#include "Cores/Recordables/IRecordable.h"

namespace TestSupport {

struct NoticeFold {
    std::uint64_t hash = 0;
    void Mix(std::uint64_t v) { hash = hash * 1000003u ^ v; }
    void Mix(Int2 p) { Mix(std::uint64_t(p.x * 131 + p.y + 1000)); }
    void Mix(Cores::Collections::Glues g) { Mix(std::uint64_t(g.up + 2 * g.down + 4 * g.left + 8 * g.right)); }
    void MixThousandths(float f) { Mix(std::uint64_t(std::llround(double(f) * 1000) + 1000000)); }
    void Mix(const std::string& text) {
        for (char c : text) Mix(std::uint64_t(std::uint8_t(c)));
    }
    // Its cell, state and glues.
    void Mix(const Cores::Models::IPlib& plib) {
        Mix(plib.Pos());
        Mix(std::uint64_t(plib.State()));
        Mix(plib.Glues());
    }
};

// What an ear folds of every change: its own name, whether start and end are one object, and
// whether start is the end it heard last (the snapshot of the turn that was current).
struct ChangeEar {
    ChangeEar(NoticeFold& out, std::uint64_t id) : fold(out), name(id) {}
    void Heard(Cores::Recordables::IRecordable* start, Cores::Recordables::IRecordable* end) {
        fold.Mix(name);
        fold.Mix(start == end);
        fold.Mix(start == lastEnd);
        lastEnd = end;
    }
    NoticeFold& fold;
    std::uint64_t name;
    Cores::Recordables::IRecordable* lastEnd = nullptr;
};

}  // namespace TestSupport
