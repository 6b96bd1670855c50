// The launcher end to end: the built program from the medium, installed as "voxt.exe" in a
// game folder with the stand-in game, driven under Wine as a user's automation would.
#include "driver.h"
#include "files.h"

#include <gtest/gtest.h>
#include <windows.h>


using namespace testing_files;

namespace {

constexpr char kGameCommand[] = "blood.exe -quick -ini voxt.ini -snd voxt.rff";
constexpr char kFailureText[] = "Could not locate blood.exe or VOXT data is missing.";
constexpr char kTitlePicture[] = VOXT_TEST_DATA_DIR "\\..\\..\\assets\\title.bmp";

// One line of a stand-in's log: "<command line>|<window style>|<current folder>".
struct GameRun {
    std::string commandLine, style, folder;
};
GameRun parseRun(const std::string& line) {
    const size_t first = line.find('|'), second = line.find('|', first + 1);
    if (second == std::string::npos) return {line, "", ""};
    return {line.substr(0, first), line.substr(first + 1, second - first - 1), line.substr(second + 1)};
}

// Whether the local time is so close to midnight that the launcher's first tick may fall in
// the seconds after midnight, where it runs on to a second tick.
bool nearMidnight() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    const int seconds = now.wHour * 3600 + now.wMinute * 60 + now.wSecond;
    return seconds < 30 || seconds >= 86400 - 30;
}

// A 24-bit bottom-up uncompressed BMP file, read for sampling; empty when it cannot be read.
class Picture {
public:
    explicit Picture(const char* path) {
        if (!exists(path)) return;
        bytes_ = readFile(path);
        if (bytes_.size() < 54 || bytes_.compare(0, 2, "BM") != 0) {
            bytes_.clear();
            return;
        }
        const auto* info = reinterpret_cast<const BITMAPINFOHEADER*>(&bytes_[14]);
        const auto* file = reinterpret_cast<const BITMAPFILEHEADER*>(&bytes_[0]);
        if (info->biBitCount != 24 || info->biCompression != BI_RGB || info->biHeight <= 0) {
            bytes_.clear();
            return;
        }
        width_ = info->biWidth;
        height_ = info->biHeight;
        offset_ = file->bfOffBits;
        stride_ = (width_ * 3 + 3) & ~3;
        if (bytes_.size() < offset_ + size_t(stride_) * height_) bytes_.clear();
    }
    bool readable() const { return !bytes_.empty(); }
    COLORREF at(int x, int y) const {
        const auto* p = reinterpret_cast<const unsigned char*>(&bytes_[offset_ + size_t(height_ - 1 - y) * stride_ + x * 3]);
        return RGB(p[2], p[1], p[0]);
    }

private:
    std::string bytes_;
    int width_ = 0, height_ = 0, stride_ = 0;
    size_t offset_ = 0;
};

std::string hex(COLORREF colour) {
    char text[16];
    wsprintfA(text, "#%02X%02X%02X", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

// Compares the title window's client area with the picture at a few distinctive points:
// the lettering, the flames at both sides, the lower lettering, and the last column that
// the window shows. Points that another program's window covers are left out; waits a
// little for the first painting. Returns a description of the first mismatch, or "".
std::string pictureMismatch(HWND window, const Picture& picture, int* compared) {
    const POINT points[] = {{200, 60}, {300, 40}, {30, 240}, {600, 240}, {320, 440}, {638, 0}};
    std::string mismatch;
    driver::waitUntil([&] {
        mismatch.clear();
        *compared = 0;
        const RECT client = driver::clientRectOnScreen(window);
        for (POINT p : points) {
            const POINT onScreen{client.left + p.x, client.top + p.y};
            if (WindowFromPoint(onScreen) != window) continue;
            ++*compared;
            const COLORREF shown = driver::screenPixel(onScreen.x, onScreen.y);
            if (shown != picture.at(p.x, p.y) && mismatch.empty())
                mismatch = "at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") shown " +
                           hex(shown) + ", picture " + hex(picture.at(p.x, p.y));
        }
        return mismatch.empty();
    }, 3);
    return mismatch;
}

// Where the launcher is started from: the game folder itself, or another current folder
// (a shortcut's working folder), in which case the game gets that folder too.
struct Start {
    const char* name;
    const char* currentSubfolder;  // below the game folder; "" for the game folder
};

void PrintTo(const Start& start, std::ostream* os) { *os << start.name; }

class Launcher : public ::testing::TestWithParam<Start> {
protected:
    void SetUp() override {
        layGameFolder(game);
        copyFile(VOXT_MEDIUM_DIR "\\data\\voxt", exe);
    }

    const std::string game = "G:\\" + caseName();
    const std::string exe = game + "\\voxt.exe";
};

}  // namespace

