// Drives the programs' windows from a test as a user's automation would: finds windows and
// controls, reads their texts, presses buttons, samples the screen.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace driver {

// A program under test, started with a current folder of the test's choice. The
// destructor ends it if it is still running.
class Program {
public:
    Program(const std::string& exe, const std::string& currentFolder);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    DWORD id() const { return info_.dwProcessId; }
    // Waits for the end of the program; true if it ended within `seconds`.
    bool waitForExit(double seconds);
    bool running();
    DWORD exitCode();

private:
    PROCESS_INFORMATION info_{};
};

// A visible top-level window of the program with this caption (and class, if given).
HWND findWindow(DWORD process, const std::string& caption, const char* windowClass = nullptr);
// Waits up to `seconds` for such a window; null if none came.
HWND waitForWindow(DWORD process, const std::string& caption, const char* windowClass = nullptr,
                   double seconds = 10);
// Every visible top-level window of the program.
std::vector<HWND> windowsOf(DWORD process);

// A window of the program owned by `owner` (a dialog it opened); null if none came.
HWND waitForOwnedWindow(DWORD process, HWND owner, double seconds = 10);

std::string className(HWND window);

// A message box of the program: waits for it, reads its text, closes it with OK.
HWND waitForMessageBox(DWORD process, double seconds = 10);
std::string messageBoxText(HWND box);
void pressOk(HWND box);

// A child window, at any depth, of this class with this text.
HWND child(HWND parent, const char* windowClass, const std::string& text);
// The children of this class, at any depth, in their order.
std::vector<HWND> children(HWND parent, const char* windowClass);

std::string text(HWND window);
void setText(HWND window, const std::string& text);
// Presses a button as a click would, without waiting for its handler.
void click(HWND button);
// Presses a key as the keyboard does for `window`, the control with the focus: through the
// program's message loop, without waiting for it.
void press(HWND window, WPARAM key);
// Real input, as a user's mouse and keyboard give it, through the X server that Wine draws on:
// xdotool, a Unix program that Wine starts by its path on drive Z:. For a desktop with a window
// manager, where a posted message would pass by the manager. Each returns once the X server
// has the input, not once the program has handled it.
void realClick(HWND window);     // a left click at the centre of the window
void realKey(const char* name);  // a key by its X name: "space", "Tab"

// Waits until `condition` holds or `seconds` pass; returns whether it held.
template <class Condition>
bool waitUntil(Condition condition, double seconds = 10) {
    for (DWORD start = GetTickCount();; Sleep(50)) {
        if (condition()) return true;
        if (GetTickCount() - start > seconds * 1000) return false;
    }
}

// Geometry in screen pixels.
RECT windowRect(HWND window);
RECT clientRectOnScreen(HWND window);
SIZE clientSize(HWND window);
// The screen's colour at a point, and at a point relative to a window's client area.
COLORREF screenPixel(int x, int y);
COLORREF clientPixel(HWND window, int x, int y);

// The window with the keyboard focus and the active window of the program's GUI thread.
HWND focusOf(HWND anyWindowOfThread);
HWND activeOf(HWND anyWindowOfThread);

// Expects a top-level window to be centred on the screen, to the pixel.
bool centred(HWND window);

}  // namespace driver
