// Municipality register: the reader of comuni.txt, the fixed hash index and
// the lookup by a typed place name.
#include "municipality_register.hpp"

#include <cstdio>
#include <cstring>
#include <limits>
#include <new>
#include <string>

#include "name.hpp"

bool municipalities_loaded = false;

static MunicipalityRecord *municipality_table[municipality_bucket_count];  // newest record of each bucket

namespace {

constexpr int end_of_data = -1;

// Reads the data file in large chunks and yields its bytes as the platform's
// text mode gives them on Windows, on every platform alike: CR LF reads as LF,
// and a Ctrl-Z byte (0x1A) ends the data.
struct DataReader {
    std::FILE *file;                   // the open data file
    unsigned char *chunk;              // the translated bytes not yet consumed
    size_t size;                       // the chunk's capacity
    size_t pos = 0;                    // the next byte of chunk
    size_t len = 0;                    // how much of chunk holds data
    bool ended = false;                // nothing more comes from the file
    bool held_cr = false;              // a CR that ended the last read, not yet known to start a CR LF
    int pushed_back = end_of_data;     // a byte handed back by unget, or end_of_data
};

// Drops the CR of each CR LF in chunk[0, len) and returns the new length.
size_t drop_cr_before_lf(unsigned char *chunk, size_t len)
{
    unsigned char *cr = static_cast<unsigned char *>(std::memchr(chunk, '\r', len));
    if (cr == nullptr)
        return len;
    unsigned char *out = cr;
    for (const unsigned char *in = cr; in < chunk + len; ++in)
        if (!(*in == '\r' && in + 1 < chunk + len && in[1] == '\n'))
            *out++ = *in;
    return static_cast<size_t>(out - chunk);
}

bool refill(DataReader &reader)
{
    reader.pos = reader.len = 0;
    if (reader.ended)
        return false;
    size_t have = 0;
    if (reader.held_cr) {
        reader.chunk[0] = '\r';
        have = 1;
        reader.held_cr = false;
    }
    const size_t got = std::fread(reader.chunk + have, 1, reader.size - have, reader.file);
    have += got;
    if (got == 0)
        reader.ended = true;
    unsigned char *data = reader.chunk;
    if (const void *ctrl_z = std::memchr(data, 0x1A, have)) {
        have = static_cast<size_t>(static_cast<const unsigned char *>(ctrl_z) - data);
        reader.ended = true;
    }
    // A CR at the end of a read may be the first half of a CR LF split by the chunk.
    if (!reader.ended && have > 0 && data[have - 1] == '\r') {
        reader.held_cr = true;
        --have;
    }
    reader.len = drop_cr_before_lf(data, have);
    return reader.len != 0 || refill(reader);
}

inline int next_byte(DataReader &reader)
{
    if (reader.pushed_back != end_of_data) {
        const int byte = reader.pushed_back;
        reader.pushed_back = end_of_data;
        return byte;
    }
    if (reader.pos == reader.len && !refill(reader))
        return end_of_data;
    return reader.chunk[reader.pos++];
}

void unget_byte(DataReader &reader, int byte)
{
    reader.pushed_back = byte;
}

bool is_blank(int byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r';
}

bool is_digit(int byte)
{
    return byte >= '0' && byte <= '9';
}

// Skips white space and returns the first other byte, or end_of_data.
int skip_blanks(DataReader &reader)
{
    int byte = next_byte(reader);
    while (is_blank(byte))
        byte = next_byte(reader);
    return byte;
}

// Reads a decimal number as scanf's %d does: white space, an optional sign,
// digits up to the first other byte, which is handed back. Returns false when
// no digit follows. A number beyond the range of int is kept at the limit.
bool read_number(DataReader &reader, int &number)
{
    int byte = skip_blanks(reader);
    bool negative = false;
    if (byte == '+' || byte == '-') {
        negative = byte == '-';
        byte = next_byte(reader);
    }
    if (!is_digit(byte)) {
        if (byte != end_of_data)
            unget_byte(reader, byte);
        return false;
    }
    long long value = 0;
    const long long limit = std::numeric_limits<int>::max();
    for (; is_digit(byte); byte = next_byte(reader))
        if (value <= limit)
            value = value * 10 + (byte - '0');
    if (value > limit)
        value = limit;
    if (byte != end_of_data)
        unget_byte(reader, byte);
    number = static_cast<int>(negative ? -value : value);
    return true;
}

int bucket_of(const char *name)
{
    const int remainder = name_hash(name) % municipality_bucket_count;
    return remainder < 0 ? remainder + municipality_bucket_count : remainder;
}

} // namespace

int name_hash(const char *name)
{
    // Summed as unsigned so that no name, however long, overflows; the result
    // is the same signed sum wherever it fits an int.
    unsigned sum = 0;
    for (const char *p = name; *p != '\0'; ++p)
        sum += static_cast<unsigned>(static_cast<int>(static_cast<signed char>(*p)));
    return static_cast<int>(sum);
}

void add_municipality(std::unique_ptr<char[]> name, char code_letter, int code_number)
{
    const int bucket = bucket_of(name.get());
    MunicipalityRecord *record = new (std::nothrow)
        MunicipalityRecord{std::move(name), code_letter, code_number, municipality_table[bucket]};
    if (record != nullptr)
        municipality_table[bucket] = record;
}

int load_municipalities(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (file == nullptr)
        return 0;
    // One chunk serves every load: the register serves one thread only.
    static unsigned char chunk[64 * 1024];
    DataReader reader{file, chunk, sizeof chunk};

    char name[municipality_name_max + 1];
    for (;;) {
        // The first byte always belongs to the name, even a TAB or a line end.
        int byte = next_byte(reader);
        if (byte == end_of_data)
            break;
        size_t length = 0;
        bool too_long = false;
        do {
            if (length < municipality_name_max)
                name[length++] = static_cast<char>(byte);
            else
                too_long = true;
            byte = next_byte(reader);
        } while (byte != '\t' && byte != end_of_data);
        if (byte == end_of_data)
            break;  // a record cut short before its TAB
        name[length] = '\0';

        const int letter = next_byte(reader);
        if (letter == end_of_data)
            break;
        int number = 0;
        if (!read_number(reader, number))
            continue;  // no digits after the letter: the record is dropped
        const int after = skip_blanks(reader);
        if (after != end_of_data)
            unget_byte(reader, after);
        if (too_long)
            continue;

        std::unique_ptr<char[]> copy(new (std::nothrow) char[length + 1]);
        if (copy == nullptr)
            continue;
        std::memcpy(copy.get(), name, length + 1);
        add_municipality(std::move(copy), static_cast<char>(letter), number);
    }
    std::fclose(file);
    municipalities_loaded = true;
    return 1;
}

const MunicipalityRecord *find_municipality(const char *place)
{
    // The key's storage is kept from one lookup to the next; the register
    // serves one thread only.
    static std::string key;
    normalize_name(place, key);
    for (const MunicipalityRecord *record = municipality_table[bucket_of(key.c_str())];
         record != nullptr; record = record->next)
        if (record->name[0] == key[0] && std::strcmp(record->name.get(), key.c_str()) == 0)
            return record;
    return nullptr;
}

void free_municipalities()
{
    if (!municipalities_loaded)
        return;
    for (MunicipalityRecord *&head : municipality_table) {
        while (head != nullptr) {
            MunicipalityRecord *next = head->next;
            delete head;
            head = next;
        }
    }
}
