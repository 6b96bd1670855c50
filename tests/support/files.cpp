#include "files.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace testing_files {

namespace {
[[noreturn]] void fail(const std::string& what, const std::string& path) {
    throw std::runtime_error(what + " " + path + ": error " + std::to_string(GetLastError()));
}
}  // namespace

// The space after \x1a ends the hex escape. The header's extern gives this const array external
// linkage, and writeFile receives it as a C string, so it can hold no zero byte.
const char kSoundsRff[] = "RFF\x1a sounds of the game, test copy\r\n";

std::string readFile(const std::string& path) {
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) fail("cannot open", path);
    std::string bytes(GetFileSize(file, nullptr), '\0');
    DWORD read = 0;
    // An empty file skips the read and counts as success, with read and size both 0; a read
    // shorter than the size is a failure.
    BOOL ok = bytes.empty() || ReadFile(file, &bytes[0], bytes.size(), &read, nullptr);
    CloseHandle(file);
    if (!ok || read != bytes.size()) fail("cannot read", path);
    return bytes;
}

void writeFile(const std::string& path, const std::string& bytes) {
    // CREATE_ALWAYS empties an existing file first, but fails on a read-only one.
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) fail("cannot create", path);
    DWORD written = 0;
    BOOL ok = WriteFile(file, bytes.data(), bytes.size(), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != bytes.size()) fail("cannot write", path);
}

// True for folders as well as files, which makeFolders relies on.
bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isReadOnly(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) fail("no attributes for", path);
    return attributes & FILE_ATTRIBUTE_READONLY;
}

void makeReadOnly(const std::string& path) {
    // This sets the whole attribute set, so others such as hidden or archive are dropped.
    if (!SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY)) fail("cannot protect", path);
}

void copyFile(const std::string& from, const std::string& to) {
    // FALSE lets the copy replace an existing file. CopyFileA carries attributes over, so the copy
    // of a read-only file is read-only.
    if (!CopyFileA(from.c_str(), to.c_str(), FALSE)) fail("cannot copy " + from + " to", to);
}

namespace {
void removeTree(const std::string& folder) {
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((folder + "\\*").c_str(), &found);
    // A folder that does not exist ends here quietly, which lets freshFolder be used for a new
    // one.
    if (find == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        // Without this the recursion would enter the folder itself again and climb into its
        // parent.
        if (name == "." || name == "..") continue;
        const std::string path = folder + "\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            removeTree(path);
        } else {
            // DeleteFileA refuses a read-only file, such as one that makeReadOnly has marked.
            SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            DeleteFileA(path.c_str());
        }
    } while (FindNextFileA(find, &found));
    // The search handle must be closed first, as an open one can keep the folder from going;
    // RemoveDirectoryA also needs it to be empty.
    FindClose(find);
    RemoveDirectoryA(folder.c_str());
}

// Makes each folder of the path, at every "\" character (in a double-byte code page a
// character's second byte can be the backslash's).
void makeFolders(const std::string& folder) {
    const char* path = folder.c_str();
    // Starts past a drive root such as "G:\", so the path must be a full one. "G:\a\b" makes
    // "G:\a" at the next backslash and the whole path after the loop. Results are ignored because
    // a folder may already exist; the check at the end decides.
    for (const char* c = path + std::min<size_t>(3, folder.size()); *c; c = CharNextA(c))
        if (*c == '\\') CreateDirectoryA(std::string(path, c).c_str(), nullptr);
    CreateDirectoryA(path, nullptr);
    if (!exists(folder)) fail("cannot make", folder);
}
}  // namespace

void freshFolder(const std::string& folder) {
    removeTree(folder);
    makeFolders(folder);
}

// `to` must lie outside `from`, because it is made before the listing and would be copied into
// itself. Files already in `to` stay unless one of the same name replaces them.
void copyTree(const std::string& from, const std::string& to) {
    makeFolders(to);
    WIN32_FIND_DATAA found;
    HANDLE find = FindFirstFileA((from + "\\*").c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) fail("cannot list", from);
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            copyTree(from + "\\" + name, to + "\\" + name);
        else
            copyFile(from + "\\" + name, to + "\\" + name);
    } while (FindNextFileA(find, &found));
    FindClose(find);
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), ::tolower);
    return text;
}

std::string currentFolder() {
    char path[MAX_PATH];
    DWORD n = GetCurrentDirectoryA(MAX_PATH, path);
    return std::string(path, n);
}

// Reads the whole file anew each round and counts only lines ended by CR LF, so "a\r\nb" gives one
// line and a half-written line is left out. On a timeout it returns what is there, so the caller
// must check the count.
std::vector<std::string> waitForLines(const std::string& path, size_t atLeast, double seconds) {
    std::vector<std::string> lines;
    for (DWORD start = GetTickCount();;) {
        lines.clear();
        if (exists(path)) {
            const std::string text = readFile(path);
            for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
                lines.push_back(text.substr(at, end - at));
        }
        if (lines.size() >= atLeast || GetTickCount() - start > seconds * 1000) return lines;
        Sleep(50);
    }
}

// Call it only while a test runs, as there is no current test info otherwise. A test "Sizes/0" of
// the suite "Copy" becomes "Copy_Sizes_0".
std::string caseName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    for (char& c : name)
        if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

void layGameFolder(const std::string& folder, const GameFiles& files) {
    // Whatever the folder held is gone after this, so a test's own files must be added after the
    // call.
    freshFolder(folder);
    if (files.soundsRff) writeFile(folder + "\\sounds.rff", kSoundsRff);
    if (files.dos4gw) copyFile(VOXT_STANDIN_DIR "\\dos4gw.exe", folder + "\\dos4gw.exe");
    if (files.blood) copyFile(VOXT_STANDIN_DIR "\\blood.exe", folder + "\\blood.exe");
}

}  // namespace testing_files
