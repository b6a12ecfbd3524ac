// The real program is killed at moments drawn from a seeded generator while it writes, and started again on the same
// data folder. The seed is printed; ZAVVO_KILL_SEED repeats a run.
#include "Program.h"
#include "platform/DateTime.h"
#include "platform/Json.h"
#include "platform/Md5.h"
#include "platform/files/Files.h"
#include "platform/media/Image.h"
#include "runtime/infra/CacheProxy.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/projects/DeviceProjects.h"
#include "support/GameBuilder.h"
#include "support/SampleAssets.h"
#include "ui/startup/TransitionManager.h"

#include <chrono>
#include <cstdlib>
#include <functional>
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

    /// Watches the folders closely for an unfinished file, while the program runs.
    /// Whether an unfinished file shows in one of the folders within the limit. Gives up early once `over` holds.
    static bool WaitForAWrite(const std::vector<fs::path>& folders, milliseconds limit = milliseconds(5000),
                              const std::function<bool()>& over = {}) {
        const Clock::time_point end = Clock::now() + limit;
        while (Clock::now() < end && !(over && over())) {
            for (const fs::path& folder : folders) {
                std::error_code error;
                for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
                    if (entry.path().filename().string().starts_with(".partial-"))
                        return true;
                }
            }
        }
        return false;
    }
    static milliseconds Since(Clock::time_point start) {
        return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    }

    /// Asks every 100 ms, for a minute at most.
    static bool Eventually(const std::function<bool()>& done) {
        Clock::time_point next = Clock::now();
        return Application::PumpUntil([&] {
            if (Clock::now() < next)
                return false;
            next = Clock::now() + milliseconds(100);
            return done();
        });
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

/// When the kills of a test come: at any moment of the work, or once a write has begun. Each is a test of its own, so
/// that neither takes long.
enum class Moment { Any, InAWrite };

std::string NameOf(const testing::TestParamInfo<Moment>& info) {
    return info.param == Moment::Any ? "AtAnyMoment" : "InsideAWrite";
}

/// The real program, killed at such moments.
template <class Fixture> class KilledAt : public Fixture, public testing::WithParamInterface<Moment> {
protected:
    /// Whether this round's kill is to come at any moment of the work: for `Moment::Any`, or when no write shows in
    /// the folders in time.
    static bool AtAnyMoment(const std::vector<fs::path>& folders) {
        return GetParam() == Moment::Any || !Kills::WaitForAWrite(folders);
    }
};

using KilledAutosave = KilledAt<Kills>;

TEST_P(KilledAutosave, LeavesTheWorkAsItWasOrAsItIs) {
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
    // On a busy machine the write can begin and end between two looks; then it counts as begun when it is seen done.
    WaitForAWrite({Paths::Data()}, milliseconds(5000), [&] { return written() != first; });
    const Clock::time_point begun = Clock::now();
    ASSERT_TRUE(Application::PumpUntil([&] { return written() != first; }));
    const milliseconds writing = Since(begun) + milliseconds(2), beginning = Since(asked) - Since(begun);
    ASSERT_TRUE(EndsWell(calibration));

    constexpr int Rounds = 6;
    int replaced = 0, interrupted = 0;
    for (int round = 0; round < Rounds; ++round) {
        const fs::file_time_type before = written();
        QProcess program;
        Start(program);
        ASSERT_TRUE(ServerSees(cover, round + 2));
        program.terminate();
        if (AtAnyMoment({Paths::Data()}))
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

TEST_F(Kills, OnAFullDiskTheAutosaveFailsAloudAndTheLastOneStays) {
    ApiDataZavvo game = LargeGame("Fox", "Unsaved");
    game.header = Publish("ada", game);
    CacheProxy::Save(game, "autosave");
    const std::string before = Files::Read(Paths::Data() / "autosave").value();
    const std::string cover = game.header->ImageUrl.substr(game.header->ImageUrl.rfind('/'));

    QProcess program;
    Start(program, {.largestFile = before.size() / 2});
    ASSERT_TRUE(ServerSees(cover));
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(program.readAll().toStdString(), testing::HasSubstr("The project could not be autosaved"));
    EXPECT_EQ(Files::Read(Paths::Data() / "autosave"), before);
    EXPECT_EQ(LeftoversNow(), 0);
}

/// A published project open in the editor of the real program, which the test saves from the project panel by real
/// clicks on the display, in every round with another "Round" object.
class Saving : public Kills {
protected:
    void SetUp() override {
        game = LargeGame("Fox", RoundName(0));
        game.header = Publish("ada", game);
        Launch({.user = "ada"});
        OpenEditor(game);
        ui->Settle();
        // The program opens its window at the same size and place, and draws these buttons as this one does.
        settingsButton = ui->PointOf("settings");
        settingsLook = ui->Grab().pixelColor(settingsButton);
        ui->Click("settings");
        ui->Settle();
        saveButton = ui->PointOf("SettingsPanel/save");
        saveLook = ui->Grab().pixelColor(saveButton);
        Quit();
    }

    static std::string RoundName(int round) { return fmt::format("Round {:02}", round); }

    /// Leaves the autosave that a run of the editor would, with the work of that round: the project as the last run
    /// left it, whose header names the version that its last answered save made.
    void Work(int round) {
        ApiDataZavvo work = CacheProxy::Exists("autosave") ? CacheProxy::Load<ApiDataZavvo>("autosave") : game;
        work.data = game.data;
        for (std::size_t at = 0; (at = work.data.find(RoundName(0), at)) != std::string::npos;)
            work.data.replace(at, RoundName(0).size(), RoundName(round));
        CacheProxy::Save(work, "autosave");
    }

    /// The round of the copy, or -1.
    static int RoundOf(const std::optional<ApiDataZavvo>& copy) {
        for (int round = 0; copy && round < 100; ++round) {
            if (copy->data.find(RoundName(round)) != std::string::npos)
                return round;
        }
        return -1;
    }
    int OnServer() {
        std::optional<ApiDataZavvo> copy;
        As("ada", [&] {
            copy = ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, game.header->Url)).body);
        });
        return RoundOf(copy);
    }
    int OnDevice() { return RoundOf(DeviceProjects::Load(game.header->Url)); }

    /// Starts the program, waits for its editor and opens the project panel.
    void Open(QProcess& program) {
        // The note of an edit, which alone of the posts to a project carries its token in a header.
        const std::string opened = "POST " + game.header->Url + " HTTP/1.1 Authorization: Bearer";
        const std::size_t before = Server().network.Requests(opened).size();
        Start(program, Run{.display = screen.Name()});
        ASSERT_TRUE(ServerSees(opened, before + 1));
        // A look at the screen takes the whole of it.
        ASSERT_TRUE(Eventually([&] { return ScreenShows(settingsButton, settingsLook); }));
        ClickAt(settingsButton);
        ASSERT_TRUE(Eventually([&] { return ScreenShows(saveButton, saveLook); }));
    }
    void ClickAt(QPoint point) const {
        QProcess click;
        click.setProcessEnvironment(screen.Environment());
        click.start("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()), "click", "1"});
        ASSERT_TRUE(click.waitForFinished() && click.exitCode() == 0);
    }
    /// Whether the display has nearly that colour at that point.
    bool ScreenShows(QPoint point, QColor look) const {
        QProcess grab;
        grab.setProcessEnvironment(screen.Environment());
        grab.start("import", {"-window", "root", "-crop", ToQt(fmt::format("1x1+{}+{}", point.x(), point.y())),
                              "-depth", "8", "rgb:-"});
        const QByteArray rgb = grab.waitForFinished() ? grab.readAllStandardOutput() : QByteArray();
        const auto near = [](int a, int b) { return std::abs(a - b) < 24; };
        return rgb.size() == 3 && near(static_cast<uchar>(rgb[0]), look.red()) &&
               near(static_cast<uchar>(rgb[1]), look.green()) && near(static_cast<uchar>(rgb[2]), look.blue());
    }

    PrivateDisplay screen;
    ApiDataZavvo game;
    QPoint settingsButton, saveButton;
    QColor settingsLook, saveLook;
};

using KilledSave = KilledAt<Saving>;

TEST_P(KilledSave, LosesNeitherTheLastSaveNorTheWork) {
    // Unkilled, a save shows how long it takes until it has rewritten the autosave, its last write.
    Work(1);
    const auto written = [] { return fs::last_write_time(Paths::Data() / "autosave"); };
    QProcess calibration;
    Open(calibration);
    const fs::file_time_type unsaved = written();
    const Clock::time_point clicked = Clock::now();
    ClickAt(saveButton);
    ASSERT_TRUE(Application::PumpUntil([&] { return written() != unsaved; }));
    const milliseconds saving = Since(clicked) + milliseconds(10);
    calibration.terminate();
    ASSERT_TRUE(EndsWell(calibration));
    ASSERT_EQ(OnServer(), 1);
    ASSERT_EQ(OnDevice(), 1);

    constexpr int Rounds = 4;
    int saved = 0, interrupted = 0;
    for (int round = 2; round < Rounds + 2; ++round) {
        const int server = OnServer(), device = OnDevice();
        Work(round);
        QProcess program;
        Open(program);
        ClickAt(saveButton);
        if (AtAnyMoment({Paths::Data(), Paths::Data() / "zavvos"}))
            KillSoon(program, saving);
        else
            KillSoon(program, milliseconds(10));

        interrupted += ExpectEveryFileWhole() > 0;
        const int nowOnServer = OnServer(), nowOnDevice = OnDevice();
        saved += nowOnServer == round;
        EXPECT_THAT(nowOnServer, testing::AnyOf(server, round)) << "the last save on the server";
        EXPECT_THAT(nowOnDevice, testing::AnyOf(device, round)) << "the last save on this computer";
        EXPECT_TRUE(nowOnDevice != round || nowOnServer == round) << "a copy of what the server does not have";
        EXPECT_EQ(RoundOf(CacheProxy::Load<ApiDataZavvo>("autosave")), round) << "the work";
    }
    fmt::print("A save took {} ms. Of {} kills, {} came after the server had it and {} inside a write\n",
               saving.count(), Rounds, saved, interrupted);

    QProcess last;
    Open(last);
    last.terminate();
    EXPECT_TRUE(EndsWell(last));
    EXPECT_EQ(LeftoversNow(), 0);
    As("ada", [&] {
        const UserData& user = UserData::I();
        const auto request = ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "%2bname", 100, 0);
        EXPECT_EQ(ApiDataZavvoHeader::CreateList(TestServer::Fetch(request).body).value().size(), 1u)
            << "no save is kept apart as a game of its own";
    });
}

