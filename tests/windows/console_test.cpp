/*
 * Checks which console calls are made, and in what order, for each mix of parent console, debugger
 * and failing call. The fake calls log a short text each into the fixture's Recorder and answer
 * from its flags, so no real console is opened. A test sets its flags first, runs the function,
 * then compares the whole log and the engine's count of stream resyncs.
 */
#include "host/windows/console.h"

#include "tests/windows/stand_in/stand_in_engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the console calls were asked, and what they answer.
struct Recorder
{
    // The defaults describe a start with no parent console and no debugger, where the calls that
    // follow succeed; a test changes just the flags it is about.
    BOOL parentConsole = FALSE;
    BOOL debugger = FALSE;
    BOOL allocates = TRUE;
    bool stdoutReopens = true;
    bool stderrReopens = true;
    std::vector<std::string> calls;
};
Recorder *g_recorder = nullptr;

// The lambdas capture nothing and reach the recorder through g_recorder, so they may run only
// between SetUp and TearDown.
ConsoleCalls RecordingCalls()
{
    ConsoleCalls calls;
    calls.attachConsole = [](DWORD process) -> BOOL {
        g_recorder->calls.push_back(process == ATTACH_PARENT_PROCESS ? "attach parent"
                                                                     : "attach other");
        return g_recorder->parentConsole;
    };
    calls.isDebuggerPresent = []() -> BOOL {
        g_recorder->calls.push_back("debugger?");
        return g_recorder->debugger;
    };
    calls.allocConsole = []() -> BOOL {
        g_recorder->calls.push_back("alloc");
        return g_recorder->allocates;
    };
    calls.reopen = [](FILE **result, const char *path, const char *mode, FILE *old) -> errno_t {
        // The stream passed as old decides both the logged name and which flag answers, so the two
        // reopens can fail independently.
        const bool isOut = old == stdout;
        g_recorder->calls.push_back(std::string("reopen ")
                                    + (isOut           ? "stdout"
                                       : old == stderr ? "stderr"
                                                       : "?")
                                    + " " + path + " " + mode);
        *result = old;
        return (isOut ? g_recorder->stdoutReopens : g_recorder->stderrReopens) ? 0 : EINVAL;
    };
    // Only logs, so the test runner's own descriptors stay as they are.
    calls.duplicate = [](int from, int to) -> int {
        g_recorder->calls.push_back("dup " + std::to_string(from) + " " + std::to_string(to));
        return 0;
    };
    return calls;
}

class ConsoleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_recorder = &recorder;
        StandInReset();
    }
    void TearDown() override { g_recorder = nullptr; }
    Recorder recorder;
};

TEST_F(ConsoleTest, ParentConsoleIsUsedAsItIs)
{
    recorder.parentConsole = TRUE;
    AttachOrOpenConsole(RecordingCalls());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"attach parent"});
    EXPECT_EQ(StandInStreamResyncCount(), 0);
}

TEST_F(ConsoleTest, DebuggerWithoutParentConsoleOpensOneAndReopensBothStreams)
{
    recorder.debugger = TRUE;
    AttachOrOpenConsole(RecordingCalls());
    const std::vector<std::string> expected = {"attach parent",
                                               "debugger?",
                                               "alloc",
                                               "reopen stdout CONOUT$ w",
                                               "reopen stderr CONOUT$ w"};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(StandInStreamResyncCount(), 1);
}

TEST_F(ConsoleTest, NeitherParentConsoleNorDebuggerGivesNoConsole)
{
    AttachOrOpenConsole(RecordingCalls());
    const std::vector<std::string> expected = {"attach parent", "debugger?"};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(StandInStreamResyncCount(), 0);
}

TEST_F(ConsoleTest, FailedAllocationReopensNothing)
{
    recorder.allocates = FALSE;
    OpenDebugConsole(RecordingCalls());
    EXPECT_EQ(recorder.calls, std::vector<std::string>{"alloc"});
    EXPECT_EQ(StandInStreamResyncCount(), 0);
}

TEST_F(ConsoleTest, FailedReopenDuplicatesStandardOutput)
{
    // Asked for at run time rather than written as 1, since the descriptor depends on how the
    // runner was started. With 1, the expected entry reads "dup 1 2".
    const int out = _fileno(stdout);
    recorder.stderrReopens = false;
    OpenDebugConsole(RecordingCalls());
    std::vector<std::string> expected = {"alloc",
                                         "reopen stdout CONOUT$ w",
                                         "reopen stderr CONOUT$ w",
                                         "dup " + std::to_string(out) + " 2"};
    EXPECT_EQ(recorder.calls, expected);
    EXPECT_EQ(StandInStreamResyncCount(), 1);

    // The second pass fails the other stream. Its dup entry must come before the stderr reopen,
    // which shows that each failure is handled before the next stream is tried.
    recorder.calls.clear();
    recorder.stdoutReopens = false;
    recorder.stderrReopens = true;
    OpenDebugConsole(RecordingCalls());
    expected = {"alloc",
                "reopen stdout CONOUT$ w",
                "dup " + std::to_string(out) + " 1",
                "reopen stderr CONOUT$ w"};
    EXPECT_EQ(recorder.calls, expected);
}

} // namespace
