/*
 * Starts a program, finds its windows by process id and works them from outside, so state lives in
 * the program and its windows rather than here. The finders share one path: windowsOf collects the
 * visible top-level windows, findWindow and the wait functions filter that list, and waitUntil
 * repeats the look until a match comes or time runs out. Reads and setText are sent and wait for
 * the answer, while click, press and pressOk are posted and return at once, so a test must then
 * wait for the effect. realClick and realKey go through xdotool instead and reach whatever is at
 * that point or has the focus.
 */
#include "driver.h"

#include <cstdlib>
#include <stdexcept>

namespace driver {

Program::Program(const std::string& exe, const std::string& currentFolder) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // The quotes keep a path with spaces together as the first argument; CreateProcessA takes the
    // line as a writable buffer, hence &line[0].
    std::string line = "\"" + exe + "\"";
    if (!CreateProcessA(exe.c_str(), &line[0], nullptr, nullptr, FALSE, 0, nullptr,
                        currentFolder.c_str(), &startup, &info_))
        throw std::runtime_error("cannot start " + exe + ": error " + std::to_string(GetLastError()));
    // Gives the program up to five seconds to reach its message loop. The result is ignored, so a
    // slower program passes too and the window waits must cover the rest.
    WaitForInputIdle(info_.hProcess, 5000);
}

