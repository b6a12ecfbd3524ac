// The inputs that `tools/fuzz` once found harmful, replayed by every run of the tests, and under the sanitizers in
// theirs. The seeds, cut short at several points, stand in for the broken downloads and half-written files that are
// the most common harm of all.

#include "fuzzing/FuzzTargets.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <gtest/gtest.h>

namespace zavvo::Fuzz {
namespace {

namespace fs = std::filesystem;

class FuzzRegression : public testing::Test {
protected:
    void SetUp() override {
        previous = Log::SetSink([](Log::Level, std::string_view) {});
    }
    void TearDown() override { Log::SetSink(previous); }

private:
    Log::Sink previous;
};

TEST_F(FuzzRegression, EveryTargetSurvivesItsSeedsCutShort) {
    for (const Target& target : Targets()) {
        const std::vector<std::string> seeds = target.seeds(Paths::Share());
        ASSERT_FALSE(seeds.empty()) << target.name;
        const std::string& seed = seeds.front();
        SCOPED_TRACE(target.name);
        for (const double share : {0.0, 0.01, 0.3, 0.5, 0.97})
            target.run(std::string_view(seed).substr(0, static_cast<std::size_t>(share * seed.size())));
        target.run(seed);
    }
}

TEST_F(FuzzRegression, EveryKeptInputIsSurvived) {
    int kept = 0;
    for (const fs::directory_entry& folder : fs::directory_iterator(ZAVVO_FUZZ_INPUTS)) {
        if (!folder.is_directory())
            continue;
        const Target* target = Find(folder.path().filename().string());
        ASSERT_NE(target, nullptr) << folder.path().filename() << " names no target";
        for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(file.path().filename().string());
            target->run(Files::Read(file.path()).value());
            ++kept;
        }
    }
    RecordProperty("kept", kept);
}

} // namespace
} // namespace zavvo::Fuzz
