// The track merger end to end: the built program from the medium, started in a game folder
// with the stand-in extender, its window read and closed as a user's automation would.
#include "driver.h"
#include "files.h"

#include <gtest/gtest.h>
#include <windows.h>


using namespace testing_files;

namespace {

constexpr char kSuccess[] = "Success!";
constexpr char kFailure[] = "An error occured. VOXT failed to install custom resources.";
constexpr char kToolCommand[] =
    "dos4gw.exe purge.exe voxt.rff -a track2.mid track3.mid track4.mid track5.mid";
// An archive of an earlier run: the game's archive with tracks added, so longer than it.
const std::string kOlderArchive = std::string(kSoundsRff) + "track2.mid track3.mid added earlier";

enum class Archive { Absent, FreshCopy };
// How the user ends the program: a click on Done, Enter or Space on the focused Done, or the
// close box.
enum class End { Click, Enter, Space, CloseBox };

struct Case {
    const char* name;
    bool soundsRff;
    bool dos4gw;
    bool olderArchive;      // a "voxt.rff" of an earlier run is there
    const char* subfolder;  // where trakfuse.exe is kept, below the game folder; "" for there
    End end;
    const char* label;
    Archive archive;
    bool toolStarted;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class Trakfuse : public ::testing::TestWithParam<Case> {};

}  // namespace

TEST_P(Trakfuse, RebuildsTheArchiveInTheCurrentFolderAndShowsTheOutcome) {
    const Case& c = GetParam();
    const std::string game = "G:\\" + caseName();
    layGameFolder(game, {c.soundsRff, c.dos4gw, true});
    if (c.soundsRff) makeReadOnly(game + "\\sounds.rff");
    if (c.olderArchive) writeFile(game + "\\voxt.rff", kOlderArchive);
    const std::string own = *c.subfolder ? game + "\\" + c.subfolder : game;
    if (own != game) freshFolder(own);
    copyFile(VOXT_MEDIUM_DIR "\\data\\add", own + "\\trakfuse.exe");
    const std::string log = game + "\\dos4gw.log";

    driver::Program trakfuse(own + "\\trakfuse.exe", game);
    HWND window = driver::waitForWindow(trakfuse.id(), "Trakfuse", "VoxtForm");
    ASSERT_TRUE(window) << "no Trakfuse window";

    // The outcome is in the label when the window first shows.
    const std::vector<HWND> labels = driver::children(window, "Static");
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(driver::text(labels[0]), c.label);

    const std::vector<std::string> runs = waitForLines(log, 1, c.toolStarted ? 5 : 1.5);
    if (c.toolStarted) {
        ASSERT_EQ(runs.size(), 1u) << "the archive tool was not started";
        EXPECT_EQ(lower(runs[0]), lower(std::string(kToolCommand) + "|4|" + game));
        EXPECT_EQ(runs[0].substr(0, runs[0].find('|')), kToolCommand);
    } else {
        EXPECT_TRUE(runs.empty()) << "the archive tool was started";
    }
    switch (c.archive) {
    case Archive::Absent:
        EXPECT_FALSE(exists(game + "\\voxt.rff"));
        break;
    case Archive::FreshCopy:
        ASSERT_TRUE(exists(game + "\\voxt.rff"));
        EXPECT_EQ(readFile(game + "\\voxt.rff"), kSoundsRff);
        EXPECT_FALSE(isReadOnly(game + "\\voxt.rff"));
        break;
    }
    if (c.soundsRff) {
        EXPECT_EQ(readFile(game + "\\sounds.rff"), kSoundsRff);
        EXPECT_TRUE(isReadOnly(game + "\\sounds.rff"));
    }
    if (own != game) {
        EXPECT_FALSE(exists(own + "\\voxt.rff")) << "worked in its own folder";
    }

    // The window: a centred tool window with a close box only, out of the task bar, the
    // focus on Done.
    EXPECT_EQ(GetWindowLongA(window, GWL_EXSTYLE) & (WS_EX_TOOLWINDOW | WS_EX_APPWINDOW),
              WS_EX_TOOLWINDOW);
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU), WS_CAPTION | WS_SYSMENU);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0);
    const SIZE client = driver::clientSize(window);
    EXPECT_EQ(client.cx, 307);
    EXPECT_EQ(client.cy, 112);
    EXPECT_TRUE(driver::centred(window));
    HWND done = driver::child(window, "Button", "Done");
    ASSERT_TRUE(done);
    EXPECT_TRUE(driver::waitUntil([&] { return driver::focusOf(window) == done; }, 2))
        << "Done does not have the focus; the foreground window is \""
        << driver::text(GetForegroundWindow()) << "\"";

    switch (c.end) {
    case End::Click: driver::click(done); break;
    case End::Enter: driver::press(done, VK_RETURN); break;
    case End::Space: driver::press(done, VK_SPACE); break;
    case End::CloseBox: PostMessageA(window, WM_CLOSE, 0, 0); break;
    }
    ASSERT_TRUE(trakfuse.waitForExit(5)) << "the program did not end";
    EXPECT_EQ(trakfuse.exitCode(), 0u);
    EXPECT_EQ(waitForLines(log, 2, 0).size(), c.toolStarted ? 1u : 0u) << "runs of the tool";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Trakfuse,
    ::testing::Values(
        // name, sounds.rff, dos4gw.exe, older voxt.rff, own subfolder, how it ends,
        // label, voxt.rff afterwards, tool started
        Case{"AfterAnInstallation", true, true, true, "", End::Click, kSuccess, Archive::FreshCopy,
             true},
        Case{"WithoutSoundsRff", false, true, false, "", End::CloseBox, kFailure, Archive::Absent,
             false},
        Case{"WithoutDos4gw", true, false, true, "", End::Enter, kFailure, Archive::FreshCopy,
             false},
        Case{"KeptInASubfolder", true, true, false, "tools", End::Space, kSuccess,
             Archive::FreshCopy, true}),
    [](const auto& info) { return std::string(info.param.name); });
