// "Aiuto" and F1: the help page, on the program's web site when the build
// names one, otherwise the page that ships beside the program; and what
// the user is told when it does not open.
#include <string>

#include "velmaroc.hpp"

#include <shellapi.h>

#include "file_bytes.hpp"

namespace {

// The address of the help page on the program's web site (made where the
// build sets the host); empty when the build names no site, and then the
// page is the one in the folder help_page_folder beside the program.
const char help_site_page[] = VELMAROC_HELP_PAGE;
const char help_page_folder[] = VELMAROC_HELP_FOLDER;

// True when the shell's answer `result` says that it opened what it was
// given.
bool shell_opened(HINSTANCE result)
{
    return reinterpret_cast<INT_PTR>(result) > 32;
}

} // namespace

void help_command(HWND main_window)
{
    if (help_site_page[0] != '\0') {
        if (!shell_opened(ShellExecuteA(main_window, "open", help_site_page, nullptr, nullptr, SW_SHOWNORMAL)))
            show_message(main_window, MessageKind::warning,
                         (std::string("La guida non si \xE8 aperta: nessun programma ha aperto il suo indirizzo.\n"
                                      "Aprire a mano nel browser l'indirizzo\n") +
                          help_site_page)
                             .c_str());
        return;
    }
    // The page that ships in its folder beside the program file, by the
    // program's wide path: the 8-bit path has lost the letters of a folder
    // that the code page lacks, and the shell could not open it.
    const std::wstring folder = program_folder_wide();
    const std::wstring page =
        folder + std::wstring(help_page_folder, help_page_folder + sizeof help_page_folder - 1) + L"\\index.html";
    const HINSTANCE result =
        folder.empty() ? nullptr : ShellExecuteW(main_window, L"open", page.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    if (shell_opened(result))
        return;
    const INT_PTR why = reinterpret_cast<INT_PTR>(result);
    const std::string shown = windows_1252_text(utf8_of(page));
    if (why == ERROR_FILE_NOT_FOUND || why == ERROR_PATH_NOT_FOUND)
        show_message(main_window, MessageKind::warning,
                     ("La guida non si \xE8 aperta: il suo file non c'\xE8.\n" + shown +
                      "\nReinstallare Velmaroc per ripristinarlo.")
                         .c_str());
    else
        show_message(main_window, MessageKind::warning,
                     ("La guida non si \xE8 aperta: nessun programma apre i file .html.\nAprire a mano nel browser il "
                      "file\n" + shown)
                         .c_str());
}
