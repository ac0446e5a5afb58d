// Helpers of the native tests: temporary folders and data files.
#include "test_files.hpp"

#include <atomic>
#include <chrono>
#include <fstream>

ScratchFolder::ScratchFolder()
{
    // Shared by the whole process, so two folders made within one clock tick still get different
    // names, ending in -0 and -1.
    static std::atomic<unsigned> serial{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    path = std::filesystem::temp_directory_path() /
           ("velmaroc-test-" + std::to_string(stamp) + "-" + std::to_string(serial++));
    std::filesystem::create_directories(path);
}

ScratchFolder::~ScratchFolder()
{
    // With an error code, a failed removal does not throw out of the destructor, which would end
    // the test program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ScratchFolder::write(const std::string &name, const std::string &bytes) const
{
    const std::filesystem::path file = path / name;
    // Binary mode keeps "\n" from becoming "\r\n" on Windows.
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.string();
}

// The old directory is saved before the change; it is process-wide, so nested objects must end in
// reverse order.
WorkingDirectory::WorkingDirectory(const std::filesystem::path &folder)
    : previous(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

WorkingDirectory::~WorkingDirectory()
{
    std::filesystem::current_path(previous);
}
