/*
 * Runs the registered benchmarks with a temporary folder for the program's data, and counts
 * allocations by replacing the global operator new. The default array forms call these operators
 * too, so they are counted as well.
 */
#include "Allocations.h"
#include "platform/Application.h"
#include "platform/files/Paths.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

[[gnu::noinline]] void* operator new(std::size_t size) {
    ++zavvo::allocations;
    void* memory = std::malloc(size);
    return memory ? memory : throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Declared before the application, so the folder is removed only after the application has
    // ended.
    const zavvo::TemporaryFolder data;
    zavvo::Paths::SetData(data.Path());
    const zavvo::Application application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
