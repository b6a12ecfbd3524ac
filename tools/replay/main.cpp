/*
 * The command line around Replay: it either prints the vocabulary or plays a game for a number of
 * frames and writes the outputs that were asked for. Describe binds the options to the fields of a
 * Command, which Run and Play then only read. Bad arguments, or a game or script that cannot be
 * read or started, end with status 2, and a failure after the start ends with 1.
 */
#include "engine/render/Screenshot.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "replay/Replay.h"

#include <chrono>

#include <CLI/CLI.hpp>

namespace zavvo {
namespace {

constexpr int Unreadable = 2;
constexpr std::size_t WarmUpFrames = 100;

// An empty path means that the output, or the input script, was not asked for.
struct Command {
    std::string game;
    std::string input;
    std::string state;
    std::string stopped;
    std::string shot;
    int frames = 0;
    bool time = false;
    bool vocabulary = false;
    Replay::Options options;
};

// The options keep references into the command, so it must outlive the parsing.
void Describe(CLI::App& line, Command& command) {
    auto* game = line.add_option("GAME.json", command.game, "A saved game");
    auto* frames =
        line.add_option("--frames", command.frames, "How many frames to play")->check(CLI::NonNegativeNumber);
    // A game without --frames is refused instead of quietly playing none. An explicit 0 is allowed
    // and writes the state just after the start.
    game->needs(frames);
    line.add_option("--input", command.input, "Lines such as \"12 key Space down\"")->type_name("FILE");
    line.add_option("--seed", command.options.seed, "Of the game's random numbers");
    const auto setSize = [&](const std::pair<int, int>& size) {
        std::tie(command.options.width, command.options.height) = size;
    };
    // "1280x720" is split at the x into width 1280 and height 720, and the range applies to both
    // numbers.
    line.add_option_function<std::pair<int, int>>("--size", setSize, "Of the screen, such as 1920x1080")
        ->delimiter('x')
        ->check(CLI::Range(1, 8192));
    line.add_option("--assets", command.options.assets, "Holds ID.png, ID.gif, ID.wav or ID.ogg")->type_name("DIR");
    line.add_option("--state", command.state, "Write the document after the last frame")->type_name("OUT.json");
    line.add_option("--stopped", command.stopped, "Write the document after Stop")->type_name("OUT.json");
    line.add_option("--shot", command.shot, "Write the last frame's picture; needs a display")->type_name("OUT.png");
    line.add_flag("--time", command.time, "Print the median time of a frame, without drawing");
    line.add_flag("--vocabulary", command.vocabulary, "Print what every behaviour offers")->excludes(game);
    // At least one option and no upper limit, so an empty command line is an error.
    line.require_option(1, 0);
}

std::string ReadOrThrow(const std::string& file) {
    std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        throw FileError("Cannot read \"" + file + "\"");
    return std::move(*bytes);
}

// Of 600 times the first 100 are dropped, and the result is number 250, counted from 0, of the
// sorted 500. Runs of 100 frames or fewer keep all their times, and no times at all give 0. An
// even count takes the upper of the two middle values.
double MedianAfterWarmUp(std::vector<double> times) {
    if (times.size() > WarmUpFrames)
        times.erase(times.begin(), times.begin() + WarmUpFrames);
    std::ranges::sort(times);
    return times.empty() ? 0 : times[times.size() / 2];
}

void Play(Replay& replay, const Command& command) {
    std::vector<double> times;
    for (int frame = 0; frame < command.frames; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        replay.PlayFrame();
        // The steady clock does not jump when the system time is set. Only the input and the step
        // are measured.
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (command.time)
        fmt::print("ms_per_frame={:.4f}\n", MedianAfterWarmUp(std::move(times)));
    // The state and the picture are taken before Stop, while the game is still in its last frame;
    // --stopped needs the document from after it.
    if (!command.state.empty())
        Files::Write(std::filesystem::absolute(command.state), replay.Document());
    if (!command.shot.empty()) {
        const std::optional<Image> picture = Screenshot::OfScreen();
        if (!picture)
            throw std::runtime_error("--shot needs a display with OpenGL");
        Files::Write(std::filesystem::absolute(command.shot), picture->EncodePng());
    }
    replay.Stop();
    if (!command.stopped.empty())
        Files::Write(std::filesystem::absolute(command.stopped), replay.Document());
}

int Run(const Command& command) {
    Replay replay(command.options);
    if (command.vocabulary) {
        fmt::print("{}\n", WriteJson(replay.Vocabulary(), 2));
        return 0;
    }
    // Tells the two stages apart: a missing game file gives 2, but a --shot without a display
    // gives 1, because play has begun by then.
    int statusOnFailure = Unreadable;
    try {
        const InputScript input(command.input.empty() ? std::string() : ReadOrThrow(command.input));
        replay.Start(ReadOrThrow(command.game), input);
        statusOnFailure = 1;
        Play(replay, command);
        return 0;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return statusOnFailure;
    }
}

} // namespace
} // namespace zavvo

int main(int argc, char** argv) {
    zavvo::Command command;
    CLI::App line("Plays a saved game without a window, at exactly 1/30 s a frame.", "zavvo-replay");
    zavvo::Describe(line, command);
    try {
        line.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with code 0. The library's various
        // other codes all become 2.
        return line.exit(error) == 0 ? 0 : zavvo::Unreadable;
    }
    // Made after parsing, so help and bad arguments return without it, and before Run, so it
    // outlives the engine in there.
    const zavvo::Application application(argc, argv);
    return zavvo::Run(command);
}
