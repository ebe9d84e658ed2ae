#pragma once
// Whether a chapter is solved (1) or not (0), under the row key of its story and chapter.
// The stored integer is read whole: any value above 0 counts as solved.

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Sql/Record.h"

namespace Storages::Repositories::Databases::Tables {

struct SolutionTable {
    static constexpr std::string_view TableName = "SolutionTable";

    std::string StoryChapter;
    std::int64_t Completed = 0;

    static auto Columns() {
        return std::tuple{Platform::Sql::PrimaryKey("StoryChapter", &SolutionTable::StoryChapter),
                          Platform::Sql::Column("Completed", &SolutionTable::Completed)};
    }
};

}  // namespace Storages::Repositories::Databases::Tables
