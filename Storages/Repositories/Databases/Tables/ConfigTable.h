/*
 * Describes one text setting and its columns for the SQL layer; Store looks rows up by the first
 * column.
 */
#pragma once
// A configuration row: a key and its text value.

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Platform/Sql/Record.h"

namespace Storages::Repositories::Databases::Tables {

struct ConfigTable {
    static constexpr std::string_view TableName = "ConfigTable";
    static constexpr std::string_view KeyVersion = "version";
    static constexpr std::string_view KeyCurrentStory = "currentStory";

    std::string Key;
    // No value differs from empty text; Store's CreateTables reads a version without a value as 0.
    std::optional<std::string> Value;

    // The key column must stay first, since KeyOf takes element 0.
    static auto Columns() {
        return std::tuple{Platform::Sql::PrimaryKey("Key", &ConfigTable::Key),
                          Platform::Sql::Column("Value", &ConfigTable::Value)};
    }
};

}  // namespace Storages::Repositories::Databases::Tables
