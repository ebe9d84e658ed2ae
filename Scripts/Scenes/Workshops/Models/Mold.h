#pragma once
// The editor's board. Pieces go into its layers as they are, without the playable board's
// grouping; nothing records it. Every cell holds a ground.

#include <memory>

#include "Cores/Models/Ware.h"
#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Models {

class Mold final : public Cores::Models::Ware, public virtual IMold {
public:
    CORES_SUBJECT_USING(Cores::Models::Ware);

    // Five empty layers.
    static std::shared_ptr<IMold> Empty(Int2 size) { return Empty(size.x, size.y); }
    static std::shared_ptr<IMold> Empty(int width, int height);
    // A new normal floor on every cell.
    static std::shared_ptr<IMold> Blank(Int2 size) { return Blank(size.x, size.y); }
    static std::shared_ptr<IMold> Blank(int width, int height);

    std::shared_ptr<Cores::Recordables::IRecordable> Backup() const override;

    // Refused, changing nothing, when a side would be less than 1 or would grow past the
    // largest board the sketch reader reads (SketchLimits::MaxBoardSide).
    // Otherwise each layer keeps what still fits, shifted by (left, down); cells left without
    // ground get a normal floor; then OnResize.
    void Resize(Cores::Models::Vector4Int rect) override;

    // Observers hear the board's events and OnResize.
    void AddObserver(Cores::Observers::IObserver<MoldUpdater>* observer) override;
    void RemoveObserver(Cores::Observers::IObserver<MoldUpdater>* observer) override;
    // Reaches the Mold-level observers only.
    void NotifyObserver(const std::function<void(MoldUpdater&)>& action) override {
        mSubjectDelegate.NotifyObserver(action);
    }

private:
    Mold(int width, int height) : Ware(width, height) {}
    Mold(const Mold& source);

    Cores::Observers::SubjectDelegate<MoldUpdater> mSubjectDelegate;
};

}  // namespace Scenes::Workshops::Models
