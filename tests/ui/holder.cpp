// Holds a file open with no sharing, as a spreadsheet that locks the file
// it shows: holder.exe PATH opens PATH so that no other program can open
// it, writes PATH.held once it holds it, and lets go when PATH.release
// appears (or after a minute), then ends.
#include <windows.h>

#include <string>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const std::string path = argv[1];
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    HANDLE held = CreateFileA((path + ".held").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    CloseHandle(held);
    const std::string release = path + ".release";
    for (int waited = 0; waited < 60000 && GetFileAttributesA(release.c_str()) == INVALID_FILE_ATTRIBUTES; waited += 10)
        Sleep(10);
    CloseHandle(file);
    DeleteFileA((path + ".held").c_str());
    DeleteFileA(release.c_str());
    return 0;
}
