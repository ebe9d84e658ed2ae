/*
 * Checks that the on-screen log puts newer text in front of older text, cuts it to a fixed length
 * and keeps one collecting instance across a scene load. Entries arrive through Debug, HandleLog
 * or the queue itself and reach the log text when frames run, so each test calls Frames() before
 * it reads the text.
 */
#include "TovikCores/Tools/LogGui.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/SceneManager.h"
#include "Platform/Ui/Gui.h"
#include "tests/Support/EngineFixture.h"

using namespace Platform;
using TovikCores::Tools::LogGui;

namespace {
using LogGuiTest = TestSupport::EngineFixture;

std::shared_ptr<LogGui> MakeLogGui() { return GameObject::Create("LogGui")->AddComponent<LogGui>(); }
}  // namespace

TEST_F(LogGuiTest, NewestFirstWithTheStackTraceAboveItsException) {
    auto gui = MakeLogGui();
    Frames();  // Start writes "LogGui start."
    gui->HandleLog("boom", "at Foo()", LogType::Exception);
    Debug::LogWarning("careful");
    Frames();
    EXPECT_EQ(gui->log, "\n [Warning] : careful\nat Foo()\n [Exception] : boom\n [Log] : LogGui start.");
    ASSERT_EQ(Ui::Gui::Labels().size(), 1u);
    EXPECT_EQ(Ui::Gui::Labels()[0], gui->log);
}

TEST_F(LogGuiTest, KeepsTheNewestTenThousandCharacters) {
    auto gui = MakeLogGui();
    Frames();
    gui->log.clear();
    std::string burst(6000, 'a');
    Debug::Log(burst);
    Debug::Log(std::string(6000, 'b'));
    Frames();
    // Each entry is 10 characters of prefix plus 6000 letters, so two make 12020. The cut takes
    // 2020 from the old end, which leaves all of the b entry and 3990 characters of the a entry.
    ASSERT_EQ(gui->log.size(), 10000u);
    EXPECT_EQ(gui->log.substr(0, 12), "\n [Log] : bb");
    EXPECT_EQ(gui->log.back(), 'a');

    // A character of two UTF-16 units counts as two; one of three bytes as one.
    gui->log.clear();
    std::string wide;
    for (int i = 0; i < 6000; ++i) wide += "\xF0\x9F\x8D\x8E";  // two units each
    gui->logQueue.push_back(wide);
    Frames();
    // 6000 characters of two units are 12000 units. The limit of 10000 keeps 5000 whole
    // characters, and each takes four bytes in the string.
    EXPECT_EQ(gui->log.size(), 5000u * 4);
}

TEST_F(LogGuiTest, SecondInstanceDestroysItselfAndTheFirstKeepsCollecting) {
    SceneManager::Register("Next", [] { MakeLogGui(); });
    auto first = MakeLogGui();
    StartScene("Next");
    EXPECT_TRUE(first->IsAlive()) << "kept across the load";
    Debug::Log("after");
    Frames();
    // The trailing "\n [" shows that older entries still follow the new one, so the load did not
    // empty the text.
    EXPECT_EQ(first->log.substr(0, 18), "\n [Log] : after\n [");
    EXPECT_EQ(Ui::Gui::Labels().size(), 1u) << "only the first one draws";
}
