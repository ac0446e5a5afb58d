// Benchmarks of the core: normalisation, composition, lookup, the load of a
// municipality list of realistic size against the bare read of its bytes, and
// the load and lookup of the shipped dated codes, and the readers on
// careless or hostile files at their bounds.
// The list is the shipped data/comuni.txt when present, otherwise about 8,000
// generated Italian-looking names.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "code_check.hpp"
#include "code_places.hpp"
#include "companion_files.hpp"
#include "dated_register.hpp"
#include "fiscal_code.hpp"
#include "municipality_register.hpp"
#include "name.hpp"
#include "place_names.hpp"
#include "place_resolution.hpp"

namespace {

struct BenchList {
    std::string path;                 // the data file
    std::vector<std::string> typed;   // each name as a user would type it
};

std::string lower_case(std::string text)
{
    for (char &ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch + ('a' - 'A'));
    return text;
}

BenchList make_list()
{
    BenchList list;
    // The shipped list comes with each of its names as a user types it.
    std::ifstream shipped(VELMAROC_DATA_DIR "/comuni-typed.txt", std::ios::binary);
    if (shipped) {
        list.path = VELMAROC_DATA_DIR "/comuni.txt";
        std::string line;
        while (std::getline(shipped, line))
            list.typed.push_back(line.substr(0, line.find('\t')));
        return list;
    }
    const char *heads[] = {"", "SAN ", "SANTA ", "CASTEL ", "MONTE ", "VILLA ", "ROCCA ", "BORGO ",
                           "PIEVE ", "TORRE "};
    const char *stems[] = {"ALBANO", "BELMONTE", "CAMPO", "DORIA", "FIORANO", "GALLICANO", "LAGO",
                           "MARINO", "NOCETO", "ORIOLO", "PALAZZO", "QUINTO", "RIVA", "SORESINA",
                           "TREVIGLIO", "URBINO", "VALLE", "ZOAGLI", "BRENO", "CARMIGNANO",
                           "DOGLIANI", "FARA", "GRAVINA", "LIVORNO", "MELFI", "NARNI", "OSIMO",
                           "PIANORO", "RAPALLO", "SESTO", "TERNI", "VICO", "ARCO", "BOSCO",
                           "CERRETO", "DRONERO", "FELTRE", "GAETA", "LUCO", "MORRO"};
    const char *tails[] = {"", " DI SOPRA", " DI SOTTO", " SUL MARE", " IN PIANO", " D''ASTI",
                           " VECCHIO", " NUOVO", " ALTO", " BASSO", " SCALO", " MARITTIMO",
                           " TERME", " MONFERRATO", " CANAVESE", " LOMELLINA", " AL PO",
                           " VAL TREBBIA", " SABINA", " IRPINO"};
    list.path = (std::filesystem::temp_directory_path() / "velmaroc-bench-comuni.txt").string();
    std::ofstream out(list.path, std::ios::binary);
    int number = 0;
    for (const char *head : heads)
        for (const char *stem : stems)
            for (const char *tail : tails) {
                const std::string name = std::string(head) + stem + tail;
                out << name << '\t' << static_cast<char>('A' + number % 26) << number % 1000 << "\r\n";
                ++number;
                std::string typed = lower_case(name);
                for (size_t at; (at = typed.find("''")) != std::string::npos;)
                    typed.erase(at, 1);
                list.typed.push_back(typed);
            }
    return list;
}

const BenchList &bench_list()
{
    static const BenchList list = make_list();
    return list;
}

void reset_register()
{
    municipalities_loaded = true;
    free_municipalities();
    municipalities_loaded = false;
}

void normalize(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(normalize_name("Citt\xE0 di Castello"));
}
BENCHMARK(normalize);

void compose(benchmark::State &state)
{
    municipalities_loaded = true;
    const MunicipalityRecord record{nullptr, 'H', 501, nullptr};
    for (auto _ : state)
        benchmark::DoNotOptimize(compose_fiscal_code("Rossi", "Mario", 1, 1, 1980, 'm', &record));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(compose);

// The lookup key of every name of the list, as the lookup makes it.
void lookup_key(benchmark::State &state)
{
    const BenchList &list = bench_list();
    std::string key;
    size_t next = 0;
    for (auto _ : state) {
        place_key(list.typed[next].c_str(), key);
        benchmark::DoNotOptimize(key.data());
        next = next + 1 == list.typed.size() ? 0 : next + 1;
    }
}
BENCHMARK(lookup_key);

void lookup(benchmark::State &state)
{
    const BenchList &list = bench_list();
    reset_register();
    load_municipalities(list.path.c_str());
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        found += find_municipality(list.typed[next].c_str()) != nullptr;
        next = next + 1 == list.typed.size() ? 0 : next + 1;
    }
    state.counters["names"] = static_cast<double>(list.typed.size());
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    reset_register();
}
BENCHMARK(lookup);

// Reads the whole file into memory with one fread: the floor for a load.
size_t read_whole(const std::string &path, std::vector<char> &buffer)
{
    std::FILE *file = std::fopen(path.c_str(), "rb");
    const size_t got = std::fread(buffer.data(), 1, buffer.size(), file);
    std::fclose(file);
    return got;
}

void read_file(benchmark::State &state)
{
    const BenchList &list = bench_list();
    std::vector<char> buffer(std::filesystem::file_size(list.path) + 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(read_whole(list.path, buffer));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(buffer.size() - 1));
}
BENCHMARK(read_file);

void load(benchmark::State &state)
{
    const BenchList &list = bench_list();
    reset_register();
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_municipalities(list.path.c_str()));
        state.PauseTiming();
        reset_register();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(list.path)));
}
BENCHMARK(load);

