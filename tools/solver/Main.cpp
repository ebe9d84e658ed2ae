// solve [--cap N] STORY/CHAPTER | FILE
// Searches a chapter and every chapter its teleports lead to for their shortest routes: a
// built-in or saved chapter of a story, or a sketch file whose teleports name the files beside
// it. Every chapter but "main", a story's entry chapter, is played as entered through a
// teleport, so a hub gets its exit. Exits with 0 when every chapter is solved.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Platform/Base/Debug.h"
#include "Platform/Files/SafeName.h"
#include "Platform/Files/TextFile.h"
#include "Storages/Repositories/DataSources/StoryFileDataSource.h"
#include "Storages/Repositories/Models/GameArchive.h"
#include "Storages/Repositories/StoryRepository.h"
#include "tools/solver/StorySolver.h"

namespace {

// Returns 2 so that a bad command line can be told from the 1 that main returns for an unsolved or
// unreadable chapter.
int Usage() {
    std::fprintf(stderr, "usage: solve [--cap N] STORY/CHAPTER | FILE\n");
    return 2;
}

// Prints one summary line, then the routes below it. The name is indented two spaces per depth and
// the routes four more, so at depth 2 they start at columns 4 and 8.
void Print(const Solver::ChapterResult& result) {
    const Solver::BoardResult& board = result.board;
    std::string name = std::string(std::size_t(2 * result.depth), ' ') + result.chapter;
    std::string outcome;
    // The order of tests matters: a board with an error has no solution either and would otherwise
    // read as UNSOLVED, and so would a hub, whose goals are its teleports and exit.
    if (!board.error.empty()) outcome = "error: " + board.error;
    else if (board.hub) outcome = board.Solved() ? "hub" : "hub, NOT every goal reached";
    else if (board.solution) outcome = std::to_string(board.solution->size()) + " swipes";
    else outcome = "UNSOLVED";
    if (board.capped) outcome += " (state cap reached)";
    std::printf("%-28s %-22s %8zu states  %s\n", name.c_str(), outcome.c_str(), board.states, result.idea.c_str());
    std::string indent(std::size_t(2 * result.depth + 4), ' ');
    if (board.solution) std::printf("%s%s\n", indent.c_str(), Solver::RouteText(*board.solution).c_str());
    for (std::size_t i = 0; i < board.teleports.size(); ++i) {
        const auto& goal = board.teleports[i];
        std::printf("%s%zu -> %s: %s\n", indent.c_str(), i + 1, goal.chapter.c_str(),
                    goal.route ? Solver::RouteText(*goal.route).c_str() : "unreachable");
    }
    if (board.hasExit)
        std::printf("%sexit: %s\n", indent.c_str(), board.exit ? Solver::RouteText(*board.exit).c_str() : "unreachable");
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t cap = Solver::BoardSolver::DefaultStateCap;
    std::string target;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // A --cap with nothing after it fails this test and, since it starts with two dashes,
        // cannot become the target either, so it ends in the usage text.
        if (arg == "--cap" && i + 1 < argc) {
            char* end = nullptr;
            cap = std::strtoull(argv[++i], &end, 10);
            // The whole argument must be a number: "50k" leaves end at the "k" and is refused. An
            // empty argument parses as 0 and is refused with it.
            if (*end || cap == 0) return Usage();
        } else if (target.empty() && !arg.starts_with("--")) target = arg;
        else return Usage();
    }
    if (target.empty()) return Usage();

    Solver::ChapterLoader load;
    std::string chapter;
    std::error_code error;
    // An existing file wins over a story of the same spelling. The error_code overload makes a
    // failed lookup count as "not a file" instead of throwing.
    if (std::filesystem::is_regular_file(target, error)) {
        std::filesystem::path folder = std::filesystem::path(target).parent_path();
        chapter = std::filesystem::path(target).stem().string();
        // The folder is captured by value because the loader is called after this block has ended.
        // The starting chapter is read through it too, by its stem plus ChapterExtension.
        load = [folder](const std::string& name) -> std::optional<std::string> {
            std::filesystem::path path = folder / (name + std::string(Storages::Repositories::DataSources::StoryFileDataSource::ChapterExtension));
            std::error_code missing;
            if (!Platform::Files::IsSinglePathComponent(name) || !std::filesystem::is_regular_file(path, missing))
                return std::nullopt;
            return Platform::Files::ReadTextFile(path);
        };
    } else {
        auto slash = target.find('/');
        // Exactly one slash is accepted: "a/b" gives story "a" and chapter "b", while "a" and
        // "a/b/c" get the usage text.
        if (slash == std::string::npos || target.find('/', slash + 1) != std::string::npos) return Usage();
        chapter = target.substr(slash + 1);
        load = Solver::StorySolver::LoaderOf(Storages::Repositories::StoryRepository::LoadStory(target.substr(0, slash)));
    }

    Platform::Debug::SetEchoToStderr(false);  // every swipe logs a line
    std::vector<Solver::ChapterResult> results;
    try {
        // Only the name decides whether the start counts as entered through a teleport, for a
        // sketch file as well as for a story chapter.
        results = Solver::StorySolver::Solve(load, chapter, chapter != Storages::Repositories::Models::GameArchive::Default().chapterRoute.front(), cap);
    } catch (const std::exception& e) {  // a chapter that cannot be read
        std::fprintf(stderr, "solve: %s\n", e.what());
        return 1;
    }
    bool solved = true;
    // Printing starts once the whole search is over, so an exception above leaves no partial
    // report. The loop does not stop at a failure: one unsolved chapter fixes the exit code, but
    // the rest are still printed.
    for (const auto& result : results) {
        Print(result);
        solved = solved && result.board.Solved();
    }
    return solved ? 0 : 1;
}
