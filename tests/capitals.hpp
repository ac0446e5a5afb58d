// The case-blind comparison that the suggested names are checked against, by
// the native tests and the fuzz targets alike, written apart from the
// reader's own letters.
#pragma once

// The small letters of Windows-1252 as their capitals, as a case-blind
// comparison takes them; accents are kept.
inline char capital_of(char byte)
{
    const unsigned char b = static_cast<unsigned char>(byte);
    if ((b >= 'a' && b <= 'z') || (b >= 0xE0 && b <= 0xFE && b != 0xF7))
        return static_cast<char>(b - 0x20);
    if (b == 0x9A || b == 0x9C || b == 0x9E)
        return static_cast<char>(b - 0x10);
    return b == 0xFF ? '\x9F' : byte;
}
