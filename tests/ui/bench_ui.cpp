// The user's waits in the real Velmaroc.exe under Wine, each against the
// floors built beside it: the main window alone (floor_empty.exe) and the
// window with the form's 19 controls and no data (floor_form.exe). Every
// figure comes from a synchronous message whose return ends the clock, so
// that no polling of the benchmark's own is measured:
// - start-up: from CreateProcess until the main window is shown and answers
//   a sent message (the data files are written before the clock starts);
// - focus: a click sent into the place field, until the field has handled it;
// - first key: the first key sent to the place field (down, character, up),
//   with the place suggestions on, against the same key in a plain field;
//   then a second key;
// - click to code: "CALCOLA" clicked with BM_CLICK, and the code read back.
// Beside the shipped files, each companion file at its bound: a names file
// whose names all start with the two keys typed (the focus reads and sorts
// them all, and each key must still hand the shell no more names than the
// bound of the suggestions), one of one-letter names (the most names the
// bound holds), and dated codes of the shortest lines (read at the first
// click). The peak memory of each program is printed beside its waits: at
// each bound the first use should stay within about 0.2 s and 64 MB more
// than with the shipped files.
// The programs are started in turn, round after round, so that a change in
// the machine's load reaches them all alike; medians and ratios are printed,
// nothing is checked but that each wait did what it waits for. Run by
// `make bench-ui` under Wine, as bench_ui.exe [ROUNDS [LETTER]] (30 rounds, and
// the letter that starts the most suggested names). (Google Benchmark has no
// Windows build here.)
// When VELMAROC_BENCH_BASELINE names the folder of an earlier build's
// Velmaroc.exe, with the data files that build put beside it, that program
// is started too, in the same rounds, with its own data files in place of
// the shipped ones, for each subject that has only shipped files; a second
// table gives each such subject's waits as a multiple of the earlier
// program's (`make bench-ui BASELINE=commit`).
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dated_register.hpp"
#include "driver.hpp"
#include "place_names.hpp"

