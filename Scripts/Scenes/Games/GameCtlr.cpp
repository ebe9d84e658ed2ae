/*
 * Builds the play, connects the scene's parts to it and runs the player's commands. Enter makes
 * Data, enters the first boards, then creates the observers, loads the board view and only at the
 * end connects the keys and the dialog; Exit takes this down, keys first. A command passes from
 * Submit through the motion queue to RunMotion, which waits for the first board and for running
 * postures before it executes the motion. Chapter2Plate is the single place where boards are
 * built, both for the opening route and for the function handed to Data.
 */
#include "Scripts/Scenes/Games/GameCtlr.h"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "Cores/Models/Props.h"
#include "Cores/Tools/PlateEx.h"
#include "Platform/Tasks/Awaitables.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/GameCtlrParts.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "Storages/Repositories/StoryRepository.h"
#include "Storages/Repositories/Utils/PlateEx.h"
#include "TovikCores/Tools/Errors.h"
#include "TovikCores/Tools/Log.h"
#include "TovikTransitions/SceneChanger.h"

namespace Scenes::Games {

using Storages::Repositories::StoryRepository;
using Storages::Repositories::Models::GameArchive;
using Storages::Repositories::Sketches::SketchEx;
using TovikCores::Tools::Log;
using TovikTransitions::SceneChanger;

// Defined here and not in the header, which only declares the observer classes: destroying the
// std::unique_ptr members needs their full types.
GameCtlr::GameCtlr() = default;
GameCtlr::~GameCtlr() = default;

void GameCtlr::Awake() {
    titleT->text = "";
    // Submit and Idle use this queue without a null test, so neither may be called before Awake.
    mMotionHandler = std::make_unique<TovikCores::Tools::QueueHandler<std::shared_ptr<StateMachines::IMotion>>>(
        [this](std::shared_ptr<StateMachines::IMotion> motion) { return RunMotion(std::move(motion)); }, 0,
        commandSpoolTime);
    Platform::Handle<GameCtlr> self(std::static_pointer_cast<GameCtlr>(shared_from_this()));
    mInputCallback = std::make_shared<InputCallback>(self);
    mMenuCallback = std::make_shared<MenuCallback>(self);
}

void GameCtlr::Start() { StartSceneFlow(); }

Platform::Task<void> GameCtlr::Enter() {
    co_await SceneCtlr::Enter();
    mStory = App::Instance()->PassStory;
    mParentScene = SceneChanger::GetParentScene();
    // Data keeps the two functions below and the controller owns Data, so they hold the controller
    // by handle; a shared pointer would make a cycle that keeps both alive.
    Platform::Handle<GameCtlr> self(std::static_pointer_cast<GameCtlr>(shared_from_this()));
    auto chapter2Plate = [self](const std::string& chapter, bool tryExit) {
        return self->Chapter2Plate(chapter, tryExit);
    };
    auto bindCache = [self](const std::shared_ptr<Cores::Models::IPlate>& plate) {
        Storages::Repositories::Utils::PlateEx::BindCache(plate.get(), *self->mStory);
    };
    // A missing parent scene fails here as well, since an empty optional differs from both names.
    if (mParentScene != "Main" && mParentScene != "Workshop")
        throw TovikCores::Tools::InvalidDataContractError("不可到达逻辑");
    Data = std::make_shared<Cores::Models::Game>(chapter2Plate, bindCache);
    if (mParentScene == "Main") {
        EnterRoute();
    } else {
        // On this path the passed story must already be set: only EnterRoute loads one when it is
        // missing.
        auto plate = Chapter2Plate(App::Instance()->WorkshopArchive().chapter, false);
        plate->Record();
        Data->EnterPlate(plate);
    }

    mGameObserver = std::make_unique<GameObserver>(this);
    // The on-screen buttons are connected before the board has loaded; a motion they submit
    // meanwhile waits in RunMotion until mBoardShown is set.
    menuView->callback = std::make_shared<MenuViewCallback>(self);
    mPlateViewObserver = std::make_unique<PlateViewObserver>(this);
    co_await plateView->LoadData(Data->ActivePlate());
    mBoardShown = true;
    input->callback = mInputCallback;
    menuDialog->callback = mMenuCallback;
}

namespace {

// Whether a teleport on the board leads into the chapter.
bool LeadsTo(const Cores::Models::IPlate& plate, const std::string& chapter) {
    for (const auto& prop : *plate.Props()) {
        auto teleport = std::dynamic_pointer_cast<Cores::Models::ITeleport>(prop);
        if (teleport && teleport->Chapter() == chapter) return true;
    }
    return false;
}

// The archive's text form with its route shown up to the given number of chapters.
std::string RouteText(const GameArchive& archive, std::size_t shown) {
    // For a route of five chapters and shown = 2, the text holds the first two chapters, then "and
    // 3 more".
    const auto& route = archive.chapterRoute;
    if (route.size() <= shown) return archive.ToString();
    GameArchive head{archive.story, {route.begin(), route.begin() + static_cast<std::ptrdiff_t>(shown)}};
    return fmt::format("{} and {} more", head.ToString(), route.size() - shown);
}

}  // namespace

// A route is entered as far as play could have brought the player: each chapter after the first
// one a teleport of the chapter before leads into, at most MaxRouteDepth of them. It is cut
// before the first chapter that is not, or that cannot be built (gone, an unsafe name, a
// malformed sketch), and stored so; when not even its first chapter can be built, the default
// archive is played and stored instead. No chapter or file is touched.
void GameCtlr::EnterRoute() {
    auto app = App::Instance();
    if (!mStory) {
        GameArchive archive = app->GameArchive();
        Log::N("archive:" + archive.ToString());
        mStory = StoryRepository::LoadStory(archive.story);
        app->PassStory = mStory;
    }
    GameArchive archive = app->GameArchive();
    // The first pass tries the stored archive, the second the default one; the second is reached
    // only when the first entered no chapter.
    for (bool fallback : {false, true}) {
        std::vector<std::string> entered;
        std::shared_ptr<Cores::Models::IPlate> outer;
        for (const std::string& chapter : archive.chapterRoute) {
            std::shared_ptr<Cores::Models::IPlate> plate;
            std::string reason = "the story has no such chapter";
            // The depth and teleport tests come before the build, so a chapter that fails them is
            // never loaded. In the teleport test entered cannot be empty, because outer and
            // entered are set together.
            if (entered.size() == MaxRouteDepth) {
                reason = fmt::format("a route holds at most {} chapters", MaxRouteDepth);
            } else if (outer && !LeadsTo(*outer, chapter)) {
                reason = "no teleport of chapter " + entered.back() + " leads into it";
            } else {
                try {
                    plate = Chapter2Plate(chapter, !entered.empty());
                } catch (const std::exception& failure) {
                    reason = failure.what();
                }
            }
            // Covers all the ways to stop: too deep, not reachable, no such chapter, or a build
            // that threw.
            if (!plate) {
                Log::W(fmt::format("The route {} ends before chapter {}: {}.", RouteText(archive, entered.size() + 1),
                                   chapter, reason));
                break;
            }
            plate->Record();
            Data->EnterPlate(plate);
            entered.push_back(chapter);
            outer = plate;
        }
        if (entered.size() == archive.chapterRoute.size()) return;
        // If the third of three chapters fails, the first two stay entered and are stored as the
        // new route.
        if (!entered.empty()) {
            app->SetGameArchive({archive.story, entered});
            return;
        }
        if (fallback) throw TovikCores::Tools::InvalidDataError("The default archive cannot be played.");
        archive = GameArchive::Default();
        Log::W("The default archive is played: " + archive.ToString());
        // The story must change before the second pass, because Chapter2Plate and the cache
        // binding both read mStory.
        mStory = StoryRepository::LoadStory(archive.story);
        app->PassStory = mStory;
        app->SetGameArchive(archive);
    }
}

// The keys are disconnected first, so they submit nothing during the unload; the view's observer
// stays until the unload has ended.
Platform::Task<void> GameCtlr::Exit() {
    input->callback = nullptr;
    co_await plateView->UnloadData();
    mPlateViewObserver.reset();
    mGameObserver.reset();
    co_await SceneCtlr::Exit();
}

// A throw from the sketch leaves mChapter2PlateDict unchanged and goes to the caller; EnterRoute
// catches it and ends the route there.
std::shared_ptr<Cores::Models::IPlate> GameCtlr::Chapter2Plate(const std::string& chapter, bool tryExit) {
    auto found = mStory->GetChapter(chapter, StoryRepository::LoadChapter);
    if (!found) return nullptr;
    auto plate = SketchEx::ToPlate(found->Sketch());
    plate->Story(mStory->Name());
    plate->Chapter(chapter);
    Log::N("plate sketch:\n" + SketchEx::ToSketch(*plate));
    if (tryExit) Cores::Tools::PlateEx::SetExit(*plate);
    Storages::Repositories::Utils::PlateEx::BindCache(plate.get(), *mStory);
    mChapter2PlateDict[chapter] = plate;
    return plate;
}

void GameCtlr::Submit(std::shared_ptr<StateMachines::IMotion> motion) {
    // ReturnMotion gives null before Data exists, and such a motion is dropped here.
    if (motion && !MenuOpen()) mMotionHandler->Handle(std::move(motion));
}

Platform::Task<void> GameCtlr::RunMotion(std::shared_ptr<StateMachines::IMotion> motion) {
    auto ready = [this] { return mBoardShown && !mPostureHandler.Handling(); };
    co_await Platform::WaitUntil(ready);
    // Tested again after the wait, since a quit, the end of the controller or an opened dialog may
    // have come in between.
    if (mQuitting || !IsAlive() || MenuOpen()) co_return;
    motion->Execute();
}

bool GameCtlr::MenuOpen() const {
    auto dialog = menuDialog.Get();
    return dialog && dialog->IsOpen();
}

void GameCtlr::CloseMenu() {
    // The test matters because ToggleView only flips: called on a closed dialog, it would open it.
    if (MenuOpen()) menuDialog->ToggleView();
}

Platform::Task<void> GameCtlr::RunPosture(std::shared_ptr<StateMachines::IPosture> posture) {
    co_await posture->Execute();
}

// The choice is made when the command is submitted, from the board active at that moment, not when
// the motion runs.
std::shared_ptr<StateMachines::IMotion> GameCtlr::ReturnMotion() {
    if (!Data) return nullptr;
    if (Data->IsRootActivePlate()) return std::make_shared<QuitMotion>(this);
    return std::make_shared<PopMotion>(this);
}

}  // namespace Scenes::Games
