// Helpers of the native tests: temporary folders and data files.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

#include "file_bytes.hpp"

// How a failed expectation shows a companion file's reading: "read 3",
// "missing", "too_large".
inline void PrintTo(const CompanionLoad &load, std::ostream *out)
{
    switch (load.file) {
    case FileRead::read:      *out << "read " << load.lines; return;
    case FileRead::missing:   *out << "missing"; break;
    case FileRead::too_large: *out << "too_large"; break;
    case FileRead::unreadable: *out << "unreadable"; break;
    }
    if (load.lines != 0)
        *out << " with " << load.lines << " lines";
}

// A fresh empty folder under the system's temporary folder, removed with its
// contents when the object goes out of scope.
struct ScratchFolder {
    std::filesystem::path path;
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    // Writes `bytes` to the file `name` in the folder and returns its path.
    std::string write(const std::string &name, const std::string &bytes) const;
};

// Makes `folder` the working directory until the object goes out of scope.
struct WorkingDirectory {
    std::filesystem::path previous;
    explicit WorkingDirectory(const std::filesystem::path &folder);
    ~WorkingDirectory();
    WorkingDirectory(const WorkingDirectory &) = delete;
    WorkingDirectory &operator=(const WorkingDirectory &) = delete;
};
