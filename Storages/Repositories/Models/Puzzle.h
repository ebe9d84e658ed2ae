#pragma once
// A puzzle the player has reached, with its title ("3", "3-1", ...).

#include <optional>
#include <string>
#include <string_view>

namespace Storages::Repositories::Models {

class Puzzle {
public:
    static constexpr std::string_view Delimiter = "-";

    std::optional<std::string> Story;
    std::optional<std::string> Chapter;
    std::optional<std::string> Title;

    Puzzle() = default;
    Puzzle(std::optional<std::string> story, std::optional<std::string> chapter, std::optional<std::string> title)
        : Story(std::move(story)), Chapter(std::move(chapter)), Title(std::move(title)) {}

    // The title of the chapter behind the index-th teleport: index + 1 under an untitled
    // puzzle, else Title + "-" + (index + 1).
    std::string CreateChildTitle(int index) const;
};

}  // namespace Storages::Repositories::Models
