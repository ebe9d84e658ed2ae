// The editor scene's entry, menu and Return with clicks on the real controls: the level through
// the clipboard, reset, level files and the game scene, with their log lines; an unreadable
// stored level, reloads asked for faster than they run, pasted text beyond the reader's limits,
// and delayed work outlived by the scene.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Cores/Models/Plate.h"
#include "Cores/Models/Plib.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/TextFile.h"
#include "Scripts/App.h"
#include "Scripts/Scenes/Games/Placements/GroundViews.h"
#include "Scripts/Scenes/Games/Placements/PlibView.h"
#include "Scripts/Scenes/Mains/MainCtlr.h"
#include "Storages/Repositories/Models/WorkshopArchive.h"
#include "Storages/Repositories/Sketches/SketchEx.h"
#include "TovikCores/Tools/SceneStacker.h"
#include "tests/Scripts/Scenes/Workshops/WorkshopSceneFixture.h"
#include "tests/Support/LongProcMaps.h"

namespace {

using namespace Cores::Models;
using Platform::LogType;
using Storages::Repositories::Models::WorkshopArchive;
using Storages::Repositories::Sketches::SketchEx;
using TestSupport::LoggedLine;

// The tests work the editor the way a user does, through strokes, button clicks and injected keys,
// and then compare the Mold's sketch, the board's views, the stored archive, files and log. Most
// begin with Open and drain the log with Logged() just before the action of interest, so an exact
// comparison covers only what that action wrote. Where a stored level matters, it is put into the
// archive first and then Rerun and Open make the scene enter with it. A reload takes several
// frames, so tests wait for it with AwaitReload or FramesUntil before they look at views.
class WorkshopMenuTest : public TestSupport::WorkshopSceneFixture {
protected:
    // A Plib, a block and a blade painted on the board.
    void PaintSomething() {
        auto& tools = *Tools();
        Choose(tools.plibTgl);
        TileStroke({{1, 1}, {2, 1}});
        Choose(tools.blockTgl);
        TileStroke({{4, 4}});
        Choose(tools.knifeTgl);
        // Gap coordinates run at twice the tile's: tile (x, y) has its centre at gap (2x+1, 2y+1).
        // Gap (4, 3) is thus the edge right of tile (1, 1), between the two Plibs just painted.
        Stroke({GapPixel({4, 3})});
        Choose(tools.knifeTgl);  // no tool on
    }
    void Press(const Platform::Handle<Platform::Ui::Button>& button) { Click(*button.Get()); }
    // The lines of the given types since the last Logged().
    std::vector<LoggedLine> Lines(std::set<LogType> types) const {
        // This only filters and keeps the log's order; it does not drain the log as Logged() does,
        // so a test can look at the same lines again.
        std::vector<LoggedLine> found;
        for (const auto& line : log.Lines())
            if (types.contains(line.type)) found.push_back(line);
        return found;
    }
    std::vector<LoggedLine> Errors() const { return Lines({LogType::Error, LogType::Exception}); }
    std::filesystem::path LevelFile() const { return mFolder.Path() / "Stories" / "my_story" / "my_chapter.txt"; }
    // The expected text comes from a Plate, not from the editor's Mold, so a comparison with
    // Sketch() also checks that both give the same sketch.
    static std::string Blank5x5() { return SketchEx::ToSketch(*Plate::Blank(5, 5)); }
    int FloorViews() const { return int(Live<Scenes::Games::Placements::FloorView>().size()); }
};

TEST_F(WorkshopMenuTest, TheEntryShowsTheStoredLevelAndItsNamesAndTakesReturnOnceItIsShown) {
    StartScene("Splash");
    ASSERT_TRUE(FramesUntil([&] { return !Live<Scenes::Mains::MainCtlr>().empty() && Uncovered(); }, 300));
    Live<Scenes::Mains::MainCtlr>().front()->OnWorkshopClick();  // the hidden button's command
    // The controller has its data before the board is shown, so the names and the sketch can be
    // checked here while the views still load.
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Data(); }));
    EXPECT_EQ(Ctlr()->storyIf->text, "my_story");
    EXPECT_EQ(Ctlr()->chapterIf->text, "my_chapter");
    EXPECT_EQ(Sketch(), Blank5x5());
    (void)Logged();
    backend.Inject({EType::KeyDown, "escape", false, {}, -1});
    backend.Inject({EType::KeyUp, "escape", false, {}, -1});
    Frames(1);
    // The key is logged but must not leave the scene yet; the wait for Shown() below would fail if
    // it did.
    EXPECT_EQ(Logged(), std::vector<std::string>{"[WorkshopInput.Return] Return"}) << "the board is still loading";
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 300));
    // The collider reaches one cell beyond the board on each side: 5 + 2 = 7.
    EXPECT_EQ(View()->cd->size, Float2(7, 7));
    EXPECT_EQ(TovikCores::Tools::SceneStacker::GetParentScene(), "Main");

    backend.Inject({EType::KeyDown, "escape", false, {}, -1});
    backend.Inject({EType::KeyUp, "escape", false, {}, -1});
    ASSERT_TRUE(FramesUntil([&] { return !Live<Scenes::Mains::MainCtlr>().empty() && Uncovered(); }, 300));
    EXPECT_EQ(Ctlr(), nullptr);
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});
}

