// setup on a desktop with a window manager (openbox) and Wine's managed windows, driven with real
// clicks and key presses through the X server, as a user drives it: whenever one form takes over
// from another, the keyboard reaches the form that the program made active. Runs on the display
// and in the prefix that scripts/test starts for it (tests/on_desktop.sh).
#include "driver.h"
#include "files.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_files;
using namespace driver;

namespace {

constexpr char kForm[] = "VoxtForm";

// Where the readme viewer is open while the installation goes on.
enum class Viewer { None, FromTheMainMenu, FromTheCompletionScreen };

class OnADesktop : public ::testing::TestWithParam<Viewer> {
protected:
    void SetUp() override {
        freshFolder(medium);
        copyTree(VOXT_MEDIUM_DIR, medium);
        layGameFolder(game);
        program = std::make_unique<Program>(medium + "\\setup.exe", "C:\\");
    }

    HWND window(const char* caption) { return waitForWindow(program->id(), caption, kForm); }
    HWND button(HWND form, const char* role) {
        HWND found = child(form, "Button", role);
        if (!found) throw std::runtime_error(std::string("no button ") + role);
        return found;
    }

    // Whether the keyboard reaches the form: it is the active window, and a real Tab moves the
    // focus inside it.
    bool keyboardReaches(HWND form) {
        if (!waitUntil([&] { return activeOf(form) == form; }, 5)) return false;
        HWND before = focusOf(form);
        realKey("Tab");
        return waitUntil([&] { return focusOf(form) != before; }, 5);
    }

    // Opens the readme viewer with a real click and moves it to the top-left corner of the
    // screen, off every button that the road clicks.
    HWND openViewer(HWND form, const char* role) {
        realClick(button(form, role));
        HWND viewer = window("VOXT Readme");
        if (viewer) SetWindowPos(viewer, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return viewer;
    }

    const std::string medium = "E:\\" + caseName();
    const std::string game = "G:\\" + caseName();
    std::unique_ptr<Program> program;
};

}  // namespace

TEST_P(OnADesktop, TheKeyboardFollowsEveryHandOverAndSpaceOnQuitEndsSetupAfterFinish) {
    HWND menu = window("VOXT Setup");
    ASSERT_TRUE(menu);
    EXPECT_TRUE(centred(menu)) << "the window manager placed the main menu elsewhere";
    HWND viewer = nullptr;
    if (GetParam() == Viewer::FromTheMainMenu) ASSERT_TRUE(viewer = openViewer(menu, "View Readme"));

    realClick(button(menu, "Install"));
    HWND terms = window("Terms of use");
    ASSERT_TRUE(terms);
    EXPECT_TRUE(centred(terms));
    EXPECT_TRUE(keyboardReaches(terms)) << "Install on the main menu";

    realClick(button(terms, "I Disagree"));
    ASSERT_TRUE(waitUntil([&] { return !IsWindowVisible(terms); }));
    EXPECT_TRUE(keyboardReaches(menu)) << "I Disagree";

    realClick(button(menu, "Install"));
    ASSERT_EQ(window("Terms of use"), terms);
    EXPECT_TRUE(keyboardReaches(terms)) << "Install on the main menu again";

    realClick(button(terms, "I Agree"));
    HWND screen = window("Install");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(keyboardReaches(screen)) << "I Agree";

    realClick(button(screen, "Back"));
    terms = window("Terms of use");
    ASSERT_TRUE(terms);
    EXPECT_TRUE(keyboardReaches(terms)) << "Back";

    realClick(button(terms, "I Agree"));
    screen = window("Install");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(keyboardReaches(screen)) << "I Agree again";

    setText(children(screen, "Edit").at(0), game);
    realClick(button(screen, "Install"));
    HWND done = window("Form2");
    ASSERT_TRUE(done);
    EXPECT_TRUE(keyboardReaches(done)) << "Install on the game folder screen";
    if (GetParam() == Viewer::FromTheCompletionScreen)
        ASSERT_TRUE(viewer = openViewer(done, "View readme"));

    realClick(button(done, "Finish"));
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(done) && !IsWindow(screen); }));
    EXPECT_TRUE(waitUntil([&] { return activeOf(menu) == menu; }))
        << "active: " << text(activeOf(menu));
    EXPECT_EQ(focusOf(menu), button(menu, "Quit"));
    if (viewer) EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_FALSE(IsWindowEnabled(button(menu, "Install")));

    realKey("space");
    EXPECT_TRUE(program->waitForExit(5)) << "Space on Quit did not end setup";
    EXPECT_TRUE(exists(game + "\\voxt.ini"));
}

INSTANTIATE_TEST_SUITE_P(Readme, OnADesktop,
                         ::testing::Values(Viewer::None, Viewer::FromTheMainMenu,
                                           Viewer::FromTheCompletionScreen),
                         [](const auto& info) {
                             switch (info.param) {
                             case Viewer::None: return "Closed";
                             case Viewer::FromTheMainMenu: return "OpenedFromTheMainMenu";
                             default: return "OpenedFromTheCompletionScreen";
                             }
                         });
