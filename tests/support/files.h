// File helpers for tests that run under Wine on real folders. Tests use the drives
// E: (the medium's) and G: (game folders), each case in a folder of its own.
#pragma once

#include <string>
#include <vector>

namespace testing_files {

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& bytes);
bool exists(const std::string& path);
bool isReadOnly(const std::string& path);
void makeReadOnly(const std::string& path);
void copyFile(const std::string& from, const std::string& to);

// Removes `folder` with all it holds, then makes it anew (with its parents).
void freshFolder(const std::string& folder);
// Copies every file of `from`, folders included, into `to`.
void copyTree(const std::string& from, const std::string& to);

std::string currentFolder();

// The text in lower case, for comparing paths as Windows does.
std::string lower(std::string text);

// The lines of a file, as the stand-ins write their logs; waits up to `seconds` for at
// least `atLeast` lines to be there.
std::vector<std::string> waitForLines(const std::string& path, size_t atLeast, double seconds);

// A folder name for the running test: "<suite>_<test>" with only safe characters.
std::string caseName();

// A game folder with the game's files the tests need: "sounds.rff" and the stand-ins.
struct GameFiles {
    bool soundsRff = true;
    bool dos4gw = true;
    bool blood = true;
};
void layGameFolder(const std::string& folder, const GameFiles& files = {});

extern const char kSoundsRff[];  // the bytes of the "sounds.rff" that layGameFolder writes

}  // namespace testing_files
