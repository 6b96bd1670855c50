// Paths under a double-byte ANSI code page (932), in which the second byte of many characters is
// the backslash's: KATAKANA SO is 0x83 0x5C. Runs under the Japanese locale (its runner in
// tests/CMakeLists.txt sets LC_ALL and LOCPATH), and so does setup, which it starts.
#include "folder_browser.h"
#include "installation.h"

#include "driver.h"
#include "files.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace testing_files;
using namespace driver;

namespace {

constexpr char kSo[] = "\x83\x5C";  // KATAKANA SO
constexpr char kForm[] = "VoxtForm";

class CodePage932 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(GetACP(), 932u) << "not under code page 932: LC_ALL=ja_JP.UTF-8 with its locale";
    }
};

const char* gShellPath;
PIDLIST_ABSOLUTE WINAPI chosen(LPBROWSEINFOA) { return reinterpret_cast<PIDLIST_ABSOLUTE>(&gShellPath); }
BOOL WINAPI pathOf(PCIDLIST_ABSOLUTE, LPSTR buffer) {
    std::memcpy(buffer, gShellPath, std::strlen(gShellPath) + 1);
    return TRUE;
}
void WINAPI freed(LPVOID) {}

}  // namespace

TEST_F(CodePage932, AFolderEndsInABackslashOnlyWhenItsLastCharacterIsOne) {
    const std::string so = kSo;
    struct Case {
        std::string typed, folder;
    } cases[] = {
        {"C:\\games\\" + so, "C:\\games\\" + so + "\\"},
        {"C:\\games\\" + so + "\\", "C:\\games\\" + so + "\\"},
        {"C:\\games\\\x95\x5C", "C:\\games\\\x95\x5C\\"},  // a kanji ending in 0x5C
        {"C:\\" + so + "\\blood", "C:\\" + so + "\\blood\\"},
        {"", "\\"},
    };
    for (const Case& c : cases) EXPECT_EQ(voxt::gameFolder(c.typed), c.folder) << c.typed;

    // A folder chosen in the browser gets the same rule.
    const std::string chosenFolder = "G:\\" + so;
    gShellPath = chosenFolder.c_str();
    EXPECT_EQ(voxt::browseForFolder(nullptr, "title", {chosen, pathOf, freed}), chosenFolder + "\\");
}

// setup started from the medium, with the game folder typed without its backslash.
TEST_F(CodePage932, SetupInstallsIntoAFolderWhoseNameEndsInADoubleByteCharacter) {
    const std::string medium = "E:\\" + caseName(), game = "G:\\" + caseName() + "\\" + kSo;
    freshFolder(medium);
    copyTree(VOXT_MEDIUM_DIR, medium);
    layGameFolder(game);

    Program setup(medium + "\\setup.exe", "C:\\");
    HWND menu = waitForWindow(setup.id(), "VOXT Setup", kForm);
    ASSERT_TRUE(menu);
    click(child(menu, "Button", "Install"));
    HWND terms = waitForWindow(setup.id(), "Terms of use", kForm);
    ASSERT_TRUE(terms);
    click(child(terms, "Button", "I Agree"));
    HWND screen = waitForWindow(setup.id(), "Install", kForm);
    ASSERT_TRUE(screen);
    setText(children(screen, "Edit").at(0), game);
    click(child(screen, "Button", "Install"));

    ASSERT_TRUE(waitForWindow(setup.id(), "Form2", kForm))
        << "setup said: " << messageBoxText(waitForMessageBox(setup.id(), 1));
    for (const auto& file : voxt::kCampaignFiles)
        EXPECT_TRUE(exists(game + "\\" + file.destination)) << file.destination;
    const auto runs = waitForLines(game + "\\dos4gw.log", 1, 5);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].substr(runs[0].rfind('|') + 1), game) << "the archive tool's current folder";
}

// The medium's folder is found at the last "\" character of setup's own path, also when the
// program's name holds a character whose second byte is 0x5C.
TEST_F(CodePage932, SetupNamedWithADoubleByteCharacterFindsItsOwnFolder) {
    // 表ソ: both characters end in 0x5C; a cut at the second would leave a folder 表 that is not there.
    const std::string medium = "E:\\" + caseName(), renamed = medium + "\\\x95\x5C" + kSo + ".exe";
    freshFolder(medium);
    copyTree(VOXT_MEDIUM_DIR, medium);
    copyFile(medium + "\\setup.exe", renamed);

    Program setup(renamed, "C:\\");
    HWND menu = waitForWindow(setup.id(), "VOXT Setup", kForm);
    ASSERT_TRUE(menu) << "setup said: " << messageBoxText(waitForMessageBox(setup.id(), 1));
    // The readme viewer makes setup's own folder current again as it loads.
    click(child(menu, "Button", "View Readme"));
    EXPECT_TRUE(waitForWindow(setup.id(), "VOXT Readme", kForm));
    EXPECT_FALSE(waitForMessageBox(setup.id(), 1));
}
