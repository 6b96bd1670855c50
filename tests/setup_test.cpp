// setup end to end: the real program from a medium on drive E:, driven through its windows,
// installing into game folders on drive G:.
#include "campaign_ini.h"
#include "installation.h"
#include "sound_archive.h"

#include "driver.h"
#include "files.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <memory>

using namespace testing_files;
using namespace driver;

namespace {

// Pixels are compared with these values exactly, without a tolerance. Red is looked for on enabled
// buttons and on the frame lines, grey on buttons that have been disabled.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGrey = RGB(192, 192, 192);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// The window class by which every form of setup is looked up here; the caption then tells the
// forms apart. Message boxes and the shell's folder browser are found by other helpers.
constexpr char kForm[] = "VoxtForm";

// Whether the middle of a button shows a pixel of this colour.
bool faceShows(HWND button, COLORREF colour) {
    // One matching pixel is enough, since lettering covers just part of the face. The scan takes
    // 41 by 11 pixels around the centre: a button of 100 by 30 is read from x 30 to 70 and y 10 to
    // 20.
    const SIZE size = clientSize(button);
    for (int y = size.cy / 2 - 5; y <= size.cy / 2 + 5; ++y)
        for (int x = size.cx / 2 - 20; x <= size.cx / 2 + 20; ++x)
            if (clientPixel(button, x, y) == colour) return true;
    return false;
}

// Lines count from zero, so 0 means that the text stands at its top. The message is sent, not
// posted, so the answer is there when the call returns.
int firstVisibleLine(HWND edit) { return SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0); }

// Tab from the control with the focus; whether the focus then reaches `expected`. Tab also
// tells that the keys sent before it have been handled, in their order.
bool tabsTo(HWND form, HWND expected) {
    // The key goes to whatever has the focus at this moment. Callers therefore wait for the
    // starting focus first; otherwise the Tab would set out from the wrong control.
    press(focusOf(form), VK_TAB);
    return waitUntil([&] { return focusOf(form) == expected; }, 5);
}

// Makes a program the shell's opener of the web addresses of a scheme ("http", "https") while
// it lives, as a browser is.
class WebOpener {
public:
    WebOpener(const std::string& scheme, const std::string& program) {
        // The command that opens a scheme's addresses is the default value of this key, hence the
        // null value names below. The call opens the key if it exists and creates it if not.
        RegCreateKeyExA(HKEY_CLASSES_ROOT, (scheme + "\\shell\\open\\command").c_str(), 0, nullptr,
                        0, KEY_ALL_ACCESS, nullptr, &key_, nullptr);
        DWORD size = sizeof old_;
        // The value found here is kept for the destructor to put back. Where there is none, an
        // empty string stands for it.
        if (RegQueryValueExA(key_, nullptr, nullptr, nullptr, reinterpret_cast<BYTE*>(old_), &size))
            old_[0] = '\0';
        // The shell puts the address in place of %1. The quotes keep a program path with spaces in
        // one piece and hand the address over as a single argument.
        const std::string command = "\"" + program + "\" \"%1\"";
        RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       command.size() + 1);
    }
    ~WebOpener() {
        RegSetValueExA(key_, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(old_), lstrlenA(old_) + 1);
        RegCloseKey(key_);
    }
    // Each object owns its open key and the value to restore; a copy would restore the value and
    // close the key a second time.
    WebOpener(const WebOpener&) = delete;
    WebOpener& operator=(const WebOpener&) = delete;

private:
    HKEY key_ = nullptr;
    char old_[1024];
};

// Lays a medium and a game folder for each test but does not run setup. Tests call start()
// themselves, so that they can first delete a file of the medium, exchange setup.exe or lay a
// different game folder. The helpers below use program and menu, so they need start() to have run.
class Setup : public ::testing::Test {
protected:
    void SetUp() override {
        freshFolder(medium);
        copyTree(VOXT_MEDIUM_DIR, medium);
        layGameFolder(game);
    }

    // Starts setup from the medium with another drive's folder current.
    void start() {
        program = std::make_unique<Program>(medium + "\\setup.exe", "C:\\");
        menu = waitForWindow(program->id(), "VOXT Setup", kForm);
        ASSERT_TRUE(menu);
    }

