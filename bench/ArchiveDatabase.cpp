// links: Storages
// Storing and reading the archives through the database client, in memory and on disk, and
// the accesses of a frame while another copy of the game holds the file.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "Platform/Base/LogRecorder.h"
#include "Storages/Repositories/ArchiveRepository.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"
#include "Storages/Repositories/SolutionRepository.h"

namespace {

using namespace Storages::Repositories;

const Models::GameArchive sArchive{"official", {"main", "slide", "knives"}};

std::filesystem::path TempDatabase() {
    return std::filesystem::temp_directory_path() / ("tovik-bench-" + std::to_string(::getpid())) / "plibs.db";
}

void Init(benchmark::State& state) {
    if (state.range(0) == 0) {
        Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
    } else {
        std::filesystem::remove_all(TempDatabase().parent_path());
        Databases::DatabaseClient::Init(Databases::DatabaseConnection(TempDatabase()).Connection());
    }
}

void Cleanup() { std::filesystem::remove_all(TempDatabase().parent_path()); }

void BM_SaveGameArchive(benchmark::State& state) {
    Init(state);
    for (auto _ : state) ArchiveRepository::SaveGameArchive(sArchive);
    Cleanup();
}
BENCHMARK(BM_SaveGameArchive)->ArgName("file")->Arg(0)->Arg(1);

void BM_LoadGameArchive(benchmark::State& state) {
    Init(state);
    ArchiveRepository::SaveGameArchive(sArchive);
    for (auto _ : state) benchmark::DoNotOptimize(ArchiveRepository::LoadGameArchive());
    Cleanup();
}
BENCHMARK(BM_LoadGameArchive)->ArgName("file")->Arg(0)->Arg(1);

// The editor's archive with the sketch of a 64 by 64 board (about 17 kB).
void BM_SaveLoadWorkshopArchive(benchmark::State& state) {
    Init(state);
    std::string sketch;
    for (int row = 0; row < 129; ++row) sketch += std::string(129, row % 2 ? '0' : '.') + "\n";
    const Models::WorkshopArchive archive{"my_story", "my_chapter", sketch};
    for (auto _ : state) {
        ArchiveRepository::SaveWorkshopArchive(archive);
        benchmark::DoNotOptimize(ArchiveRepository::LoadWorkshopArchive());
    }
    Cleanup();
}
BENCHMARK(BM_SaveLoadWorkshopArchive)->ArgName("file")->Arg(0)->Arg(1);

// Another connection holds the file exclusively; the client has met it once (that first access
// waits its millisecond), so what is measured is what every later access costs the frame.
void WhileHeld(benchmark::State& state, void (*access)(int)) {
    Platform::LogRecorder quiet;  // the warning that the file is in use
    std::filesystem::remove_all(TempDatabase().parent_path());
    Databases::DatabaseClient::Init(Databases::DatabaseConnection(TempDatabase()).Connection());
    {
        Platform::Sql::Connection other(TempDatabase().string());
        other.Execute("BEGIN EXCLUSIVE");
        ArchiveRepository::SaveGameArchive(sArchive);
        int i = 0;
        for (auto _ : state) access(i++);
        other.Execute("ROLLBACK");
    }
    Cleanup();
}

// A save, kept in memory with every save before it.
void BM_SaveWhileHeld(benchmark::State& state) {
    WhileHeld(state, [](int i) { SolutionRepository::SetSolutionCompleted("official", std::to_string(i % 64)); });
}
BENCHMARK(BM_SaveWhileHeld);

// The read of a solution this run has never read, as a board's teleports do when it loads.
void BM_UnknownReadWhileHeld(benchmark::State& state) {
    WhileHeld(state, [](int i) {
        benchmark::DoNotOptimize(SolutionRepository::GetSolution("official", "unread" + std::to_string(i % 64)));
    });
}
BENCHMARK(BM_UnknownReadWhileHeld);

// The frame's try to write what waits.
void BM_WriteWhenFreeWhileHeld(benchmark::State& state) {
    WhileHeld(state, [](int) { Databases::DatabaseClient::WriteWhenFree(); });
}
BENCHMARK(BM_WriteWhenFreeWhileHeld);

}  // namespace
