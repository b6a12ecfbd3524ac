// The inputs that `tools/fuzz` once found harmful, and the corpora that it grew, replayed by every run of the tests,
// and under the sanitizers in theirs. The seeds, cut short at several points, stand in for the broken downloads and
// half-written files that are the most common harm of all.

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

/// Runs every file of FOLDER/TARGET/ through its target, and returns how many there were.
int ReplayEach(const fs::path& folder) {
    int replayed = 0;
    for (const fs::directory_entry& inputs : fs::directory_iterator(folder)) {
        if (!inputs.is_directory())
            continue;
        const Target* target = Find(inputs.path().filename().string());
        EXPECT_NE(target, nullptr) << inputs.path().filename() << " names no target";
        if (!target)
            continue;
        for (const fs::directory_entry& file : fs::directory_iterator(inputs.path())) {
            SCOPED_TRACE(inputs.path().filename().string() + "/" + file.path().filename().string());
            target->run(Files::Read(file.path()).value());
            ++replayed;
        }
    }
    return replayed;
}

TEST_F(FuzzRegression, EveryKeptInputIsSurvived) {
    RecordProperty("kept", ReplayEach(fs::path(ZAVVO_FUZZ_FOLDER) / "inputs"));
}

// The corpora reach as far into the readers as the fuzzer got, and so do the tests with them.
TEST_F(FuzzRegression, EveryTargetsCorpusIsSurvived) {
    const fs::path corpora = fs::path(ZAVVO_FUZZ_FOLDER) / "corpora";
    for (const Target& target : Targets())
        EXPECT_FALSE(fs::is_empty(corpora / target.name)) << target.name;
    RecordProperty("replayed", ReplayEach(corpora));
}

} // namespace
} // namespace zavvo::Fuzz
