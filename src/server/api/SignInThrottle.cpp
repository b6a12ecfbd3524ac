/*
 * Keeps a count of tries for each guesser in one map behind a mutex; Admit counts or refuses a
 * try, and Forgive drops the record so that counting starts afresh.
 */
#include "server/api/SignInThrottle.h"

#include "server/http/Reply.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo::server {
namespace {

constexpr int64_t FirstWaitSeconds = 5;
constexpr int MostDoublings = 6;
constexpr int64_t MemorySeconds = 3600;

} // namespace

SignInThrottle::SignInThrottle(int freeTries, std::string refusal)
    : freeTries(freeTries), refusal(std::move(refusal)) {}

void SignInThrottle::Admit(const Guesser& guesser, int64_t now) {
    const std::lock_guard lock(mutex);
    std::erase_if(records, [now](const auto& entry) { return now > entry.second.nextTry + MemorySeconds; });

    Record& record = records[guesser];
    // A refused try is not counted and does not lengthen the wait.
    if (record.tries >= freeTries && now < record.nextTry) {
        Refusal early(429, fmt::format("{}: try again in {} seconds", refusal, record.nextTry - now));
        early.retryAfter = record.nextTry - now;
        throw early;
    }
    ++record.tries;
    // With five free tries, the fifth sets a wait of 5 seconds, the sixth 10, and from the
    // eleventh on it stays at 5 << 6 = 320.
    record.nextTry = now + (FirstWaitSeconds << std::clamp(record.tries - freeTries, 0, MostDoublings));
}

void SignInThrottle::Forgive(const Guesser& guesser) {
    const std::lock_guard lock(mutex);
    records.erase(guesser);
}

} // namespace zavvo::server