TEST_P(Launcher, StartsTheGameShowsTheTitleAndEndsByItself) {
    const std::string current =
        *GetParam().currentSubfolder ? game + "\\" + GetParam().currentSubfolder : game;
    if (current != game) freshFolder(current);
    const std::string log = current + "\\blood.log";

    const bool startedNearMidnight = nearMidnight();
    const DWORD started = GetTickCount();
    driver::Program launcher(exe, current);

    const std::vector<std::string> runs = waitForLines(log, 1, 5);
    ASSERT_EQ(runs.size(), 1u) << "the game was not started";
    const GameRun run = parseRun(runs[0]);
    EXPECT_EQ(run.commandLine, kGameCommand);
    EXPECT_EQ(run.style, "1") << "a normal window with the focus";
    EXPECT_EQ(lower(run.folder), lower(current));
    if (current != game) {
        EXPECT_FALSE(exists(game + "\\blood.log")) << "the game ran in the launcher's own folder";
    }

    HWND window = driver::waitForWindow(launcher.id(), "Form1", "VoxtForm", 5);
    ASSERT_TRUE(window) << "no title window";
    const SIZE client = driver::clientSize(window);
    EXPECT_EQ(client.cx, 639);
    EXPECT_EQ(client.cy, 480);
    EXPECT_TRUE(driver::centred(window));
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0) << "a frame or a caption bar";
    const RECT outer = driver::windowRect(window), inner = driver::clientRectOnScreen(window);
    EXPECT_TRUE(EqualRect(&outer, &inner)) << "the window is not all client area";
    // Kept out of the task bar: owned by the program's hidden window, no task-bar style.
    EXPECT_TRUE(GetWindow(window, GW_OWNER));
    EXPECT_EQ(exStyle & WS_EX_APPWINDOW, 0);
    EXPECT_EQ(exStyle & WS_EX_TOPMOST, 0) << "the title is not kept on top";

    const Picture picture(kTitlePicture);
    HDC screen = GetDC(nullptr);
    const bool trueColour = GetDeviceCaps(screen, BITSPIXEL) >= 24;
    ReleaseDC(nullptr, screen);
    if (picture.readable() && trueColour) {
        int compared = 0;
        EXPECT_EQ(pictureMismatch(window, picture, &compared), "");
        EXPECT_GE(compared, 2) << "other windows covered the title";
    }

    ASSERT_TRUE(launcher.waitForExit(25)) << "the launcher did not end";
    const double seconds = (GetTickCount() - started) / 1000.0;
    EXPECT_EQ(launcher.exitCode(), 0u);
    EXPECT_EQ(waitForLines(log, 2, 0).size(), 1u) << "the game was started more than once";

    if (startedNearMidnight || nearMidnight()) GTEST_SKIP() << "too close to midnight to time the title";
    EXPECT_GE(seconds, 9.0);
    EXPECT_LE(seconds, 13.0);
}

INSTANTIATE_TEST_SUITE_P(From, Launcher,
                         ::testing::Values(Start{"TheGameFolder", ""},
                                           Start{"AnotherCurrentFolder", "elsewhere"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LauncherWithoutTheGame, ShowsOnlyTheMessageBoxAndEndsAfterOk) {
    const std::string game = "G:\\" + caseName();
    layGameFolder(game, {true, true, false});
    copyFile(VOXT_MEDIUM_DIR "\\data\\voxt", game + "\\voxt.exe");

    driver::Program launcher(game + "\\voxt.exe", game);
    bool titleShown = false;
    HWND box = nullptr;
    // Watches every visible window of the launcher; the title window must never be one.
    auto watch = [&] {
        box = nullptr;
        for (HWND window : driver::windowsOf(launcher.id())) {
            if (driver::className(window) == "VoxtForm") titleShown = true;
            if (driver::className(window) == "#32770" && GetDlgItem(window, 0xFFFF)) box = window;
        }
        return box != nullptr;
    };
    ASSERT_TRUE(driver::waitUntil(watch, 10)) << "no message box";
    // The box stays a moment: nothing else of the launcher may come up beside it.
    driver::waitUntil([&] { watch(); return false; }, 1);
    ASSERT_TRUE(box);

    EXPECT_EQ(driver::text(box), "Voxt");
    EXPECT_EQ(driver::messageBoxText(box), kFailureText);
    const std::vector<HWND> buttons = driver::children(box, "Button");
    ASSERT_EQ(buttons.size(), 1u) << "the box offers more than OK";
    EXPECT_EQ(driver::text(buttons[0]), "OK");
    EXPECT_EQ(driver::windowsOf(launcher.id()), std::vector<HWND>{box});

    driver::pressOk(box);
    EXPECT_TRUE(driver::waitUntil([&] { watch(); return !launcher.running(); }, 3))
        << "the launcher did not end after OK";
    EXPECT_FALSE(titleShown) << "the title window was shown";
    EXPECT_EQ(launcher.exitCode(), 0u);
}

// The two programs that the medium carries for the game folder are 32-bit Windows GUI
// programs, whatever their names on the medium.
class MediumProgram : public ::testing::TestWithParam<const char*> {};

TEST_P(MediumProgram, IsAWindowsGuiProgram) {
    const std::string bytes = readFile(std::string(VOXT_MEDIUM_DIR "\\data\\") + GetParam());
    ASSERT_GE(bytes.size(), sizeof(IMAGE_DOS_HEADER));
    ASSERT_EQ(bytes.substr(0, 2), "MZ");
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(bytes.data());
    ASSERT_GE(bytes.size(), dos->e_lfanew + sizeof(IMAGE_NT_HEADERS32));
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS32*>(bytes.data() + dos->e_lfanew);
    EXPECT_EQ(nt->Signature, IMAGE_NT_SIGNATURE);
    EXPECT_EQ(nt->FileHeader.Machine, IMAGE_FILE_MACHINE_I386);
    EXPECT_EQ(nt->OptionalHeader.Subsystem, IMAGE_SUBSYSTEM_WINDOWS_GUI);
}

INSTANTIATE_TEST_SUITE_P(Data, MediumProgram, ::testing::Values("voxt", "add"),
                         [](const auto& info) { return std::string(info.param); });
