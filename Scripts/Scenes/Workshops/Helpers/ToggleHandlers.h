#pragma once
// The six paint handlers, one per tool. Each paints the Mold it was made for; an erase touches
// only cells whose layer holds an item, and no handler ever leaves a cell without ground.

#include <memory>
#include <optional>

#include "Scripts/Scenes/Workshops/Helpers/IToggleHandler.h"
#include "Scripts/Scenes/Workshops/Models/IMold.h"

namespace Scenes::Workshops::Helpers {

// Insert: a normal floor. Erase: a normal floor where a ground is. Floors of any type count.
class FloorToggleHandler : public IToggleHandler {
public:
    explicit FloorToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Floor; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

// Insert: a block. Erase: a normal floor where a ground is. A countdown block is no block.
class BlockToggleHandler : public IToggleHandler {
public:
    explicit BlockToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Block; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

// On the gap grid. Insert: a blade on an edge, a needle on a corner, nothing on a tile centre.
// Erase: removes the gap item.
class KnifeToggleHandler : public IToggleHandler {
public:
    explicit KnifeToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Knife; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

// Insert: a land of the land panel's fruit. Erase: removes the land.
class LandToggleHandler : public IToggleHandler {
public:
    explicit LandToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Land; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

// Insert: a teleport to the chapter "TODO chapter". Erase: removes the prop.
class TeleportToggleHandler : public IToggleHandler {
public:
    explicit TeleportToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Teleport; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

// Insert: a Plib of the Plib panel's fruit and state, read at each cell. Erase: removes the
// Plib. Both are logged.
class PlibToggleHandler : public IToggleHandler {
public:
    explicit PlibToggleHandler(std::shared_ptr<Models::IMold> data) : mData(std::move(data)) {}
    bool CanHandle(Models::EToolType toolType) const override { return toolType == Models::EToolType::Plib; }
    void Handle(Int2 pos, bool press) override;

private:
    std::shared_ptr<Models::IMold> mData;
    std::optional<bool> mInsertOrRemove;
};

}  // namespace Scenes::Workshops::Helpers
