// Start-up and click-to-code times of the real Velmaroc.exe, with the shipped
// list alone, with the dated codes beside it and with the suggested names
// too: each figure is the median of many runs, printed, not checked. Run by `make bench-ui` under Wine. (Google
// Benchmark has no Windows build here; this program only measures.)
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "driver.hpp"

namespace {

double seconds_now()
{
    static LARGE_INTEGER frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Figures {
    double start_up;  // from CreateProcess to the main window shown, in ms
    double click;     // from "CALCOLA" sent to the code shown, in ms
};

// Starts the program `runs` times in a folder with `files`, and computes a
// code for a birth in `place` on 1 January 1970 `clicks` times on each run.
Figures measure(const std::vector<DataFile> &files, const char *place, int runs, int clicks)
{
    std::vector<double> start_ups, click_times;
    for (int run = 0; run < runs; ++run) {
        const double started = seconds_now();
        Program program(files);
        if (!program.wait_for_window(20000)) {
            std::fprintf(stderr, "bench_ui: no window\n");
            std::exit(1);
        }
        start_ups.push_back((seconds_now() - started) * 1000);
        fill_form(program, {"Rossi", "Mario", 1, 1, "1970", 'm', place});
        for (int click = 0; click < clicks; ++click) {
            program.set_text(IDC_CODE, "");
            const double pressed = seconds_now();
            const auto warning = program.press(IDC_CALCULATE);
            if (warning.has_value() || program.text(IDC_CODE).size() != 16) {
                std::fprintf(stderr, "bench_ui: no code for %s\n", place);
                std::exit(1);
            }
            click_times.push_back((seconds_now() - pressed) * 1000);
        }
    }
    return {median(start_ups), median(click_times)};
}

} // namespace

int main(int argc, char **argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const std::string comuni = shipped_file("comuni.txt"), periods = shipped_file("comuni-periodi.txt"),
                      names = shipped_file("comuni-nomi.txt");
    if (comuni.empty() || periods.empty() || names.empty()) {
        std::fprintf(stderr, "bench_ui: the shipped data files are not beside me\n");
        return 1;
    }
    // A list of one line: the program's own start-up with next to no data.
    const Figures bare = measure({{"comuni.txt", "ROMA\tH501\r\n"}}, "Roma", runs, 20);
    const Figures list = measure({{"comuni.txt", comuni}}, "Bellagio", runs, 20);
    const Figures dated = measure({{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}}, "Bellagio", runs, 20);
    const Figures suggested = measure(
        {{"comuni.txt", comuni}, {"comuni-periodi.txt", periods}, {"comuni-nomi.txt", names}}, "Bellagio", runs, 20);
    std::printf("bench_ui: medians of %d starts and %d clicks each\n", runs, runs * 20);
    std::printf("%-40s %10s %10s\n", "", "start ms", "click ms");
    std::printf("%-40s %10.1f %10.2f\n", "one-line list", bare.start_up, bare.click);
    std::printf("%-40s %10.1f %10.2f\n", "shipped list", list.start_up, list.click);
    std::printf("%-40s %10.1f %10.2f\n", "shipped list and dated codes", dated.start_up, dated.click);
    std::printf("%-40s %10.1f %10.2f\n", "all three, suggestions on", suggested.start_up, suggested.click);
    return 0;
}