// The names at the top are the stored level's, the ones Save (and Play and Load) use; they are
// plain text, which no click or typing changes.
TEST_F(WorkshopMenuTest, TheNamesShownAreTheStoredLevelsWhichSaveUsesAndTakeNoTyping) {
    Open();
    App::Instance()->SetWorkshopArchive({"tales", "dawn", Blank5x5()});
    Rerun();
    Open();
    for (const auto& name : {Ctlr()->storyIf.Get(), Ctlr()->chapterIf.Get()}) {
        // The click comes first so that a field able to take focus would have it when the keys
        // arrive; "x" would then lengthen the name and backspace shorten it.
        Click(*name);
        for (const char* key : {"x", "backspace"}) {
            backend.Inject({EType::KeyDown, key, false, {}, -1});
            backend.Inject({EType::KeyUp, key, false, {}, -1});
        }
        Frames(1);
    }
    EXPECT_EQ(Ctlr()->storyIf->text, "tales");
    EXPECT_EQ(Ctlr()->chapterIf->text, "dawn");
    Press(Menu()->saveBtn);
    EXPECT_TRUE(std::filesystem::exists(mFolder.Path() / "Stories" / "tales" / "dawn.txt"));
    // Load needs the file that Save has just written: without one no reload starts and there would
    // be nothing to await.
    Press(Menu()->loadBtn);
    AwaitReload();
    EXPECT_EQ(Ctlr()->storyIf->text, "tales") << "Load keeps the names";
    EXPECT_EQ(Ctlr()->chapterIf->text, "dawn");
}

TEST_F(WorkshopMenuTest, CopyThenPasteGivesANewMoldWithTheSamePieces) {
    Open();
    PaintSomething();
    std::string painted = Sketch();
    (void)Logged();
    Press(Menu()->copyBtn);
    EXPECT_EQ(backend.GetClipboardText(), painted);
    EXPECT_EQ(Logged(), (std::vector<std::string>{"[WorkshopMenuView.OnCopyClick] MenuView.OnCopyClick",
                                                  "[MenuViewCallback.OnCopyClick] Mold sketch:\n" + painted}));

    // Reset between copy and paste removes the painted pieces, so they can only come back from the
    // clipboard.
    Press(Menu()->resetBtn);
    AwaitReload();
    EXPECT_EQ(Sketch(), Blank5x5());
    // Holding the blank Mold keeps it alive, so a new one cannot get its address and the identity
    // check below means something.
    auto blank = Mold();
    Press(Menu()->pasteBtn);
    EXPECT_EQ(Logged().back(), "[MenuViewCallback.OnPasteClick] sketch:\n" + painted);
    AwaitReload();
    EXPECT_NE(Mold(), blank);
    EXPECT_EQ(Sketch(), painted);
    // 5 by 5 cells give 25 floors; views left over from the board before would raise the count.
    EXPECT_EQ(FloorViews(), 25) << "the reloaded board shows one floor per cell";
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});
}

TEST_F(WorkshopMenuTest, ResetGivesABlankFiveByFiveBoardWhateverWasThere) {
    Open();
    PaintSomething();
    // Two cells to the right make the board 5 + 2 = 7 wide, so Reset has a size to restore as well
    // as pieces to remove.
    DragHandle(View()->resizeHandles->rightHandle, {2, 0});
    ASSERT_EQ(Mold()->Size(), Int2(7, 5));
    Press(Menu()->resetBtn);
    AwaitReload();
    EXPECT_EQ(Mold()->Size(), Int2(5, 5));
    EXPECT_EQ(Sketch(), Blank5x5());
    EXPECT_EQ(View()->cd->size, Float2(7, 7));
    EXPECT_EQ(Live<Scenes::Games::Placements::PlibView>().size(), 0u);
}

