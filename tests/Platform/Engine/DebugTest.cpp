// The engine's log as it reaches its listeners and standard error: text from outside (names,
// stored values, options) can neither send terminal controls nor forge a line of its own.

#include "Platform/Base/Debug.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Files/TextFile.h"
#include "tests/Support/LogCapture.h"
#include "tests/Support/TempFolder.h"

namespace {

using namespace std::string_literals;

TEST(DebugLog, ControlCharactersOtherThanNewlineAndTabAreEscaped) {
    struct Case {
        std::string message;
        std::string logged;
    };
    const Case cases[] = {
        {"plate sketch:\n...\n.0.\n...\n", "plate sketch:\n...\n.0.\n...\n"},
        {"a\tb", "a\tb"},
        {"red \x1b[31mtext\x1b[0m", "red \\x1b[31mtext\\x1b[0m"},
        {"over\rwritten", "over\\rwritten"},
        {"nul\0byte"s, "nul\\x00byte"},
        {"bell\a del\x7F", "bell\\x07 del\\x7f"},
        {"c1 \xC2\x9B" "2J next\xC2\x85line", "c1 \\u009b2J next\\u0085line"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC2\xA0", "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xC2\xA0"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        Platform::Debug::LogWarning(c.message);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].message, c.logged);
    }
}

// Standard error holds one entry per line that begins "[Type] "; the further lines of a
// message are indented, so a newline inside a name or a stored value starts no entry.
TEST(DebugLog, FurtherLinesOfAMessageAreIndentedOnStandardError) {
    TestSupport::TempFolder folder;
    std::string path = (folder.Path() / "stderr.txt").string();
    std::fflush(stderr);
    int saved = ::dup(2);
    ASSERT_TRUE(std::freopen(path.c_str(), "w", stderr));
    Platform::Debug::Log("Load sketch from mine/x\n[Error] forged");
    Platform::Debug::LogError("two\nlines\n");
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    EXPECT_EQ(Platform::Files::ReadFileBytes(path),
              "[Log] Load sketch from mine/x\n  [Error] forged\n[Error] two\n  lines\n  \n");
}

}  // namespace
