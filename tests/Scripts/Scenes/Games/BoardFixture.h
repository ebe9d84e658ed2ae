#pragma once
// The board view on the headless engine, as the game scene holds it: a camera, the sound
// player, the board view tree from its builder, an in-memory database and a scene stack whose
// parent scene is chosen by the test ("Main" by default). Small plates come from PlateSketch.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Assets/Scenes/Board.h"
#include "Assets/Scenes/Scenes.h"
#include "Cores/Models/IPlate.h"
#include "Cores/Observers/Registration.h"
#include "Platform/Engine/Time.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Render/Camera.h"
#include "Platform/Sql/Connection.h"
#include "Scripts/Audios/AudioManager.h"
#include "Scripts/Scenes/Games/Collections/PlateView.h"
#include "Scripts/Scenes/Games/Collections/PlibsView.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Storages/Repositories/Databases/DatabaseClient.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "tests/Support/EngineFixture.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/PlateSketch.h"

namespace TestSupport {

// Writes "<name> start" and "<name> end" with the physics step of each change report of the
// data views it is attached to.
class ChangeTrace : public Cores::Observers::IObserver<Scenes::Commons::Components::DataViewUpdater>,
                    public Scenes::Commons::Components::DataViewUpdater {
public:
    struct Entry {
        std::string what;
        int step;
        bool operator==(const Entry&) const = default;
    };
    DataViewUpdater* Updater() override { return this; }
    void OnChangeStart(Scenes::Commons::Components::IDataView* view) override { Write(view, " start"); }
    void OnChangeEnd(Scenes::Commons::Components::IDataView* view) override { Write(view, " end"); }

    template <typename TView> void Attach(const std::shared_ptr<TView>& view, std::string name) {
        mNames.emplace_back(view.get(), std::move(name));
        mRegistrations.push_back(Cores::Observers::Registration::Add<DataViewUpdater>(view, this));
    }
    // The board view reports to observers of its own interface only.
    void Attach(const std::shared_ptr<Scenes::Games::Collections::PlateView>& view, std::string name) {
        mNames.emplace_back(view.get(), std::move(name));
        mBoard.owner = this;
        mRegistrations.push_back(
            Cores::Observers::Registration::Add<Scenes::Games::Collections::PlateViewUpdater>(view, &mBoard));
    }
    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const Entry& entry : entries) what.push_back(entry.what);
        return what;
    }
    // The step of the first entry with this text; -1 when none.
    int StepOf(const std::string& what) const {
        for (const Entry& entry : entries)
            if (entry.what == what) return entry.step;
        return -1;
    }

    std::vector<Entry> entries;

    // What the board view reported of its puzzle, in order ("loaded <title>", "loaded none", "unloaded").
    std::vector<std::string> puzzles;

private:
    struct BoardObserver : Cores::Observers::IObserver<Scenes::Games::Collections::PlateViewUpdater>,
                           Scenes::Games::Collections::PlateViewUpdater {
        PlateViewUpdater* Updater() override { return this; }
        void OnChangeStart(Scenes::Commons::Components::IDataView* view) override { owner->OnChangeStart(view); }
        void OnChangeEnd(Scenes::Commons::Components::IDataView* view) override { owner->OnChangeEnd(view); }
        void OnPuzzleLoaded(const std::optional<Storages::Repositories::Models::Puzzle>& puzzle) override {
            owner->puzzles.push_back(puzzle ? "loaded " + puzzle->Title.value_or("") : "loaded none");
        }
        void OnPuzzleUnloaded() override { owner->puzzles.push_back("unloaded"); }
        ChangeTrace* owner = nullptr;
    };

    void Write(Scenes::Commons::Components::IDataView* view, const char* what) {
        for (auto& [known, name] : mNames)
            if (known == view) entries.push_back({name + what, Platform::Time::physicsStepCount()});
    }
    std::vector<std::pair<Scenes::Commons::Components::IDataView*, std::string>> mNames;
    BoardObserver mBoard;
    std::vector<Cores::Observers::Registration> mRegistrations;
};

// Writes its object's local position at every physics step.
class StepProbe : public Platform::Component {
public:
    std::vector<Float3> positions;

protected:
    void FixedUpdate() override { positions.push_back(gameObject().localPosition); }
};

class BoardFixture : public EngineFixture {
protected:
    explicit BoardFixture(const std::string& parentScene = "Main") {
        Storages::Repositories::Databases::DatabaseClient::Init(
            std::make_shared<Platform::Sql::Connection>(std::string(Platform::Sql::Connection::InMemory)));
        Assets::Scenes::RegisterScenes();
        for (const std::string& name : {parentScene, std::string("Game")}) {
            Platform::SceneManager::Register(name, [] {});
            TovikCores::Tools::SceneStacker::LoadScene(name);
        }
        backend.SetScreenSize({540, 960});
        auto sound = Platform::GameObject::Create("AudioManager");
        sound->AddComponent<Audios::AudioManager>()->playableAs = sound->AddComponent<Platform::Audio::AudioSource>();
        camera = Platform::GameObject::Create("Main Camera")->AddComponent<Platform::Render::Camera>();
        camera->backgroundColor = {1.0f, 0.965f, 0.914f, 1};
        view = Assets::Scenes::AddPlateView(nullptr, *camera);
    }

    // Loads the plate and runs frames until the load is done.
    void Load(const std::shared_ptr<Cores::Models::IPlate>& plate) {
        auto load = view->LoadData(plate);
        ASSERT_TRUE(FramesUntil([&] { return load.IsCompleted(); }, 200));
        ASSERT_FALSE(load.IsFaulted());
    }
    void Unload() {
        auto unload = view->UnloadData();
        ASSERT_TRUE(FramesUntil([&] { return unload.IsCompleted(); }, 200));
        ASSERT_FALSE(unload.IsFaulted());
    }

    // The live components of type T below the board view, in hierarchy order.
    template <typename T> std::vector<std::shared_ptr<T>> Below(const Platform::GameObject& object) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& child : object.children()) {
            if (!child->IsAlive()) continue;
            if (auto typed = child->GetComponent<T>()) found.push_back(typed);
            auto deeper = Below<T>(*child);
            found.insert(found.end(), deeper.begin(), deeper.end());
        }
        return found;
    }
    template <typename T> std::vector<std::shared_ptr<T>> Views() const { return Below<T>(view->gameObject()); }

    // The view of the Plib, or none.
    std::shared_ptr<Scenes::Games::Placements::PlibView> ViewOf(const std::shared_ptr<Cores::Models::IPlib>& plib) const {
        for (auto& plibView : Views<Scenes::Games::Placements::PlibView>())
            if (plibView->Data() == plib) return plibView;
        return nullptr;
    }
    std::shared_ptr<Scenes::Games::Collections::PlibsView> PlibsLayer() const { return view->plibsView.Get(); }

    // A swipe as the game makes it: the plate's swipe, then the recorded turn.
    void Swipe(const std::shared_ptr<Cores::Models::IPlate>& plate, Int2 direction) {
        ASSERT_TRUE(plate->Swipe(direction));
        plate->Record();
    }

    int Plays(const std::string& clip) const {
        return int(std::count_if(backend.sounds.plays.begin(), backend.sounds.plays.end(),
                                 [&](const auto& play) { return play.clip == clip; }));
    }

    LogCapture log;
    std::shared_ptr<Platform::Render::Camera> camera;
    std::shared_ptr<Scenes::Games::Collections::PlateView> view;
};

}  // namespace TestSupport
