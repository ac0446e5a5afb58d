// Stands in for the web browser in the UI tests: registered as the handler of
// http addresses, it writes the address it is given to the file named by the
// environment variable VELMAROC_HELP_RECORD.
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    const char *record = std::getenv("VELMAROC_HELP_RECORD");
    if (record == nullptr || argc < 2)
        return 1;
    std::FILE *file = std::fopen(record, "wb");
    if (file == nullptr)
        return 1;
    std::fputs(argv[1], file);
    std::fclose(file);
    return 0;
}
