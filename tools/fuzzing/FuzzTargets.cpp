/*
 * Lists the fuzz targets, pairing a function that feeds arbitrary bytes to one reader with a
 * function that supplies valid seeds to mutate. A caller gets a Target from Targets or Find, asks
 * it for seeds and passes changed copies to its run function. Runners swallow the exceptions by
 * which a reader refuses input, and let others escape so that they show up as findings. Seeds come
 * from the share folder, from the program's own writer or from literals.
 */
#include "fuzzing/FuzzTargets.h"

#include "fuzzing/ServerTargets.h"

#include "engine/values/Strings.h"
#include "hardware/hex/HexFileReader.h"
#include "platform/files/Files.h"
#include "platform/media/Sound.h"
#include "replay/Replay.h"
#include "runtime/document/records/ApiDataZavvo.h"
#include "services/api/records/ApiDataPlacement.h"
#include "services/api/records/ApiDataTab.h"
#include "services/api/records/ApiDataUser.h"
#include "services/api/records/ApiLeaderboardScore.h"
#include "services/api/records/ApiPolicyData.h"
#include "services/api/records/ListWrapper.h"
#include "services/gif/GifDecoder.h"
#include "services/library/LibraryCatalogue.h"

#include <algorithm>

namespace zavvo::Fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int FramesPlayed = 30;
constexpr int UnoFlash = 32 * 1024;

// Looks only in the folder itself, not below it, and compares the extension with its dot and exact
// case. A missing folder gives an empty list.
std::vector<std::string> FilesIn(const fs::path& folder, std::string_view extension, std::size_t limit = 12) {
    std::vector<fs::path> paths;
    if (fs::is_directory(folder)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == extension)
                paths.push_back(entry.path());
        }
    }
    // Directory order is unspecified, so sorting makes the same files become seeds on each run.
    std::ranges::sort(paths);
    std::vector<std::string> contents;
    for (const fs::path& path : paths) {
        // The limit counts files that were read, so an unreadable one does not use up a place.
        if (contents.size() == limit)
            break;
        if (std::optional<std::string> bytes = Files::Read(path))
            contents.push_back(std::move(*bytes));
    }
    return contents;
}

// Loads, plays, stops and saves, as a child who opens a stranger's game does.
void PlayDocument(std::string_view input) {
    Replay replay({});
    // Only loading may refuse the input. Whatever playing, stopping or saving throws leaves this
    // function, because a document that loaded has to work from then on.
    try {
        replay.Start(input);
    } catch (const std::exception&) {
        return;
    }
    // A fixed number of frames lets a game that never ends by itself still return.
    for (int frame = 0; frame < FramesPlayed; ++frame)
        replay.PlayFrame();
    replay.Stop();
    (void)replay.Document();
}

// Tries the bytes as one record type. FileError is the accepted refusal; another exception, such
// as a failed allocation after a wild length, gets through.
template <class Record> void ReadRecord(std::string_view input) {
    try {
        Record record;
        RecordReader(input).Read(record);
    } catch (const FileError&) {
    }
}

// The same bytes are read as four types. Each call handles its own refusal, so a failure in one
// does not keep the bytes from the next.
void ReadRecords(std::string_view input) {
    ReadRecord<ListWrapper>(input);
    ReadRecord<ApiDataZavvo>(input);
    ReadRecord<LibraryListWrapper>(input);
    ReadRecord<LibraryDictionaryWrapper>(input);
}

// Writes the seeds with RecordWriter instead of loading files, so they follow the format when it
// changes. The share folder is not needed.
std::vector<std::string> RecordSeeds(const fs::path&) {
    const ApiDataZavvoHeader header("Fox", "", "/users/2/", "http://127.0.0.1/c.png", "/zavvos/9/", std::nullopt);
    const ListWrapper list{{header, header}};
    const ApiDataZavvo project{header, R"({"objects":[]})", true, "/zavvos/3/"};
    std::vector<std::string> seeds;
    for (const auto& write : std::initializer_list<std::function<void(RecordWriter&)>>{
             [&](RecordWriter& writer) { writer.Write(list); }, [&](RecordWriter& writer) { writer.Write(project); }}) {
        RecordWriter writer;
        write(writer);
        seeds.push_back(writer.Bytes());
    }
    return seeds;
}