/// Six published projects, three changed on this computer and three elsewhere in every round, and one made offline in
/// every round, while the program that reconciles them is killed.
class Syncing : public Kills {
protected:
    static constexpr int Projects = 6, ChangedHere = 3;

    void SetUp() override {
        for (int index = 0; index < Projects; ++index)
            urls.push_back(Publish("ada", LargeGame(fmt::format("Game {}", index), "Block")).Url);
        wanted.assign(Projects, "");
        Launch({.user = "ada"});
        for (int settle = 0; settle < 3; ++settle)
            WaitForNetwork();
        Quit();
    }

    /// What the server holds, by address.
    std::map<std::string, ApiDataZavvoHeader> OnServer() {
        std::map<std::string, ApiDataZavvoHeader> found;
        As("ada", [&] {
            const UserData& user = UserData::I();
            const auto request = ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "%2bname", 100, 0);
            const auto list = ApiDataZavvoHeader::CreateList(TestServer::Fetch(request).body).value();
            for (const ApiDataZavvoHeader& header : list)
                found[header.Url] = header;
        });
        return found;
    }

    void Change(int round) {
        const std::map<std::string, ApiDataZavvoHeader> server = OnServer();
        for (int index = 0; index < Projects; ++index) {
            wanted[index] = fmt::format("{} {}", index < ChangedHere ? "here" : "there", round);
            if (index < ChangedHere) {
                ApiDataZavvo copy = DeviceProjects::Load(urls[index]).value();
                copy.header->Timestamp = DateTime::Now().UnixSeconds() + 60;
                copy.header->Description = wanted[index];
                DeviceProjects::Store(copy);
                continue;
            }
            // A change within the second of the last would look no newer.
            const std::int64_t last = server.at(urls[index]).Timestamp;
            Application::PumpUntil([&] { return DateTime::Now().UnixSeconds() > last; });
            As("ada", [&] {
                ApiDataZavvo project =
                    ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, urls[index])).body).value();
                project.header->Description = wanted[index];
                const std::string cover = TestServer::Upload(SamplePng(32, 24), "png");
                const HttpResponse saved = TestServer::Fetch(
                    ApiRequest::SaveZavvo({}, project, cover.substr(ApiConsts::AwsUrl().size()), true));
                ASSERT_TRUE(saved.IsSuccess()) << saved.body;
            });
        }
        ApiDataZavvo offline = LargeGame(fmt::format("Offline {}", round), "Block");
        offline.header->Url = DeviceProjects::NewTemporaryUrl(offline.header->Name);
        DeviceProjects::StoreCover(offline.header->Url, offline.header->Bitmap);
        DeviceProjects::Store(offline);
        madeOffline.push_back(offline.header->Name);
    }

    /// How many changes have yet to reach the other side. Fails for one that neither side has. A program that runs
    /// meanwhile deletes a copy made offline only once the server has it, so this computer's copies are looked at
    /// before the server's list.
    int Pending() {
        // Named by their addresses, since the program may be deleting them.
        std::set<std::string> temporary;
        for (const std::string& url : DeviceProjects::TemporaryUrls())
            temporary.insert(DeviceProjects::IdOf(url));
        const std::map<std::string, ApiDataZavvoHeader> server = OnServer();
        int pending = 0;
        for (int index = 0; index < Projects; ++index) {
            const std::optional<ApiDataZavvo> copy = DeviceProjects::Load(urls[index]);
            EXPECT_TRUE(copy) << urls[index];
            const bool here = copy && copy->header->Description == wanted[index];
            const bool there = server.at(urls[index]).Description == wanted[index];
            EXPECT_TRUE(here || there) << "lost: " << wanted[index];
            pending += !here || !there;
        }
        for (const std::string& name : madeOffline) {
            const auto copies = std::ranges::count(server, name, [](const auto& entry) { return entry.second.Name; });
            EXPECT_LE(copies, 1) << name;
            EXPECT_TRUE(copies > 0 || temporary.contains(name)) << "lost: " << name;
            pending += copies == 0;
        }
        return pending;
    }

    /// Until the program has asked for the list of projects, it may not yet listen for a request to quit.
    void StartAndWaitForTheList(QProcess& program) {
        const std::size_t lists = Server().network.Requests("GET /zavvos?_exclude").size();
        Start(program);
        ASSERT_TRUE(ServerSees("GET /zavvos?_exclude", lists + 1));
    }

    std::vector<std::string> urls, wanted, madeOffline;
};

