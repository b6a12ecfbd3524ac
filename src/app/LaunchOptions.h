#pragma once

#include <string>
#include <variant>

namespace zavvo {

/// What the command line asks for. An empty text was not given.
struct LaunchOptions {
    /// A game to open.
    std::string link;
    std::string dataFolder;
    std::string serverUrl;

    /// The options, or the status to exit with once the help or an error has been printed.
    static std::variant<LaunchOptions, int> Parse(int argc, const char* const* argv);
};

} // namespace zavvo
