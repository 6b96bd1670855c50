// Scripting.FileSystemObject of the Windows scripting run time, reached by name through
// IDispatch.
#pragma once

#include <string>

struct IDispatch;

namespace voxt {

class FileSystemObject {
public:
    // Creates a new instance by its programmatic identifier; throws when that fails.
    FileSystemObject();
    ~FileSystemObject();
    FileSystemObject(const FileSystemObject&) = delete;
    FileSystemObject& operator=(const FileSystemObject&) = delete;

    // Whether a file exists at `path`.
    bool FileExists(const std::string& path);

private:
    IDispatch* object_ = nullptr;
};

}  // namespace voxt
