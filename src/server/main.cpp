/*
 * Reads the command line, then runs one LocalServer until the process is told to end. The options
 * end up in a LocalServer::Options, with the address split by ReadAddress and the shipped files
 * looked up relative to the program itself. The main thread does no serving: after Start it sleeps
 * in sigwait. An exception from the address, the setup or the start is printed and gives exit code
 * 1.
 */
#include "server/LocalServer.h"

#include <charconv>
#include <csignal>
#include <cstdlib>
#include <iostream>

#include <malloc.h>

#include <CLI/CLI.hpp>

namespace {

using zavvo::server::LocalServer;

std::filesystem::path DefaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder is taken relative
    // to the working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "zavvo-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/zavvo-server";
}

void ReadAddress(const std::string& address, LocalServer::Options& options) {
    const size_t colon = address.rfind(':');
    const char* end = address.data() + address.size();
    uint16_t port = 0;
    const auto parsed = std::from_chars(address.data() + (colon + 1), end, port);
    // The port is parsed before the colon is checked: without one, npos + 1 wraps to 0 and the
    // whole text is read, which this test then refuses. It also refuses an empty host, a port
    // above 65535 and anything after the digits.
    if (colon == std::string::npos || colon == 0 || parsed.ec != std::errc() || parsed.ptr != end)
        throw std::runtime_error("--listen needs HOST:PORT, such as 0.0.0.0:8642");
    options.host = address.substr(0, colon);
    // The last colon ends the host, so an IPv6 address goes in brackets: "[::1]:8642" gives host
    // "::1" and port 8642.
    if (options.host.starts_with('[') && options.host.ends_with(']'))
        options.host = options.host.substr(1, options.host.size() - 2);
    options.port = port;
}

} // namespace

int main(int argc, char** argv) {
    std::string data = DefaultDataFolder();
    std::string address = "127.0.0.1:8642";
    int tokenDays = 90;
    int signUps = LocalServer::Options().signUpsPerAddress;
    CLI::App commandLine("Keeps the accounts, games and artwork of everyone who starts Zavvo with --server.");
    commandLine.add_option("--data", data, "Where everything is kept")->type_name("DIR")->capture_default_str();
    commandLine.add_option("--listen", address, "0.0.0.0 lets other computers in; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    commandLine
        .add_option("--token-days", tokenDays, "After this many days without use, a sign-in has to be made again")
        ->type_name("DAYS")
        ->check(CLI::Range(1, 36500))
        ->capture_default_str();
    commandLine
        .add_option("--signups-per-address", signUps,
                    "Accounts that one computer may make at once, as a teacher does for a class; each further one "
                    "waits longer")
        ->type_name("N")
        ->check(CLI::Range(1, 100'000))
        ->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    // Bodies and answers of many megabytes come and go on every thread. Mapped of their own, they go back to the system
    // as soon as they are done with, where the heaps of the threads would keep them, and hundreds of megabytes with
    // them.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);

    // Blocked before the server's threads exist, so that they inherit the mask and only sigwait sees these signals.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);

    try {
        // A program at /usr/bin/zavvo-server looks for its share folder at /usr/share/zavvo,
        // whatever the working directory is.
        const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        LocalServer::Options options{.dataFolder = data,
                                     .shareFolder = programs.parent_path() / "share/zavvo",
                                     .tokenLifetime = std::chrono::days(tokenDays),
                                     .signUpsPerAddress = signUps};
        ReadAddress(address, options);
        LocalServer server(options);
        server.Start();
        std::cout << "listening on " << server.BaseUrl() << std::endl;

        int received = 0;
        // Returns on SIGINT or SIGTERM. Leaving the block then destroys the server, and main ends
        // with 0.
        sigwait(&endSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "zavvo-server: " << error.what() << '\n';
        return 1;
    }
}
