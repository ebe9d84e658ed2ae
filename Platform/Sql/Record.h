#pragma once
// How a record type maps to a table. A record declares
//     static constexpr std::string_view TableName = "...";
//     static auto Columns() { return std::tuple{Sql::PrimaryKey("Key", &R::Key), Sql::Column("Value", &R::Value)}; }
// Fields are std::string, std::optional<std::string> (NULL allowed), int or std::int64_t.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace Platform::Sql {

template <class R, class T>
struct ColumnOf {
    std::string_view name;
    T R::*member;
    bool primaryKey;
};

template <class R, class T>
constexpr ColumnOf<R, T> Column(std::string_view name, T R::*member) {
    return {name, member, false};
}

template <class R, class T>
constexpr ColumnOf<R, T> PrimaryKey(std::string_view name, T R::*member) {
    return {name, member, true};
}

template <class R>
concept Record = std::default_initializable<R> && requires {
    { R::TableName } -> std::convertible_to<std::string_view>;
    R::Columns();
};

// The column's declared type in CREATE TABLE.
template <class T>
constexpr std::string_view ColumnTypeName() {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) return "TEXT";
    else {
        static_assert(std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>, "unsupported column type");
        return "INTEGER";
    }
}

}  // namespace Platform::Sql
