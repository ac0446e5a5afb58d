// "Aiuto" and F1: the help page, on the program's web site when the build
// names one, otherwise the page that ships beside the program.
#include <string>

#include "velmaroc.hpp"

#include <shellapi.h>
#include <shlwapi.h>
#include <wininet.h>

namespace {

// The address of the help page on the program's web site (made where the
// build sets the host); empty when the build names no site, and then the
// page is the one in the folder help_page_folder beside the program.
const char help_site_page[] = VELMAROC_HELP_PAGE;
const char help_page_folder[] = VELMAROC_HELP_FOLDER;

// The address that "Aiuto" opens: http://HOST/pubs/Velmaroc, or the file:
// address of the shipped page; empty when it cannot be made.
std::string help_page_address()
{
    if (help_site_page[0] != '\0')
        return help_site_page;
    // The page that ships in its folder beside the program file.
    std::string path(MAX_PATH, '\0');
    for (;;) {
        const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::string();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    path = path.substr(0, path.find_last_of("\\/") + 1) + help_page_folder + "\\index.html";
    std::string address(INTERNET_MAX_URL_LENGTH, '\0');
    DWORD size = static_cast<DWORD>(address.size());
    if (UrlCreateFromPathA(path.c_str(), address.data(), &size, 0) != S_OK)
        return std::string();
    address.resize(size);
    return address;
}

} // namespace

void help_command(HWND main_window)
{
    const std::string address = help_page_address();
    if (!address.empty())
        ShellExecuteA(main_window, "open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
