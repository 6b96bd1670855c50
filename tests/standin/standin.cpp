// Stands in for an outside program (the game, the DOS extender) in tests: appends one line
// "<command line>|<window style>|<current folder>" to "<own name>.log" in the current
// folder, then ends.
#include <windows.h>

#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    char own[MAX_PATH];
    std::string name(own, GetModuleFileNameA(nullptr, own, MAX_PATH));
    name = name.substr(name.find_last_of('\\') + 1);
    name = name.substr(0, name.find_last_of('.'));

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const int style = (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : -1;

    char folder[MAX_PATH];
    std::string line = GetCommandLineA();
    line += "|" + std::to_string(style) + "|";
    line.append(folder, GetCurrentDirectoryA(MAX_PATH, folder));
    line += "\r\n";

    HANDLE log = CreateFileA((name + ".log").c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr,
                             OPEN_ALWAYS, 0, nullptr);
    DWORD written;
    WriteFile(log, line.data(), line.size(), &written, nullptr);
    CloseHandle(log);
    return 0;
}