// Times one load and one bare read of the same file in each iteration and
// reports the load as a multiple of the read.
void load_to_read_ratio(benchmark::State &state)
{
    using clock = std::chrono::steady_clock;
    const BenchList &list = bench_list();
    std::vector<char> buffer(std::filesystem::file_size(list.path) + 1);
    reset_register();
    clock::duration load_time{}, read_time{};
    for (auto _ : state) {
        const auto start = clock::now();
        benchmark::DoNotOptimize(load_municipalities(list.path.c_str()));
        const auto loaded = clock::now();
        benchmark::DoNotOptimize(read_whole(list.path, buffer));
        const auto read = clock::now();
        load_time += loaded - start;
        read_time += read - loaded;
        state.PauseTiming();
        reset_register();
        state.ResumeTiming();
    }
    state.counters["load_per_read"] =
        std::chrono::duration<double>(load_time).count() / std::chrono::duration<double>(read_time).count();
}
BENCHMARK(load_to_read_ratio);

const char dated_path[] = VELMAROC_DATA_DIR "/comuni-periodi.txt";

void load_dated(benchmark::State &state)
{
    if (!std::filesystem::exists(dated_path)) {
        state.SkipWithError("no comuni-periodi.txt");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(load_companion_file(Companion::dated_codes, dated_path));
        state.PauseTiming();
        free_dated_codes();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(dated_path)));
}
BENCHMARK(load_dated);

// The lookup of "CALCOLA" with the dated codes loaded: the dated register on
// the day of birth first, then the list, then the ceased codes' successors,
// over every name of the list, on a day after most ceased codes' end.
void lookup_on_a_day(benchmark::State &state)
{
    const BenchList &list = bench_list();
    reset_register();
    load_municipalities(list.path.c_str());
    load_companion_file(Companion::dated_codes, dated_path);
    size_t next = 0;
    size_t found = 0;
    for (auto _ : state) {
        found += find_place_on(list.typed[next].c_str(), 1970, 1, 1).found == PlaceFound::code;
        next = next + 1 == list.typed.size() ? 0 : next + 1;
    }
    state.counters["dated_names"] = static_cast<double>(dated_names().size());
    state.counters["ceased_codes"] = static_cast<double>(ceased_codes().size());
    state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
    free_dated_codes();
    reset_register();
}
BENCHMARK(lookup_on_a_day);

// The check of a typed code, a valid one and an omocode in turn, with the
// shipped places of the codes loaded: against compose, the figure to match.
void check_code(benchmark::State &state)
{
    load_companion_file(Companion::code_places, VELMAROC_DATA_DIR "/comuni-codici.txt");
    const char *codes[] = {"RSSMRA80A01H501U", "rssmra 85t10 a56nh", "MRTMTT25D09F205Z", "RSSMRAURTMLARSNL"};
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(check(codes[next], CalendarDate{2026, 12, 24}));
        next = (next + 1) % 4;
    }
    state.SetItemsProcessed(state.iterations());
    free_code_places();
}
BENCHMARK(check_code);

// The shipped names of the place's suggestions read and sorted, as the
// place field's first focus does (the earlier builds' figure for it is
// bench_ui's focus).
void load_shipped_names(benchmark::State &state)
{
    for (auto _ : state) {
        load_companion_file(Companion::place_names, VELMAROC_DATA_DIR "/comuni-nomi.txt");
        std::vector<std::string> names = take_place_names();
        sort_place_names(names);
        benchmark::DoNotOptimize(names.data());
    }
    state.SetBytesProcessed(state.iterations() *
                            static_cast<int64_t>(std::filesystem::file_size(VELMAROC_DATA_DIR "/comuni-nomi.txt")));
}
BENCHMARK(load_shipped_names)->Unit(benchmark::kMicrosecond);

