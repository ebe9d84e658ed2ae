#pragma once
// A story: its name and the chapters asked for so far.

#include <functional>
#include <memory>
#include <string>

#include "Storages/Models/IChapter.h"

namespace Storages::Repositories::Models {

class IStory {
public:
    using ChapterPtr = std::shared_ptr<const Storages::Models::IChapter>;
    // Makes the chapter of a name for a story; none when no source holds it.
    using Generator = std::function<ChapterPtr(const IStory& story, const std::string& name)>;

    virtual ~IStory() = default;
    virtual const std::string& Name() const = 0;
    virtual void AddChapter(ChapterPtr chapter) = 0;
    // The cached entry (none included); else the generator's result, cached.
    // InvalidOperationError when the name is not cached and there is no generator.
    virtual ChapterPtr GetChapter(const std::string& name, const Generator& generator) = 0;
};

}  // namespace Storages::Repositories::Models
