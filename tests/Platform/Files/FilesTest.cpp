/*
 * Exercises the file helpers against a real file system: name checks, text decoding, atomic saves,
 * bounded reads and the lookup of assets, built-in texts and the data folder. AtomicFileTest gives
 * each test a fresh folder and one path in it; counting that folder's entries after a save shows
 * whether a temporary file stayed behind. The write failure and the data folder are settings
 * outside the test objects, so the tests that change them put them back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <iterator>
#include <thread>
#include <system_error>

#include "Platform/Files/AssetFolder.h"
#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Files/RegularFile.h"
#include "Platform/Files/SafeName.h"
#include "Platform/Files/TextFile.h"
#include "Platform/Files/TextResources.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace std::string_literals;
namespace Files = Platform::Files;

TEST(SafeName, AcceptsOnlySinglePathComponents) {
    for (const std::string& good : {"main"s, "level 1"s, "LAST TRIP"s, "a.b"s, "..."s, "\xC3\xA9t\xC3\xA9"s,
                                   std::string(255, 'x')}) {
        EXPECT_TRUE(Files::IsSinglePathComponent(good)) << good;
    }
    // The s suffix keeps the bytes behind an embedded zero: without it the name with \0 would be
    // just "nul", which has nothing wrong in it. The last name is one byte over the limit of 255.
    for (const std::string& bad : {""s, "."s, ".."s, "../x"s, "a/b"s, "/abs"s, "a\\b"s, "tab\there"s, "nul\0x"s,
                                  "line\n"s, "del\x7F"s, std::string(256, 'x')}) {
        EXPECT_FALSE(Files::IsSinglePathComponent(bad)) << bad;
    }
}

TEST(TextDecoding, ByteOrderMarkChoosesTheEncoding) {
    struct Case {
        std::string bytes;
        std::string text;
    };
    // The literals are split because a hex escape takes in every hex digit that follows: \xFE and
    // A in one literal would be one escape. The mark FF FE 00 00 begins with the shorter mark FF
    // FE, so the longer one has to be recognised first. In the damaged text the lone surrogate and
    // the odd byte each give one replacement character.
    const Case cases[] = {
        {"plain \xC3\xA9", "plain \xC3\xA9"},
        {"\xEF\xBB\xBFY SB\n", "Y SB\n"},
        {"\xFF\xFE" "A\0\xE9\0"s, "A\xC3\xA9"},
        {"\xFE\xFF" "\0A\xD8\x3D\xDE\x00"s, "A\xF0\x9F\x98\x80"},  // surrogate pair
        {"\xFF\xFE\0\0" "A\0\0\0"s, "A"},
        {"\0\0\xFE\xFF" "\0\0\0A"s, "A"},
        {"\xFF\xFE" "A\0\x00\xD8"s "B"s, "A\xEF\xBF\xBD\xEF\xBF\xBD"},  // lone surrogate, odd byte
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::DecodeText(c.bytes), c.text);
}

class AtomicFileTest : public ::testing::Test {
protected:
    TestSupport::TempFolder mFolder;
    std::filesystem::path mFile = mFolder.Path() / "level.txt";
    // Runs after a failed assertion too, so an armed failure can't reach the next test's saves.
    void TearDown() override { Files::SetWriteFailureAfter(std::nullopt); }
};

TEST_F(AtomicFileTest, CreatesAndReplaces) {
    Files::ReplaceFile(mFile, "first");
    EXPECT_EQ(Files::ReadFileBytes(mFile), "first");
    Files::ReplaceFile(mFile, "second, longer");
    EXPECT_EQ(Files::ReadFileBytes(mFile), "second, longer");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()), {}), 1);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
    Files::ReplaceFile(mFile, "old bytes");
    // Armed only after the first save, which has to succeed to leave old bytes behind.
    Files::SetWriteFailureAfter(3);
    EXPECT_THROW(Files::ReplaceFile(mFile, "new bytes"), std::system_error);
    EXPECT_EQ(Files::ReadFileBytes(mFile), "old bytes");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()), {}), 1);
}

TEST_F(AtomicFileTest, ReadsDecodedTextAndFailsOnMissingFiles) {
    Files::ReplaceFile(mFile, "\xEF\xBB\xBF.0.\n");
    EXPECT_EQ(Files::ReadTextFile(mFile), ".0.\n");
    EXPECT_THROW(Files::ReadFileBytes(mFolder.Path() / "none"), std::system_error);
}

// Only regular files are opened, without waiting for a fifo's writer, and a read takes no more
// than it is asked for whatever size the file reports.
TEST_F(AtomicFileTest, RegularFilesAreReadNoFurtherThanAsked) {
    Files::ReplaceFile(mFile, "12345");
    auto file = Files::RegularFile::Open(mFile);
    ASSERT_TRUE(file);
    EXPECT_EQ(file->ReportedSize(), 5u);
    // Three of the five bytes, then the remaining two although ten are asked for.
    EXPECT_EQ(file->Read(3), "123");
    EXPECT_EQ(file->Read(10), "45") << "on from where the last read ended";

    // The kernel reports size 0 for this file although it has contents, so a read that went by the
    // size would come back empty.
    std::filesystem::create_symlink("/proc/self/maps", mFolder.Path() / "maps.txt");
    auto maps = Files::RegularFile::Open(mFolder.Path() / "maps.txt");
    ASSERT_TRUE(maps) << "a link is followed";
    EXPECT_EQ(maps->ReportedSize(), 0u);
    EXPECT_EQ(maps->Read(100).size(), 100u);

    // A path that leads nowhere gives an empty result; something that exists but isn't a regular
    // file throws instead.
    EXPECT_FALSE(Files::RegularFile::Open(mFolder.Path() / "none"));
    EXPECT_FALSE(Files::RegularFile::Open(mFile / "inside")) << "a file where a folder should be";

    ASSERT_EQ(::mkfifo((mFolder.Path() / "fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink(mFolder.Path() / "fifo", mFolder.Path() / "fifo.txt");
    std::filesystem::create_directory(mFolder.Path() / "folder.txt");
    for (const std::filesystem::path& other : {mFolder.Path() / "fifo", mFolder.Path() / "fifo.txt",
                                               mFolder.Path() / "folder.txt", std::filesystem::path("/dev/zero")}) {
        try {
            Files::RegularFile::Open(other);
            ADD_FAILURE() << "opened " << other;
        } catch (const std::system_error& error) {
            // The message names the path as asked for, even for the link to the fifo, not the
            // link's target.
            EXPECT_EQ(error.what(), "open " + other.string() + " (not a regular file): Invalid argument");
        }
    }
}

// Two writers save one file again and again while a reader reads it: every read finds one
// save whole, every save lands, and no temporary file is left.
TEST_F(AtomicFileTest, ConcurrentSavesNeverShowAnEmptyOrMixedFile) {
    // Each save is one letter repeated, so a mix of two saves shows as a byte that differs from
    // the first.
    constexpr std::size_t Size = 16 * 1024;
    constexpr int Saves = 100;
    Files::ReplaceFile(mFile, std::string(Size, 'o'));
    std::atomic<int> writing{2};
    std::atomic<int> failures{0};
    auto writer = [&](char letter) {
        for (int i = 0; i < Saves; ++i) {
            try {
                Files::ReplaceFile(mFile, std::string(Size, letter));
            } catch (const std::exception&) {
                // An exception that left the thread's function would end the whole program, so it
                // is counted here and checked at the end.
                ++failures;
            }
        }
        --writing;
    };
    // A jthread joins when destroyed, so even if a read below throws, both writers end before the
    // locals they refer to.
    std::jthread a(writer, 'a');
    std::jthread b(writer, 'b');
    int reads = 0;
    int torn = 0;
    // The second condition makes sure of one read even when both writers finish first.
    while (writing > 0 || reads == 0) {
        std::string bytes = Files::ReadFileBytes(mFile);
        ++reads;
        if (bytes.size() != Size || bytes.find_first_not_of(bytes[0]) != std::string::npos) ++torn;
    }
    a.join();
    b.join();
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mFolder.Path()), {}), 1);
}

TEST_F(AtomicFileTest, MissingFolderFails) {
    EXPECT_THROW(Files::ReplaceFile(mFolder.Path() / "no" / "x.txt", "x"), std::system_error);
}

// A test program runs from one of its build's folders, so it reads the Assets folder the build
// names; a program anywhere else reads only the copy installed beside it.
TEST(AssetFolder, ProgramsInTheBuildUseItsAssetsOthersOnlyTheirInstalledCopy) {
    EXPECT_TRUE(std::filesystem::is_regular_file(Files::AssetPath("Fonts/DejaVuSans.ttf")));
    EXPECT_EQ(Files::FindAssetFolder({}), Files::AssetFolder()) << "no program folder known";

    TestSupport::TempFolder prefix;
    std::filesystem::create_directories(prefix.Path() / "bin");
    EXPECT_EQ(Files::FindAssetFolder(prefix.Path() / "bin"), prefix.Path() / "share" / "plibs")
        << "nothing installed beside it, and still no other folder";
    // SDL ends the folder with a slash, and the parent path of "bin/" is "bin" itself, so going up
    // one level takes more care here.
    EXPECT_EQ(Files::FindAssetFolder(prefix.Path() / "bin/"), prefix.Path() / "share" / "plibs") << "as SDL names it";

    char* base = SDL_GetBasePath();
    ASSERT_TRUE(base);
    std::filesystem::path tests = base;
    SDL_free(base);
    EXPECT_EQ(Files::FindAssetFolder(tests), Files::AssetFolder());
    // The process id keeps runs at the same time out of each other's folder.
    auto inside = tests / ("asset-folder-prefix-" + std::to_string(::getpid()));
    std::filesystem::create_directories(inside / "bin");
    EXPECT_EQ(Files::FindAssetFolder(inside / "bin"), inside / "share" / "plibs") << "installed inside the build folder";
    std::filesystem::remove_all(inside);
}

TEST(AssetFolder, MissingAssetsAreTheShippedFontsSoundsAndSpritesAFolderLacks) {
    std::vector<std::string> shipped;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::AssetFolder())) {
        auto extension = entry.path().extension();
        if (extension == ".ttf" || extension == ".wav" || extension == ".png")
            shipped.push_back(entry.path().lexically_relative(Files::AssetFolder()).generic_string());
    }
    TestSupport::TempFolder empty;
    auto missing = Files::MissingAssets(empty.Path());
    std::sort(shipped.begin(), shipped.end());
    std::sort(missing.begin(), missing.end());
    EXPECT_EQ(missing, shipped);
    EXPECT_TRUE(Files::MissingAssets(Files::AssetFolder()).empty());

    TestSupport::TempFolder partial;
    std::filesystem::copy(Files::AssetFolder() / "Fonts", partial.Path() / "Fonts");
    std::filesystem::create_directories(partial.Path() / "Sounds" / "Tear.wav");  // a folder, not the file
    missing = Files::MissingAssets(partial.Path());
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Fonts/DejaVuSans.ttf"), 0);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Sounds/Tear.wav"), 1);
    EXPECT_EQ(std::count(missing.begin(), missing.end(), "Sprites/Background.png"), 1);
}

TEST(TextResources, BuiltInStoriesByPathWithoutExtension) {
    auto main = Files::LoadTextResource("Stories/official/main");
    ASSERT_TRUE(main);
    EXPECT_NE(main->find("T basics"), std::string::npos);
    EXPECT_FALSE(Files::LoadTextResource("Stories/official/main.txt"));
    EXPECT_FALSE(Files::LoadTextResource("Stories/official/missing"));
    EXPECT_FALSE(Files::LoadTextResource(""));
}

TEST(DataFolder, SetterWins) {
    EXPECT_FALSE(Files::DataFolder().empty());
    // A copy, to put back at the end; the setting would otherwise carry over into later tests of
    // this process.
    auto old = Files::DataFolder();
    Files::SetDataFolder("/some/where");
    EXPECT_EQ(Files::DataFolder(), "/some/where");
    Files::SetDataFolder(old);
}

}  // namespace
