#include "platform/Application.h"
#include "platform/DateTime.h"
#include "platform/files/Paths.h"
#include "platform/media/Image.h"
#include "platform/net/HttpClient.h"
#include "screens/feed/ProjectSync.h"
#include "services/api/ApiRequest.h"
#include "services/api/UserData.h"
#include "services/projects/DeviceProjects.h"
#include "services/projects/ProjectUpload.h"
#include "support/server/TestServer.h"
#include "ui/startup/TransitionManager.h"

#include <gmock/gmock.h>

#include <random>
#include <set>

#include <fmt/format.h>

namespace zavvo {
namespace {

using namespace std::chrono_literals;
using Headers = std::vector<ApiDataZavvoHeader>;

/// A document is the list of the saves that it holds, each a number, so that a save can be looked for in any project.
std::set<std::string> SavesIn(const std::string& document) {
    std::set<std::string> saves;
    for (std::size_t start = 0; start < document.size();) {
        const std::size_t end = std::min(document.find(',', start), document.size());
        saves.insert(document.substr(start, end - start));
        start = end + 1;
    }
    return saves;
}

/// Two computers of one child and one server, and rounds of random work on them: saves online and offline, deletions,
/// broken connections, wrong clocks, lying and failing answers, and programs killed in the middle of a pass. The test
/// keeps its own record of every save, and in the end, after a clean pass on both computers, every save is in a project
/// on the server, whose copies on both computers are the same.
///
/// Every choice, of the model, of the network's faults and of the server, is drawn from the seed, and the network
/// carries one request at a time, in an order drawn from the seed too, so that a run is the same whenever it is made.
/// ZAVVO_SYNC_ROUNDS and ZAVVO_SYNC_SEED repeat one, and ZAVVO_SYNC_TRACE tells what it does.
class SyncRun {
public:
    explicit SyncRun(unsigned seed) : seed(seed), server(seed), random(seed) {
        for (int index = 0; index < 2; ++index)
            computers[index].data = folder.Path() / fmt::format("computer {}", index);
        engine.emplace();
        token = TestServer::SignUp("ada");
        engine.reset();
    }

    ~SyncRun() {
        engine.reset();
        DateTime::skew = {};
        server.network.Mend();
    }

    /// Returns what it did, line by line.
    const std::vector<std::string>& Run(unsigned rounds) {
        Start(0);
        for (unsigned round = 0; round < rounds && !testing::Test::HasFailure(); ++round) {
            Round();
            // What went over the network, so that two runs can be compared request by request.
            for (const std::string& line : server.network.RequestsAfter(carried)) {
                Trace("request {}", line.substr(0, line.find(" HTTP/")));
                ++carried;
            }
            Trace("round {} done", round);
            // Most games are deleted in the end, and what they held with them: a check now and then, after clean
            // passes, finds what was lost before that.
            if (Chance(0.005)) {
                Finish();
                ExpectNothingLost();
            }
        }
        Finish();
        ExpectNothingLost();
        Trace("{} saves, {} of them deleted on purpose, {} found on the server by a check", made.size(), deleted.size(),
              found.size());
        return trace;
    }

private:
    struct Computer {
        std::filesystem::path data;
        std::chrono::microseconds clockError{};
        bool online = true;
    };

    template <class... Args> void Trace(fmt::format_string<Args...> text, Args&&... args) {
        trace.push_back(fmt::format("[{}] {}", active, fmt::format(text, std::forward<Args>(args)...)));
        if (std::getenv("ZAVVO_SYNC_TRACE"))
            fmt::print(stderr, "{}\n", trace.back());
    }

    bool Chance(double probability) { return std::bernoulli_distribution(probability)(random); }
    template <class T> const T& AnyOf(const std::vector<T>& from) {
        return from.at(std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random));
    }

    /// Starts the program on that computer, killing the one that runs.
    void Start(int index) {
        engine.reset();
        HttpClient::Reset();
        active = index;
        Trace("start, online {}", This().online);
        Paths::SetData(computers[index].data);
        DateTime::skew = computers[index].clockError;
        engine.emplace();
        Connect();
        UserData::I().SetUserToken(token);
        Settle();
    }

    Computer& This() { return computers[active]; }

    /// The connection as this computer has it, with no other fault.
    void Connect() {
        server.network.Mend();
        if (!This().online)
            server.network.Drop();
    }

