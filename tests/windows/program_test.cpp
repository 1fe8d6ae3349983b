// lupradin.exe from end to end, with the stand-in engine and the fake application library.

#include "host/windows/native_plugins.h"
#include "host/windows/utf8.h"

#include "support/windows_test_support.h"
#include "tests/windows/stand_in/stand_in_engine.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A path as the trace writes it: UTF-8 with each backslash escaped.
std::string JsonPath(const std::wstring &path)
{
    // For example C:\b becomes C:\\b. The engine's own escaping also covers quotes and control
    // characters, which Windows paths cannot contain.
    std::string out;
    for (const char c : WideToUtf8(path.c_str()))
        out += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return out;
}

// Each test runs the program as a process of its own. Settings go in through environment
// variables, and results come back as files in a fresh temporary folder: trace.json from the
// engine and empty marker files from the application library.
class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = NewTemporaryFolder();
        ASSERT_FALSE(folder.empty());
        // Held by pointer because the value needs the folder, which exists only from here on; dpi
        // needs no folder and is a plain member.
        trace = std::make_unique<ScopedVariable>(STAND_IN_TRACE_VARIABLE, folder + L"\\trace.json");
        markers = std::make_unique<ScopedVariable>(L"LUPRADIN_FAKE_APP_MARKERS", folder);
        // With this set, the application library posts WM_CLOSE after the first frame, and that
        // ends a normal run.
        close = std::make_unique<ScopedVariable>(L"LUPRADIN_FAKE_APP_CLOSE", L"1");
    }

    // The arguments are appended directly to the program name, so a non-empty string must begin
    // with a space, as in " a".
    ProgramRun Run(const std::wstring &arguments, const std::wstring &workingFolder = {})
    {
        const std::wstring program = BuildFolder() + L"lupradin.exe";
        return RunProgram(program,
                          L"lupradin.exe" + arguments,
                          workingFolder.empty() ? folder : workingFolder);
    }
    // Reads the file anew at each call, so it shows the latest run only if that run wrote a trace.
    std::string Trace() const { return ReadFileText(folder + L"\\trace.json"); }
    bool Marker(const wchar_t *name) const { return FileExists(folder + L"\\" + name); }

    std::wstring folder;
    std::unique_ptr<ScopedVariable> trace, markers, close;
    ScopedVariable dpi{STAND_IN_DPI_VARIABLE, L"96"};
};

TEST_F(ProgramTest, PassesTheArgumentsShowsWithTheFirstFrameAndExitsWhenClosed)
{
    const ProgramRun run = Run(L" a \"b c\" \u015F");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::string text = Trace();
    // The program name is not counted, and the quoted "b c" is one argument, which gives 3.
    EXPECT_EQ(TraceField(text, "argument_count"), "3") << text;
    // U+015F is the two bytes C5 9F in UTF-8, and the trace writes them unescaped.
    EXPECT_EQ(TraceField(text, "arguments"), "[\"a\",\"b c\",\"\xC5\x9F\"]");
    EXPECT_EQ(TraceField(text, "entry_point"), "\"\"");
    // Hidden while the first frame is drawn, at its place and size, and shown right after.
    EXPECT_EQ(TraceField(text, "first_frame"),
              R"({"left":10,"top":10,"width":1280,"height":720,"visible":false})");
    EXPECT_TRUE(Marker(L"app"));
    // The engine notes the first frame before it calls the host back, and the library looks at the
    // window after that. Hidden in first_frame and visible here therefore places the showing
    // between the two.
    EXPECT_TRUE(Marker(L"app.shown"));
}

