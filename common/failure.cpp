/*
 * Turns a Win32 error code into readable text and throws it as a Failure, whose message joins
 * operation, file, optional target and system text.
 */
#include "failure.h"

#include <windows.h>

namespace voxt {

namespace {
std::string describe(const std::string& operation, const std::string& file,
                     const std::string& systemText, const std::string& target) {
    std::string text = operation + " \"" + file + "\"";
    if (!target.empty()) text += " to \"" + target + "\"";
    return text + ": " + systemText;
}
}  // namespace

// The base is built first, so describe reads the strings before the members move them away. The
// target survives only in the message.
Failure::Failure(std::string operation, std::string file, std::string systemText,
                 std::string target)
    : std::runtime_error(describe(operation, file, systemText, target)),
      operation_(std::move(operation)),
      file_(std::move(file)),
      systemText_(std::move(systemText)) {}

std::string systemErrorText(unsigned long code) {
    char buffer[512];
    DWORD n = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                             code, 0, buffer, sizeof buffer, nullptr);
    std::string text(buffer, n);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    // FormatMessageA returns 0 when it finds no text, so code 5 would then read "Error 5."
    if (text.empty()) text = "Error " + std::to_string(code) + ".";
    return text;
}

void throwLastError(const std::string& operation, const std::string& file,
                    const std::string& target) {
    // Read before systemErrorText, whose FormatMessageA call can change the thread's last error.
    DWORD code = GetLastError();
    throw Failure(operation, file, systemErrorText(code), target);
}

}  // namespace voxt
