#pragma once

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <fstream>
#include <string>

namespace zavvo {

/// The memory that the process holds, in megabytes.
inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the heap has handed out and not had back, in megabytes.
inline double HeapMegabytes() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

/// Memory after a warm-up round and after the rounds that follow it, and what each of those rounds added, in kilobytes.
class MemoryRounds {
public:
    void WarmedUp() { resident = ResidentMegabytes(), heap = HeapMegabytes(); }
    void Report(benchmark::State& state, int rounds) const {
        const double residentNow = ResidentMegabytes();
        const double heapNow = HeapMegabytes();
        state.counters["resident_warm_MB"] = resident;
        state.counters["resident_end_MB"] = residentNow;
        state.counters["resident_KB_per_round"] = (residentNow - resident) * 1024 / rounds;
        state.counters["heap_warm_MB"] = heap;
        state.counters["heap_end_MB"] = heapNow;
        state.counters["heap_KB_per_round"] = (heapNow - heap) * 1024 / rounds;
    }

private:
    double resident = 0;
    double heap = 0;
};

} // namespace zavvo
