// The UI tests' driver, its resources: the handles, GDI and USER objects and
// memory that a running program holds, and the check that they do not grow.
#include "driver.hpp"

#include <gtest/gtest.h>

#include <psapi.h>
#include <winternl.h>

namespace {

using QuerySystemInformation = LONG(WINAPI *)(ULONG, PVOID, ULONG, PULONG);

// The handle count of another process as the system's process list gives it.
// Wine reports it there (as the size of the process's handle table), though
// GetProcessHandleCount gives 0 for another process.
DWORD listed_handle_count(DWORD process_id)
{
    const auto query = reinterpret_cast<QuerySystemInformation>(reinterpret_cast<void *>(
        GetProcAddress(GetModuleHandleA("ntdll.dll"), "NtQuerySystemInformation")));
    if (query == nullptr)
        return 0;
    std::vector<char> buffer(1 << 20);
    ULONG length = 0;
    constexpr ULONG system_process_information = 5;
    if (query(system_process_information, buffer.data(), static_cast<ULONG>(buffer.size()), &length) != 0)
        return 0;
    for (size_t offset = 0;;) {
        const auto *entry = reinterpret_cast<const SYSTEM_PROCESS_INFORMATION *>(buffer.data() + offset);
        if (reinterpret_cast<ULONG_PTR>(entry->UniqueProcessId) == process_id)
            return entry->HandleCount;
        if (entry->NextEntryOffset == 0)
            return 0;
        offset += entry->NextEntryOffset;
    }
}

} // namespace

ResourceCounts resource_counts(const PROCESS_INFORMATION &program)
{
    ResourceCounts counts{};
    HANDLE process = program.hProcess;
    GetProcessHandleCount(process, &counts.handles);
    if (counts.handles == 0)
        counts.handles = listed_handle_count(program.dwProcessId);
    counts.gdi_objects = GetGuiResources(process, GR_GDIOBJECTS);
    counts.user_objects = GetGuiResources(process, GR_USEROBJECTS);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process, &memory, sizeof memory)) {
        counts.committed = memory.PagefileUsage;
        counts.peak_resident = memory.PeakWorkingSetSize;
    }
    return counts;
}

void expect_no_growth(const ResourceCounts &early, const ResourceCounts &late)
{
    using ::testing::Test;
    Test::RecordProperty("handles", std::to_string(early.handles) + " -> " + std::to_string(late.handles));
    Test::RecordProperty("gdi_objects", std::to_string(early.gdi_objects) + " -> " + std::to_string(late.gdi_objects));
    Test::RecordProperty("user_objects",
                         std::to_string(early.user_objects) + " -> " + std::to_string(late.user_objects));
    Test::RecordProperty("committed", std::to_string(early.committed) + " -> " + std::to_string(late.committed));
    if (early.handles != 0) {
        EXPECT_EQ(early.handles, late.handles);
    }
    if (early.gdi_objects != 0) {
        EXPECT_EQ(early.gdi_objects, late.gdi_objects);
    }
    if (early.user_objects != 0) {
        EXPECT_EQ(early.user_objects, late.user_objects);
    }
    ASSERT_NE(0u, early.committed);
    EXPECT_LT(late.committed, early.committed + 256 * 1024);
}
