// The scene "Game" played by keys (swipes, undo, redo and reset) on random boards. The change
// notices of the objects its views observe (the board, the Plibs layer and every Plib), heard
// beside the views: their order, the state of the snapshots they name and which of them are one
// object; the Plib views' places and looks after each command, drawn from those snapshots in their
// queued changes; and the sounds played fold into one number. It changes only when what the views
// are told, or what they show, does. Under the address sanitizer it also shows that every snapshot
// a view uses later is still alive.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "Cores/Models/Plib.h"
#include "Cores/Observers/Registration.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlr.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "TovikTransitions/SceneChanger.h"
#include "tests/Scripts/GameScenesFixture.h"
#include "tests/Support/NoticeFold.h"
#include "tests/Support/RandomBoard.h"

namespace {

using namespace Cores::Models;
using Cores::Observers::Registration;
using Cores::Recordables::IRecordable;
using Scenes::Games::GameCtlr;
using Scenes::Games::Placements::PlibView;
using TestSupport::ChangeEar;

// Keeps no snapshot: the Plib views alone use them after the notice.
struct PlibEar : Cores::Observers::IObserver<PlibUpdater>, PlibUpdater, ChangeEar {
    using ChangeEar::ChangeEar;
    PlibUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        auto& a = dynamic_cast<IPlib&>(*start);
        auto& b = dynamic_cast<IPlib&>(*end);
        fold.Mix(a), fold.Mix(b);
        fold.Mix(a.Graph() == b.Graph());
    }
};

struct LayerEar : Cores::Observers::IObserver<Cores::Collections::RinkItemUpdater<IPlib>>,
                  Cores::Collections::RinkItemUpdater<IPlib>,
                  ChangeEar {
    using ChangeEar::ChangeEar;
    Cores::Collections::RinkItemUpdater<IPlib>* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        for (auto* layer : {start, end})
            for (auto& plib : dynamic_cast<Cores::Collections::IArea<IPlib>&>(*layer).Items())
                fold.Mix(plib ? names.at(plib.get()) : 0);
    }
    std::unordered_map<const IPlib*, std::uint64_t> names;
};

struct BoardEar : Cores::Observers::IObserver<PlateUpdater>, PlateUpdater, ChangeEar {
    using ChangeEar::ChangeEar;
    PlateUpdater* Updater() override { return this; }
    void OnChange(IRecordable* start, IRecordable* end) override {
        Heard(start, end);
        fold.Mix(std::uint64_t(dynamic_cast<IPlate&>(*start).State()) * 4 + std::uint64_t(dynamic_cast<IPlate&>(*end).State()));
    }
};

class PlayedNoticesTest : public TestSupport::GameScenesFixture {
protected:
    static std::shared_ptr<GameCtlr> Ctlr() {
        auto ctlrs = Live<GameCtlr>();
        return ctlrs.empty() ? nullptr : ctlrs.back();
    }

    // Opens "Game" from "Main" on a one-chapter story holding the board.
    void Open(const std::string& chapter, const IPlate& plate) {
        auto folder = mFolder.Path() / "Stories" / "played";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (chapter + ".txt")) << Storages::Repositories::Sketches::SketchEx::ToSketch(plate);
        App::Instance()->SetGameArchive({"played", {chapter}});
        App::Instance()->PassStory = Storages::Repositories::StoryRepository::LoadStory("played");
        Platform::Forget(TovikTransitions::SceneChanger::LoadScene("Game"));
        ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Idle() && Uncovered(); }, 400));
    }

    void Press(const char* key) {
        backend.Inject({Platform::InputEvent::EType::KeyDown, key, false, {}, -1});
        backend.Inject({Platform::InputEvent::EType::KeyUp, key, false, {}, -1});
        Frames(1);
    }
    // A command, and the frames until the controller takes the next one: the end of a swipe's
    // animation, but not of an undo's, a redo's or a reset's, so their changes overlap in the views.
    void Command(const char* key) {
        Press(key);
        ASSERT_TRUE(FramesUntil([&] { return Ctlr()->Idle(); }, 400));
    }
};

}  // namespace

TEST_F(PlayedNoticesTest, ViewsHearAndShowTheSameThroughSwipesUndosRedosAndResets) {
    std::mt19937 rng(2024);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    const char* commands[] = {"d", "a", "w", "s", "d", "a", "w", "s", "z", "z", "z", "x", "x", "r"};
    TestSupport::NoticeFold fold;
    StartScene("Main");
    for (int trial = 0; trial < 8; ++trial) {
        auto built = TestSupport::MakeRandomBoard(rng, {4, 4, 8, 5, 4});
        // a land no Plib can pair keeps the board from being completed
        built.plate->InsertLand(0, 0, Land::Normal(EFruit::Fruit6));
        Open("board" + std::to_string(trial), *built.plate);
        auto plate = Ctlr()->plateView->Data();
        ASSERT_TRUE(plate);

        std::vector<std::shared_ptr<IPlib>> plibs;
        for (auto& plib : *plate->Plibs())
            if (plib) plibs.push_back(plib);
        std::vector<std::unique_ptr<PlibEar>> plibEars;
        LayerEar layerEar(fold, 7);
        BoardEar boardEar(fold, 3);
        std::vector<Registration> registrations;
        for (auto& plib : plibs) {
            plibEars.push_back(std::make_unique<PlibEar>(fold, 10 * (plibEars.size() + 1)));
            layerEar.names[plib.get()] = plibEars.back()->name;
            registrations.push_back(Registration::Add<PlibUpdater>(plib, plibEars.back().get()));
        }
        registrations.push_back(Registration::Add<Cores::Collections::RinkItemUpdater<IPlib>>(plate->Plibs(), &layerEar));
        registrations.push_back(Registration::Add<PlateUpdater>(plate, &boardEar));

        for (int step = 0; step < 40; ++step) {
            const char* command = commands[pick(int(std::size(commands)))];
            fold.Mix(std::string(command));
            Command(command);
            auto views = Live<PlibView>();
            for (auto& plib : plibs) {
                auto view = std::find_if(views.begin(), views.end(), [&](auto& v) { return v->Data() == plib; });
                ASSERT_NE(view, views.end());
                Float3 at = (*view)->gameObject().localPosition;
                fold.MixThousandths(at.x), fold.MixThousandths(at.y);
                auto& material = *(*view)->bodyMr->material;
                Color border = material.GetColor("_BorderColor");
                fold.MixThousandths(border.r), fold.MixThousandths(border.g), fold.MixThousandths(border.b);
                for (const char* glue : {"_GlueUp", "_GlueDown", "_GlueLeft", "_GlueRight", "_GlueUR", "_GlueUL", "_GlueDR", "_GlueDL"})
                    fold.MixThousandths(material.GetFloat(glue));
            }
        }
        Press("escape");  // back to the main menu
        ASSERT_TRUE(FramesUntil([&] { return !Ctlr(); }, 400));
    }
    for (auto& play : backend.sounds.plays) fold.Mix(play.clip);
    EXPECT_EQ(fold.hash, 12858353425238633270u);
}
