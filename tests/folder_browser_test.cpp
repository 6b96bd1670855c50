// The folder browser with the shell's three functions replaced by recording fakes: what it
// hands the shell, and how it turns the shell's answer into a game folder path.
#include "folder_browser.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr char kTitle[] = "Select your original BLOOD folder:";
const HWND kOwner = reinterpret_cast<HWND>(0x4242);

// What the fake shell answers, and what it saw.
struct FakeShell {
    // The answer.
    PIDLIST_ABSOLUTE item = nullptr;
    BOOL found = FALSE;
    const char* path = nullptr;  // written with its NUL when not null

    // What was handed over.
    std::vector<std::string> calls;
    BROWSEINFOA request{};
    std::string titleAtBrowse;
    PCIDLIST_ABSOLUTE itemForPath = nullptr;
    std::string bufferAtPath;
    std::vector<LPVOID> freed;
};
FakeShell shell;

PIDLIST_ABSOLUTE WINAPI fakeBrowse(LPBROWSEINFOA request) {
    shell.calls.push_back("browse");
    shell.request = *request;
    if (request->lpszTitle) shell.titleAtBrowse = request->lpszTitle;
    return shell.item;
}

BOOL WINAPI fakePathFromIdList(PCIDLIST_ABSOLUTE item, LPSTR buffer) {
    shell.calls.push_back("pathFromIdList");
    shell.itemForPath = item;
    shell.bufferAtPath.assign(buffer, MAX_PATH);
    if (shell.path) std::memcpy(buffer, shell.path, std::strlen(shell.path) + 1);
    return shell.found;
}

void WINAPI fakeFree(LPVOID item) {
    shell.calls.push_back("free");
    shell.freed.push_back(item);
}

const voxt::ShellFunctions kFakes = {fakeBrowse, fakePathFromIdList, fakeFree};

unsigned char chosenItem[8];  // stands for an item identifier list of the shell
const PIDLIST_ABSOLUTE kItem = reinterpret_cast<PIDLIST_ABSOLUTE>(chosenItem);

struct Choice {
    const char* name;
    bool chosen;        // the user chose an item (otherwise cancelled)
    BOOL found;         // the shell's result for its path
    const char* path;   // what the shell writes into the buffer, or nothing
    const char* result;
};

void PrintTo(const Choice& c, std::ostream* os) { *os << c.name; }

class FolderBrowser : public ::testing::TestWithParam<Choice> {
protected:
    void SetUp() override { shell = FakeShell{}; }
};

}  // namespace

TEST_P(FolderBrowser, GivesTheChosenFolderWithOneTrailingBackslashAndFreesTheItem) {
    const Choice& c = GetParam();
    shell.item = c.chosen ? kItem : nullptr;
    shell.found = c.found;
    shell.path = c.path;
    const std::string title = kTitle;

    EXPECT_EQ(voxt::browseForFolder(kOwner, title, kFakes), c.result);

    EXPECT_EQ(shell.calls, (std::vector<std::string>{"browse", "pathFromIdList", "free"}));
    EXPECT_EQ(shell.itemForPath, shell.item) << "the item is handed on unchanged, null too";
    EXPECT_EQ(shell.freed, std::vector<LPVOID>{shell.item}) << "the item is freed once";
    EXPECT_EQ(shell.bufferAtPath, std::string(MAX_PATH, ' '));
    EXPECT_EQ(title, kTitle);
}

INSTANTIATE_TEST_SUITE_P(
    Choices, FolderBrowser,
    ::testing::Values(
        Choice{"Cancelled", false, FALSE, nullptr, ""},
        Choice{"FolderWithoutBackslash", true, TRUE, "G:\\Games\\Blood", "G:\\Games\\Blood\\"},
        Choice{"DriveRoot", true, TRUE, "E:\\", "E:\\"},
        Choice{"NetworkShare", true, TRUE, "\\\\server\\share\\games", "\\\\server\\share\\games\\"},
        // Only the shell's result counts, not what it left in the buffer.
        Choice{"ItemWithoutFileSystemPath", true, FALSE, "C:\\Leftover", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FolderBrowserRequest, OpensAtTheDesktopForFileSystemFoldersOwnedByTheCaller) {
    shell = FakeShell{};
    voxt::browseForFolder(kOwner, kTitle, kFakes);

    ASSERT_EQ(shell.calls.size(), 3u);
    EXPECT_EQ(shell.request.hwndOwner, kOwner);
    EXPECT_EQ(shell.request.pidlRoot, nullptr) << "the tree starts at the desktop";
    EXPECT_EQ(shell.request.pszDisplayName, nullptr);
    EXPECT_EQ(shell.titleAtBrowse, kTitle);
    EXPECT_EQ(shell.request.ulFlags, static_cast<UINT>(BIF_RETURNONLYFSDIRS));
    EXPECT_EQ(shell.request.lpfn, nullptr) << "no initial selection";
    EXPECT_EQ(shell.request.lParam, 0);
    EXPECT_EQ(shell.request.iImage, 0);
}