    HWND window(const char* caption) { return waitForWindow(program->id(), caption, kForm); }
    HWND button(HWND form, const char* role) {
        // The check is an EXPECT because the ASSERT macros return without a value and so cannot
        // stand in a function that returns a handle. The role in the message names the button that
        // was not found.
        HWND found = child(form, "Button", role);
        EXPECT_TRUE(found) << role;
        return found;
    }
    // Hidden and destroyed windows both count as gone. A test that cares about the difference asks
    // IsWindow as well, as the one for I Disagree does.
    bool gone(HWND form) {
        return waitUntil([&] { return !IsWindow(form) || !IsWindowVisible(form); });
    }

    HWND openLicence() {
        click(button(menu, "Install"));
        return window("Terms of use");
    }
    HWND openInstall() {
        HWND terms = openLicence();
        click(button(terms, "I Agree"));
        // Install is the caption of this form and also of buttons on the main menu and on the form
        // itself; window() asks for the form class, which keeps them apart.
        HWND screen = window("Install");
        EXPECT_TRUE(gone(terms));
        return screen;
    }
    // Relies on the path box being the first text box among the children of the install screen.
    static HWND pathBox(HWND screen) { return children(screen, "Edit").at(0); }

    // The message box that setup shows next: its title and text; OK closes it.
    std::string takeMessageBox() {
        HWND box = waitForMessageBox(program->id());
        // A readable text instead of a handle: a comparison in the caller then fails and prints
        // what happened. Otherwise the result is title, colon and text, such as "VOXT Setup: Setup
        // could not locate BLOOD in the specified folder!".
        if (!box) return "(no message box)";
        // Read before OK is pressed, because the box and its text are gone afterwards. The wait
        // below keeps a following call from finding this same box again.
        const std::string said = text(box) + ": " + messageBoxText(box);
        pressOk(box);
        waitUntil([&] { return !IsWindow(box); });
        return said;
    }

    // The drive letter matters beyond the path: the tests expect the installed voxt.ini to equal
    // campaignIni('E'), so moving the medium to another drive means changing those expectations
    // too.
    const std::string medium = "E:\\" + caseName();
    const std::string game = "G:\\" + caseName();
    std::unique_ptr<Program> program;
    HWND menu = nullptr;
};

void expectForm(HWND form, int clientWidth, int clientHeight) {
    // The client area is measured, so the width of frames and caption bars has no influence. The
    // form must not have been moved yet, as it is also expected to be centred.
    const SIZE size = clientSize(form);
    EXPECT_EQ(size.cx, clientWidth);
    EXPECT_EQ(size.cy, clientHeight);
    EXPECT_TRUE(centred(form));
}

}  // namespace

