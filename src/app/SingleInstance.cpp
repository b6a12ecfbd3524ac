/*
 * Lets one process hold the data folder through a lock file, and carries links to it through a
 * note beside the lock. A later process writes the note and waits for it to vanish, which is the
 * holder's answer; the holder looks for it by timer once Listen has been called.
 */
#include "app/SingleInstance.h"

#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "platform/files/Files.h"

#include <thread>

namespace zavvo {
namespace {

using namespace std::chrono_literals;

constexpr auto PollPeriod = 100ms;
constexpr auto Patience = 20s;

} // namespace

SingleInstance::SingleInstance(const std::filesystem::path& dataFolder)
    : note(dataFolder / ".link"), lock(ToQt((dataFolder / ".lock").string())) {
    std::filesystem::create_directories(dataFolder);
    // The lock of a process that has died is taken over whatever its age, and no other.
    lock.setStaleLockTime(0);
}

SingleInstance::Claim SingleInstance::ClaimOrHandOver(const std::string& link) {
    bool noteLeft = false;
    Claim claim = Claim::NoAnswer;
    for (auto waited = 0ms; waited < Patience; waited += PollPeriod) {
        // Looked at before the lock: when the holder takes the link and then exits, this process
        // must not start up and open the same link again.
        if (noteLeft && !Files::Exists(note))
            return Claim::HandedOver;
        // Tried each time, because the first may be on its way out.
        if (lock.tryLock()) {
            claim = Claim::First;
            break;
        }
        if (lock.error() != QLockFile::LockFailedError)
            throw FileError(note.parent_path().string() + " cannot be written to");
        // The exchange gives the old value, so the note is written in the first round only.
        if (!std::exchange(noteLeft, true))
            Files::Write(note, link, Files::Access::OwnerOnly);
        std::this_thread::sleep_for(PollPeriod);
    }
    // Withdrawn after a claim or after 20 s without an answer, so that the link is not picked up
    // later.
    if (noteLeft)
        Files::Delete(note);
    return claim;
}

void SingleInstance::Listen(std::function<void(std::string link)> received) {
    poll.callOnTimeout([this, received = std::move(received)] {
        Guarded("Taking over a link", [&] {
            if (std::optional<std::string> link = Files::Read(note)) {
                // Deleted first, so the waiting process is released before the link is acted on,
                // and a failure there does not bring the same link back.
                Files::Delete(note);
                received(std::move(*link));
            }
        });
    });
    poll.start(PollPeriod);
}

} // namespace zavvo
