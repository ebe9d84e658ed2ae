/*
 * Walks the graph of chapters depth first, with teleports as its edges. A loader turns each
 * chapter name into sketch text, BoardSolver searches that text, and the teleports it reports name
 * the chapters to visit next. The result list and the set of met names are shared by the whole
 * recursion.
 */
#include "tools/solver/StorySolver.h"

#include <set>

#include "Storages/Repositories/StoryRepository.h"

namespace Solver {

namespace {

// "# Ice" gives "Ice"; "#Ice" gives an empty idea.
std::string Idea(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    return line.starts_with("# ") ? line.substr(2) : std::string();
}

void SolveInto(std::vector<ChapterResult>& results, std::set<std::string>& met, const ChapterLoader& load,
               const std::string& chapter, bool nested, int depth, std::size_t stateCap) {
    // Marked before its children are visited, so chapters that lead back to each other end the
    // recursion.
    if (!met.insert(chapter).second) return;
    ChapterResult result{chapter, {}, depth, nested, {}};
    std::optional<std::string> text = load(chapter);
    if (!text) result.board.error = "no such chapter";
    else {
        result.idea = Idea(*text);
        result.board = BoardSolver::Solve(*text, nested, stateCap);
    }
    // Names are copied out first because the result is moved away before the recursion.
    // Unreachable teleports count too.
    std::vector<std::string> children;
    for (const TeleportGoal& goal : result.board.teleports) children.push_back(goal.chapter);
    results.push_back(std::move(result));
    for (const std::string& child : children) SolveInto(results, met, load, child, true, depth + 1, stateCap);
}

}  // namespace

ChapterLoader StorySolver::LoaderOf(std::shared_ptr<Storages::Repositories::Models::IStory> story) {
    // The captured pointer keeps the story alive as long as the loader.
    return [story](const std::string& chapter) -> std::optional<std::string> {
        auto found = story->GetChapter(chapter, Storages::Repositories::StoryRepository::LoadChapter);
        if (!found) return std::nullopt;
        return found->Sketch();
    };
}

std::vector<ChapterResult> StorySolver::Solve(const ChapterLoader& load, const std::string& chapter, bool nested,
                                              std::size_t stateCap) {
    std::vector<ChapterResult> results;
    std::set<std::string> met;
    SolveInto(results, met, load, chapter, nested, 0, stateCap);
    return results;
}

}  // namespace Solver