// The resolution of a typed place that "CALCOLA" runs before the lookup on
// the day, with the shipped list and companion files loaded: a whole name
// (the common case, which must stay as cheap as the lookup), a shared name,
// the first word of many names, a province after a name, and a near miss,
// whose hint compares the typed name with the loose forms of the whole list
// (made once after each load: the first call pays for them).
void resolve(benchmark::State &state, const char *place)
{
    reset_register();
    load_municipalities(VELMAROC_DATA_DIR "/comuni.txt");
    load_companion_file(Companion::dated_codes, dated_path);
    load_companion_file(Companion::code_places, VELMAROC_DATA_DIR "/comuni-codici.txt");
    load_companion_file(Companion::province_names, VELMAROC_DATA_DIR "/comuni-province.txt");
    const auto first_start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(resolve_place(place, CalendarDate{1990, 5, 10}, CalendarDate{2026, 12, 26}));
    const std::chrono::duration<double, std::micro> first = std::chrono::steady_clock::now() - first_start;
    for (auto _ : state)
        benchmark::DoNotOptimize(resolve_place(place, CalendarDate{1990, 5, 10}, CalendarDate{2026, 12, 26}));
    state.counters["first_call_us"] = first.count();
    free_province_names();
    free_code_places();
    free_dated_codes();
    reset_register();
}
BENCHMARK_CAPTURE(resolve, whole_name, "Roma")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resolve, shared_name, "Castro")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resolve, first_word_of_many, "San")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resolve, province_after_the_name, "Roma (Roma)")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resolve, near_miss, "Castellamare di Stabia")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(resolve, nothing_close, "Lido di Venezia")->Unit(benchmark::kMicrosecond);

// All 128 forms of a code with their check characters.
void all_forms(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(omocode_forms("RSSMRA85T10A562S"));
    state.SetItemsProcessed(state.iterations() * 128);
}
BENCHMARK(all_forms);

// A data file at its reader's bound, of what a careless or hostile file may
// hold, and the reader that loads it.
struct HostileFile {
    const char *name;             // the file's name beside the program
    size_t bound;                 // its reader's bound
    const char *line;             // the line that fills it
    int (*load)(const char *);    // the reader
    void (*release)();            // what empties its register
};

// Reads the names and sorts them, as the place field's first focus does.
int load_names(const char *path)
{
    const int lines = load_companion_file(Companion::place_names, path).lines;
    std::vector<std::string> names = take_place_names();
    sort_place_names(names);
    return lines;
}

int read_dated(const char *path)
{
    return load_companion_file(Companion::dated_codes, path).lines;
}

int read_places(const char *path)
{
    return load_companion_file(Companion::code_places, path).lines;
}

const HostileFile hostile_files[] = {
    {"comuni.txt", municipality_file_max, "A\tA0\n", load_municipalities, reset_register},
    {"comuni.txt", municipality_file_max, "\n", load_municipalities, reset_register},
    {"comuni-periodi.txt", dated_file_max, "\n", read_dated, free_dated_codes},
    {"comuni-periodi.txt", dated_file_max, "A\tA001 1900-01-01 1999-12-31 RM\n", read_dated, free_dated_codes},
    {"comuni-codici.txt", code_places_file_max, "\n", read_places, free_code_places},
    {"comuni-codici.txt", code_places_file_max, "A001\tA\tRM\t1900-01-01\t1999-12-31\n", read_places,
     free_code_places},
    {"comuni-nomi.txt", place_names_file_max, "\n", load_names, [] {}},
    {"comuni-nomi.txt", place_names_file_max, "Citt\xC3\xA0\n", load_names, [] {}},
    {"comuni-nomi.txt", place_names_file_max, "A\n", load_names, [] {}},
};

// One reader on one file of the table: the file is written once, as near
// its bound as whole lines go, and loaded again and again.
void load_hostile(benchmark::State &state, size_t index)
{
    const HostileFile &file = hostile_files[index];
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "velmaroc-bench-hostile.txt";
    {
        const std::string line = file.line;
        std::string bytes;
        bytes.reserve(file.bound);
        while (bytes.size() + line.size() <= file.bound)
            bytes += line;
        std::ofstream(path, std::ios::binary) << bytes;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(file.load(path.string().c_str()));
        state.PauseTiming();
        file.release();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(std::filesystem::file_size(path)));
    state.SetLabel(file.name);
    std::filesystem::remove(path);
}
BENCHMARK_CAPTURE(load_hostile, list_of_shortest_records, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, list_of_bare_line_ends, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, dated_of_bare_line_ends, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, dated_of_one_name, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, codes_of_bare_line_ends, 4)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, codes_of_shortest_spans, 5)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, names_of_bare_line_ends, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, names_in_utf8, 7)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(load_hostile, names_of_one_letter, 8)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
