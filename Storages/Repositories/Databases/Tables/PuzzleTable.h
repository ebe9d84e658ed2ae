#pragma once
// A puzzle's title under the row key of its story and chapter.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Sql/Record.h"

namespace Storages::Repositories::Databases::Tables {

struct PuzzleTable {
    static constexpr std::string_view TableName = "PuzzleTable";

    std::string StoryChapter;
    std::optional<std::string> Title;

    static auto Columns() {
        return std::tuple{Platform::Sql::PrimaryKey("StoryChapter", &PuzzleTable::StoryChapter),
                          Platform::Sql::Column("Title", &PuzzleTable::Title)};
    }
};

}  // namespace Storages::Repositories::Databases::Tables
