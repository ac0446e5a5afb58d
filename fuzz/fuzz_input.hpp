// The fuzz targets' reading of their input: numbers and characters from its
// start, and the rest as two names split at the first NUL; and what the data
// files' readers may keep: days of the calendar, names without control bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar.hpp"

// Takes up to four bytes from the input's start as a number (fewer at its
// end, then 0 once it is used up).
inline int take_int(const uint8_t *&data, size_t &size)
{
    uint32_t value = 0;
    const size_t n = size < 4 ? size : 4;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return static_cast<int>(value);
}

// Takes one byte from the input's start, or NUL once it is used up.
inline char take_char(const uint8_t *&data, size_t &size)
{
    if (size == 0)
        return '\0';
    --size;
    return static_cast<char>(*data++);
}

// The rest of the input as a surname and a first name, split at its first NUL.
struct TakenNames {
    std::string surname;     // the bytes before the first NUL
    std::string first_name;  // the bytes after it, or none
};

inline TakenNames take_names(const uint8_t *data, size_t size)
{
    const std::string rest(reinterpret_cast<const char *>(data), size);
    const size_t split = rest.find('\0');
    return {rest.substr(0, split), split == std::string::npos ? "" : rest.substr(split + 1)};
}

// True when `yyyymmdd` is a day of the calendar of the years 1 to 9999.
inline bool is_calendar_day(int yyyymmdd)
{
    const CalendarDate day = date_of_number(yyyymmdd);
    return day.year >= 1 && day.year <= 9999 && is_real_date(day);
}

// True when `name` holds a byte below 0x20 or the byte 0x7F.
inline bool has_control_byte(std::string_view name)
{
    for (const char ch : name)
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
            return true;
    return false;
}
