// The program's own path in its wide form, which keeps the letters of a
// folder that the 8-bit code page lacks (Cyrillic or Chinese letters in a
// user's name, say), and the data files' paths as the messages show them.
#include <string>

#include "velmaroc.hpp"

#include "file_bytes.hpp"

std::wstring program_file_path()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::wstring program_folder_wide()
{
    const std::wstring path = program_file_path();
    const size_t separator = path.find_last_of(L"\\/");
    return separator == std::wstring::npos ? std::wstring() : path.substr(0, separator + 1);
}

std::string utf8_of(const std::wstring &wide)
{
    if (wide.empty())
        return std::string();
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                         nullptr, nullptr);
    if (size <= 0)
        return std::string();
    std::string text(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size, nullptr, nullptr);
    return text;
}

std::string program_folder_path()
{
    return utf8_of(program_folder_wide());
}

std::string shown_data_path(const std::string &path)
{
    if (path.find_first_of("\\/") != std::string::npos)
        return windows_1252_text(path);
    // A file of the working folder, by the working folder's full path.
    char folder[MAX_PATH * 2];
    const DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder)
        return path;
    std::string full(folder, length);
    if (full.back() != '\\')
        full += '\\';
    return full + windows_1252_text(path);
}
