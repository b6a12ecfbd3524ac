/*
 * Checks that a save file comes back whole or as an error, whatever happens to its key, its bytes
 * or the process writing it. The tests save through a key, in places alter the file behind the
 * store's back, and load again. Pet stands for a record type of a game, which the store handles
 * through a StoredRecordType specialisation. KillAfter lets a write be cut off at a chosen system
 * call.
 */
#include "platform/files/SaveFileStore.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"

#include <csignal>
#include <fstream>

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>

namespace zavvo {
namespace {

struct Pet {
    std::string name;
    std::int64_t steps = 0;
    bool hungry = false;
    std::vector<int> meals;

    bool operator==(const Pet&) const = default;
};

using Zoo = std::map<std::string, std::vector<Pet>>;

// Holds values that a careless format loses: a number beyond 32 bits, non-ASCII text, a name that
// is a single NUL byte, and an empty list.
const Zoo SampleZoo = {{"cats", {{"Мурка", -5'000'000'000, true, {1, -2}}, {std::string("\0", 1)}}}, {"none", {}}};

void Overwrite(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

/// Runs `action` in a child process and kills that at its `stops`th entry to or exit from a system call.
/// False when the child finished first.
bool KillAfter(int stops, const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        // Stopping itself once traced gives the parent its first stop, so with `stops` at 0 the
        // child dies before the action begins.
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) == 0 && raise(SIGSTOP) == 0)
            action();
        // Leaves without running the exit handlers or flushing the buffers copied from the test
        // program.
        _exit(0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) == child && WIFSTOPPED(status)) {
        if (stops-- == 0)
            kill(child, SIGKILL);
        else
            ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    }
    // Where tracing is refused the child exits normally, which also gives false.
    return WIFSIGNALED(status);
}

} // namespace

template <> struct StoredRecordType<Pet> {
    static void Write(const Pet& pet, RecordWriter& writer) {
        // Read takes the fields in this same order; the two lists must change together.
        writer.Write(pet.name, pet.steps, pet.hungry, pet.meals);
    }
    static void Read(RecordReader& reader, Pet& pet) { reader.Read(pet.name, pet.steps, pet.hungry, pet.meals); }
};

TEST(SaveFileStore, ReadsBackNestedRecordsUnderEitherFormOfAKey) {
    SaveFileStore::Save(SampleZoo, Paths::Data().string() + "//zavvos/abc");
    EXPECT_EQ(SaveFileStore::Load<Zoo>("zavvos/abc"), SampleZoo);
    EXPECT_THROW(SaveFileStore::Load<int>("zavvos/abc"), FileError);
    EXPECT_THROW(SaveFileStore::Load<Zoo>("zavvos/other"), FileError);
    EXPECT_FALSE(SaveFileStore::Exists("zavvos"));
}

TEST(SaveFileStore, TagsOfOneFileAreIndependent) {
    const DateTime now = DateTime::Now();
    SaveFileStore::Save("Ada", "user?tag=name");
    SaveFileStore::Save(now, "user?tag=date");
    SaveFileStore::Save("Grace", "user?tag=name");
    EXPECT_EQ(SaveFileStore::Load<std::string>("user?tag=name"), "Grace");

    SaveFileStore::Delete("user?tag=name");
    EXPECT_FALSE(SaveFileStore::Exists("user?tag=name"));
    EXPECT_EQ(SaveFileStore::Load<DateTime>("user?tag=date"), now);

    SaveFileStore::Delete("user?tag=date");
    // Deleting the last tag removes the file as well.
    EXPECT_TRUE(std::filesystem::is_empty(Paths::Data()));
}

TEST(SaveFileStore, KeysReachNeitherOutsideTheDataFolderNorItsSettings) {
    const std::string data = Paths::Data();
    // Shares its leading characters with the data folder, so comparing the paths as plain text
    // would take it for a file inside.
    const std::filesystem::path outside = data + "-other";
    Files::Write(outside, "mine");
    Settings::SetString("lang", "fr");

    for (const std::string& key :
         {outside.string(), data + "/zavvos/../../data-other", std::string("../data-other?tag=x"),
          data + "//settings.json", std::string(".credentials/userToken"), data + "/"}) {
        EXPECT_FALSE(SaveFileStore::Exists(key)) << key;
        EXPECT_THROW(SaveFileStore::Save(1, key), FileError) << key;
        SaveFileStore::Delete(key);
    }
    EXPECT_EQ(Files::Read(outside), "mine");
    EXPECT_EQ(Settings::GetString("lang"), "fr");
}

TEST(SaveFileStore, EveryTruncationAndEveryChangedByteIsAnError) {
    const std::filesystem::path file = Paths::Data() / "zoo";
    SaveFileStore::Save(SampleZoo, "zoo");
    const std::string good = Files::Read(file).value();

    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string changed = good;
        // Flipping the low seven bits changes any byte, whatever it was.
        changed[i] ^= '\x7F';
        for (const std::string& bytes : {good.substr(0, i), changed}) {
            Overwrite(file, bytes);
            EXPECT_THROW(SaveFileStore::Load<Zoo>("zoo"), FileError) << i;
        }
    }
    SaveFileStore::Save(SampleZoo, "zoo");
    EXPECT_EQ(SaveFileStore::Load<Zoo>("zoo"), SampleZoo);
}

TEST(SaveFileStore, AForgedLengthIsAnErrorAndNoAllocation) {
    std::string text;
    EXPECT_THROW(RecordReader("t\xFF\xFF\xFF\xFFshort").Read(text), FileError);
}

TEST(SaveFileStore, AProcessKilledAtAnyPointOfAWriteLeavesTheOldOrTheNewContent) {
    const std::string before(3000, 'o'), after(50000, 'n');
    int olds = 0, news = 0;
    for (int stops = 0;; ++stops) {
        // While only old content has been found the file still holds it, so the next save runs
        // amid whatever the killed one left. Once new content appears, the old must be put back
        // first.
        if (olds + news == 0 || news > 0)
            SaveFileStore::Save(before, "autosave");
        if (!KillAfter(stops, [&] { SaveFileStore::Save(after, "autosave"); }))
            break;
        const auto found = SaveFileStore::Load<std::string>("autosave");
        ASSERT_TRUE(found == before || found == after) << stops;
        ++(found == before ? olds : news);
    }
    if (olds + news == 0)
        GTEST_SKIP() << "This system does not let a process trace its child";
    EXPECT_GT(olds, 5);
    EXPECT_GT(news, 0);
}

} // namespace zavvo