TEST_F(WorkshopMenuTest, SaveWritesTheLevelFileThatLoadReadsBackWhenNoBuiltInChapterHasItsName) {
    Open();
    (void)Logged();
    Press(Menu()->loadBtn);  // nothing stored yet
    EXPECT_EQ(log.Lines(), (std::vector<LoggedLine>{
                               {LogType::Log, "[WorkshopMenuView.OnLoadClick] MenuView.OnLoadClick"},
                               {LogType::Log, "chapter:\n"},
                           }));
    // A reload wrongly started by the click gets a few frames to hide the board before Shown() is
    // checked.
    Frames(5);
    EXPECT_TRUE(Shown()) << "no reload";

    PaintSomething();
    std::string painted = Sketch();
    (void)Logged();
    Press(Menu()->saveBtn);
    auto lines = log.Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], (LoggedLine{LogType::Log, "sketch:\n" + painted})) << "straight to the engine's log";
    ASSERT_TRUE(std::filesystem::exists(LevelFile()));
    // The file is the sketch between a UTF-8 byte order mark and a final newline. Load must cope
    // with both, as the comparison after the reload shows.
    EXPECT_EQ(Platform::Files::ReadFileBytes(LevelFile()), "\xEF\xBB\xBF" + painted + "\n");

    Press(Menu()->resetBtn);
    AwaitReload();
    (void)Logged();
    Press(Menu()->loadBtn);
    std::vector<std::string> messages = log.Messages();
    ASSERT_GE(messages.size(), 3u);
    // The chapter line and the sketch line are the last two, so they are counted from the end,
    // whatever was logged before them.
    EXPECT_EQ(messages[messages.size() - 2], "chapter:\nStorages.Models.Chapter");
    EXPECT_TRUE(messages.back().starts_with("[MenuViewCallback.OnLoadClick] sketch:\n")) << messages.back();
    AwaitReload();
    EXPECT_EQ(Sketch(), painted);
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});
}

// The names come from the stored archive: one that names no file is refused with a warning.
TEST_F(WorkshopMenuTest, ASaveRefusedForItsNamesIsAWarningThatSaysWhy) {
    Open();
    // The slash makes this a path that leads out of the story's folder, not a file name.
    App::Instance()->SetWorkshopArchive({"my_story", "../elsewhere", Blank5x5()});
    Rerun();
    Open();
    (void)Logged();
    Press(Menu()->saveBtn);
    EXPECT_EQ(Lines({LogType::Warning}),
              (std::vector<LoggedLine>{{LogType::Warning, "[StoryFileDataSource.SaveChapter] The chapter is not saved: "
                                                          "the chapter name holds a path separator."}}));
    // Not even the folder exists, so the refusal comes before anything is created on disk.
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "Stories"));
}

TEST_F(WorkshopMenuTest, PlayStoresTheLevelAndHandsItToTheGameSceneAsAOneChapterStory) {
    Open();
    PaintSomething();
    std::string painted = Sketch();
    (void)Logged();
    Press(Menu()->playBtn);
    auto lines = Logged();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "[MenuViewCallback.OnPlayClick] Mold sketch:\n" + painted);
    EXPECT_EQ(App::Instance()->WorkshopArchive(), (WorkshopArchive{"my_story", "my_chapter", painted}));
    // Play leaves the story in the App for the game scene to pick up; the null check must stop the
    // test before the pointer is used.
    auto story = App::Instance()->PassStory;
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->Name(), "my_story");
    auto chapter = story->GetChapter("my_chapter", nullptr);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->Sketch(), painted);

    // the stored level is what the next visit shows, in this run or the next
    Rerun();
    Open();
    EXPECT_EQ(Sketch(), painted);
}

