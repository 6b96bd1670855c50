#include "system.h"

#include "failure.h"

#include <windows.h>

#include <cctype>
#include <vector>

namespace voxt {

void Win32System::copyFile(const std::string& from, const std::string& to) {
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) throwLastError("Cannot copy", from, to);
    // A copy carries the source's attributes; a read-only copy could not be replaced by
    // the campaign INI, by a later installation or by the archive tool.
    DWORD attributes = GetFileAttributesA(to.c_str());
    // INVALID_FILE_ATTRIBUTES has all its bits set and would pass for read-only, so it is ruled
    // out before the bit test.
    if (attributes == INVALID_FILE_ATTRIBUTES) throwLastError("Cannot read the attributes of", to);
    if ((attributes & FILE_ATTRIBUTE_READONLY) &&
        !SetFileAttributesA(to.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY))
        throwLastError("Cannot make writable", to);
}

std::string Win32System::ownFolder() {
    char path[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (n == 0 || n == MAX_PATH) throwLastError("Cannot find the program's own file", "");
    // The folder ends at the last "\" character; in a double-byte code page the second byte of
    // a character in the program's name can be the backslash's.
    const char* end = path;
    for (const char* c = path; *c; c = CharNextA(c))
        if (*c == '\\') end = c;
    std::string folder(path, end - path);
    if (folder.size() == 2 && folder[1] == ':') folder += '\\';
    return folder;
}

void Win32System::changeDrive(const std::string& drive) {
    const char letter = drive.empty() ? '\0' : drive[0];
    if (!std::isalpha(static_cast<unsigned char>(letter)))
        throw Failure("Cannot change to drive", drive.substr(0, 1),
                      systemErrorText(ERROR_INVALID_DRIVE));
    // Without a "\" this selects the drive's own current folder, not its root.
    const std::string root{letter, ':'};
    if (!SetCurrentDirectoryA(root.c_str())) throwLastError("Cannot change to drive", root);
}

void Win32System::changeFolder(const std::string& path) {
    if (!SetCurrentDirectoryA(path.c_str())) throwLastError("Cannot change to folder", path);
}

void Win32System::start(const std::string& commandLine, int windowStyle) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = static_cast<WORD>(windowStyle);
    PROCESS_INFORMATION process{};
    // CreateProcessA takes a non-const, NUL-terminated buffer, hence the copy.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        throwLastError("Cannot start", commandLine);
    // Closing the handles does not end the started program.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

void Win32System::messageBox(const std::string& text, const std::string& title) {
    MessageBoxA(nullptr, text.c_str(), title.c_str(), MB_OK | MB_TASKMODAL);
}

System& win32System() {
    static Win32System system;
    return system;
}

}  // namespace voxt
