/*
 * Checks saving and loading of chapters through StoryRepository, and the chapter cache inside
 * Story. SaveChapter writes a text file below the data folder and LoadChapter reads it back,
 * unless a built-in chapter has that name; names that cannot stand for one plain file are refused
 * both ways. The data folder and the simulated write failure outlive a single test, so the fixture
 * sets the folder before each test and resets both after it. Many tests also read the captured
 * log, whose lines show whether a file was used.
 */
#include "Storages/Repositories/StoryRepository.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <system_error>

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Files/TextFile.h"
#include "Storages/Models/Chapter.h"
#include "Storages/Repositories/Models/Story.h"
#include "Storages/Repositories/Sketches/SketchLimits.h"
#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/LongProcMaps.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace Storages::Repositories;
using Models::Story;
using Storages::Models::Chapter;

class StoryRepositoryTest : public ::testing::Test {
protected:
    TestSupport::TempFolder mFolder;
    // Read while the fixture is constructed, before SetUp switches the folder, so it holds the
    // value that TearDown must restore.
    std::filesystem::path mOldDataFolder = Platform::Files::DataFolder();
    TestSupport::LogCapture mLog;

    void SetUp() override { Platform::Files::SetDataFolder(mFolder.Path()); }
    // Runs even when an ASSERT ended the test early, so neither setting leaks into the next test.
    // The old folder is back in place before mFolder is destroyed.
    void TearDown() override {
        Platform::Files::SetWriteFailureAfter(std::nullopt);
        Platform::Files::SetDataFolder(mOldDataFolder);
    }
    // Spells out the expected layout: story "mine" and chapter "level1" give
    // Stories/mine/level1.txt. It only joins the parts and checks no name.
    std::filesystem::path ChapterFile(const std::string& story, const std::string& chapter) {
        return mFolder.Path() / "Stories" / story / (chapter + ".txt");
    }
    // Builds new objects on each call, so a later load through another Story has to find the
    // chapter in the file and not in a Story's cache.
    void Save(const std::string& story, const std::string& chapter, const std::string& sketch) {
        Story s(story);
        Chapter c(chapter, sketch);
        StoryRepository::SaveChapter(&s, &c);
    }
    bool Logged(const std::string& message) {
        auto messages = mLog.Messages();
        return std::find(messages.begin(), messages.end(), message) != messages.end();
    }
};

TEST_F(StoryRepositoryTest, BuiltInChapterWinsAndNoFileIsRead) {
    // A file with the same story and chapter name but another sketch is put in place first, so the
    // check for "T basics" tells which of the two was loaded.
    Save("official", "main", "...\n.0.\n...\n");
    // A load from a file logs its path. With the lines of Save cleared, an empty log shows that
    // loading did not go to the file.
    mLog.Clear();
    auto story = StoryRepository::LoadStory("official");
    auto chapter = StoryRepository::LoadChapter(*story, "main");
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->Name(), "main");
    EXPECT_NE(chapter->Sketch().find("T basics"), std::string::npos);
    EXPECT_TRUE(mLog.Lines().empty());
}

TEST_F(StoryRepositoryTest, SavedFileIsReadWithoutItsByteOrderMark) {
    Save("mine", "level1", "...\n.A.\n...\n");
    std::string bytes = Platform::Files::ReadFileBytes(ChapterFile("mine", "level1"));
    // The file is the 3-byte mark, the 12 sketch bytes and one added newline, 16 bytes in all.
    // Loading drops the mark but keeps that newline, so the loaded sketch is one byte longer than
    // the saved one.
    EXPECT_EQ(bytes, "\xEF\xBB\xBF...\n.A.\n...\n\n");
    EXPECT_TRUE(Logged("[StoryFileDataSource.SaveChapter] Save chapter into " + ChapterFile("mine", "level1").string()));
    EXPECT_FALSE(Logged("chapterPath already exists."));

    mLog.Clear();
    auto chapter = StoryRepository::LoadChapter(Story("mine"), "level1");
    ASSERT_TRUE(chapter);
    EXPECT_EQ(chapter->Sketch(), "...\n.A.\n...\n\n");
    EXPECT_EQ(mLog.Messages(), std::vector<std::string>{"[StoryFileDataSource.LoadChapter] Load sketch from " +
                                                        ChapterFile("mine", "level1").string()});

    // A missing file and a missing story folder both give null instead of an exception.
    EXPECT_FALSE(StoryRepository::LoadChapter(Story("mine"), "other"));
    EXPECT_FALSE(StoryRepository::LoadChapter(Story("nobody"), "level1"));
}

TEST_F(StoryRepositoryTest, NamesUpToTheFileSystemsLimitAreSavedAndRead) {
    const std::string story(255, 's');
    // With ".txt" the 251 bytes become 255, the longest file name allowed;
    // MissingOrUnsafeNamesNameNoFile covers one byte more.
    const std::string chapter(251, 'c');
    Save(story, chapter, "...\n.A.\n...\n");
    auto loaded = StoryRepository::LoadChapter(Story(story), chapter);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Sketch(), "...\n.A.\n...\n\n");
}

