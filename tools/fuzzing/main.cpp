// The program that libFuzzer drives, built by the "fuzz" preset. ZAVVO_FUZZ_TARGET names the target; when
// ZAVVO_FUZZ_SEEDS names a folder, the target's seeds are written there first, for the run to start from.

#include "fuzzing/FuzzTargets.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace {

const zavvo::Fuzz::Target* target = nullptr;
// Never destroyed: libFuzzer ends the process from within its loop, after Qt's own statics are gone.
zavvo::Application* application = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    using namespace zavvo::Fuzz;
    const char* name = std::getenv("ZAVVO_FUZZ_TARGET");
    target = name ? Find(name) : nullptr;
    if (!target) {
        std::string names;
        for (const Target& each : Targets())
            names += " " + each.name;
        fmt::print(stderr, "zavvo-fuzz: ZAVVO_FUZZ_TARGET names none of the targets:{}\n", names);
        std::exit(2);
    }
    application = new zavvo::Application(*argc, *argv);
    // The code under test reports every refused input; a fuzzer would drown in it.
    zavvo::Log::SetSink([](zavvo::Log::Level, std::string_view) {});
    if (const char* folder = std::getenv("ZAVVO_FUZZ_SEEDS")) {
        const std::vector<std::string> seeds = target->seeds(zavvo::Paths::Share());
        for (size_t index = 0; index < seeds.size(); ++index)
            zavvo::Files::Write(std::filesystem::path(folder) / fmt::format("seed-{}", index), seeds[index]);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    target->run(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
