// Failures of the programs: C++ exceptions that say what failed, on which file,
// and what the system said about it.
#pragma once

#include <stdexcept>
#include <string>

namespace voxt {

class Failure : public std::runtime_error {
public:
    // `target` names a second file where the operation has one (the copy's destination).
    Failure(std::string operation, std::string file, std::string systemText,
            std::string target = {});

    const std::string& operation() const { return operation_; }
    const std::string& file() const { return file_; }
    const std::string& systemText() const { return systemText_; }

private:
    std::string operation_;
    std::string file_;
    std::string systemText_;
};

// The system's own text for a Win32 error code, without the trailing line end.
std::string systemErrorText(unsigned long code);

// Throws a Failure for the calling thread's last Win32 error.
[[noreturn]] void throwLastError(const std::string& operation, const std::string& file,
                                 const std::string& target = {});

}  // namespace voxt