    /// Waits for the program to have nothing more to do. A run that does not wait for that is no longer its seed's.
    static void Settle() {
        EXPECT_TRUE(Application::PumpUntil([] { return !HttpClient::IsBusy() && !ProjectSync::I().IsBusy(); }, 60s));
    }

    bool SignedIn() {
        if (!UserData::I().IsUserLoggedIn()) {
            UserData::I().ReloadUser();
            Settle();
        }
        return UserData::I().IsUserLoggedIn();
    }

    std::optional<Headers> ServerList() {
        const UserData& user = UserData::I();
        const HttpResponse reply =
            TestServer::Fetch(ApiRequest::UserZavvos({}, user.UserHref(), user.UserToken(), "-created_at", 1000, 0));
        return reply.IsSuccess() ? ApiDataZavvoHeader::CreateList(reply.body) : std::nullopt;
    }

    /// A pass of the feed. When the program is killed during it, after the network has carried `killAfter` of its
    /// requests, those under way have gone, or have reached the server and their answers have not come back.
    void Pass(std::optional<int> killAfter = {}) {
        if (!This().online || !SignedIn())
            return;
        const std::optional<Headers> list = ServerList();
        if (!list)
            return;
        Trace("pass over {} projects, kill after {} requests", list->size(), killAfter.value_or(-1));
        if (killAfter)
            Chance(0.5) ? server.network.Drop("", *killAfter) : server.network.Lose("", *killAfter);
        ProjectSync::I().SyncProjects(*list);
        Settle();
        if (killAfter)
            Start(active);
    }

    static std::string ACover() { return Image(4, 4, {120, 200, 255, 255}).EncodePng(); }

    static std::optional<ApiDataZavvo> Upload(const ApiDataZavvo& project, bool overwrite,
                                              std::function<void(const std::string&)> coverStored = {},
                                              std::function<void(bool, const std::string&)> madeNew = {}) {
        std::optional<std::optional<ApiDataZavvo>> answer;
        UploadProject(
            project, overwrite, [&](std::optional<ApiDataZavvo> saved) { answer = std::move(saved); },
            std::move(coverStored), std::move(madeNew));
        Application::PumpUntil([&] { return answer.has_value(); }, 20s);
        return answer ? *answer : std::nullopt;
    }

    /// The editor's save of a game that the server has not named yet. Once its cover is stored, its first save may
    /// make the game although no answer comes, so the device keeps that save, which goes again before any later one.
    std::optional<ApiDataZavvo> SaveFirst(ApiDataZavvo& project) {
        ApiDataZavvoHeader& header = *project.header;
        std::optional<ApiDataZavvo> first = DeviceProjects::UnansweredFirstSave(header.Url);
        if (!first) {
            ApiDataZavvo sent = project;
            sent.header->Bitmap = ACover();
            const auto stored = [&](const std::string& coverUrl) {
                if (header.Url.empty())
                    header.Url = DeviceProjects::NewTemporaryUrl(header.Name);
                ApiDataZavvo kept = project;
                kept.header->ImageUrl = coverUrl;
                DeviceProjects::StoreCover(header.Url, ACover());
                DeviceProjects::StoreUnansweredFirstSave(kept);
                Trace("first save of {} stored its cover", header.Url);
            };
            return Upload(sent, false, stored);
        }
        const std::optional<ApiDataZavvo> made = Upload(*first, false);
        Trace("first save of {} again: {}", header.Url, made ? made->header->Url : "failed");
        if (!made || made->data == project.data)
            return made;
        // A copy of the game that the first save made may have come with a pass and been changed here since: that
        // change stays, and this work becomes a game of its own.
        if (DeviceProjects::IsChanged(made->header->Url)) {
            Trace("{} is changed here, and this work becomes a game of its own", made->header->Url);
            DeviceProjects::DeleteTemporary(header.Url);
            header.Url.clear();
            return SaveFirst(project);
        }
        // The first save has its answer, and the work goes on as a change of the game that it made.
        DeviceProjects::DeleteTemporary(header.Url);
        DeviceProjects::StoreCover(made->header->Url, ACover());
        DeviceProjects::Store(*made);
        header.Url = made->header->Url;
        header.Timestamp = made->header->Timestamp;
        return Upload(project, true);
    }

