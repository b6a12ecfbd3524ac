/*
 * Declares the command line to CLI11, which writes straight into the fields of the result, so an
 * option that is not given leaves its text empty.
 */
#include "app/LaunchOptions.h"

#include "platform/net/Url.h"

#include <CLI/CLI.hpp>

namespace zavvo {

std::variant<LaunchOptions, int> LaunchOptions::Parse(int argc, const char* const* argv) {
    LaunchOptions options;
    CLI::App line("Build, play and share small games.", "zavvo");
    line.add_option("LINK", options.link, "A link to the game to play");
    line.add_option("--data", options.dataFolder, "Where to keep settings, games and caches")->type_name("DIR");
    line.add_option("--server", options.serverUrl, "The server to use")
        ->type_name("URL")
        ->check([](const std::string& url) { return Url::IsWeb(url) ? "" : "must begin with http:// or https://"; });
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Help counts as an error here but exits with 0; every real mistake, whatever CLI11's own
        // code for it, becomes 2.
        return line.exit(error) == 0 ? 0 : 2;
    }
    return options;
}

} // namespace zavvo
