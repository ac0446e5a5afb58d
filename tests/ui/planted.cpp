// A DLL that the suite plants beside a copy of Velmaroc.exe under the name of
// a system DLL: when a process loads it, it leaves the file planted-loaded.txt
// in the process's working folder.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        HANDLE file = CreateFileA("planted-loaded.txt", GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE)
            CloseHandle(file);
    }
    return TRUE;
}