TEST_F(Setup, WalksTheWholeRoadFromTheMainMenuToFinishAndQuit) {
    start();
    expectForm(menu, 360, 425);
    EXPECT_TRUE(GetWindowLongA(menu, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    HWND install = button(menu, "Install");
    EXPECT_TRUE(faceShows(install, kRed));
    EXPECT_EQ(clientPixel(install, 4, 4), kBlack);
    // Kept for the comparison after Finish, when the main menu must show something else at this
    // point.
    const COLORREF firstCover = clientPixel(menu, 180, 60);

    // The readme viewer, opened from the main menu, stays open through the installation.
    click(button(menu, "View Readme"));
    HWND viewer = window("VOXT Readme");
    ASSERT_TRUE(viewer);
    // Out of the way of the screens whose colours are sampled.
    SetWindowPos(viewer, nullptr, -450, -270, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    expectForm(terms, 431, 277);
    // The label is exactly these 13 characters, so nothing may follow the colon.
    EXPECT_EQ(text(child(terms, "Static", "Terms of use:")).size(), 13u);
    HWND termsText = children(terms, "Edit").at(0);
    EXPECT_EQ(text(termsText).size(), texts::licenceLength(VOXT_WEB_ADDRESS));
    EXPECT_TRUE(waitUntil([&] { return focusOf(terms) == termsText; }));
    EXPECT_EQ(clientPixel(terms, 2, 2), kBlack);
    EXPECT_TRUE(faceShows(button(terms, "I Agree"), kRed));

    click(button(terms, "I Agree"));
    HWND screen = window("Install");
    ASSERT_TRUE(screen);
    EXPECT_TRUE(gone(terms));
    expectForm(screen, 431, 277);
    EXPECT_TRUE(waitUntil([&] { return focusOf(screen) == button(screen, "Install"); }));
    EXPECT_EQ(text(pathBox(screen)), "C:\\games\\blood\\");
    EXPECT_EQ(clientPixel(screen, 100, 24), kRed);   // the upper line
    EXPECT_EQ(clientPixel(screen, 100, 224), kRed);  // the lower line

    // The folder is given without a trailing backslash here; the test of the failed archive step
    // gives it with one, and both must work.
    setText(pathBox(screen), game);
    click(button(screen, "Install"));
    HWND done = window("Form2");
    ASSERT_TRUE(done);
    expectForm(done, 329, 234);
    // The form has no caption bar, yet it still has a window text, and that is how window("Form2")
    // finds it.
    EXPECT_EQ(GetWindowLongA(done, GWL_STYLE) & WS_CAPTION, 0);
    EXPECT_TRUE(waitUntil([&] { return focusOf(done) == button(done, "Finish"); }));
    EXPECT_TRUE(child(done, "Static", "The Installation was completed successfully."));
    EXPECT_TRUE(child(done, "Static", "Running VOXT:"));
    EXPECT_TRUE(child(done, "Static",
                      "Comments? Queries? Complaints? Compliments? Need a hint? Send an e-mail "
                      "to " VOXT_CONTACT_EMAIL));
    EXPECT_EQ(clientPixel(done, 8, 100), kRed);  // the frame
    EXPECT_FALSE(IsWindowEnabled(button(screen, "Back")));
    EXPECT_FALSE(IsWindowEnabled(button(screen, "Install")));
    const RECT place = windowRect(done);
    // The completion screen is moved aside so that the Back button beneath can be sampled, and
    // then put back where it was.
    SetWindowPos(done, nullptr, 600, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(waitUntil([&] { return faceShows(button(screen, "Back"), kGrey); }));
    SetWindowPos(done, nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);

    // Every file of the medium's data folder arrived, and the campaign's own INI and
    // sound archive were made.
    for (const auto& file : voxt::kCampaignFiles) {
        SCOPED_TRACE(file.destination);
        const std::string installed = readFile(game + "\\" + file.destination);
        if (std::string(file.destination) == "voxt.ini")
            EXPECT_EQ(installed, voxt::campaignIni('E'));
        else
            EXPECT_EQ(installed, readFile(medium + "\\" + file.source));
    }
    EXPECT_EQ(readFile(game + "\\voxt.exe").substr(0, 2), "MZ");
    EXPECT_EQ(readFile(game + "\\trakfuse.exe").substr(0, 2), "MZ");
    EXPECT_EQ(readFile(game + "\\voxt.rff"), kSoundsRff);
    const auto runs = waitForLines(game + "\\dos4gw.log", 1, 5);
    ASSERT_EQ(runs.size(), 1u);
    // The tool's log line has the form "command line|window style|folder". Cutting at the last bar
    // drops the folder, so "tool x|4|G:\game" would leave "tool x|4": the command and the style
    // are compared, the folder is not.
    EXPECT_EQ(runs[0].substr(0, runs[0].rfind('|')), std::string(voxt::kArchiveToolCommand) + "|4");

    // View readme shows the viewer that is open already.
    click(button(done, "View readme"));
    EXPECT_TRUE(waitUntil([&] { return findWindow(program->id(), "VOXT Readme", kForm) == viewer; }));

    click(button(done, "Finish"));
    EXPECT_TRUE(gone(done));
    EXPECT_TRUE(gone(screen));
    EXPECT_TRUE(waitUntil([&] { return !IsWindowEnabled(install); }));
    // With Install disabled, the focus has to land on Quit. The keyboard test builds on this: its
    // last step presses Quit without a Tab.
    EXPECT_TRUE(waitUntil([&] { return focusOf(menu) == button(menu, "Quit"); }))
        << "focus on " << text(focusOf(menu)) << ", active " << text(activeOf(menu));
    EXPECT_EQ(activeOf(menu), menu);
    EXPECT_TRUE(IsWindowVisible(viewer));
    EXPECT_TRUE(waitUntil([&] { return faceShows(install, kGrey); }));
    EXPECT_FALSE(faceShows(install, kRed));
    EXPECT_NE(clientPixel(menu, 180, 60), firstCover);

    // The grey Install does nothing.
    click(install);
    // That nothing happens cannot be waited for, so a wrongly opened form gets a second to appear
    // before the search.
    Sleep(1000);
    EXPECT_FALSE(findWindow(program->id(), "Terms of use", kForm));

    click(button(menu, "Quit"));
    EXPECT_TRUE(program->waitForExit(5));
}

// A build of another web address names it in the terms of use and the readme, and its Visit
// Website has the shell open it in a maximised window.
TEST_F(Setup, ABuildOfAnotherWebAddressNamesItAndVisitWebsiteOpensIt) {
    const std::string address = VOXT_OTHER_WEB_ADDRESS, usual = VOXT_WEB_ADDRESS;
    copyFile(VOXT_OTHER_SETUP_EXE, medium + "\\setup.exe");
    // Registered before setup runs and in force until the test returns. The scheme is the part
    // before the first colon: for an address that begins with "http:" find gives 4, and substr
    // keeps "http".
    const WebOpener browser(address.substr(0, address.find(':')), VOXT_STANDIN_DIR "\\browser.exe");
    start();
    // The new address must be there, the usual one must not, and the length must fit a text
    // written with the new address, which also notices a text that was cut short.
    auto expectAddress = [&](const std::string& shown, size_t length) {
        EXPECT_NE(shown.find(address), std::string::npos);
        EXPECT_EQ(shown.find(usual), std::string::npos);
        EXPECT_EQ(shown.size(), length);
    };

    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    expectAddress(text(children(terms, "Edit").at(0)), texts::licenceLength(address));
    click(button(menu, "View Readme"));
    HWND viewer = window("VOXT Readme");
    ASSERT_TRUE(viewer);
    expectAddress(text(children(viewer, "Edit").at(0)),
                  texts::readmeLength(address, VOXT_CONTACT_EMAIL));

    click(button(menu, "Visit Website"));
    const auto runs = waitForLines(medium + "\\browser.log", 1, 10);
    ASSERT_EQ(runs.size(), 1u) << "the browser was not started";
    // The address must come as one quoted argument, directly followed by window style 3, the
    // maximised window.
    EXPECT_NE(runs[0].find("\"" + address + "\"|3|"), std::string::npos) << runs[0];
}

TEST_F(Setup, DisagreeHidesTheTermsAndInstallBringsTheSameScreenBack) {
    start();
    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    HWND termsText = children(terms, "Edit").at(0);
    SendMessageA(termsText, EM_LINESCROLL, 0, 12);
    const int line = firstVisibleLine(termsText);
    EXPECT_GT(line, 0);
    SetWindowPos(terms, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);

    click(button(terms, "I Disagree"));
    EXPECT_TRUE(gone(terms));
    // The screen is hidden, not destroyed, which is why its scroll position and place can survive.
    EXPECT_TRUE(IsWindow(terms));

    click(button(menu, "Install"));
    EXPECT_EQ(window("Terms of use"), terms);
    EXPECT_EQ(windowRect(terms).left, 20);
    EXPECT_EQ(windowRect(terms).top, 30);
    EXPECT_EQ(firstVisibleLine(termsText), line);

    // Install while the screen is open shows that one screen again.
    click(button(menu, "Install"));
    Sleep(500);
    EXPECT_EQ(window("Terms of use"), terms);
    EXPECT_EQ(windowRect(terms).left, 20);
}

TEST_F(Setup, BackGivesFreshScreens) {
    start();
    HWND screen = openInstall();
    ASSERT_TRUE(screen);
    // Serves as a mark: if Back and I Agree brought the old screen back, its box would still hold
    // this path and not the default one.
    setText(pathBox(screen), "D:\\elsewhere");

    click(button(screen, "Back"));
    HWND terms = window("Terms of use");
    ASSERT_TRUE(terms);
    EXPECT_TRUE(gone(screen));
    EXPECT_TRUE(centred(terms));
    EXPECT_EQ(firstVisibleLine(children(terms, "Edit").at(0)), 0);

    click(button(terms, "I Agree"));
    HWND again = window("Install");
    ASSERT_TRUE(again);
    EXPECT_TRUE(centred(again));
    EXPECT_EQ(text(pathBox(again)), "C:\\games\\blood\\");
    EXPECT_TRUE(IsWindowEnabled(button(again, "Back")));
}

TEST_F(Setup, RefusesAFolderWithoutTheGame) {
    start();
    HWND screen = openInstall();
    ASSERT_TRUE(screen);
    // The folder exists and lies directly below a complete game folder, so setup must neither
    // accept a folder for merely existing nor look for the game one level up.
    freshFolder(game + "\\empty");
    // An empty box asks for the game at the root of the current drive, the medium's.
    for (const std::string& folder : {game + "\\empty", game + "\\empty\\", std::string()}) {
        SCOPED_TRACE(folder);
        setText(pathBox(screen), folder);
        click(button(screen, "Install"));
        EXPECT_EQ(takeMessageBox(), "VOXT Setup: Setup could not locate BLOOD in the specified folder!");
        // The refused path stays as typed; no backslash is added to it.
        EXPECT_EQ(text(pathBox(screen)), folder);
        EXPECT_TRUE(IsWindowEnabled(button(screen, "Install")));
        EXPECT_TRUE(IsWindowEnabled(button(screen, "Back")));
        EXPECT_FALSE(findWindow(program->id(), "Form2", kForm));
    }
    EXPECT_FALSE(exists(game + "\\voxt.ini"));
}

TEST_F(Setup, AFailedArchiveStepIsReportedBeforeTheCompletionScreen) {
    // Laid again before start() with the first option off: the folder still passes as a game
    // folder, but the archive step fails.
    layGameFolder(game, {false, true, true});
    start();
    HWND screen = openInstall();
    ASSERT_TRUE(screen);
    setText(pathBox(screen), game + "\\");
    click(button(screen, "Install"));

    HWND box = waitForMessageBox(program->id());
    ASSERT_TRUE(box);
    // Has to be checked while the box is open, because takeMessageBox() presses OK and setup then
    // goes on to the completion screen.
    EXPECT_FALSE(findWindow(program->id(), "Form2", kForm));
    EXPECT_EQ(takeMessageBox(), std::string("VOXT Setup: ") + voxt::kCustomResourcesFailure);

    HWND done = window("Form2");
    ASSERT_TRUE(done);
    EXPECT_TRUE(child(done, "Static", "The Installation was completed successfully."));
    EXPECT_EQ(readFile(game + "\\voxt.ini"), voxt::campaignIni('E'));
    EXPECT_FALSE(exists(game + "\\voxt.rff"));
}

TEST_F(Setup, AMissingCampaignFileStopsSetupWithAMessageNamingIt) {
    DeleteFileA((medium + "\\data\\m5").c_str());
    start();
    HWND screen = openInstall();
    ASSERT_TRUE(screen);
    setText(pathBox(screen), game);
    click(button(screen, "Install"));
    const std::string said = takeMessageBox();
    // Searching backwards from position 0 can match at the very start alone, so this asks whether
    // the message begins with the title.
    EXPECT_EQ(said.rfind("VOXT Setup: ", 0), 0u) << said;
    EXPECT_NE(said.find("data\\m5"), std::string::npos) << said;
    EXPECT_TRUE(program->waitForExit(5));
    // Files are copied in order and the missing one stops the copying: the map before it has
    // arrived and stays, its own map does not exist.
    EXPECT_TRUE(exists(game + "\\voxte1m4.map"));
    EXPECT_FALSE(exists(game + "\\voxte1m5.map"));
}

TEST_F(Setup, BrowseOpensTheShellsFolderBrowserOwnedByTheScreen) {
    start();
    HWND screen = openInstall();
    ASSERT_TRUE(screen);
    setText(pathBox(screen), "typed by the user");
    click(button(screen, "Browse"));

    HWND browser = waitForOwnedWindow(program->id(), screen);
    ASSERT_TRUE(browser);
    EXPECT_TRUE(child(browser, "Static", "Select your original BLOOD folder:"));
    // This is what the Cancel button sends. It is posted so that the test does not wait inside the
    // browser's own message loop.
    PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(waitUntil([&] { return !IsWindow(browser); }));
    // The browser's window disappears before setup has dealt with the answer. A cancelled choice
    // comes back as an empty path, which must not replace the typed text.
    Sleep(300);
    EXPECT_EQ(text(pathBox(screen)), "typed by the user");
}

TEST_F(Setup, TheReadmeViewerIsOneWindowUntilItIsClosed) {
    start();
    click(button(menu, "View Readme"));
    HWND viewer = window("VOXT Readme");
    ASSERT_TRUE(viewer);
    expectForm(viewer, 480, 284);
    EXPECT_TRUE(GetWindowLongA(viewer, GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
    HWND readme = children(viewer, "Edit").at(0);
    EXPECT_EQ(text(readme).size(), texts::readmeLength(VOXT_WEB_ADDRESS, VOXT_CONTACT_EMAIL));
    EXPECT_TRUE(waitUntil([&] { return focusOf(viewer) == readme; }))
        << "focus on " << focusOf(viewer) << " " << text(focusOf(viewer)).substr(0, 20) << ", active "
        << text(activeOf(viewer)) << " viewer " << viewer << " readme " << readme;
    // The text box covers the whole client area.
    const RECT client = clientRectOnScreen(viewer), box = windowRect(readme);
    EXPECT_EQ(box.left, client.left);
    EXPECT_EQ(box.top, client.top);
    // Right and bottom may reach beyond the client area, whereas left and top must meet it
    // exactly.
    EXPECT_GE(box.right, client.right);
    EXPECT_GE(box.bottom, client.bottom);

    SendMessageA(readme, EM_LINESCROLL, 0, 40);
    const int line = firstVisibleLine(readme);
    EXPECT_GT(line, 0);
    SetWindowPos(viewer, nullptr, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    click(button(menu, "View Readme"));
    Sleep(500);
    EXPECT_EQ(findWindow(program->id(), "VOXT Readme", kForm), viewer);
    EXPECT_EQ(windowRect(viewer).left, 5);
    EXPECT_EQ(firstVisibleLine(readme), line);

    // Closing, unlike hiding the terms of use, discards the window: the next View Readme makes
    // another one, centred and at the top of its text.
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    EXPECT_TRUE(gone(viewer));
    click(button(menu, "View Readme"));
    HWND fresh = window("VOXT Readme");
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, viewer);
    EXPECT_TRUE(centred(fresh));
    EXPECT_EQ(firstVisibleLine(children(fresh, "Edit").at(0)), 0);
}

TEST_F(Setup, ClosingTheLastWindowEndsSetup) {
    start();
    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    click(button(terms, "I Disagree"));
    EXPECT_TRUE(gone(terms));
    // Only the hidden terms of use are left: nothing would be on the screen.
    PostMessageA(menu, WM_CLOSE, 0, 0);
    EXPECT_TRUE(program->waitForExit(5));
}

TEST_F(Setup, TabMovesThroughTheScreensInTheirOrder) {
    start();
    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    HWND termsText = children(terms, "Edit").at(0);
    ASSERT_TRUE(waitUntil([&] { return focusOf(terms) == termsText; }));
    EXPECT_TRUE(tabsTo(terms, button(terms, "I Agree")));
    EXPECT_TRUE(tabsTo(terms, button(terms, "I Disagree")));
    EXPECT_TRUE(tabsTo(terms, termsText));

    click(button(terms, "I Agree"));
    HWND screen = window("Install");
    ASSERT_TRUE(screen);
    // From here the Tab order is a ring of four: Install, Back, the path box, Browse, and Install
    // again.
    ASSERT_TRUE(waitUntil([&] { return focusOf(screen) == button(screen, "Install"); }));
    EXPECT_TRUE(tabsTo(screen, button(screen, "Back")));
    EXPECT_TRUE(tabsTo(screen, pathBox(screen)));
    EXPECT_TRUE(tabsTo(screen, button(screen, "Browse")));
    EXPECT_TRUE(tabsTo(screen, button(screen, "Install")));

    // Space on the focused Back button goes back to the terms of use.
    EXPECT_TRUE(tabsTo(screen, button(screen, "Back")));
    press(button(screen, "Back"), VK_SPACE);
    EXPECT_TRUE(window("Terms of use"));
    EXPECT_TRUE(gone(screen));
}

// The whole road by the keyboard: each button is reached with Tab and pressed with the key of
// the case, Space or Enter, as a user presses a focused command button.
class SetupByKeyboard : public Setup, public ::testing::WithParamInterface<WPARAM> {};

TEST_P(SetupByKeyboard, TheKeyPressesTheFocusedButton) {
    struct Press {
        const char* form;    // the form whose button is pressed
        int tabs;            // Tab presses from where the focus is when the form comes up
        const char* button;  // the button that they reach
        const char* next;    // the form that the press brings up; "" when setup ends
        bool formCloses;     // the form goes with the press
    };
    // Each row starts where the one before ended. The main menu comes twice: first with the focus
    // on Install, and after Finish with the focus on Quit, so neither row needs a Tab.
    const Press road[] = {
        {"VOXT Setup", 0, "Install", "Terms of use", false},
        {"Terms of use", 1, "I Agree", "Install", true},
        {"Install", 0, "Install", "Form2", false},
        {"Form2", 0, "Finish", "VOXT Setup", true},
        {"VOXT Setup", 0, "Quit", "", true},
    };
    start();
    for (const Press& step : road) {
        SCOPED_TRACE(std::string(step.form) + ": " + step.button);
        HWND form = window(step.form);
        ASSERT_TRUE(form);
        if (std::string(step.form) == "Install") setText(pathBox(form), game);
        HWND target = button(form, step.button);
        // A form that has just come up may not have the focus yet, and a Tab would then have no
        // control to go to.
        ASSERT_TRUE(waitUntil([&] { return focusOf(form) != nullptr; }));
        for (int i = 0; i < step.tabs; ++i) press(focusOf(form), VK_TAB);
        ASSERT_TRUE(waitUntil([&] { return focusOf(form) == target; }))
            << "the focus is on " << text(focusOf(form));

        press(target, GetParam());
        // An empty next means that setup itself ends, so there is no further form to look for.
        if (!*step.next) {
            EXPECT_TRUE(program->waitForExit(5));
            break;
        }
        EXPECT_TRUE(window(step.next));
        if (step.formCloses) {
            EXPECT_TRUE(gone(form));
        }
    }
    // Shows that the key presses really carried out an installation and did not just move from
    // form to form.
    EXPECT_TRUE(exists(game + "\\voxt.ini"));
}

INSTANTIATE_TEST_SUITE_P(Keys, SetupByKeyboard, ::testing::Values(VK_SPACE, VK_RETURN),
                         [](const auto& info) { return info.param == VK_SPACE ? "Space" : "Enter"; });

// No form has a default or a cancel button: Enter in a text box and Escape anywhere do
// nothing, not even on a screen whose Install would succeed.
TEST_F(Setup, EnterInATextBoxAndEscapeDoNothing) {
    start();
    // Enter and Escape, then a key whose effect shows that they have been handled.
    auto nothingFrom = [&](HWND form, HWND focused, auto handled) {
        press(focused, VK_RETURN);
        press(focused, VK_ESCAPE);
        EXPECT_TRUE(handled());
        EXPECT_TRUE(IsWindowVisible(form));
        EXPECT_EQ(windowsOf(program->id()).size(), 2u) << "a window came or went";
    };

    click(button(menu, "View Readme"));
    HWND viewer = window("VOXT Readme");
    ASSERT_TRUE(viewer);
    HWND readme = children(viewer, "Edit").at(0);
    ASSERT_TRUE(waitUntil([&] { return focusOf(viewer) == readme; }));
    const std::string readmeText = text(readme);
    nothingFrom(viewer, readme, [&] {
        // Page Down scrolls the text without changing it, so a first visible line above 0 tells
        // that the key has arrived.
        press(readme, VK_NEXT);
        return waitUntil([&] { return firstVisibleLine(readme) > 0; }, 5);
    });
    EXPECT_EQ(text(readme), readmeText);
    // The viewer has to go before the terms of use open, or the count of windows would be three.
    PostMessageA(viewer, WM_CLOSE, 0, 0);
    ASSERT_TRUE(gone(viewer));

    HWND terms = openLicence();
    ASSERT_TRUE(terms);
    HWND termsText = children(terms, "Edit").at(0);
    ASSERT_TRUE(waitUntil([&] { return focusOf(terms) == termsText; }));
    nothingFrom(terms, termsText, [&] { return tabsTo(terms, button(terms, "I Agree")); });

    click(button(terms, "I Agree"));
    HWND screen = window("Install");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(gone(terms));
    // A valid game folder is entered on purpose: if Enter or Escape did set off Install, it would
    // succeed and leave the voxt.ini that the last check looks for.
    setText(pathBox(screen), game);
    ASSERT_TRUE(waitUntil([&] { return focusOf(screen) == button(screen, "Install"); }));
    // Escape alone is tried on the button, since Enter on a focused button presses it. The Tabs
    // that follow show that the Escape has been handled.
    press(button(screen, "Install"), VK_ESCAPE);
    EXPECT_TRUE(tabsTo(screen, button(screen, "Back")));
    EXPECT_TRUE(tabsTo(screen, pathBox(screen)));
    nothingFrom(screen, pathBox(screen), [&] { return tabsTo(screen, button(screen, "Browse")); });
    EXPECT_EQ(text(pathBox(screen)), game);
    EXPECT_FALSE(exists(game + "\\voxt.ini"));
}
