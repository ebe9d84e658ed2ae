#pragma once
// The headless engine with the game's scenes registered, a fresh data folder (so a fresh
// database) and the log recorded.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/Scenes.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Render/SceneWalk.h"
#include "Storages/Repositories/Databases/DatabaseConnection.h"
#include "TovikTransitions/BaseTransition.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempFolder.h"

namespace TestSupport {

class GameScenesFixture : public EngineFixture {
protected:
    GameScenesFixture() {
        Platform::Files::SetDataFolder(mFolder.Path());
        Assets::Scenes::RegisterScenes();
    }

    // The live components of type T in hierarchy order.
    template <typename T> static std::vector<std::shared_ptr<T>> Live() {
        std::vector<std::shared_ptr<T>> found;
        Platform::Render::WalkActiveComponents([&](Platform::Component& component) {
            if (auto* typed = dynamic_cast<T*>(&component))
                found.push_back(std::static_pointer_cast<T>(typed->shared_from_this()));
        });
        return found;
    }

    static bool Uncovered() {
        auto transition = TovikTransitions::BaseTransition::Instance();
        return transition && transition->progress() == 0;
    }

    // The error and exception lines logged.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> errors;
        for (const auto& line : log.Lines())
            if (line.type == Platform::LogType::Error || line.type == Platform::LogType::Exception)
                errors.push_back(line.message);
        return errors;
    }

    std::filesystem::path DatabaseFile() const {
        return mFolder.Path() / Storages::Repositories::Databases::DatabaseConnection::FileName;
    }

    TempFolder mFolder;
    LogCapture log;
};

}  // namespace TestSupport