    /// The save of the editor: to the server when online, and else, or when that fails, on this computer.
    void Save(ApiDataZavvo project) {
        ApiDataZavvoHeader& header = *project.header;
        header.UserHref = UserData::I().UserHref();
        // Every save takes a cover of its own, which goes with it.
        header.ImageUrl.clear();
        header.Bitmap = ACover();
        if (This().online && UserData::I().IsUserLoggedIn()) {
            // A game deleted elsewhere, or saved elsewhere meanwhile, is made anew by a first save, which the editor
            // keeps, and the work goes on at its address.
            const auto madeNew = [&](bool, const std::string& coverUrl) {
                ApiDataZavvo first = project;
                first.header->Url = DeviceProjects::NewTemporaryUrl(header.Name);
                first.header->Timestamp = 0;
                first.header->ImageUrl = coverUrl;
                DeviceProjects::StoreCover(first.header->Url, ACover());
                DeviceProjects::StoreUnansweredFirstSave(first);
                Trace("{} is made anew as {}", header.Url, first.header->Url);
                header.Url = first.header->Url;
                header.Timestamp = 0;
            };
            const std::string sent = header.Url;
            const bool overwrite = DeviceProjects::IsOnServer(sent);
            const std::optional<ApiDataZavvo> saved =
                overwrite ? Upload(project, true, {}, madeNew) : SaveFirst(project);
            Trace("online save {} of {}: {}", project.data, header.Url, saved ? saved->header->Url : "failed");
            if (saved) {
                if (saved->header->Url != sent)
                    DeviceProjects::ForgetChange(sent);
                DeviceProjects::DeleteTemporary(header.Url);
                DeviceProjects::StoreCover(saved->header->Url, ACover());
                DeviceProjects::Store(*saved);
                TransitionManager::I().SyncOffline(*saved->header);
                return;
            }
        }
        if (header.Url.empty())
            header.Url = DeviceProjects::NewTemporaryUrl(header.Name);
        DeviceProjects::StoreCover(header.Url, ACover());
        // A game that the server has not named bears the time of this computer's clock, which counts for nothing.
        Trace("device save {} of {} based on {}", project.data, header.Url,
              DeviceProjects::IsOnServer(header.Url) ? header.Timestamp : 0);
        DeviceProjects::StoreChange(project);
        TransitionManager::I().SyncOffline(header);
    }

    /// Opens one of the child's games, as the player does, changes it and saves it.
    void Edit(bool newGame = false) {
        const std::string save = std::to_string(++saves);
        made.insert(save);
        const Headers listed = TransitionManager::ReadOfflineList();
        // A child has some tens of games, far from the thousand that the feed lists, however long the run.
        if (newGame || listed.empty() || (listed.size() < 40 && Chance(0.15))) {
            ApiDataZavvo project = ApiDataZavvo::Create(ApiDataZavvoHeader("Game " + save, "", "", "", "", {}));
            project.data = save;
            return Save(std::move(project));
        }
        const std::string url = AnyOf(listed).Url;
        std::optional<ApiDataZavvo> project;
        if (This().online && DeviceProjects::IsOnServer(url) && !DeviceProjects::IsChanged(url)) {
            const HttpResponse reply = TestServer::Fetch(ApiRequest::ZavvoData({}, url));
            if (reply.IsSuccess())
                project = ApiDataZavvo::CreateFirst(reply.body);
            if (project && (project->header->Url != url || project->data.empty()))
                project.reset();
        }
        if (!project)
            project = DeviceProjects::Load(url);
        if (!project) {
            made.erase(save);
            return;
        }
        project->data += "," + save;
        Save(std::move(*project));
    }

    /// Deletes one of the child's games, as the action panel does. What it held is gone on purpose.
    void Delete() {
        const Headers listed = TransitionManager::ReadOfflineList();
        if (!This().online || listed.empty())
            return;
        const ApiDataZavvoHeader header = AnyOf(listed);
        if (!DeviceProjects::IsOnServer(header.Url))
            return;
        const HttpResponse before = TestServer::Fetch(ApiRequest::ZavvoData({}, header.Url));
        const std::optional<ApiDataZavvo> onServer =
            before.IsSuccess() ? ApiDataZavvo::CreateFirst(before.body) : std::nullopt;
        const std::optional<ApiDataZavvo> here = DeviceProjects::Load(header.Url);
        // The child sees what is deleted, and a game that cannot be seen is not. Once asked, the server may delete
        // it even if its answer is lost.
        if (!onServer || onServer->header->Url != header.Url || onServer->data.empty())
            return;
        Trace("deleting {}: {} / {}", header.Url, onServer->data, here ? here->data : "-");
        for (const std::optional<ApiDataZavvo>& copy : {onServer, here})
            if (copy && copy->header->Url == header.Url)
                for (const std::string& save : SavesIn(copy->data))
                    deleted.insert(save);
        if (TestServer::Fetch(ApiRequest::DeleteZavvo({}, header)).IsSuccess())
            DeviceProjects::Forget(header.Url);
    }