namespace {

double now_ms()
{
    static const double ticks_per_ms = [] {
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        return static_cast<double>(frequency.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / ticks_per_ms;
}

// The median of `values`, or -1 when there are none.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

[[noreturn]] void fail(const std::string &subject, const char *what)
{
    std::fprintf(stderr, "bench_ui: %s: %s\n", subject.c_str(), what);
    std::exit(1);
}

// One program that the benchmark starts, with the files of its folder.
struct Subject {
    std::string label;            // its row in the table
    std::string exe;              // the program file
    std::vector<DataFile> files;  // written into its working folder
    bool has_form;                // it has the form: focus, key and clicks are measured
    bool computes;                // "CALCOLA" gives a code (not the form's floor)
    bool suggests;                // the place field drops down suggestions
    const char *place;            // the place of birth of the computed code
    bool compared = false;        // run by the earlier program too, when there is one
    size_t baseline = 0;          // the index of that twin of it, or 0 for none
};

// The waits measured on one subject, one entry per run (clicks: many a run).
struct Samples {
    std::vector<double> start, focus, key, second_key, first_click, click, peak_mib;
};

constexpr int clicks_per_run = 20;

// Sends `message` and waits for its handling, for at most 10 s; false when it
// was not handled in time (a warning box left open, a program hung).
bool send(HWND target, UINT message, WPARAM wparam = 0, LPARAM lparam = 0)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(target, message, wparam, lparam, SMTO_NORMAL, 10000, &result) != 0;
}

// Starts `subject` once and measures its waits into `samples`; the typed key
// is `key` (a lower-case letter).
void run_once(const Subject &subject, char key, Samples &samples)
{
    const std::string folder = make_data_folder(subject.files);
    const double started = now_ms();
    auto program = std::make_unique<Program>(subject.exe, folder);
    HWND window = nullptr;
    for (const double until = started + 20000;;) {
        window = main_window_of(program->process.dwProcessId);
        if (window != nullptr && send(window, WM_NULL))
            break;
        if (now_ms() > until)
            fail(subject.label, "no main window");
        SwitchToThread();
    }
    samples.start.push_back(now_ms() - started);
    program->window = window;

    if (subject.has_form) {
        HWND place = program->control(IDC_PLACE);
        const LPARAM at = MAKELPARAM(4, 4);
        double begun = now_ms();
        if (!send(place, WM_LBUTTONDOWN, MK_LBUTTON, at) || !send(place, WM_LBUTTONUP, 0, at))
            fail(subject.label, "the click into the place field was not handled");
        samples.focus.push_back(now_ms() - begun);
        if (program->focused() != place)
            fail(subject.label, "the place field did not take the focus");

        // The first key, then a second one ('a'), which starts fewer names.
        const char keys[2] = {key, 'a'};
        for (int i = 0; i < 2; ++i) {
            const UINT virtual_key = static_cast<UINT>(keys[i] - 'a' + 'A');
            const LPARAM down = 1 | static_cast<LPARAM>(MapVirtualKeyA(virtual_key, MAPVK_VK_TO_VSC)) << 16;
            const LPARAM up = down | static_cast<LPARAM>(3u << 30);
            begun = now_ms();
            if (!send(place, WM_KEYDOWN, virtual_key, down) ||
                !send(place, WM_CHAR, static_cast<WPARAM>(keys[i]), down) || !send(place, WM_KEYUP, virtual_key, up))
                fail(subject.label, "the key in the place field was not handled");
            (i == 0 ? samples.key : samples.second_key).push_back(now_ms() - begun);
            if (program->text(IDC_PLACE) != std::string(keys, static_cast<size_t>(i + 1)))
                fail(subject.label, "the key did not reach the place field");
            if (i == 0 && program->suggestions_shown() != subject.suggests)
                fail(subject.label, subject.suggests ? "the key dropped down no suggestions"
                                                     : "a plain field dropped down suggestions");
        }

        if (subject.computes)
            fill_form(*program, {"Rossi", "Mario", 1, 1, "1970", 'm', subject.place});
        HWND calculate = program->control(IDC_CALCULATE);
        for (int click = 0; click < clicks_per_run; ++click) {
            program->set_text(IDC_CODE, "");
            begun = now_ms();
            if (!send(calculate, BM_CLICK))
                fail(subject.label, "the click on CALCOLA was not handled (a warning?)");
            const std::string code = program->text(IDC_CODE);
            const double took = now_ms() - begun;
            if (subject.computes && code.size() != 16)
                fail(subject.label, "CALCOLA gave no code");
            (click == 0 ? samples.first_click : samples.click).push_back(took);
        }
    }
    samples.peak_mib.push_back(static_cast<double>(resource_counts(program->process).peak_resident) / (1024 * 1024));
    program.reset();
    remove_data_folder(folder);
}

// The lower-case letter that starts the most names of `names_file`: the
// first key that hands the suggestions the most names.
char busiest_first_letter(const std::string &names_file)
{
    int counts[26] = {};
    for (size_t at = 0; at < names_file.size();) {
        const unsigned char first = static_cast<unsigned char>(names_file[at]);
        if ((first | 0x20) >= 'a' && (first | 0x20) <= 'z')
            ++counts[(first | 0x20) - 'a'];
        const size_t end = names_file.find('\n', at);
        at = end == std::string::npos ? names_file.size() : end + 1;
    }
    return static_cast<char>('a' + (std::max_element(counts, counts + 26) - counts));
}

// The content of the file `name` in `folder`, or "" when there is none.
std::string file_in(const std::string &folder, const std::string &name)
{
    std::ifstream file(folder + "\\" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// A ratio cell: `value` / `floor`, or blanks when either is missing.
std::string ratio(double value, double floor)
{
    char cell[16];
    if (value < 0 || floor <= 0)
        std::snprintf(cell, sizeof cell, "%8s", "");
    else
        std::snprintf(cell, sizeof cell, "%7.2fx", value / floor);
    return cell;
}

// A time cell in milliseconds, or blanks when it was not measured.
std::string time_cell(double value, const char *format)
{
    char cell[16];
    if (value < 0)
        std::snprintf(cell, sizeof cell, "%9s", "");
    else
        std::snprintf(cell, sizeof cell, format, value);
    return cell;
}

} // namespace

int main(int argc, char **argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const std::string comuni = shipped_file("comuni.txt"), periods = shipped_file("comuni-periodi.txt"),
                      names = shipped_file("comuni-nomi.txt");
    if (comuni.empty() || periods.empty() || names.empty()) {
        std::fprintf(stderr, "bench_ui: the shipped data files are not beside me\n");
        return 1;
    }
    const char key = argc > 2 ? argv[2][0] : busiest_first_letter(names);
    // Names that all start with the key and 'a', the two keys typed.
    // Each companion file filled up to its bound with one line again and again.
    const auto filled = [](const std::string &line, size_t bound) {
        std::string bytes;
        while (bytes.size() + line.size() <= bound)
            bytes += line;
        return bytes;
    };
    std::string crowded_names;
    for (int i = 0; crowded_names.size() < place_names_file_max - 32; ++i)
        crowded_names += std::string(1, static_cast<char>(key - 'a' + 'A')) + "a" + std::to_string(1000000 + i) + "\tA000\r\n";
    const std::string one_letter_names = filled(std::string(1, static_cast<char>(key - 'a' + 'A')) + "\n",
                                                place_names_file_max);
    const std::string crowded_periods = filled("A\tA001 1900-01-01 1999-12-31 RM\n", dated_file_max);
    const std::string floors = program_folder() + "\\", velmaroc = bare_program_folder() + "\\Velmaroc.exe";
    std::vector<Subject> subjects = {
        {"empty window (floor)", floors + "floor_empty.exe", {}, false, false, false, nullptr},
        {"form alone (floor)", floors + "floor_form.exe", {}, true, false, false, nullptr},
        {"one-line list", velmaroc, {{"comuni.txt", "ROMA\tH501\r\n"}}, true, true, false, "Roma", true},
        {"shipped list", velmaroc, {{"comuni.txt", comuni}}, true, true, false, "Bellagio", true},
        {"list and dated codes", velmaroc, {{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}},
         true, true, false, "Bellagio", true},
        {"all three, suggestions on", velmaroc,
         {{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}, {"comuni-nomi.txt", names}}, true, true, true,
         "Bellagio", true},
        {"names at bound, one start", velmaroc,
         {{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}, {"comuni-nomi.txt", crowded_names}}, true, true,
         true, "Bellagio"},
        {"one-letter names at bound", velmaroc,
         {{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}, {"comuni-nomi.txt", one_letter_names}}, true,
         true, true, "Bellagio"},
        {"dated codes at bound", velmaroc,
         {{"comuni.txt", comuni}, {"comuni-periodi.txt", crowded_periods}, {"comuni-nomi.txt", names}}, true, true,
         true, "Bellagio"},
    };
    // The earlier program's twins, started from a folder of their own that
    // holds no data file, with the earlier build's data files in place of
    // the shipped ones.
    const char *const baseline_variable = std::getenv("VELMAROC_BENCH_BASELINE");
    const std::string baseline = baseline_variable != nullptr ? baseline_variable : "";
    const std::string baseline_folder = baseline.empty() ? "" : make_data_folder({});
    if (!baseline.empty()) {
        if (!CopyFileA((baseline + "\\Velmaroc.exe").c_str(), (baseline_folder + "\\Velmaroc.exe").c_str(), FALSE))
            fail(baseline, "no Velmaroc.exe in this folder");
        for (size_t i = 0, current = subjects.size(); i < current; ++i) {
            if (!subjects[i].compared)
                continue;
            Subject twin = subjects[i];
            twin.label = "baseline: " + twin.label;
            twin.exe = baseline_folder + "\\Velmaroc.exe";
            for (DataFile &file : twin.files)
                if (file.bytes == shipped_file(file.name) && (file.bytes = file_in(baseline, file.name)).empty())
                    fail(baseline, ("no " + file.name + " in this folder").c_str());
            subjects[i].baseline = subjects.size();
            subjects.push_back(twin);
        }
    }
    std::vector<Samples> samples(subjects.size());
    for (int round = 0; round < rounds; ++round)
        for (size_t i = 0; i < subjects.size(); ++i) {
            const size_t at = (i + static_cast<size_t>(round)) % subjects.size();
            run_once(subjects[at], key, samples[at]);
        }

    const double empty_start = median(samples[0].start), form_start = median(samples[1].start);
    const double plain_key = median(samples[1].key), floor_click = median(samples[1].click);
    std::printf("bench_ui: medians of %d interleaved starts of each program; %d clicks a start (the first apart);\n"
                "the key is '%c', the letter that starts the most suggested names; times in ms\n",
                rounds, clicks_per_run, key);
    std::printf("%-36s %9s %8s %8s %9s %9s %8s %9s %9s %9s %8s %8s\n", "", "start", "/empty", "/form", "focus",
                "1st key", "/plain", "2nd key", "1st click", "click", "/form", "peak MiB");
    for (size_t i = 0; i < subjects.size(); ++i) {
        const Samples &s = samples[i];
        const double start = median(s.start), focus = median(s.focus), key_time = median(s.key),
                     second_key = median(s.second_key), first_click = median(s.first_click), click = median(s.click);
        std::printf("%-36s %s %s %s %s %s %s %s %s %s %s %s\n", subjects[i].label.c_str(), time_cell(start, "%9.1f").c_str(),
                    ratio(start, empty_start).c_str(), ratio(start, form_start).c_str(),
                    time_cell(focus, "%9.2f").c_str(), time_cell(key_time, "%9.2f").c_str(),
                    ratio(key_time, plain_key).c_str(), time_cell(second_key, "%9.2f").c_str(),
                    time_cell(first_click, "%9.2f").c_str(),
                    time_cell(click, "%9.2f").c_str(), ratio(click, floor_click).c_str(),
                    time_cell(median(s.peak_mib), "%8.1f").c_str());
    }
    if (baseline.empty())
        return 0;
    std::printf("\nagainst the earlier program (VELMAROC_BENCH_BASELINE): each wait as a multiple of its twin's\n");
    std::printf("%-36s %8s %8s %8s %8s %9s %8s\n", "", "start", "focus", "1st key", "2nd key", "1st click", "click");
    for (size_t i = 0; i < subjects.size(); ++i) {
        if (subjects[i].baseline == 0)
            continue;
        const Samples &now = samples[i], &then = samples[subjects[i].baseline];
        std::printf("%-36s %s %s %s %s  %s %s\n", subjects[i].label.c_str(),
                    ratio(median(now.start), median(then.start)).c_str(),
                    ratio(median(now.focus), median(then.focus)).c_str(),
                    ratio(median(now.key), median(then.key)).c_str(),
                    ratio(median(now.second_key), median(then.second_key)).c_str(),
                    ratio(median(now.first_click), median(then.first_click)).c_str(),
                    ratio(median(now.click), median(then.click)).c_str());
    }
    remove_data_folder(baseline_folder);
    return 0;
}
