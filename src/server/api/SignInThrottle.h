#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace zavvo::server {

/// Slows down password guessing: after five tries, each further one has to wait twice as long as the one before.
/// It counts for each account and computer, so that nobody can lock a classmate out. With other numbers it slows down
/// whatever else one computer must not do without end, such as making accounts.
class SignInThrottle {
public:
    using Guesser = std::pair<std::string, std::string>;

    /// `refusal` begins the reason given to a try that is early.
    explicit SignInThrottle(int freeTries = 5, std::string refusal = "too many wrong passwords");

    /// Counts a try before its outcome is known, so that tries sent together gain nothing. Refuses one that is early.
    void Admit(const Guesser& guesser, int64_t now);
    void Forgive(const Guesser& guesser);

private:
    struct Record {
        int tries = 0;
        int64_t nextTry = 0;
    };

    const int freeTries;
    const std::string refusal;
    std::mutex mutex;
    std::map<Guesser, Record> records;
};

} // namespace zavvo::server
