/*
 * Measures the time between Start and Done, which must alternate; after Done the same object can
 * be started again.
 */
#include "runtime/infra/MiniProfiler.h"

#include "platform/Log.h"

#include <stdexcept>
#include <utility>

namespace zavvo {

MiniProfiler MiniProfiler::Start(std::string label) {
    MiniProfiler profiler(std::move(label));
    profiler.Start();
    return profiler;
}

void MiniProfiler::Start() {
    // The flag belongs to this object, so separate profilers may overlap. A refused second Start
    // leaves the first start time untouched.
    if (std::exchange(isProfiling, true))
        throw std::logic_error(
            "Another profiler already running. Make sure to call StopAndPrint prior to starting another profiler.");
    stopwatch = std::chrono::steady_clock::now();
}

void MiniProfiler::Done() {
    if (!std::exchange(isProfiling, false))
        throw std::logic_error("StartProfiling should be called prior to calling StopAndPrint.");
    // Rounds down before comparing: 0.9 ms becomes 0 and is not logged, 1.7 ms is logged as 1.
    const auto elapsed = std::chrono::floor<std::chrono::milliseconds>(std::chrono::steady_clock::now() - stopwatch);
    if (elapsed >= FilterThreshold)
        Log::Info("{0} took {1}ms.", label, elapsed.count());
}

} // namespace zavvo
