/*
 * Defines two kinds of piece that lead between boards, one of which carries the name of a chapter.
 * Both are made through a static Create, and both answer Backup with a new object built by their
 * private copy constructor, which hands the copying of the placed tile down to Tile.
 */
#pragma once
// Props: teleports into the board of another chapter, and the exits of nested boards.

#include <string>

#include "Cores/Models/Tile.h"

namespace Cores::Models {

class IProp : public virtual ITile {
public:
    using IUpdater = TileUpdater;
};

class Prop : public Tile, public virtual IProp {
protected:
    std::unique_ptr<Recordables::RecordStore> MakeStore() override { return MakeCellStore(); }

    Prop() = default;
    // Virtual bases are built by the most derived class, so each copy constructor down the line
    // has to name them again; when an Exit is copied, the ones named here are skipped.
    Prop(const Prop& source) : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IProp(), Tile(source) {}
};

class IExit : public virtual IProp {};

class Exit final : public Prop, public virtual IExit {
public:
    // std::make_shared could not reach the private constructor, so the object is created with new
    // inside the class.
    static std::shared_ptr<Exit> Create() { return std::shared_ptr<Exit>(new Exit()); }
    std::shared_ptr<Recordables::IRecordable> Backup() const override { return std::shared_ptr<Exit>(new Exit(*this)); }

private:
    Exit() = default;
    Exit(const Exit& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IProp(), IExit(), Prop(source) {}
};

class ITeleport : public virtual IProp {
public:
    // The chapter whose board the teleport leads into.
    virtual const std::string& Chapter() const = 0;
    // Whether that chapter is solved; not part of any snapshot.
    virtual bool Completed() const = 0;
    virtual void Completed(bool completed) = 0;
};

class Teleport final : public Prop, public virtual ITeleport {
public:
    static std::shared_ptr<Teleport> Create(std::string chapter) {
        return std::shared_ptr<Teleport>(new Teleport(std::move(chapter)));
    }
    std::shared_ptr<Recordables::IRecordable> Backup() const override {
        return std::shared_ptr<Teleport>(new Teleport(*this));
    }
    const std::string& Chapter() const override { return mChapter; }
    bool Completed() const override { return mCompleted; }
    void Completed(bool completed) override { mCompleted = completed; }

private:
    explicit Teleport(std::string chapter) : mChapter(std::move(chapter)) {}
    // mCompleted is left out and starts at false: the backup of a teleport that is completed still
    // says false.
    Teleport(const Teleport& source)
        : Recordables::IRecordable(), Collections::IPlacement(), ITile(), IProp(), ITeleport(), Prop(source),
          mChapter(source.mChapter) {}

    std::string mChapter;
    bool mCompleted = false;
};

}  // namespace Cores::Models