    /// One fault that lasts for the next piece of work.
    void Spoil() {
        static const std::vector<std::string> Requests = {
            "GET /zavvos?_exclude", "GET /zavvos?url", "GET /signed_policies", "POST /zavvo/",
            "POST /zavvos HTTP",    "POST /zavvos/",   "test_authentication",  "/users?"};
        const std::string& request = AnyOf(Requests);
        const int spared = std::uniform_int_distribution(0, 2)(random);
        Trace("spoil {} spared {}", request, spared);
        switch (std::uniform_int_distribution(0, 4)(random)) {
        case 0: return server.network.Drop(request);
        case 1: return server.network.Lose(request);
        case 2: return server.network.Answer(request, 500, "{}", spared);
        default: return server.network.Answer(request, 200, Another(request), spared);
        }
    }

    /// The record of some other project of the child's, as a save or a list would answer with it.
    std::string Another(const std::string& request) {
        std::optional<Headers> list = ServerList();
        if (!list || list->empty())
            return "{}";
        const HttpResponse reply = TestServer::Fetch(ApiRequest::ZavvoData({}, AnyOf(*list).Url));
        const std::optional<Json> records = ParseJson(reply.body);
        if (!records || JsonArray(*records, "objects").empty())
            return "{}";
        Json record = JsonArray(*records, "objects").at(0);
        if (Chance(0.5))
            record.erase("app_data");
        return request.starts_with("POST") ? record.dump() : Json{{"objects", Json::array({record})}}.dump();
    }

    void Round() {
        const int index = std::uniform_int_distribution(0, 1)(random);
        if (index != active || Chance(0.2))
            Start(index);
        if (Chance(0.2)) {
            This().online = !This().online;
            Connect();
        }
        if (Chance(0.15)) {
            This().clockError = std::chrono::seconds(std::uniform_int_distribution(-7200, 7200)(random));
            Start(index);
        }
        const bool spoiled = This().online && Chance(0.3);
        if (spoiled)
            Spoil();
        // A new game's first save may make it although its answer is lost, and the connection may then go.
        if (spoiled && Chance(0.2)) {
            Trace("a new game whose first save is not answered");
            server.network.Lose("POST /zavvos HTTP");
            Edit(true);
            if (Chance(0.5)) {
                This().online = false;
                Connect();
            }
        }
        for (int work = std::uniform_int_distribution(1, 3)(random); work > 0; --work) {
            const int kind = std::uniform_int_distribution(0, 19)(random);
            if (kind < 10)
                Edit();
            else if (kind < 11)
                Delete();
            else
                Pass(Chance(0.3) ? std::optional(std::uniform_int_distribution(0, 8)(random)) : std::nullopt);
        }
        if (spoiled)
            Connect();
    }

    /// Clean passes on both computers, until nothing is left to send.
    void Finish() {
        for (Computer& computer : computers)
            computer.online = true;
        for (int pass = 0; pass < 3; ++pass) {
            for (int index = 0; index < 2; ++index) {
                Start(index);
                Pass();
                Pass();
            }
        }
    }