using KilledSync = KilledAt<Syncing>;

TEST_P(KilledSync, LeavesEveryChangeOnOneSideAtLeastAndOnBothOnceTheSyncEnds) {
    // Unkilled, a pass shows how long its transfers take: the uploads of the changes here and of the project made
    // offline, and the downloads of the changes there.
    const auto transfers = [&] {
        return Server().network.Requests("POST /zavvos").size() + Server().network.Requests("/zavvos?url").size();
    };
    Change(0);
    const std::size_t before = transfers();
    QProcess calibration;
    Start(calibration);
    ASSERT_TRUE(ServerSees("/signed_policies", 1));
    const Clock::time_point begun = Clock::now();
    ASSERT_TRUE(Application::PumpUntil([&] { return transfers() == before + Projects + 1; }));
    const milliseconds syncing = Since(begun) + milliseconds(50);
    ASSERT_TRUE(Eventually([&] { return Pending() == 0; }));
    calibration.terminate();
    ASSERT_TRUE(EndsWell(calibration));

    constexpr int Rounds = 3;
    const std::vector<fs::path> folders = {Paths::Data(), Paths::Data() / "zavvos", Paths::Data() / "temp"};
    int underWay = 0, interrupted = 0;
    for (int round = 1; round <= Rounds; ++round) {
        Change(round);
        const std::size_t policies = Server().network.Requests("/signed_policies").size();
        QProcess program;
        Start(program);
        ASSERT_TRUE(ServerSees("/signed_policies", policies + 1));
        if (AtAnyMoment(folders))
            KillSoon(program, syncing);
        else
            KillSoon(program, milliseconds(10));
        interrupted += ExpectEveryFileWhole() > 0;
        underWay += Pending() > 0;
        EXPECT_NO_THROW(TransitionManager::ReadOfflineList());
    }
    fmt::print("An unkilled pass took {} ms. Of {} kills, {} left a transfer undone and {} a write\n", syncing.count(),
               Rounds, underWay, interrupted);

    QProcess last;
    StartAndWaitForTheList(last);
    EXPECT_TRUE(Eventually([&] { return Pending() == 0; }));
    last.terminate();
    EXPECT_TRUE(EndsWell(last));
    EXPECT_EQ(LeftoversNow(), 0);
    EXPECT_EQ(ExpectEveryFileWhole(), 0);
}

