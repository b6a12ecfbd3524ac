/*
 * Checks how files, settings and credentials are kept on disk, working in the folder that
 * `Paths::Data` names. The failure cases look at the folder afterwards as well as at the reported
 * error, since a half-written file beside the real one would count as damage. Two tests fork a
 * child, one to fail a write under a size limit and one to obtain the number of a process that has
 * ended.
 */
#include "platform/files/Files.h"
#include "platform/files/Credentials.h"
#include "platform/files/Paths.h"
#include "platform/files/Settings.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

namespace zavvo {

namespace fs = std::filesystem;

TEST(Files, NamesThatCouldLeaveTheirFolderAreRefusedAndCanBeMadeSafe) {
    // The string with a zero byte is given its length, 3, because it would otherwise end after the
    // "a".
    const std::string unsafe[] = {
        "", ".", "..", "../x", "a/b", "/etc", "a\\b", ".hidden", std::string("a\0b", 3), "a\nb", std::string(300, 'x')};
    for (const std::string& name : unsafe) {
        EXPECT_FALSE(Files::IsSafeName(name)) << name;
        EXPECT_TRUE(Files::IsSafeName(Files::ToSafeName(name))) << name;
    }
    // Names that are already safe must come back unchanged, including other alphabets, spaces and
    // dots in the middle.
    for (const char* name : {"a1B2.png", "Мой кот", "1+1 100%", "a..b"})
        EXPECT_EQ(Files::ToSafeName(name), name);

    // A leading or doubled slash is folded into the path. Climbing out of the folder gives
    // nothing, and so does a path that names only the folder itself.
    EXPECT_EQ(Files::Inside("/data", "/zavvos//abc"), "/data/zavvos/abc");
    EXPECT_EQ(Files::Inside("/data", "zavvos/../../abc"), std::nullopt);
    EXPECT_EQ(Files::Inside("/data", "/"), std::nullopt);
}

TEST(Files, AFailedWriteIsReportedAndLeavesNothingBehind) {
    const fs::path folder = Paths::Data() / "a";
    Files::Write(folder / "b/file", "old");

    EXPECT_THROW(Files::Write(folder / "b", "over a folder"), FileError);
    EXPECT_THROW(Files::Write(folder / "b/file/below", "under a file"), FileError);

    // The two entries are `b` and `b/file`; a temporary file left by either failed write would be
    // a third.
    EXPECT_EQ(std::distance(fs::recursive_directory_iterator(folder), {}), 2);
    EXPECT_EQ(Files::Read(folder / "b/file"), "old");
    EXPECT_EQ(Files::Read(folder), std::nullopt);
    EXPECT_LT(abs(DateTime::Now().sinceEpoch - Files::LastWritten(folder / "b/file")->sinceEpoch),
              std::chrono::hours(1));
}

// A limit on the size of files fails a write as a full disk does. It is set in a child, so that it ends with it.
TEST(Files, AWriteThatRunsOutOfRoomIsReportedAndKeepsTheOldContent) {
    const fs::path file = Paths::Data() / "full/game.json";
    Files::Write(file, "old");
    const pid_t child = fork();
    if (child == 0) {
        // By default this signal kills a process that passes the limit. Ignored, it lets the write
        // return an error that can be reported.
        signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{.rlim_cur = 4096, .rlim_max = 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            // 100,000 bytes against a limit of 4096, so the write can't complete. The child leaves
            // by `_exit`, which keeps it from running the rest of the tests or the parent's exit
            // handlers.
            Files::Write(file, std::string(100'000, 'n'));
        } catch (const FileError&) {
            _exit(0);
        }
        _exit(1);
    }
    // If the wait fails, -1 stays, which doesn't count as a normal exit.
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the write was not reported as failed";
    EXPECT_EQ(Files::Read(file), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
}

TEST(Files, WhatADeadWriterLeftIsRemovedAndALiveOnesWriteIsNot) {
    const pid_t dead = fork();
    if (dead == 0)
        _exit(0);
    // Until it is waited for, an ended child still holds its process number and would seem alive.
    waitpid(dead, nullptr, 0);
    const fs::path folder = Paths::Data() / "zavvos";
    // The number in the name is the writer's process: the ended child's here, and this running
    // test's in the next.
    const fs::path leftover = folder / fmt::format(".partial-{}-0", dead);
    const fs::path underWay = folder / fmt::format(".partial-{}-0", getpid());
    for (const fs::path& file : {leftover, underWay, folder / "whole"})
        Files::Write(file, "bytes");

    Files::RemoveLeftovers(Paths::Data());

    EXPECT_FALSE(Files::Exists(leftover));
    EXPECT_TRUE(Files::Exists(underWay));
    EXPECT_TRUE(Files::Exists(folder / "whole"));
}

TEST(Settings, AWipeSparesTheServerKeys) {
    Settings::SetString("lang", "ru");
    Settings::SetString("server.ApiUrl", "http://school/");
    Settings::SetInt("lastTab", -3);
    EXPECT_EQ(Settings::GetInt("lastTab"), -3);

    Settings::DeleteAll();

    EXPECT_FALSE(Settings::Has("lastTab"));
    EXPECT_EQ(Settings::GetString("lang", "en"), "en");
    EXPECT_EQ(Settings::GetString("server.ApiUrl"), "http://school/");
}

TEST(Settings, AFileSpoiledByHandIsKeptAside) {
    LogCapture log;
    // The comma before the closing brace makes this invalid JSON. Setting a value must still work,
    // and the text must survive in the file with ".damaged" added to its name.
    Files::Write(Settings::File(), R"({"server.ApiUrl": "http://school/",})");
    Settings::SetInt("lastTab", 1);
    EXPECT_EQ(Settings::GetInt("lastTab"), 1);
    EXPECT_THAT(Files::Read(Settings::File() += ".damaged").value(), testing::HasSubstr("school"));
}

TEST(Credentials, WithoutAKeyringOnlyTheOwnerCanReadThem) {
    // A start value that was never stored shows whether the callback ran before the check.
    std::string secret = "unread";
    const auto read = [&] { Credentials::Read("token", [&](std::string found) { secret = found; }); };

    Credentials::Write("token", "s3cret");
    read();
    EXPECT_EQ(secret, "s3cret");
    // Every file below the data folder is checked, so the secret can't lie in a readable one under
    // another name.
    for (const auto& entry : fs::recursive_directory_iterator(Paths::Data()))
        EXPECT_TRUE(entry.is_directory() ||
                    entry.status().permissions() == (fs::perms::owner_read | fs::perms::owner_write));

    Credentials::Write("token", "");
    read();
    EXPECT_EQ(secret, "");
}

} // namespace zavvo
