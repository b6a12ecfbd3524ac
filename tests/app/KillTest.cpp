// The real program is killed at moments drawn from a seeded generator while it writes, and started again on the same
// data folder. The seed is printed; ZAVVO_KILL_SEED repeats a run.
#include "Program.h"
#include "platform/Json.h"
#include "platform/Md5.h"
#include "platform/files/Files.h"
#include "platform/media/Image.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiRequest.h"
#include "services/api/records/ListWrapper.h"
#include "services/projects/DeviceProjects.h"
#include "support/GameBuilder.h"

#include <chrono>
#include <cstdlib>
#include <random>

namespace zavvo {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::string_view StoreSignature = "ZVS1";

unsigned SeedFromEnvironment() {
    const char* text = std::getenv("ZAVVO_KILL_SEED");
    return text ? static_cast<unsigned>(std::strtoul(text, nullptr, 10)) : std::random_device()();
}

class Kills : public Program {
protected:
    Kills() : seed(SeedFromEnvironment()), random(seed) {
        fmt::print("ZAVVO_KILL_SEED={}\n", seed);
        RecordProperty("seed", std::to_string(seed));
    }

    /// A game large enough that writing it takes a while, which holds `marker` as an object's name.
    static ApiDataZavvo LargeGame(const std::string& name, const std::string& marker) {
        return MakeGame(name, [&] {
            for (int index = 0; index < 300; ++index)
                GameBuilder::Add(fmt::format("Block {}", index), {index * 0.1f, 0});
            GameBuilder::Add(marker);
        });
    }

    /// Kills the program with SIGKILL at a moment drawn from [0, `within`) after now.
    void KillSoon(QProcess& process, milliseconds within) {
        const milliseconds delay(std::uniform_int_distribution<long>(0, within.count() - 1)(random));
        const Clock::time_point moment = Clock::now() + delay;
        Application::PumpUntil([&] { return Clock::now() >= moment; });
        process.kill();
        process.waitForFinished();
    }

    /// Checks that every file of the data folder reads as what its writer wrote, and counts the leftovers of writes
    /// that a kill cut short.
    int ExpectEveryFileWhole() {
        int leftovers = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Data())) {
            if (!entry.is_regular_file())
                continue;
            const fs::path& file = entry.path();
            const std::string name = file.filename();
            const std::string key = fs::relative(file, Paths::Data());
            const std::string bytes = Files::Read(file).value_or("");
            if (name.starts_with(".partial-")) {
                ++leftovers;
            } else if (name == "settings.json") {
                EXPECT_TRUE(ParseJson(bytes)) << key;
            } else if (file.extension() == ".png") {
                EXPECT_TRUE(Image::Decode(bytes)) << key;
            } else if (bytes.starts_with(StoreSignature)) {
                // A stored record carries the digest of what follows it.
                const std::string_view content = std::string_view(bytes).substr(StoreSignature.size());
                EXPECT_EQ(content.substr(0, Md5::DigestSize), Md5::Digest(content.substr(Md5::DigestSize))) << key;
            }
        }
        return leftovers;
    }

    /// Watches the folder closely for an unfinished file, while the program runs.
    static bool WaitForAWrite(const fs::path& folder, milliseconds limit = milliseconds(5000)) {
        const Clock::time_point end = Clock::now() + limit;
        while (Clock::now() < end) {
            std::error_code error;
            for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                if (entry.path().filename().string().starts_with(".partial-"))
                    return true;
            }
        }
        return false;
    }
    static milliseconds Since(Clock::time_point start) {
        return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    }

    int LeftoversNow() {
        int leftovers = 0;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Data()))
            leftovers += entry.path().filename().string().starts_with(".partial-");
        return leftovers;
    }

    const unsigned seed;
    std::mt19937 random;
};

TEST_F(Kills, AKillWhileTheEditorAutosavesLeavesTheWorkAsItWasOrAsItIs) {
    ApiDataZavvo game = LargeGame("Fox", "Unsaved");
    game.header = Publish("ada", game);
    CacheProxy::Save(game, "autosave");
    // The editor has opened the autosave once it fetches the cover.
    const std::string cover = game.header->ImageUrl.substr(game.header->ImageUrl.rfind('/'));

    // Unkilled, the quit shows how long the autosave takes to write once it has begun, and to begin.
    const auto written = [] { return fs::last_write_time(Paths::Data() / "autosave"); };
    const fs::file_time_type first = written();
    QProcess calibration;
    Start(calibration);
    ASSERT_TRUE(ServerSees(cover, 1));
    const Clock::time_point asked = Clock::now();
    calibration.terminate();
    ASSERT_TRUE(WaitForAWrite(Paths::Data()));
    const Clock::time_point begun = Clock::now();
    ASSERT_TRUE(Application::PumpUntil([&] { return written() != first; }));
    const milliseconds writing = Since(begun) + milliseconds(2), beginning = Since(asked) - Since(begun);
    ASSERT_TRUE(EndsWell(calibration));

    // Half of the kills come at any moment of the quit, and half once a write has begun.
    constexpr int Rounds = 12;
    int replaced = 0, interrupted = 0;
    for (int round = 0; round < Rounds; ++round) {
        const fs::file_time_type before = written();
        QProcess program;
        Start(program);
        ASSERT_TRUE(ServerSees(cover, round + 2));
        program.terminate();
        if (round % 2 == 0 || !WaitForAWrite(Paths::Data()))
            KillSoon(program, beginning + writing);
        else
            KillSoon(program, writing);

        const int leftovers = ExpectEveryFileWhole();
        interrupted += leftovers > 0;
        replaced += written() != before;
        ASSERT_TRUE(CacheProxy::Exists("autosave")) << "round " << round;
        EXPECT_THAT(CacheProxy::Load<ApiDataZavvo>("autosave").data, testing::HasSubstr("Unsaved"));
    }
    fmt::print("The autosave began {} ms after the request to quit and took {} ms. Of {} kills, {} came after it "
               "and {} inside a write\n",
               beginning.count(), writing.count(), Rounds, replaced, interrupted);

    QProcess last;
    Start(last);
    ASSERT_TRUE(ServerSees(cover, Rounds + 2));
    last.terminate();
    EXPECT_TRUE(EndsWell(last));
    EXPECT_EQ(LeftoversNow(), 0) << "the next start clears away what a killed write left";
    EXPECT_THAT(CacheProxy::Load<ApiDataZavvo>("autosave").data, testing::HasSubstr("Unsaved"));
}

} // namespace
} // namespace zavvo
