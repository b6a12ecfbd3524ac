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

/// What the heap has handed out and not had back, in megabytes, large blocks of their own mapping included.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

/// Memory after a warm-up round and after the rounds that follow it, and what each of those rounds added, in kilobytes;
/// the heap after rounds 1, 10, 25, 50 and 100 too, as `heap_MB_at_10`. Call `Counted` after each round.
class MemoryRounds {
public:
    void WarmedUp() { resident = ResidentMegabytes(), heap = HeapMegabytes(); }
    void Counted(benchmark::State& state) {
        ++rounds;
        if (rounds == 1 || rounds == 10 || rounds == 25 || rounds == 50 || rounds == 100)
            state.counters["heap_MB_at_" + std::to_string(rounds)] = HeapMegabytes();
    }
    void Report(benchmark::State& state) const {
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
    int rounds = 0;
    double resident = 0;
    double heap = 0;
};

} // namespace zavvo
