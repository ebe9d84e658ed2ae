#pragma once
// Key-value access to ConfigTable, and the two archives stored there. The keys of one archive
// are written together, in one transaction.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "Storages/Repositories/Databases/Store.h"

namespace Storages::Repositories::Databases::Daos {

class ConfigDao {
public:
    static constexpr std::string_view GameArchiveStory = "game_archive_story";
    static constexpr std::string_view GameArchiveChapters = "game_archive_chapters";
    static constexpr std::string_view WorkshopStory = "workshop_story";
    static constexpr std::string_view WorkshopChapter = "workshop_chapter";
    static constexpr std::string_view WorkshopSketch = "workshop_sketch";
    static constexpr char SeparatorChapterRoute = ';';

    explicit ConfigDao(std::shared_ptr<Store> store);

    std::optional<std::string> GetString(std::string_view key);
    void SetString(std::string_view key, std::string_view value);
    // Throws FormatError when the stored value is no decimal integer.
    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    bool GetBool(std::string_view key, bool defaultValue = false);
    void SetBool(std::string_view key, bool value);

    int GetVersion();
    void SetVersion(int version);
    // Creates ConfigTable when missing, then GetVersion().
    int TryGetVersion();

    // (story, route); the route is none when its key has no row.
    std::pair<std::optional<std::string>, std::optional<std::vector<std::string>>> GetGameArchive();
    void SetGameArchive(std::string_view story, const std::vector<std::string>& route);
    // (story, chapter, sketch)
    std::tuple<std::optional<std::string>, std::optional<std::string>, std::optional<std::string>> GetWorkshopArchive();
    void SetWorkshopArchive(std::string_view story, std::string_view chapter, std::string_view sketch);

private:
    std::optional<std::optional<std::string>> GetRow(std::string_view key);

    std::shared_ptr<Store> mStore;
};

}  // namespace Storages::Repositories::Databases::Daos
