#pragma once
// The editor's board: the five layers of a board without the playable board's rules, resized
// by margins.

#include "Cores/Models/IWare.h"
#include "Cores/Models/Vector4Int.h"

namespace Scenes::Workshops::Models {

class MoldUpdater : public virtual Cores::Models::WareUpdater {
public:
    // start: the size before, end: the size after, rect: the margins applied.
    virtual void OnResize(Int2 start, Int2 end, Cores::Models::Vector4Int rect) { (void)start, (void)end, (void)rect; }
};

class IMold : public virtual Cores::Models::IWare, public virtual Cores::Observers::ISubject<MoldUpdater> {
public:
    using IUpdater = MoldUpdater;
    CORES_SUBJECT_USING(Cores::Models::IWare);
    CORES_SUBJECT_USING(Cores::Observers::ISubject<MoldUpdater>);

    // Adds rect's cells on each side (left, down, right, up); negative values cut cells off.
    virtual void Resize(Cores::Models::Vector4Int rect) = 0;
};

}  // namespace Scenes::Workshops::Models
