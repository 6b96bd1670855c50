// The last resort: a failure that no handler catches stops the program. Behind its message
// box nothing of the program runs any more, and after OK it ends with a failing exit code.
#include "driver.h"

#include <gtest/gtest.h>

using namespace driver;

TEST(LastResort, StopsEveryHandlerUntilOkAndEndsWithAFailingExitCode) {
    Program program(VOXT_TICKING_EXE, "C:\\");
    HWND form = waitForWindow(program.id(), "Ticking", "VoxtForm");
    ASSERT_TRUE(form);
    HWND label = children(form, "Static").at(0);
    ASSERT_TRUE(waitUntil([&] { return text(label) != "0"; })) << "the timer does not tick";

    click(child(form, "Button", "Fail"));
    HWND box = waitForMessageBox(program.id());
    ASSERT_TRUE(box);
    EXPECT_EQ(text(box), "Ticking");
    EXPECT_EQ(messageBoxText(box), "Cannot open \"nowhere.txt\": File not found.");

    // Behind the box: no tick, no click, no close, no second box.
    const std::string events = text(label);
    click(child(form, "Button", "Count"));
    click(child(form, "Button", "Fail"));
    PostMessageA(form, WM_CLOSE, 0, 0);
    Sleep(500);  // 25 intervals of the timer
    EXPECT_EQ(text(label), events) << "a handler ran behind the box";
    EXPECT_TRUE(IsWindowVisible(form));
    EXPECT_TRUE(IsWindow(box));
    EXPECT_TRUE(program.running());
    EXPECT_EQ(windowsOf(program.id()).size(), 2u);

    pressOk(box);
    ASSERT_TRUE(program.waitForExit(5));
    EXPECT_EQ(program.exitCode(), 1u);
}