TEST_F(ProgramTest, RegistersTheTenPluginsInOrderEachWithItsOwnRegistrar)
{
    const ProgramRun run = Run(L"");
    ASSERT_EQ(run.exitCode, 0u) << run.output;
    const std::string text = Trace();
    std::string names = "[";
    // A size above 1 means that something already follows the opening bracket, so a comma is due.
    for (const std::string_view name : kNativePluginNames)
        names += (names.size() > 1 ? ",\"" : "\"") + std::string(name) + "\"";
    names += "]";
    EXPECT_EQ(TraceField(text, "registrars"), names);
    // The list built from the constant is itself compared with fixed text, so changing the
    // constant alone fails the test.
    EXPECT_EQ(names,
              R"(["audio_player","file_selector","web_view","geolocation","permission_handler",)"
              R"("printing","screen_info","url_launcher","inline_web_view","window_manager"])");

    // Must hold an entry for each name in kNativePluginNames, in the same order, because the loop
    // below uses one index for both. The first pair gives LupradinAudioPlayerPluginRegister with
    // audio_player.
    const char *functions[] = {"AudioPlayer",
                               "FileSelector",
                               "WebView",
                               "Geolocation",
                               "PermissionHandler",
                               "Printing",
                               "ScreenInfo",
                               "UrlLauncher",
                               "InlineWebView",
                               "WindowManager"};
    std::string registrations = "[";
    for (size_t i = 0; i < kNativePluginNames.size(); ++i)
        registrations += std::string(i ? "," : "") + "{\"function\":\"Lupradin" + functions[i]
                         + "PluginRegister\",\"registrar\":\"" + std::string(kNativePluginNames[i])
                         + "\"}";
    registrations += "]";
    EXPECT_EQ(TraceField(text, "registrations"), registrations);
}

TEST_F(ProgramTest, WithoutArgumentsTheEngineGetsNoList)
{
    const ProgramRun run = Run(L"");
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    const std::string text = Trace();
    EXPECT_EQ(TraceField(text, "argument_count"), "0");
    // The trace has null only when the engine was passed a null pointer; an empty list would read
    // [].
    EXPECT_EQ(TraceField(text, "arguments"), "null");
}

TEST_F(ProgramTest, FailingViewOrEngineEndsWithOneAndNeverShowsTheWindow)
{
    {
        ScopedVariable fail(STAND_IN_FAIL_VARIABLE, L"view");
        const ProgramRun run = Run(L" a");
        EXPECT_EQ(run.exitCode, 1u);
        EXPECT_NE(run.output.find("Failed to create view controller."), std::string::npos)
                << run.output;
        // The engine was created before the view failed, so a trace exists, but without a frame.
        EXPECT_EQ(TraceField(Trace(), "first_frame"), "null");
        EXPECT_FALSE(Marker(L"app"));
    }
    {
        ScopedVariable fail(STAND_IN_FAIL_VARIABLE, L"engine");
        // The failing engine writes no trace, so the one from the run above has to go before its
        // absence can prove anything.
        DeleteFileW((folder + L"\\trace.json").c_str());
        const ProgramRun run = Run(L" a");
        EXPECT_EQ(run.exitCode, 1u) << run.output;
        EXPECT_FALSE(FileExists(folder + L"\\trace.json"));
        EXPECT_FALSE(Marker(L"app"));
    }
}

TEST_F(ProgramTest, LoadsItsOwnDataFolderWhateverTheWorkingFolderHolds)
{
    // A folder holding data\app.so of its own, as a download folder might.
    const std::wstring decoyData = folder + L"\\data";
    ASSERT_TRUE(CreateDirectoryW(decoyData.c_str(), nullptr));
    // Loading data\app.so relative to the working folder would pick up this copy and leave the
    // decoy marker.
    ASSERT_TRUE(CopyFileW(
            (BuildFolder() + L"decoy_app.dll").c_str(), (decoyData + L"\\app.so").c_str(), FALSE));

    const ProgramRun run = Run(L"", folder);
    EXPECT_EQ(run.exitCode, 0u) << run.output;
    EXPECT_TRUE(Marker(L"app"));
    EXPECT_FALSE(Marker(L"decoy"));
    const std::string folderText = JsonPath(BuildFolder());
    const std::string text = Trace();
    // BuildFolder ends in a backslash, so folderText already ends in an escaped one and the file
    // part follows directly.
    EXPECT_EQ(TraceField(text, "application_library"), "\"" + folderText + "data\\\\app.so\"");
    EXPECT_EQ(TraceField(text, "icu_data_file"), "\"" + folderText + "data\\\\icudtl.dat\"");
    EXPECT_EQ(TraceField(text, "assets_folder"), "\"" + folderText + "data\\\\assets\"");
}

} // namespace