Program::~Program() {
    if (running()) {
        TerminateProcess(info_.hProcess, 99);
        // TerminateProcess only starts the end; without this wait the program could still hold its
        // files when the next test clears the folder.
        WaitForSingleObject(info_.hProcess, 5000);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

bool Program::waitForExit(double seconds) {
    return WaitForSingleObject(info_.hProcess, static_cast<DWORD>(seconds * 1000)) == WAIT_OBJECT_0;
}

// A wait of zero milliseconds only polls: a process handle stays unsignalled, giving WAIT_TIMEOUT,
// until the process has ended.
bool Program::running() { return WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT; }

// Call it after waitForExit has returned true: for a running process Windows gives STILL_ACTIVE
// (259) as the code.
DWORD Program::exitCode() {
    DWORD code = 0;
    GetExitCodeProcess(info_.hProcess, &code);
    return code;
}

namespace {

struct Search {
    DWORD process;
    std::vector<HWND> found;
};

// EnumWindows passes its callback one LPARAM, so the wanted process and the result list travel
// together in a Search. Returning TRUE keeps the enumeration going.
BOOL CALLBACK collectTopLevel(HWND window, LPARAM l) {
    auto* search = reinterpret_cast<Search*>(l);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

BOOL CALLBACK collectChild(HWND window, LPARAM l) {
    reinterpret_cast<std::vector<HWND>*>(l)->push_back(window);
    return TRUE;
}

}  // namespace

std::string className(HWND window) {
    char name[64] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> windowsOf(DWORD process) {
    Search search{process, {}};
    EnumWindows(collectTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The caption must match exactly, case included, while the class is compared without regard to
// case, as Windows does with class names. The first match in enumeration order wins.
HWND findWindow(DWORD process, const std::string& caption, const char* windowClass) {
    for (HWND window : windowsOf(process))
        if (text(window) == caption && (!windowClass || lstrcmpiA(className(window).c_str(), windowClass) == 0))
            return window;
    return nullptr;
}

HWND waitForWindow(DWORD process, const std::string& caption, const char* windowClass,
                   double seconds) {
    HWND found = nullptr;
    waitUntil([&] { return (found = findWindow(process, caption, windowClass)) != nullptr; }, seconds);
    return found;
}

// `owner` must not be null, since GetWindow gives null for an unowned window and such windows
// would then match. With several owned windows the last one enumerated is returned.
HWND waitForOwnedWindow(DWORD process, HWND owner, double seconds) {
    HWND found = nullptr;
    waitUntil([&] {
        for (HWND window : windowsOf(process))
            if (GetWindow(window, GW_OWNER) == owner) found = window;
        return found != nullptr;
    }, seconds);
    return found;
}

HWND waitForMessageBox(DWORD process, double seconds) {
    HWND found = nullptr;
    waitUntil([&] {
        for (HWND window : windowsOf(process))
            if (className(window) == "#32770" && GetDlgItem(window, 0xFFFF)) return (found = window) != nullptr;
        return false;
    }, seconds);
    return found;
}

std::string messageBoxText(HWND box) { return text(GetDlgItem(box, 0xFFFF)); }

// Posts what the OK button would send, with the notification code zero for a click. The box may
// still be there when this returns.
void pressOk(HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); }

std::vector<HWND> children(HWND parent, const char* windowClass) {
    std::vector<HWND> all, matching;
    EnumChildWindows(parent, collectChild, reinterpret_cast<LPARAM>(&all));
    for (HWND window : all)
        if (lstrcmpiA(className(window).c_str(), windowClass) == 0) matching.push_back(window);
    return matching;
}

HWND child(HWND parent, const char* windowClass, const std::string& wanted) {
    for (HWND window : children(parent, windowClass))
        if (text(window) == wanted) return window;
    return nullptr;
}

// WM_GETTEXT is sent because GetWindowText does not fetch the text of a control in another
// process. The buffer holds at most 32767 characters and the terminator, which n leaves out.
std::string text(HWND window) {
    char buffer[32768];
    const LRESULT n = SendMessageA(window, WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer));
    return std::string(buffer, n);
}

void setText(HWND window, const std::string& text) {
    SendMessageA(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// A handler that opens a modal dialog would keep a sent message from returning until the dialog
// closed, and the test could never answer it.
void click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

void press(HWND window, WPARAM key) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    // The low 1 is the repeat count; the two top bits say that the key was down before and is now
    // going up.
    PostMessageA(window, WM_KEYUP, key, 0xC0000001);
}

namespace {
// Runs xdotool with the arguments and waits for its end. Wine gives no handle of a Unix program
// that it starts, so a shell runs it and leaves its exit status in a file under /tmp (Z:\tmp).
void xdotool(const std::string& arguments) {
    static int runs = 0;
    // The process id and the counter keep one run from reading the status of another: the second
    // run in process 32 uses "voxt-xdotool-32-2".
    const std::string name = "voxt-xdotool-" + std::to_string(GetCurrentProcessId()) + "-" +
                             std::to_string(++runs);
    const std::string unixPath = "/tmp/" + name, path = "Z:\\tmp\\" + name;
    // The status is written under a ".part" name and then renamed, so the awaited name appears
    // only with its content complete. The arguments stand inside double quotes and must hold none
    // themselves.
    std::string line = "Z:\\bin\\sh -c \"" VOXT_XDOTOOL " " + arguments + "; echo $? >" + unixPath +
                       ".part && mv " + unixPath + ".part " + unixPath + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        throw std::runtime_error("cannot start " + line + ": error " + std::to_string(GetLastError()));
    if (process.hThread) CloseHandle(process.hThread);
    if (process.hProcess) CloseHandle(process.hProcess);
    if (!waitUntil([&] { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }, 10))
        throw std::runtime_error("xdotool " + arguments + " did not end");
    // Zero-filled and read to one byte less than its size, so atoi finds a terminator.
    char status[16] = "";
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DWORD read = 0;
    ReadFile(file, status, sizeof status - 1, &read, nullptr);
    CloseHandle(file);
    DeleteFileA(path.c_str());
    if (atoi(status) != 0) throw std::runtime_error("xdotool " + arguments + " failed: " + status);
}
}  // namespace

void realClick(HWND window) {
    // The click lands on whatever is topmost at the centre, so the window must not be covered
    // there. Edges 100 and 301 give x = 200.
    const RECT r = windowRect(window);
    xdotool("mousemove " + std::to_string((r.left + r.right) / 2) + " " +
            std::to_string((r.top + r.bottom) / 2) + " click 1");
}

void realKey(const char* name) { xdotool(std::string("key ") + name); }

RECT windowRect(HWND window) {
    RECT r;
    GetWindowRect(window, &r);
    return r;
}

RECT clientRectOnScreen(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    // A RECT is laid out as two POINTs, hence the count of 2; the null target window means screen
    // coordinates.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

SIZE clientSize(HWND window) {
    RECT r;
    GetClientRect(window, &r);
    // A client rectangle starts at 0,0, so its right and bottom are the width and height.
    return {r.right, r.bottom};
}

COLORREF screenPixel(int x, int y) {
    HDC screen = GetDC(nullptr);
    COLORREF colour = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return colour;
}

// Reads the screen, so a window lying over this one gives its own colour. With the client area at
// 100,130 the point 5,7 is read at 105,137.
COLORREF clientPixel(HWND window, int x, int y) {
    const RECT r = clientRectOnScreen(window);
    return screenPixel(r.left + x, r.top + y);
}

namespace {
// GetFocus and GetActiveWindow know only the calling thread's windows, so the program's thread is
// asked by id. cbSize must be set or the call fails, leaving both handles null.
GUITHREADINFO threadInfo(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info;
}
}  // namespace

HWND focusOf(HWND window) { return threadInfo(window).hwndFocus; }
HWND activeOf(HWND window) { return threadInfo(window).hwndActive; }

bool centred(HWND window) {
    const RECT r = windowRect(window);
    const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
    // Doubling avoids halving an odd margin. On a screen 1024 wide, a window 301 wide passes at
    // left 361 (722 - 723 = -1) and at 362 (+1); one 300 wide passes only at 362, since the
    // difference is then even.
    const int dx = 2 * r.left - (sw - (r.right - r.left));
    const int dy = 2 * r.top - (sh - (r.bottom - r.top));
    return dx >= -1 && dx <= 1 && dy >= -1 && dy <= 1;
}

}  // namespace driver