TEST_F(WorkshopMenuTest, AnUnreadableStoredLevelIsLoggedAndABlankOneEditedWithoutOverwritingIt) {
    Open();
    App::Instance()->SetWorkshopArchive({"my_story", "my_chapter", "not a level"});
    Rerun();
    Open();
    auto errors = Errors();
    // One failure gives two entries: a message that quotes the stored text, then the exception
    // itself.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].message,
              "[WorkshopCtlr.Enter] The stored sketch cannot be read; a blank 5 by 5 board is edited instead:\n"
              "not a level");
    EXPECT_EQ(errors[1].type, LogType::Exception);
    EXPECT_EQ(Sketch(), Blank5x5());
    EXPECT_EQ(App::Instance()->WorkshopArchive().sketch, "not a level") << "kept until the user plays a level";

    // the editor works: paint, copy, Return
    PaintSomething();
    Press(Menu()->copyBtn);
    EXPECT_EQ(backend.GetClipboardText(), Sketch());
    log.Clear();
    // The press alone triggers Return; no KeyUp is needed for the line expected below.
    backend.Inject({EType::KeyDown, "escape", false, {}, -1});
    Frames(1);
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"[WorkshopInput.Return] Return"});
}

TEST_F(WorkshopMenuTest, NewMoldsFasterThanTheBoardReloadsMakeOneMoreReloadOfTheLast) {
    Open();
    PaintSomething();
    Press(Menu()->copyBtn);
    // This records each Mold the view gets, starting with the one from Open. The expected run is
    // opening Mold, first reset, last reset, which makes 3. The pasted Mold is replaced while the
    // first reload runs and must never be bound; it would make 4.
    std::vector<std::shared_ptr<Scenes::Workshops::Models::IMold>> bound{View()->Data()};
    auto watch = [&] {
        if (View()->Data() != bound.back()) bound.push_back(View()->Data());
    };
    Press(Menu()->resetBtn);
    auto first = Mold();
    // The later clicks must fall inside a running load, so the test waits until the view holds the
    // first Mold.
    ASSERT_TRUE(FramesUntil([&] { return View()->Data() == first; }, 100)) << "the reload's load begins";
    Press(Menu()->pasteBtn);  // both come while that load runs
    Press(Menu()->resetBtn);
    auto last = Mold();
    for (int i = 0; i < 200; ++i) {
        watch();
        Frames(1);
    }
    EXPECT_TRUE(Shown()) << "the board shows the last Mold";
    EXPECT_EQ(bound.size(), 3u) << "the running reload ended, then one more ran";
    EXPECT_EQ(bound.back(), last);
    EXPECT_EQ(FloorViews(), 25);
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});

    // a Mold set during the entry's first load waits for it too
    Rerun();
    backend.SetScreenSize({540, 960});
    // StartScene gives control back early, so Reset can be pressed once the controller has data
    // but before the board is first shown.
    StartScene("Workshop");
    ASSERT_TRUE(FramesUntil([&] { return Ctlr() && Ctlr()->Data(); }));
    Press(Menu()->resetBtn);
    ASSERT_TRUE(FramesUntil([&] { return Shown(); }, 300));
    EXPECT_EQ(FloorViews(), 25);
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});
}

TEST_F(WorkshopMenuTest, PastedTextTheReaderRefusesIsLoggedAndTheLevelKept) {
    Open();
    PaintSomething();
    auto mold = Mold();
    std::string painted = Sketch();
    struct Case {
        std::string text;
        std::string error;
    };
    // One column over the limit of 128. Writing such a sketch works; it is reading it back that is
    // refused.
    std::string wide = SketchEx::ToSketch(*Plate::Blank(129, 1));
    const Case cases[] = {
        {"", "TovikCores::Tools::InvalidDataError: Empty map."},
        {std::string(std::size_t{3} << 20, '.'),
         "TovikCores::Tools::InvalidDataError: Level text is too large: 3145728 bytes, at most 1048576."},
        {wide, "TovikCores::Tools::InvalidDataError: Board is too large: 129 by 1 tiles, at most 128 by 128."},
    };
    for (const Case& c : cases) {
        log.Clear();
        backend.SetClipboardText(c.text);
        Press(Menu()->pasteBtn);
        auto errors = Errors();
        ASSERT_EQ(errors.size(), 2u) << c.error;
        EXPECT_TRUE(errors[0].message.starts_with("[MenuViewCallback.ShowSketch] Mold sketch:\n")) << c.error;
        // A line may quote at most 1 MiB of the pasted text plus a short message. For the paste of
        // 3145728 bytes the bound is 1048576 + 1200 = 1049776, so a full copy fails the check.
        for (const auto& line : log.Lines())
            EXPECT_LT(line.message.size(), 1200u + std::min(c.text.size(), std::size_t{1} << 20)) << c.error;
        EXPECT_EQ(errors[1].message, c.error);
        Frames(5);
        // The same Mold object must still be there, not merely one with an equal sketch.
        EXPECT_EQ(Mold(), mold) << c.error;
        EXPECT_TRUE(Shown()) << "no reload: " << c.error;
    }
    EXPECT_EQ(Sketch(), painted);
}

