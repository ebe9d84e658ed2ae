#include <gtest/gtest.h>

#include <iterator>
#include <system_error>

#include "Platform/Files/AtomicFile.h"
#include "Platform/Files/DataFolder.h"
#include "Platform/Files/SafeName.h"
#include "Platform/Files/TextFile.h"
#include "Platform/Files/TextResources.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace std::string_literals;
namespace Files = Platform::Files;

TEST(SafeName, AcceptsOnlySinglePathComponents) {
    for (const char* good : {"main", "level 1", "LAST TRIP", "a.b", "...", "\xC3\xA9t\xC3\xA9"}) {
        EXPECT_TRUE(Files::IsSinglePathComponent(good)) << good;
    }
    for (const std::string& bad : {""s, "."s, ".."s, "../x"s, "a/b"s, "/abs"s, "a\\b"s, "tab\there"s, "nul\0x"s,
                                  "line\n"s, "del\x7F"s}) {
        EXPECT_FALSE(Files::IsSinglePathComponent(bad)) << bad;
    }
}

TEST(TextDecoding, ByteOrderMarkChoosesTheEncoding) {
    struct Case {
        std::string bytes;
        std::string text;
    };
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

TEST_F(AtomicFileTest, MissingFolderFails) {
    EXPECT_THROW(Files::ReplaceFile(mFolder.Path() / "no" / "x.txt", "x"), std::system_error);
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
    auto old = Files::DataFolder();
    Files::SetDataFolder("/some/where");
    EXPECT_EQ(Files::DataFolder(), "/some/where");
    Files::SetDataFolder(old);
}

}  // namespace
