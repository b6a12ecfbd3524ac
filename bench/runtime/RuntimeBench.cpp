#include "../Allocations.h"
#include "platform/Json.h"
#include "support/GameBuilder.h"

#include <benchmark/benchmark.h>

namespace zavvo {
namespace {

using Game = GameBuilder;

Vec2 GridPlace(int index, int columns, float spacing) {
    return Vec2(index % columns - columns / 2, index / columns - columns / 2) * spacing;
}

void MeasureFrames(benchmark::State& state) {
    Game::Play(400);
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocations;
        Game::Step();
        allocated += allocations - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocated), benchmark::Counter::kAvgIterations};
}

/// The game as it stands, with its first object copied until there are `count`, each under a name of its own, on a
/// grid of `columns`, and turned a degree more than the one before. Large games are made so, since adding objects one
/// by one looks for each new name among all the others.
std::string WithCopies(int count, int columns, float spacing) {
    Json document = Json::parse(Game::Save());
    Json& objects = document["Scenes"][0]["Scene Objects"];
    const Json first = objects.at(0);
    objects.clear();
    for (int i = 0; i < count; ++i) {
        Json& copy = objects.emplace_back(first);
        const std::string name = "Bee " + std::to_string(i);
        const Vec2 place = GridPlace(i, columns, spacing);
        copy["Object Name"] = name;
        for (Json& property : copy["Object Behaviors"][0]["Behavior Properties"]) {
            Json& value = property["Property Info"]["value"];
            if (property["Property Name"] == "Name")
                value = name;
            else if (property["Property Name"] == "Position")
                value = {{"x", place.x}, {"y", place.y}, {"z", 0}};
            else if (property["Property Name"] == "Rotation")
                value = i;
        }
    }
    return WriteJson(document);
}

void PlaySwarm(benchmark::State& state, int count) {
    Engine engine;
    Game game;
    Game::Set(Game::AddMember("Bee"), "Collider Active", false);
    Game::Always().Do(Every("Bee"), "TranslateRight", 0.05f).Do(Every("Bee"), "RotateCounterClockwise", 1.f);
    Game::When(Every("Bee"), "IsRightOfCoordinate", 3.f).Do(Selected("Bee"), "SetXPosition", -3.f);
    Game::When(Every("Bee"), "IsAboveCoordinate", 2.f).Do(Selected("Bee"), "SetYPosition", -2.f);
    Game::Load(WithCopies(count, 70, 0.05f));
    MeasureFrames(state);
}

void Swarm(benchmark::State& state) {
    PlaySwarm(state, static_cast<int>(state.range(0)));
}
BENCHMARK(Swarm)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

/// The swarm of 20,000 as the fourth game of a session: three others of as many objects were played and left before
/// it, in the same program, so that it is made in their memory.
void SwarmAfterThreeGames(benchmark::State& state) {
    constexpr int Count = 20000;
    for (int earlier = 0; earlier < 3; ++earlier) {
        Engine engine;
        Game game;
        Game::Set(Game::AddMember("Flower"), "Collider Active", false);
        Game::Always().Do(Every("Flower"), "RotateClockwise", 2.f);
        Game::Load(WithCopies(Count, 90, 0.04f));
        Game::Play(10);
    }
    PlaySwarm(state, Count);
}
// Each run of the function is a session of its own, so that it runs once.
BENCHMARK(SwarmAfterThreeGames)->Iterations(300)->Unit(benchmark::kMillisecond);

void CollisionsBetweenTwoClassesOf100(benchmark::State& state) {
    Engine engine;
    Game game;
    for (int i = 0; i < 100; ++i) {
        Game::AddMember("Bee", GridPlace(i, 10, 0.6f), {0.2f, 0.2f});
        Game::AddMember("Flower", GridPlace(i, 10, 0.6f) + 0.3f, {0.2f, 0.2f});
    }
    Game::Always().Do(Every("Bee"), "TranslateRight", 0.02f).Do(Every("Bee"), "RotateCounterClockwise", 3.f);
    Game::When(Every("Bee"), "CollidedWithObject", Every("Flower")).Do(Affected("Flower"), "RotateClockwise", 5.f);
    MeasureFrames(state);
}
BENCHMARK(CollisionsBetweenTwoClassesOf100)->Unit(benchmark::kMillisecond);

/// Loads a game of one class of that many objects without colliders into a new engine, plays its first frame, as the
/// player does, and leaves it.
void LoadAGameOfOneClass(benchmark::State& state) {
    const std::string document = [&] {
        Engine engine;
        Game game;
        Game::Set(Game::AddMember("Bee"), "Collider Active", false);
        return WithCopies(static_cast<int>(state.range(0)), 200, 0.03f);
    }();
    for (auto _ : state) {
        Engine engine;
        Game game;
        Game::Load(document);
        Game::Play(1);
    }
}
BENCHMARK(LoadAGameOfOneClass)->Arg(5000)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

/// The editor, with 300 objects and a sentence for every third.
struct BigProject {
    BigProject() {
        for (int i = 0; i < 300; ++i) {
            ZSceneObject& object = Game::Add("Thing " + std::to_string(i), GridPlace(i, 18, 0.31f), {0.2f, 0.2f});
            if (i % 3 == 0)
                Game::When(object, "TouchDown").Do(object, "MoveUp", 1.f);
        }
        Game::Step();
        Game::Snapshot();
    }
    void Edit() { Game::MoveTo(Game::Find("Thing 7"), {0.001f * static_cast<float>(++edits), 0}); }

    Engine engine;
    Game game{Game::Mode::Editor};
    int edits = 0;
};

void Snapshot300(benchmark::State& state) {
    BigProject project;
    for (auto _ : state) {
        project.Edit();
        Game::Snapshot();
    }
    state.counters["history_MB"] = static_cast<double>(Game::Document().History().Bytes()) / 1e6;
}
BENCHMARK(Snapshot300)->Iterations(1000)->Unit(benchmark::kMillisecond);

void Load300(benchmark::State& state) {
    BigProject project;
    const std::string document = Game::Save();
    for (auto _ : state) {
        Game::Load(document);
        Game::Step();
    }
}
BENCHMARK(Load300)->Unit(benchmark::kMillisecond);

void UndoOrRedo300(benchmark::State& state) {
    BigProject project;
    project.Edit();
    Game::Snapshot();
    for (auto _ : state) {
        Game::Document().History().CanRedo() ? Game::Redo() : Game::Undo();
        Game::Step();
    }
}
BENCHMARK(UndoOrRedo300)->Unit(benchmark::kMillisecond);

void RunAndStop300(benchmark::State& state) {
    BigProject project;
    for (auto _ : state) {
        Game::Play(1);
        Game::Stop();
        Game::Step();
    }
}
BENCHMARK(RunAndStop300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zavvo
