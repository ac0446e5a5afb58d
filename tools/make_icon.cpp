// Writes a 32 x 32, 16-colour (4 bits per pixel) Windows icon from a drawing:
// 32 lines of 32 characters, each a hexadecimal index into the standard
// 16-colour palette, or '.' for a transparent pixel.
//   make_icon DRAWING.txt ICON.ico
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int side = 32;

// The standard 16-colour palette, as red, green, blue.
const uint8_t palette[16][3] = {
    {0x00, 0x00, 0x00}, {0x00, 0x00, 0x80}, {0x00, 0x80, 0x00}, {0x00, 0x80, 0x80},
    {0x80, 0x00, 0x00}, {0x80, 0x00, 0x80}, {0x80, 0x80, 0x00}, {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80}, {0x00, 0x00, 0xFF}, {0x00, 0xFF, 0x00}, {0x00, 0xFF, 0xFF},
    {0xFF, 0x00, 0x00}, {0xFF, 0x00, 0xFF}, {0xFF, 0xFF, 0x00}, {0xFF, 0xFF, 0xFF},
};

void put16(std::vector<uint8_t> &out, unsigned value)
{
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>((value >> 8) & 0xFF));
}

void put32(std::vector<uint8_t> &out, unsigned value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// The palette index of the pixel at column x of row y, or -1 when it is transparent.
int pixel(const std::vector<std::string> &rows, int x, int y)
{
    const char ch = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;  // transparent
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_icon DRAWING.txt ICON.ico\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    if (rows.size() != side) {
        std::fprintf(stderr, "make_icon: %s: %d lines expected\n", argv[1], side);
        return 1;
    }
    for (const std::string &row : rows)
        if (row.size() != side) {
            std::fprintf(stderr, "make_icon: %s: every line must hold %d characters\n", argv[1], side);
            return 1;
        }

    const unsigned colour_bytes = side * side / 2;
    const unsigned mask_bytes = side * side / 8;
    const unsigned image_bytes = 40 + 16 * 4 + colour_bytes + mask_bytes;
    std::vector<uint8_t> out;
    // Icon directory with its one entry.
    put16(out, 0);
    put16(out, 1);
    put16(out, 1);
    out.push_back(side);
    out.push_back(side);
    out.push_back(16);
    out.push_back(0);
    put16(out, 1);
    put16(out, 4);
    put32(out, image_bytes);
    put32(out, 22);
    // The image: a bitmap header whose height counts the colour and mask planes.
    put32(out, 40);
    put32(out, side);
    put32(out, 2 * side);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);
    put32(out, colour_bytes + mask_bytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 16);
    put32(out, 0);
    for (const auto &rgb : palette) {
        out.push_back(rgb[2]);
        out.push_back(rgb[1]);
        out.push_back(rgb[0]);
        out.push_back(0);
    }
    // Rows are stored bottom-up: first the colours, two pixels a byte, then the
    // transparency mask, eight pixels a byte.
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; x += 2) {
            const int high = pixel(rows, x, y);
            const int low = pixel(rows, x + 1, y);
            out.push_back(static_cast<uint8_t>(((high < 0 ? 0 : high) << 4) | (low < 0 ? 0 : low)));
        }
    for (int y = side - 1; y >= 0; --y)
        for (int x = 0; x < side; x += 8) {
            uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (pixel(rows, x + bit, y) < 0)
                    bits = static_cast<uint8_t>(bits | (0x80 >> bit));
            out.push_back(bits);
        }

    std::ofstream file(argv[2], std::ios::binary);
    file.write(reinterpret_cast<const char *>(out.data()), static_cast<std::streamsize>(out.size()));
    return file ? 0 : 1;
}