// Load of a level file that is no regular file or holds more than the reader takes: a fifo, a
// link to /proc/self/maps (which reports a size of 0), a sparse gigabyte, two mebibytes of text.
// Each is refused with an error that names why, no line copies its text, and the level is kept.
TEST_F(WorkshopMenuTest, LoadRefusesLevelFilesThatAreNoLevelsWithoutCopyingThemIntoTheLog) {
    Open();
    PaintSomething();
    auto mold = Mold();
    std::filesystem::create_directories(LevelFile().parent_path());
    // This object must live until the loop ends, as the link case needs the maps text to stay
    // longer than the limit. With a reported size of 0, the excess shows only while reading, so
    // that error says "more than" and gives no total.
    TestSupport::LongProcMaps longMaps(std::size_t{2} << 20);
    const std::string path = LevelFile().string();
    struct Case {
        // Returns void because ASSERT macros need it; a failed one leaves only this function, not
        // the test.
        std::function<void()> make;
        std::string error;
    };
    // An ordinary blocking open of the fifo would hang, since nobody writes to it. The last file
    // starts with a small board, so only its size can be at fault: 14 bytes before the filler plus
    // 2097152 make 2097166.
    const Case cases[] = {
        {[&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
         "std::system_error: open " + path + " (not a regular file): Invalid argument"},
        {[&] { std::filesystem::create_symlink("/proc/self/maps", LevelFile()); },
         "TovikCores::Tools::InvalidDataError: Level text is too large: more than 1048576 bytes."},
        {[&] {
             // resize_file needs an existing file, so an empty one is put there first.
             Platform::Files::ReplaceFile(LevelFile(), "");
             std::filesystem::resize_file(LevelFile(), std::uintmax_t{1} << 30);
         },
         "TovikCores::Tools::InvalidDataError: Level text is too large: 1073741824 bytes, at most 1048576."},
        {[&] { Platform::Files::ReplaceFile(LevelFile(), "...\n.0.\n...\n# " + std::string(std::size_t{2} << 20, 'x')); },
         "TovikCores::Tools::InvalidDataError: Level text is too large: 2097166 bytes, at most 1048576."},
    };
    for (const Case& c : cases) {
        // mkfifo and create_symlink fail if the name is taken. Removing a link leaves its target
        // alone, and on the first pass, with no file yet, remove just returns false.
        std::filesystem::remove(LevelFile());
        c.make();
        log.Clear();
        Press(Menu()->loadBtn);
        auto errors = Errors();
        // One error here, where a refused paste gives two: no sketch line comes before the
        // exception.
        ASSERT_EQ(errors.size(), 1u) << c.error;
        EXPECT_EQ(errors[0].message, c.error);
        for (const auto& line : log.Lines()) EXPECT_LT(line.message.size(), 1000u) << c.error;
        Frames(5);
        EXPECT_EQ(Mold(), mold) << c.error;
    }
}

TEST_F(WorkshopMenuTest, DelayedWorkOutlivedByTheSceneEndsQuietly) {
    // A scene that builds nothing, so whatever runs after the change is left over from the editor.
    Platform::SceneManager::Register("Empty", [] {});
    // a reload, a stroke's highlight and the entry's load, each cut off by a scene change
    Open();
    Press(Menu()->resetBtn);
    Frames(3);
    StartScene("Empty");
    Frames(60);
    Open();
    Choose(Tools()->plibTgl);
    TileStroke({{0, 0}, {1, 0}});
    StartScene("Empty");
    // A highlight lingers for 200 ms, and these frames outlast it, so its delayed removal comes
    // due after its scene is gone.
    Frames(20);
    // Five frames after StartScene the entry's load is meant to be still under way when the scene
    // changes again.
    StartScene("Workshop");
    Frames(5);
    StartScene("Empty");
    Frames(60);
    EXPECT_EQ(Errors(), std::vector<LoggedLine>{});
}

}  // namespace
