#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zavvo {

/// An HTTP proxy on loopback that records requests and can spoil them.
///
/// A `pattern` matches the requests whose line contains it, so an empty one matches all. The line is the first of the
/// request ("GET /tabs?_limit=50 HTTP/1.1"), followed by its Authorization header if it has one. The newest matching
/// rule holds, until `Mend`; one that spares a request leaves it to the rules before it.
class FaultyNetwork {
public:
    explicit FaultyNetwork(int serverPort);
    ~FaultyNetwork();

    /// "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

    /// Answers in the server's place, after letting the first `spared` matching requests through.
    void Answer(std::string pattern, int status, std::string body = "{}", int spared = 0);
    /// Closes the connection without an answer, as also happens while the server is stopped, after letting the first
    /// `spared` matching requests through. The client may try such a request more than once.
    void Drop(std::string pattern = "", int spared = 0);
    /// Lets the request through and closes the connection in place of its answer, after the first `spared` matching
    /// requests have had theirs.
    void Lose(std::string pattern = "", int spared = 0);
    /// Lets the request through and holds its answer back until `Mend`.
    void Delay(std::string pattern = "");
    /// Lets the request through, as if no rule matched.
    void Pass(std::string pattern);
    /// Answers from now on as the server of the version before did, whose routes and status codes were those of today's
    /// but for these: it read no token from the Authorization header, named no "Zavvo-Api" revision, and had no route
    /// for a sign-up by POST.
    void AnswerAsTheVersionBefore();
    /// Ends every rule, and the answers of the version before.
    void Mend();
    /// From now on serves one request at a time, the oldest connection's that has one first. A client that sends its
    /// requests in a fixed order then has them reach the server and answered in that order, and a rule that spares some
    /// counts the same ones in every run. A delayed answer holds back every later request, and a
    /// dropped or lost one is an answer that cannot be read, which the client does not send again.
    void OneAtATime();

    /// The lines of the matching requests so far. A delayed one counts once the server has answered it.
    std::vector<std::string> Requests(const std::string& pattern = "") const;
    /// The lines of all requests but the first `count`.
    std::vector<std::string> RequestsAfter(std::size_t count) const;
    /// The same requests whole, heads and bodies, up to their first 4 KB.
    std::vector<std::string> Messages(const std::string& pattern = "") const;

private:
    struct Rule {
        enum class Kind { Pass, Answer, Drop, Lose, Delay };

        Kind kind = Kind::Pass;
        std::string pattern;
        std::string answer;
        int spared = 0;
    };

    void Add(Rule rule);
    /// Counts the request against a rule that spares some.
    Rule RuleFor(const std::string& line);
    void Accept();
    void ServeInTurn(int first);
    void Serve(int client);

    int serverPort;
    int listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable mended;
    int timesMended = 0;
    bool versionBefore = false;
    bool oneAtATime = false;
    std::atomic<bool> stopping = false;
    std::vector<Rule> rules;
    std::vector<std::string> requests;
    std::vector<std::string> messages;
    std::list<int> clients;

    std::vector<std::jthread> workers;
    /// Workers that have served their connection, and wait to be joined.
    std::vector<std::thread::id> ended;
    std::jthread acceptor;
};

} // namespace zavvo
