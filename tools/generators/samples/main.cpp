// zavvo-samples OUT ENDING.json GAME.json...: writes each recipe's project document, and the manifest of them all.
#include "generators/samples/Recipe.h"
#include "platform/Application.h"
#include "platform/files/Files.h"
#include "replay/Replay.h"

#include <ranges>

#include <fmt/format.h>

namespace zavvo {
namespace {

Json ReadRecipe(const std::filesystem::path& file) {
    return Json::parse(Files::Read(file).value());
}

/// The ending's objects lie over the game's, and its sentences come last but for the first, which restarts the game:
/// anywhere else, that one would change places with another as the game starts.
Json WithEnding(Json game, const Json& ending) {
    game["numbers"].update(ending.at("numbers"));
    Json& objects = game.at("objects");
    const auto front = std::ranges::find_if(objects, [](const Json& o) { return JsonText(o, "class") == "Ending"; });
    objects.insert(front, ending.at("objects").begin(), ending["objects"].end());

    const auto restart = ending.at("sentences").begin();
    Json sentences{{restart.key(), restart.value()}};
    sentences.update(game.at("sentences"));
    sentences.update(ending["sentences"]);
    game["sentences"] = std::move(sentences);
    return game;
}

/// Gives the game's entry in the manifest.
Json WriteGame(const std::filesystem::path& file, const Json& ending, const std::filesystem::path& out) {
    const Json recipe = WithEnding(ReadRecipe(file), ending);
    const Replay stage({});
    Cook(recipe);
    Files::Write(out / file.filename(), stage.Document());

    Json listing = recipe.at("listing");
    listing["document"] = file.filename().string();
    listing["cover"] = file.stem().string() + ".png";
    return listing;
}

} // namespace
} // namespace zavvo

int main(int argc, char** argv) {
    using namespace zavvo;
    const std::vector<std::filesystem::path> paths(argv + 1, argv + argc);
    if (paths.size() < 3) {
        fmt::print(stderr, "usage: zavvo-samples OUT ENDING.json GAME.json...\n");
        return 2;
    }
    const Application application(argc, argv);
    Json games = Json::array();
    for (const auto& file : paths | std::views::drop(2)) {
        try {
            games.push_back(WriteGame(file, ReadRecipe(paths[1]), paths[0]));
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}: {}\n", file.string(), error.what());
            return 1;
        }
    }
    Files::Write(paths[0] / "samples.json", WriteJson({{"games", games}}, 2));
}