// There is no catch here: these parsers have to cope with a malformed reply without throwing.
void ReadReplies(std::string_view input) {
    (void)ApiDataTab::CreateList(input);
    (void)ApiDataPlacement::CreateList(input);
    (void)ApiDataUser::CreateFirst(input);
    (void)ApiLeaderboardScore::CreateList(input);
    (void)ApiPolicyData::CreateFirst(input);
    (void)ApiDataZavvo::CreateFirst(input);
    (void)ApiDataZavvoHeader::CreateList(input);
}

// The seeds follow the order of the calls in ReadReplies, with the last one serving both the
// project and the header parser.
std::vector<std::string> ReplySeeds(const fs::path&) {
    // A seed too long for one line is parenthesised, so that it reads as one element and not as a missing comma.
    return {
        R"({"objects":[{"name":"Featured","url":"/tabs/1/","placement_count":3}]})",
        R"({"objects":[{"url":"/placements/4/","zavvo":"/zavvos/9/","created_at":"2026-01-02T03:04:05Z"}]})",
        (R"({"objects":[{"url":"/users/2/","handle":"ada","created_at":"2025-05-01T00:00:00.5Z","likes_received":3,)"
         R"("plays_received":40,"remixes_received":1,"image_url":"http://127.0.0.1/u.png"}]})"),
        R"({"objects":[{"user":"/users/2/","value":12.5,"handle":"ada"}]})",
        R"({"objects":[{"url":"http://127.0.0.1/up/","key":"a/b.png","policy":"e30=","signature":"c2ln"}]})",
        (R"({"objects":[{"url":"/zavvos/9/","name":"Fox","description":"","instructions":"Jump","hidden":false,)"
         R"("image_url":"http://127.0.0.1/c.png","user":"/users/2/","updated_at":"2026-01-02T03:04:05Z","like_count":1,)"
         R"("play_count":2,"remix_count":0,"leaderboard_type":"score","leaderboard_sorting":"desc",)"
         R"("leaderboard_prefix":"","app_data":{"zavvo":"{}"}}]})"),
    };
}

void DecodeGif(std::string_view input) {
    GifDecoder decoder;
    // Frames are read only after ReadGif has accepted the input, as the decoder has nothing valid
    // to work on otherwise.
    if (decoder.ReadGif(input) == GifDecoder::Status::Ok)
        decoder.ReadFrames();
}

void DecodeSound(std::string_view input) {
    (void)Sound::Decode(input);
}

void ReadHex(std::string_view input) {
    std::vector<std::string> lines;
    for (std::string_view line : Split(input, '\n')) {
        // Drops one carriage return, so "a\r\nb" gives the lines "a" and "b" just as "a\nb" does.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    try {
        (void)IntelHex::HexFileReader(std::move(lines), UnoFlash).Parse();
    } catch (const std::exception&) {
    }
}

} // namespace

const std::vector<Target>& Targets() {
    // Built on the first call and kept until the program ends, so references and the pointers from
    // Find stay valid. Seeds are functions, so no file is read until a target asks for them. A hex
    // sketch that cannot be read gives one empty seed, not an empty list. The last value lets
    // Mutator replace whole tokens.
    static const std::vector<Target> Targets{
        {"document", PlayDocument, [](const fs::path& share) { return FilesIn(share / "samples", ".json"); }, true},
        {"records", ReadRecords, RecordSeeds, false},
        {"replies", ReadReplies, ReplySeeds, true},
        {"gif", DecodeGif, [](const fs::path& share) { return FilesIn(share / "starter/stickers", ".gif"); }, false},
        {"sound", DecodeSound,
         [](const fs::path& share) {
             // At most four .wav and two .ogg files, six seeds in all.
             std::vector<std::string> seeds = FilesIn(share / "Sfx", ".wav", 4);
             std::ranges::move(FilesIn(share / "starter/files", ".ogg", 2), std::back_inserter(seeds));
             return seeds;
         },
         false},
        {"hex", ReadHex,
         [](const fs::path& share) { return std::vector{Files::Read(share / "NubiSketch.hex").value_or("")}; }, true},
        {"http", SendToServer, [](const fs::path&) { return ServerSeeds(); }, true},
        {"api", AskSignedIn, [](const fs::path&) { return SignedInSeeds(); }, true},
    };
    return Targets;
}

// The name must match exactly; an unknown one gives nullptr, which the caller has to check.
const Target* Find(std::string_view name) {
    const auto found = std::ranges::find(Targets(), name, &Target::name);
    return found == Targets().end() ? nullptr : &*found;
}

} // namespace zavvo::Fuzz
