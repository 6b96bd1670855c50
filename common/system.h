// The operating-system services that the programs' procedures use, behind one seam so
// that a test can stand in for any of them. Every operation throws a Failure when it
// cannot be done.
#pragma once

#include <string>

namespace voxt {

// Window styles for a started program.
constexpr int kNormalWithFocus = 1;     // SW_SHOWNORMAL
constexpr int kNormalWithoutFocus = 4;  // SW_SHOWNOACTIVATE

class System {
public:
    virtual ~System() = default;

    // Copies `from` to `to`, replacing an existing `to`; the copy is an ordinary writable
    // file even when the source is read-only (files on a CD are).
    virtual void copyFile(const std::string& from, const std::string& to) = 0;

    // The folder that holds the running program: no trailing "\" except at a drive's root.
    virtual std::string ownFolder() = 0;

    // Makes the drive named by the first character of `drive` the current drive.
    virtual void changeDrive(const std::string& drive) = 0;

    // Makes `path` the current folder.
    virtual void changeFolder(const std::string& path) = 0;

    // Starts `commandLine` with the window style and returns without waiting for it.
    virtual void start(const std::string& commandLine, int windowStyle) = 0;

    // Shows `text` with an OK button and no icon, modal to the whole program.
    virtual void messageBox(const std::string& text, const std::string& title) = 0;
};

// The real services of Windows.
class Win32System : public System {
public:
    void copyFile(const std::string& from, const std::string& to) override;
    std::string ownFolder() override;
    void changeDrive(const std::string& drive) override;
    void changeFolder(const std::string& path) override;
    void start(const std::string& commandLine, int windowStyle) override;
    void messageBox(const std::string& text, const std::string& title) override;
};

System& win32System();

}  // namespace voxt