TEST_F(Syncing, OnAFullDiskTheCopiesStayAsTheyWereAndTheNextRoomyStartCatchesUp) {
    Change(1);
    const std::size_t downloads = Server().network.Requests("/zavvos?url").size();
    QProcess program;
    Start(program, {.largestFile = 100'000});
    // The uploads reach the server, and the downloads cannot be kept.
    const auto uploaded = [&] {
        const std::map<std::string, ApiDataZavvoHeader> server = OnServer();
        return server.size() == Projects + 1 && server.at(urls[0]).Description == wanted[0];
    };
    ASSERT_TRUE(Eventually(uploaded));
    ASSERT_TRUE(ServerSees("/zavvos?url", downloads + Projects - ChangedHere));
    Application::PumpUntil([] { return false; }, milliseconds(1000));
    EXPECT_EQ(program.state(), QProcess::Running);
    program.terminate();
    EXPECT_TRUE(EndsWell(program));
    EXPECT_THAT(program.readAll().toStdString(), testing::HasSubstr("File too large"));
    EXPECT_EQ(ExpectEveryFileWhole(), 0);
    for (int index = ChangedHere; index < Projects; ++index)
        EXPECT_NE(DeviceProjects::Load(urls[index]).value().header->Description, wanted[index]);
    EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty()) << "the server has it";

    QProcess roomy;
    StartAndWaitForTheList(roomy);
    EXPECT_TRUE(Eventually([&] { return Pending() == 0; }));
    roomy.terminate();
    EXPECT_TRUE(EndsWell(roomy));
}

INSTANTIATE_TEST_SUITE_P(, KilledAutosave, testing::Values(Moment::Any, Moment::InAWrite), NameOf);
INSTANTIATE_TEST_SUITE_P(, KilledSave, testing::Values(Moment::Any, Moment::InAWrite), NameOf);
INSTANTIATE_TEST_SUITE_P(, KilledSync, testing::Values(Moment::Any, Moment::InAWrite), NameOf);

} // namespace
} // namespace zavvo
