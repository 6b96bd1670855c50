// The readme viewer's loading, in this test program's own process.
#include "readme_viewer.h"
#include "system.h"

#include "files.h"
#include "texts.h"

#include <gtest/gtest.h>

TEST(ReadmeViewer, LoadingMakesTheProgramsOwnFolderAndDriveCurrent) {
    voxt::ui::App::start("test");
    const std::string own = voxt::win32System().ownFolder();
    // Another folder is made current beforehand, so the check after load() shows that loading
    // itself switched back to the folder that ownFolder() named.
    testing_files::freshFolder("G:\\" + testing_files::caseName());
    ASSERT_TRUE(SetCurrentDirectoryA(("G:\\" + testing_files::caseName()).c_str()));

    auto& viewer = voxt::ui::form<voxt::frmEditor>();
    viewer.load();
    EXPECT_EQ(testing_files::currentFolder(), own);
    // Loading and showing are separate steps: after load() the window exists, so its client area
    // can be measured and its text read, while it is still invisible.
    EXPECT_FALSE(viewer.visible());
    RECT client;
    GetClientRect(viewer.hwnd(), &client);
    EXPECT_EQ(client.right, 480);
    EXPECT_EQ(client.bottom, 284);
    EXPECT_EQ(voxt::ui::form<voxt::frmEditor>().txtEdit.text().size(),
              texts::readmeLength(VOXT_WEB_ADDRESS, VOXT_CONTACT_EMAIL));
    viewer.unload();
    EXPECT_FALSE(viewer.loaded());
}
