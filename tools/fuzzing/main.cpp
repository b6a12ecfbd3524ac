#include "fuzzing/FuzzTargets.h"
#include "fuzzing/Mutator.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include <CLI/CLI.hpp>

namespace zavvo::Fuzz {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Command {
    std::string target;
    std::vector<std::string> replay;
    fs::path out = "fuzz-out";
    double seconds = 60;
    double hangSeconds = 30;
    std::uint64_t seed = 1;
};

// A run that never ends is a finding too: abort, so that the input written before it is kept.
class Watchdog {
public:
    explicit Watchdog(double seconds)
        : limit(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds))) {
        thread = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                const Clock::rep started = start.load();
                if (started != 0 && Clock::now().time_since_epoch().count() - started > limit.count()) {
                    std::fputs("zavvo-fuzz: one input ran too long\n", stderr);
                    std::abort();
                }
            }
        });
    }
    void Begin() { start = Clock::now().time_since_epoch().count(); }
    void End() { start = 0; }

private:
    Clock::duration limit;
    std::atomic<Clock::rep> start{0};
    std::jthread thread;
};

int Replay(const Target& target, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        const std::optional<std::string> input = Files::Read(file);
        if (!input) {
            fmt::print(stderr, "zavvo-fuzz: cannot read {}\n", file);
            return 2;
        }
        target.run(*input);
        fmt::print("{}: survived\n", file);
    }
    return 0;
}

int Fuzz(const Target& target, const Command& command) {
    const std::vector<std::string> seeds = target.seeds(Paths::Share());
    if (seeds.empty()) {
        fmt::print(stderr, "zavvo-fuzz: nothing to start {} from in {}\n", target.name, Paths::Share().string());
        return 2;
    }
    fs::create_directories(command.out);
    const fs::path current = command.out / (target.name + "-current");
    Mutator mutator(command.seed);
    Watchdog watchdog(command.hangSeconds);
    const Clock::time_point end =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(command.seconds));
    std::size_t runs = 0;
    for (; Clock::now() < end; ++runs) {
        const std::string input = mutator.Mutate(seeds[runs % seeds.size()], seeds, target.text);
        // Written before the run, so that a crash leaves the input that caused it. Not synced: what is written
        // survives the process, and a sync each time would slow the search tenfold.
        std::ofstream(current, std::ios::binary | std::ios::trunc) << input;
        watchdog.Begin();
        target.run(input);
        watchdog.End();
    }
    fs::remove(current);
    fmt::print("{}: {} inputs in {:.0f} s, no finding\n", target.name, runs, command.seconds);
    return 0;
}

} // namespace
} // namespace zavvo::Fuzz

int main(int argc, char** argv) {
    using namespace zavvo::Fuzz;
    Command command;
    CLI::App line("Feeds broken inputs to the code that reads them from outside. A crash, a sanitizer report or a "
                  "hang stops it and leaves the input in OUT/TARGET-current.",
                  "zavvo-fuzz");
    std::string names;
    for (const Target& target : Targets())
        names += (names.empty() ? "" : ", ") + target.name;
    line.add_option("TARGET", command.target, names)->required();
    line.add_option("--replay", command.replay, "Run these inputs once each instead")->type_name("FILE...");
    line.add_option("--seconds", command.seconds, "How long to mutate");
    line.add_option("--seed", command.seed, "Of the mutations");
    line.add_option("--out", command.out, "Where the current input is kept")->type_name("DIR");
    line.add_option("--hang", command.hangSeconds, "Seconds after which one input counts as a hang");
    CLI11_PARSE(line, argc, argv);

    const Target* target = Find(command.target);
    if (!target) {
        fmt::print(stderr, "zavvo-fuzz: no target {}; there are {}\n", command.target, names);
        return 2;
    }
    const zavvo::Application application(argc, argv);
    // The code under test reports every refused input; a fuzzer would drown in it.
    zavvo::Log::SetSink([](zavvo::Log::Level, std::string_view) {});
    return command.replay.empty() ? Fuzz(*target, command) : Replay(*target, command.replay);
}
