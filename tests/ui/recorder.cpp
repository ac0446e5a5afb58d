// Stands in for the web browser in the UI tests: registered as the handler of
// http addresses and of .html files, it writes the address or path it is
// given, in UTF-8 (a path can hold letters that the 8-bit code page lacks),
// to the file named by the environment variable VELMAROC_HELP_RECORD.
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main()
{
    const char *record = std::getenv("VELMAROC_HELP_RECORD");
    int count = 0;
    LPWSTR *arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (record == nullptr || arguments == nullptr || count < 2)
        return 1;
    const std::wstring given = arguments[1];
    std::string text(given.size() * 4 + 1, '\0');
    const int size = WideCharToMultiByte(CP_UTF8, 0, given.c_str(), static_cast<int>(given.size()), text.data(),
                                         static_cast<int>(text.size()), nullptr, nullptr);
    text.resize(size > 0 ? static_cast<size_t>(size) : 0);
    std::FILE *file = std::fopen(record, "wb");
    if (file == nullptr)
        return 1;
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return 0;
}
