/*
 * Checks that a log line starts with the class and method that wrote it, and that an error given
 * an exception writes a second entry for it. The small classes below supply real callers: plain
 * methods, a lambda and a template. LogCapture is created before the calls, and its lines are what
 * the tests compare. ParseCaller is also fed signature strings directly, which reaches fallbacks
 * that these callers do not.
 */
#include "TovikCores/Tools/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "TovikCores/Tools/Errors.h"
#include "tests/Support/LogCapture.h"

using Platform::LogType;
using TestSupport::LogCapture;
using TestSupport::LoggedLine;
using TovikCores::Tools::Log;

namespace Scenes::Mains {
class MainCtlr {
public:
    void OnStartClick() { Log::N("OnStartClick"); }
    void Warn() { Log::W("careful"); }
    void Fail(bool withException) {
        if (!withException) return Log::E("failed");
        try {
            throw TovikCores::Tools::InvalidOperationError("Plate State is wrong.");
        } catch (...) {
            // The exception has to be fetched inside the catch block, because
            // std::current_exception() is null once the handler has ended.
            Log::E("failed", std::current_exception());
        }
    }
    void FromLambda() {
        // A lambda has a call operator of its own, yet the line must name the method around it,
        // FromLambda.
        auto f = [] { Log::N("inside"); };
        f();
    }
};

// The template arguments must not show in the prefix: DataView<int> logs as DataView.
template <typename T> class DataView {
public:
    // Without a message the line is just the prefix and its trailing space.
    void LoadData() { Log::N(); }
};
}  // namespace Scenes::Mains

TEST(Log, LinePrefixesCallingClassAndMethod) {
    LogCapture log;
    Scenes::Mains::MainCtlr ctlr;
    ctlr.OnStartClick();
    ctlr.Warn();
    ctlr.FromLambda();
    Scenes::Mains::DataView<int>{}.LoadData();
    EXPECT_EQ(log.Lines(), (std::vector<LoggedLine>{
                               {LogType::Log, "[MainCtlr.OnStartClick] OnStartClick"},
                               {LogType::Warning, "[MainCtlr.Warn] careful"},
                               {LogType::Log, "[MainCtlr.FromLambda] inside"},
                               {LogType::Log, "[DataView.LoadData] "},
                           }));
}

TEST(Log, ErrorWritesTheLineThenTheException) {
    LogCapture log;
    Scenes::Mains::MainCtlr ctlr;
    ctlr.Fail(false);
    ctlr.Fail(true);
    // Fail(false) writes one entry and Fail(true) writes two, the message and then the exception.
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[0], (LoggedLine{LogType::Error, "[MainCtlr.Fail] failed"}));
    EXPECT_EQ(log.Lines()[1], (LoggedLine{LogType::Error, "[MainCtlr.Fail] failed"}));
    EXPECT_EQ(log.Lines()[2].type, LogType::Exception);
    EXPECT_EQ(log.Lines()[2].message, "TovikCores::Tools::InvalidOperationError: Plate State is wrong.");
}

TEST(Log, ParseCallerFallsBackToUnknownPerName) {
    struct Case {
        const char* signature;
        const char* cls;
        const char* method;
    };
    // Class and method fall back separately: the operator() row keeps class Y but has no usable
    // method name. The A::B row has commas, spaces and colons inside angle brackets and
    // parentheses, so a plain split at the last "::" or the first space would give wrong names. A
    // single bare word counts as a method, two words without parentheses do not.
    const Case cases[] = {
        {"void Cores::Models::Plate::Swipe(Int2)", "Plate", "Swipe"},
        {"Cores::Models::Plate::Plate()", "Plate", "Plate"},
        {"Platform::Task<void> Scripts::App::Awake() const", "App", "Awake"},
        {"std::vector<int> A::B<int, std::less<int> >::Get(std::map<int, int>&)", "B", "Get"},
        {"void Foo(int)", "Unknown", "Foo"},
        {"int main()", "Unknown", "main"},
        {"", "Unknown", "Unknown"},
        {"garbage", "Unknown", "garbage"},
        {"no name", "Unknown", "Unknown"},
        {"void X::Y::operator()(int)", "Y", "Unknown"},
    };
    for (const auto& c : cases) {
        auto caller = Log::ParseCaller(c.signature);
        EXPECT_EQ(caller.className, c.cls) << c.signature;
        EXPECT_EQ(caller.methodName, c.method) << c.signature;
    }
}
