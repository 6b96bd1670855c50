// The shell's folder browser.
#pragma once

#include <windows.h>
#include <shlobj.h>

#include <string>

namespace voxt {

// The three shell functions that the browser uses; a test can put its own in their place.
struct ShellFunctions {
    PIDLIST_ABSOLUTE(WINAPI* browse)(LPBROWSEINFOA);
    BOOL(WINAPI* pathFromIdList)(PCIDLIST_ABSOLUTE, LPSTR);
    void(WINAPI* free)(LPVOID);
};

extern const ShellFunctions kShellFunctions;

// Shows the browser owned by `owner`, with `title` above its folder tree starting at the
// desktop; returns the chosen folder's path ending in "\", or "" when the user cancelled
// or the chosen item has no file-system path. The chosen item is freed on every return.
std::string browseForFolder(HWND owner, const std::string& title,
                            const ShellFunctions& shell = kShellFunctions);

}  // namespace voxt
