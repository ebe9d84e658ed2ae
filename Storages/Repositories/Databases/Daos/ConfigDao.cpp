/*
 * Stores settings and archives as text rows of ConfigTable. The typed getters build on GetString
 * or GetRow and the typed setters on SetString, while an archive is put as several rows in one
 * call. The game archive's route is one text, joined on saving and split on loading.
 */
#include "Storages/Repositories/Databases/Daos/ConfigDao.h"

#include "Storages/Repositories/Databases/Tables/ConfigTable.h"
#include "Storages/Repositories/Utils/TextEx.h"
#include "TovikCores/Tools/Errors.h"

namespace Storages::Repositories::Databases::Daos {

using Tables::ConfigTable;

namespace {

// Gives one part more than there are separators, so never an empty list: "a;b" gives {"a", "b"},
// ";a" gives {"", "a"} and "" gives {""}.
std::vector<std::string> SplitKeepingEmpty(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    // After a trailing separator start equals the text's size, where substr still gives an empty
    // part.
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

ConfigDao::ConfigDao(std::shared_ptr<Store> store) : mStore(std::move(store)) {}

// The outer optional tells whether the row exists, the inner one whether its value is set.
std::optional<std::optional<std::string>> ConfigDao::GetRow(std::string_view key) {
    auto row = mStore->Get<ConfigTable>(key);
    if (!row) return std::nullopt;
    return std::move(row->Value);
}

std::optional<std::string> ConfigDao::GetString(std::string_view key) {
    auto row = GetRow(key);
    // Merges the two cases: a missing row and a row without a value both give none.
    return row ? *row : std::nullopt;
}

void ConfigDao::SetString(std::string_view key, std::string_view value) {
    mStore->Put(std::vector<ConfigTable>{{std::string(key), std::string(value)}});
}

int ConfigDao::GetInt(std::string_view key, int defaultValue) {
    auto value = GetString(key);
    // The default stands in only for an absent value; a stored text such as "abc" throws below.
    if (!value) return defaultValue;
    auto number = Utils::TextEx::TryParseInt(*value);
    if (!number) throw TovikCores::Tools::FormatError("\"" + *value + "\" is not an integer.");
    return *number;
}

void ConfigDao::SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }

bool ConfigDao::GetBool(std::string_view key, bool defaultValue) {
    auto row = GetRow(key);
    // The match is exact: "true", "1" or a row without a value gives false, even when defaultValue
    // is true.
    return row ? *row == "True" : defaultValue;
}

void ConfigDao::SetBool(std::string_view key, bool value) { SetString(key, value ? "True" : "False"); }

int ConfigDao::GetVersion() { return GetInt(ConfigTable::KeyVersion, 0); }

void ConfigDao::SetVersion(int version) { SetInt(ConfigTable::KeyVersion, version); }

int ConfigDao::TryGetVersion() {
    // The table must exist before the version row can be looked up. With no such row the version
    // is 0.
    mStore->Connection().CreateTable<ConfigTable>();
    return GetVersion();
}

std::pair<std::optional<std::string>, std::optional<std::vector<std::string>>> ConfigDao::GetGameArchive() {
    auto story = GetString(GameArchiveStory);
    auto chapters = GetString(GameArchiveChapters);
    std::optional<std::vector<std::string>> route;
    if (chapters) route = SplitKeepingEmpty(*chapters, SeparatorChapterRoute);
    return {std::move(story), std::move(route)};
}

void ConfigDao::SetGameArchive(std::string_view story, const std::vector<std::string>& route) {
    std::string joined;
    // {"a", "b"} becomes "a;b". Separators are not escaped, so an entry must not contain one, or
    // it comes back as two. An empty route and {""} both become "".
    for (std::size_t i = 0; i < route.size(); ++i) {
        if (i > 0) joined += SeparatorChapterRoute;
        joined += route[i];
    }
    mStore->Put(std::vector<ConfigTable>{{std::string(GameArchiveStory), std::string(story)},
                                         {std::string(GameArchiveChapters), std::move(joined)}});
}

std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>>
ConfigDao::GetWorkshopArchive() {
    return {GetString(WorkshopStory), GetString(WorkshopChapter), GetString(WorkshopSketch)};
}

void ConfigDao::SetWorkshopArchive(std::string_view story, std::string_view chapter, std::string_view sketch) {
    mStore->Put(std::vector<ConfigTable>{{std::string(WorkshopStory), std::string(story)},
                                         {std::string(WorkshopChapter), std::string(chapter)},
                                         {std::string(WorkshopSketch), std::string(sketch)}});
}

}  // namespace Storages::Repositories::Databases::Daos
