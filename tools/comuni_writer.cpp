// Writes the shipped municipality list from the generator's entries, passing
// every name through the program's own normalize_name, so that each line of
// the list is exactly what a lookup of the name as typed looks for.
//
//   comuni_writer canonical          reads typed names, one a line, and writes
//                                    their canonical forms, one a line
//   comuni_writer write LIST TYPED   reads "typed name TAB code" lines and
//                                    writes LIST (canonical name TAB code, the
//                                    list's format) and TYPED (the typed
//                                    names with their codes), both sorted,
//                                    with CR LF line ends
//
// All text is Windows-1252. Two typed names whose canonical forms agree but
// whose codes differ are an error: the list never gives one name two codes.
#include <cstdio>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "name.hpp"

namespace {

bool write_lines(const char *path, const std::set<std::pair<std::string, std::string>> &lines)
{
    std::FILE *file = std::fopen(path, "wb");
    if (file == nullptr) {
        std::fprintf(stderr, "comuni_writer: cannot write %s\n", path);
        return false;
    }
    for (const auto &[name, code] : lines)
        std::fprintf(file, "%s\t%s\r\n", name.c_str(), code.c_str());
    return std::fclose(file) == 0;
}

int canonical_forms()
{
    for (std::string line; std::getline(std::cin, line);)
        std::cout << normalize_name(line.c_str()) << '\n';
    return 0;
}

int write_list(const char *list_path, const char *typed_path)
{
    std::map<std::string, std::pair<std::string, std::string>> by_canonical;  // canonical -> code, typed
    std::set<std::pair<std::string, std::string>> list, typed;
    int errors = 0;
    for (std::string line; std::getline(std::cin, line);) {
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0) {
            std::fprintf(stderr, "comuni_writer: malformed entry: %s\n", line.c_str());
            ++errors;
            continue;
        }
        const std::string name = line.substr(0, tab);
        const std::string code = line.substr(tab + 1);
        const std::string canonical = normalize_name(name.c_str());
        const auto [found, added] = by_canonical.emplace(canonical, std::make_pair(code, name));
        if (!added && found->second.first != code) {
            std::fprintf(stderr, "comuni_writer: \"%s\" (%s) and \"%s\" (%s) are both %s\n", name.c_str(),
                         code.c_str(), found->second.second.c_str(), found->second.first.c_str(),
                         canonical.c_str());
            ++errors;
        }
        list.emplace(canonical, code);
        typed.emplace(name, code);
    }
    if (errors != 0)
        return 1;
    return write_lines(list_path, list) && write_lines(typed_path, typed) ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    std::ios::sync_with_stdio(false);
    if (argc == 2 && std::string(argv[1]) == "canonical")
        return canonical_forms();
    if (argc == 4 && std::string(argv[1]) == "write")
        return write_list(argv[2], argv[3]);
    std::fprintf(stderr, "usage: comuni_writer canonical | comuni_writer write LIST TYPED\n");
    return 2;
}