TEST_F(StoryRepositoryTest, ALevelFileAboveTheTextLimitIsRefusedBeforeItIsRead) {
    using Storages::Repositories::Sketches::SketchLimits;
    std::filesystem::create_directories(ChapterFile("mine", "big").parent_path());
    Platform::Files::ReplaceFile(ChapterFile("mine", "big"), "");
    std::filesystem::resize_file(ChapterFile("mine", "big"), std::uintmax_t{1} << 30);  // a sparse gigabyte
    try {
        StoryRepository::LoadChapter(Story("mine"), "big");
        ADD_FAILURE() << "read a gigabyte";
    } catch (const TovikCores::Tools::InvalidDataError& error) {
        EXPECT_STREQ(error.what(), "Level text is too large: 1073741824 bytes, at most 1048576.");
    }
    // The path is logged before the size is refused, so the log still tells which file was too
    // large.
    EXPECT_TRUE(Logged("[StoryFileDataSource.LoadChapter] Load sketch from " + ChapterFile("mine", "big").string()));

    std::string atLimit = "...\n.0.\n...\n# ";
    // The opening takes 14 bytes, so 1048562 x's fill the text to exactly 1048576, which is still
    // accepted. Save would not do here, as its mark and newline would push the file over the
    // limit.
    atLimit += std::string(SketchLimits::MaxTextBytes - atLimit.size(), 'x');
    Platform::Files::ReplaceFile(ChapterFile("mine", "full"), atLimit);
    auto full = StoryRepository::LoadChapter(Story("mine"), "full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->Sketch().size(), SketchLimits::MaxTextBytes);
}

// A level file is read only as a regular file (a link is followed), and never past one byte
// beyond the text limit, whatever size it reports.
TEST_F(StoryRepositoryTest, LevelFilesThatAreNoRegularFilesOrHoldMoreThanTheyReportAreRefused) {
    Save("mine", "real", "...\n.A.\n...\n");
    std::filesystem::create_symlink(ChapterFile("mine", "real"), ChapterFile("mine", "link"));
    auto linked = StoryRepository::LoadChapter(Story("mine"), "link");
    ASSERT_TRUE(linked);
    EXPECT_EQ(linked->Sketch(), "...\n.A.\n...\n\n");

    // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain open
    // would hang the test.
    ASSERT_EQ(::mkfifo(ChapterFile("mine", "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(ChapterFile("mine", "folder"));
    for (const char* chapter : {"fifo", "folder"}) {
        try {
            StoryRepository::LoadChapter(Story("mine"), chapter);
            ADD_FAILURE() << "read " << chapter;
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.what(), "open " + ChapterFile("mine", chapter).string() + " (not a regular file): Invalid argument");
        }
    }

    // Has to stay in scope until the load below: it keeps this process's maps text above the
    // limit, which the ASSERT confirms.
    TestSupport::LongProcMaps longMaps(Sketches::SketchLimits::MaxTextBytes + 1);
    ASSERT_GT(Platform::Files::ReadFileBytes("/proc/self/maps").size(), Sketches::SketchLimits::MaxTextBytes);
    // Files under /proc report a size of 0, so a check of the reported size lets this one pass and
    // only the cap on the bytes read stops it. That is why the message says "more than" and gives
    // no exact size.
    std::filesystem::create_symlink("/proc/self/maps", ChapterFile("mine", "maps"));
    mLog.Clear();
    try {
        StoryRepository::LoadChapter(Story("mine"), "maps");
        ADD_FAILURE() << "read the maps";
    } catch (const TovikCores::Tools::InvalidDataError& error) {
        EXPECT_STREQ(error.what(), "Level text is too large: more than 1048576 bytes.");
    }
    EXPECT_EQ(mLog.Messages(), std::vector<std::string>{"[StoryFileDataSource.LoadChapter] Load sketch from " +
                                                        ChapterFile("mine", "maps").string()});
}

TEST_F(StoryRepositoryTest, SavingAgainReplacesTheFile) {
    Save("mine", "level1", "old\n");
    // Drops the lines of the first save, so the "already exists" message must come from the
    // second.
    mLog.Clear();
    Save("mine", "level1", "new\n");
    EXPECT_TRUE(Logged("chapterPath already exists."));
    EXPECT_EQ(Platform::Files::ReadFileBytes(ChapterFile("mine", "level1")), "\xEF\xBB\xBFnew\n\n");
}

TEST_F(StoryRepositoryTest, FailedSaveKeepsTheOldFile) {
    Save("mine", "level1", "old\n");
    Platform::Files::SetWriteFailureAfter(4);
    EXPECT_THROW(Save("mine", "level1", "a much longer new sketch\n"), std::system_error);
    EXPECT_EQ(Platform::Files::ReadFileBytes(ChapterFile("mine", "level1")), "\xEF\xBB\xBFold\n\n");
    // A single entry means that the failed save left no partly written file beside level1.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ChapterFile("mine", "level1").parent_path()), {}), 1);
}

// A refused save logs the information line, then a warning that names the reason.
TEST_F(StoryRepositoryTest, MissingOrUnsafeNamesNameNoFile) {
    const std::string failure = "[StoryFileDataSource.SaveChapter] SaveChapter fail. because story/chapter/sketch is null or empty.";
    struct Case {
        const char* story;
        const char* chapter;
        const char* sketch;
        const char* reason;
    };
    // A file name holds at most 255 bytes: the chapter's with ".txt", the story's folder.
    const std::string longChapter(252, 'c');
    const std::string longStory(256, 's');
    // longChapter and longStory must outlive this table, which keeps only their c_str() pointers.
    // With its extension longChapter is one byte too long: 252 + 4 = 256.
    const Case cases[] = {
        {"mine", "", "x", "the chapter name is empty"},
        {"", "c", "x", "the story name is empty"},
        {"mine", "c", "", "the sketch is empty"},
        {"mine", "../x", "x", "the chapter name holds a path separator"},
        {"..", "x", "x", "the story name names a folder (\".\" or \"..\")"},
        {"a/b", "x", "x", "the story name holds a path separator"},
        {"a\\b", "x", "x", "the story name holds a path separator"},
        {"mine", "x\n", "x", "the chapter name holds a control character"},
        {"mine", ".", "x", "the chapter name names a folder (\".\" or \"..\")"},
        {"mine", longChapter.c_str(), "x", "the chapter's file name is longer than 255 bytes"},
        {longStory.c_str(), "x", "x", "the story name is longer than 255 bytes"},
    };
    for (const Case& c : cases) {
        mLog.Clear();
        Save(c.story, c.chapter, c.sketch);
        EXPECT_EQ(mLog.Lines(), (std::vector<TestSupport::LoggedLine>{
                                    {Platform::LogType::Log, failure},
                                    {Platform::LogType::Warning, std::string("[StoryFileDataSource.SaveChapter] The chapter "
                                                                             "is not saved: ") + c.reason + "."}}))
            << c.story << "/" << c.chapter;
        // Loading under the same names gives null and does not throw. In the empty-sketch case
        // both names are good, so null there shows that no file was written.
        EXPECT_FALSE(StoryRepository::LoadChapter(Story(c.story), c.chapter)) << c.story << "/" << c.chapter;
    }
    mLog.Clear();
    // Both arguments are null and the logged reason names the story, so the story is checked
    // before the chapter.
    StoryRepository::SaveChapter(nullptr, nullptr);
    EXPECT_EQ(mLog.Messages(), (std::vector<std::string>{
                                   failure, "[StoryFileDataSource.SaveChapter] The chapter is not saved: there is no story."}));
    EXPECT_FALSE(std::filesystem::exists(mFolder.Path() / "Stories"));

    std::filesystem::create_directories(mFolder.Path() / "x");
    Platform::Files::ReplaceFile(mFolder.Path() / "x.txt", "outside");
    EXPECT_FALSE(StoryRepository::LoadChapter(Story("mine"), "../x"));
    EXPECT_FALSE(StoryRepository::LoadChapter(Story(".."), "x"));
    EXPECT_FALSE(StoryRepository::LoadChapter(Story("official"), "../official/main"));
}

// The generator is asked once for each unknown name and its answer is kept, null included: two
// requests for "none" and one for "two" make 2 calls.
TEST(Story, CachesChaptersFoundOrNot) {
    auto one = std::make_shared<Chapter>("one", "...\n.0.\n...\n");
    Story story("mine", {{"one", one}});
    int calls = 0;
    Models::IStory::Generator generator = [&](const Models::IStory& s, const std::string& name) {
        ++calls;
        EXPECT_EQ(s.Name(), "mine");
        return name == "two" ? std::make_shared<Chapter>("two", "x") : nullptr;
    };
    EXPECT_EQ(story.GetChapter("one", generator), one);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(story.GetChapter("none", generator), nullptr);
    EXPECT_EQ(story.GetChapter("none", generator), nullptr);
    EXPECT_EQ(story.GetChapter("two", generator)->Sketch(), "x");
    EXPECT_EQ(calls, 2);
    // A cached null needs no generator, but a name not seen before is an error without one.
    EXPECT_EQ(story.GetChapter("none", nullptr), nullptr);
    EXPECT_THROW(story.GetChapter("three", nullptr), TovikCores::Tools::InvalidOperationError);
    story.AddChapter(std::make_shared<Chapter>("one", "replaced"));
    EXPECT_EQ(story.GetChapter("one", nullptr)->Sketch(), "replaced");
}

}  // namespace
