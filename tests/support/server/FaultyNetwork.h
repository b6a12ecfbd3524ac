#pragma once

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
/// rule holds, until `Mend`.
class FaultyNetwork {
public:
    explicit FaultyNetwork(int serverPort);
    ~FaultyNetwork();

    /// "http://127.0.0.1:PORT/"
    std::string BaseUrl() const;

    /// Answers in the server's place, after letting the first `spared` matching requests through.
    void Answer(std::string pattern, int status, std::string body = "{}", int spared = 0);
    /// Closes the connection without an answer, as also happens while the server is stopped. The client may try such a
    /// request more than once.
    void Drop(std::string pattern = "");
    /// Lets the request through and closes the connection in place of its answer.
    void Lose(std::string pattern = "");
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

    /// The lines of the matching requests so far. A delayed one counts once the server has answered it.
    std::vector<std::string> Requests(const std::string& pattern = "") const;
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
    void Serve(int client);

    int serverPort;
    int listener;
    int port = 0;

    mutable std::mutex mutex;
    std::condition_variable mended;
    int timesMended = 0;
    bool versionBefore = false;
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
