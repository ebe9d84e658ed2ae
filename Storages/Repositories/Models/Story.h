#pragma once
// A story with a cache of its chapters by name; a missing chapter is cached as none.

#include <map>
#include <string>

#include "Storages/Repositories/Models/IStory.h"

namespace Storages::Repositories::Models {

class Story : public IStory {
public:
    explicit Story(std::string name) : mName(std::move(name)) {}
    Story(std::string name, std::map<std::string, ChapterPtr> chapters)
        : mName(std::move(name)), mChapters(std::move(chapters)) {}

    const std::string& Name() const override { return mName; }
    void AddChapter(ChapterPtr chapter) override;
    ChapterPtr GetChapter(const std::string& name, const Generator& generator) override;

private:
    std::string mName;
    std::map<std::string, ChapterPtr> mChapters;
};

}  // namespace Storages::Repositories::Models
