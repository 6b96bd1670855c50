// Walks a newcomer's installation through setup's windows, as the demo does where there is
// no display of the user's, and keeps a picture of each window: tour <setup.exe> <game
// folder> <folder for the pictures>. After the installation it starts the installed
// launcher and track merger from the game folder and keeps their pictures too.
#include "driver.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

using namespace driver;

namespace {

// Plays the user by finding windows and buttons through their captions, clicking them and
// photographing each window before moving on. main holds the whole route in order; form and button
// look things up through need, which ends the tour with exit code 1 at the first thing missing.
// shoot writes into gShots and numbers the pictures with gCount, so the file names sort in the
// order of the tour.
std::string gShots;
int gCount = 0;

// Saves what the screen shows of `window` (with its frame) as a 24-bit BMP file.
void shoot(HWND window, const std::string& name) {
    Sleep(700);  // let it finish drawing
    // The pixels come from the screen, not from the window, so whatever covers the window is in
    // the picture too.
    const RECT r = windowRect(window);
    const int w = r.right - r.left, h = r.bottom - r.top;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP picture = CreateCompatibleBitmap(screen, w, h);
    HGDIOBJ old = SelectObject(memory, picture);
    BitBlt(memory, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
    // GetDIBits needs a bitmap that is not selected into a device context, so it is taken out
    // first.
    SelectObject(memory, old);

    BITMAPINFOHEADER info{};
    info.biSize = sizeof info;
    info.biWidth = w;
    // A positive height means rows from the bottom up, the usual order in a BMP file.
    info.biHeight = h;
    info.biPlanes = 1;
    info.biBitCount = 24;
    // BMP rows are padded to a multiple of 4 bytes: 101 pixels take 303 bytes, stored as 304.
    const int stride = (w * 3 + 3) & ~3;
    std::vector<char> pixels(stride * h);
    GetDIBits(memory, picture, 0, h, pixels.data(), reinterpret_cast<BITMAPINFO*>(&info),
              DIB_RGB_COLORS);
    DeleteObject(picture);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);

    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;
    // 24-bit pixels have no colour table, so they follow the two headers directly.
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + pixels.size();
    char path[MAX_PATH];
    snprintf(path, sizeof path, "%s\\%02d-%s.bmp", gShots.c_str(), ++gCount, name.c_str());
    FILE* out = fopen(path, "wb");
    if (!out) return;
    fwrite(&file, sizeof file, 1, out);
    fwrite(&info, sizeof info, 1, out);
    fwrite(pixels.data(), 1, pixels.size(), out);
    fclose(out);
    printf("%s\n", path);
}

// A step of the walk that does not come about ends the walk; the programs that it started end
// with it (their destructors), so that nothing is left on the desktop.
HWND need(HWND window, const std::string& what) {
    if (!window) throw std::runtime_error("no " + what);
    return window;
}

HWND form(DWORD process, const char* caption) {
    HWND found = waitForWindow(process, caption, "VoxtForm");
    if (HWND box = found ? nullptr : waitForMessageBox(process, 0))
        return need(nullptr, std::string(caption) + "; the program says: " + messageBoxText(box));
    return need(found, caption);
}

HWND button(HWND form, const char* role) { return need(child(form, "Button", role), role); }

// The walk: setup's windows from the main menu to Quit, then the installed programs.
void walk(const std::string& setup, const std::string& game) {
    const std::string medium = setup.substr(0, setup.find_last_of('\\') + 1);

    Program program(setup, medium);
    const DWORD id = program.id();
    HWND menu = form(id, "VOXT Setup");
    shoot(menu, "main-menu");

    click(button(menu, "View Readme"));
    HWND viewer = form(id, "VOXT Readme");
    shoot(viewer, "readme-viewer");
    PostMessageA(viewer, WM_CLOSE, 0, 0);

    click(button(menu, "Install"));
    HWND terms = form(id, "Terms of use");
    shoot(terms, "terms-of-use");
    click(button(terms, "I Agree"));

    HWND screen = form(id, "Install");
    shoot(screen, "game-folder");
    click(button(screen, "Browse"));
    HWND browser = need(waitForOwnedWindow(id, screen), "folder browser");
    shoot(browser, "folder-browser");
    PostMessageA(browser, WM_COMMAND, IDCANCEL, 0);
    waitUntil([&] { return !IsWindow(browser); });

    setText(children(screen, "Edit").at(0), game);
    click(button(screen, "Install"));
    HWND done = form(id, "Form2");
    shoot(done, "completion");
    click(button(done, "Finish"));
    waitUntil([&] { return !IsWindow(done) || !IsWindowVisible(done); });
    waitUntil([&] { return !IsWindowEnabled(button(menu, "Install")); });
    shoot(menu, "main-menu-after-installation");
    click(button(menu, "Quit"));
    program.waitForExit(5);

    Program merger(game + "\\trakfuse.exe", game);
    shoot(form(merger.id(), "Trakfuse"), "track-merger");
    click(button(form(merger.id(), "Trakfuse"), "Done"));
    merger.waitForExit(5);

    Program launcher(game + "\\voxt.exe", game);
    shoot(form(launcher.id(), "Form1"), "launcher");
    launcher.waitForExit(15);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        fprintf(stderr, "usage: tour <setup.exe> <game folder> <folder for the pictures>\n");
        return 2;
    }
    gShots = argv[3];
    try {
        walk(argv[1], argv[2]);
    } catch (const std::exception& e) {
        fprintf(stderr, "tour: %s\n", e.what());
        return 1;
    }
    // The virtual desktop that the demo runs the walk in ends with exit code 0 whatever the walk
    // did: this line tells the demo that it went to its end.
    printf("tour: walked through every window\n");
    return 0;
}