    void ExpectNothingLost() {
        const Headers list = ServerList().value();
        std::map<std::string, ApiDataZavvo> onServer;
        std::multiset<std::string> documents;
        std::set<std::string> kept;
        for (const ApiDataZavvoHeader& header : list) {
            ApiDataZavvo project =
                ApiDataZavvo::CreateFirst(TestServer::Fetch(ApiRequest::ZavvoData({}, header.Url)).body).value();
            EXPECT_FALSE(project.data.empty()) << header.Url << " seed " << seed;
            documents.insert(project.data);
            kept.merge(SavesIn(project.data));
            onServer.emplace(header.Url, std::move(project));
        }
        for (const std::string& save : made) {
            EXPECT_TRUE(kept.contains(save) || deleted.contains(save)) << "save " << save << " seed " << seed;
            if (kept.contains(save))
                found.insert(save);
        }
        for (const auto& [url, project] : onServer)
            Trace("at last {} {}", url, project.data);
        for (const auto& [url, project] : onServer)
            EXPECT_EQ(documents.count(project.data), 1u)
                << "twice: " << project.header->Name << " " << url << " " << project.data << " seed " << seed;

        for (int index = 0; index < 2; ++index) {
            Start(index);
            EXPECT_THAT(DeviceProjects::TemporaryUrls(), testing::IsEmpty()) << index << " seed " << seed;
            EXPECT_THAT(DeviceProjects::ChangedUrls(), testing::IsEmpty()) << index << " seed " << seed;
            for (const auto& [url, project] : onServer) {
                if (const std::optional<ApiDataZavvo> copy = DeviceProjects::Load(url)) {
                    EXPECT_EQ(copy->data, project.data) << url << " on " << index << " seed " << seed;
                    EXPECT_EQ(copy->header->Timestamp, project.header->Timestamp) << url << " on " << index;
                }
            }
            std::set<std::string> listed, served;
            for (const ApiDataZavvoHeader& header : TransitionManager::ReadOfflineList())
                listed.insert(header.Url);
            for (const auto& [url, project] : onServer)
                served.insert(url);
            EXPECT_EQ(listed, served) << index << " seed " << seed;
        }
    }

    const unsigned seed;
    TestServer server;
    TemporaryFolder folder;
    std::optional<Engine> engine;
    std::array<Computer, 2> computers;
    int active = -1;
    std::string token;
    std::mt19937 random;
    int saves = 0;
    std::set<std::string> made, deleted;
    /// The saves that a check found on the server, before or after their game was deleted.
    std::set<std::string> found;
    std::vector<std::string> trace;
    std::size_t carried = 0;
};

unsigned Setting(const char* name, unsigned otherwise) {
    const char* value = std::getenv(name);
    return value ? static_cast<unsigned>(std::stoul(value)) : otherwise;
}

TEST(SyncRounds, NoSaveIsLostWhateverTheServerTheConnectionAndTheClocksDo) {
    const unsigned seed = Setting("ZAVVO_SYNC_SEED", std::random_device()());
    const unsigned rounds = Setting("ZAVVO_SYNC_ROUNDS", 200);
    fmt::print("ZAVVO_SYNC_SEED={} ZAVVO_SYNC_ROUNDS={}\n", seed, rounds);
    fmt::print("{}\n", SyncRun(seed).Run(rounds).back());
}

// Seeds that once found a fault, each with the rounds that it took: a save without a cover that took the game's away,
// so that the game that it became once its own had been deleted elsewhere was made three times; a game made anew that
// stayed listed at the address that had gone; the editor's save of a game deleted elsewhere, made anew once for each
// try whose answer was lost; an answer naming another game of the same name taken for a new game's; a deletion
// answered by another that left a change in the copy; a change to the copy of the game that an unanswered first save
// had made, saved over by the next save of the work; an overwrite answered with the game as saved elsewhere; a first
// save sent again and answered, whose next save was lost on its way back and then sent again as the first save.
TEST(SyncRounds, TheSeedsThatFoundAFaultFindNoneNow) {
    const std::pair<unsigned, unsigned> runs[] = {{860412120, 40}, {1000487, 60}, {2000057, 60},
                                                  {2000901, 60},   {2001135, 60}, {2002509, 60},
                                                  {3000020, 40},   {3001428, 40}, {4002975, 40}};
    for (const auto& [seed, rounds] : runs)
        SyncRun(seed).Run(rounds);
}

TEST(SyncRounds, TwoRunsOfOneSeedDoTheSame) {
    const unsigned seed = std::random_device()();
    const std::vector<std::string> first = SyncRun(seed).Run(40);
    const std::vector<std::string> second = SyncRun(seed).Run(40);
    ASSERT_EQ(first.size(), second.size()) << "seed " << seed;
    for (std::size_t line = 0; line < first.size(); ++line)
        ASSERT_EQ(first[line], second[line]) << "line " << line << " seed " << seed;
}

} // namespace
} // namespace zavvo
