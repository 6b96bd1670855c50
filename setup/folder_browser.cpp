#include "folder_browser.h"

#include "installation.h"

#include <vector>

namespace voxt {

const ShellFunctions kShellFunctions = {SHBrowseForFolderA, SHGetPathFromIDListA, CoTaskMemFree};

std::string browseForFolder(HWND owner, const std::string& title, const ShellFunctions& shell) {
    std::vector<char> titleCopy(title.begin(), title.end());
    titleCopy.push_back('\0');

    BROWSEINFOA request{};
    request.hwndOwner = owner;
    request.pidlRoot = nullptr;        // the tree starts at the desktop
    request.pszDisplayName = nullptr;  // no display name wanted
    request.lpszTitle = titleCopy.data();
    request.ulFlags = BIF_RETURNONLYFSDIRS;
    PIDLIST_ABSOLUTE item = shell.browse(&request);

    // The buffer is MAX_PATH bytes of spaces; the shell writes the path and its NUL.
    std::string buffer(MAX_PATH, ' ');
    const BOOL found = shell.pathFromIdList(item, &buffer[0]);

    std::string result;
    if (found) {
        const size_t end = buffer.find('\0');
        const std::string path = buffer.substr(0, end);
        result = gameFolder(path);
    }
    shell.free(item);
    return result;
}

}  // namespace voxt
