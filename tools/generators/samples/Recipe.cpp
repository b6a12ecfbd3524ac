/*
 * Fills the open scene from a JSON recipe. Cook sets the background and then adds variables,
 * objects, an optional leaderboard and the sentences, which come last because their phrases look
 * up the rest by name. Objects are handled in passes: all are placed, then given their extra
 * behaviours, then put into classes. Property values go through Set, which converts each by the
 * descriptor of the behaviour that owns it. A name that is not found throws, and what was built
 * before it stays in the scene.
 */
#include "generators/samples/Recipe.h"

#include "behaviours/display/leaderboard/LeaderboardManager.h"
#include "behaviours/display/leaderboard/ZLeaderboardBehavior.h"
#include "generators/samples/Phrases.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"
#include "runtime/globals/GlobalBehavior.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/globals/ZSystemBehavior.h"
#include "runtime/scene/EnvironmentManager.h"

#include <stdexcept>

#include <fmt/format.h>

namespace zavvo {
namespace {

EnvironmentManager& Scene() {
    return EnvironmentManager::I();
}

// The library is read on the first call and then kept in a static map that does not change, so the
// returned reference stays valid. If two manifests share an id, the one read later wins.
const Json& StarterAsset(const std::string& id) {
    static const std::map<std::string, Json> Assets = [] {
        std::map<std::string, Json> byId;
        for (const auto& file : std::filesystem::directory_iterator(Paths::Share() / "starter")) {
            if (file.path().extension() != ".json")
                continue;
            const Json manifest = Json::parse(Files::Read(file.path()).value());
            for (const Json& asset : JsonArray(manifest, "assets"))
                byId[asset.at("id")] = asset;
        }
        return byId;
    }();
    const auto found = Assets.find(id);
    if (found == Assets.end())
        throw std::invalid_argument("the starter library has no " + id);
    return found->second;
}

/// Each property goes to the first of the behaviours that has it.
void Set(const std::vector<ZBehavior*>& behaviors, const Json& properties) {
    for (const auto& [name, value] : properties.items()) {
        const Symbol property = name;
        const auto owner = std::ranges::find_if(behaviors, [&](ZBehavior* b) { return b->GetProperty(property); });
        if (owner == behaviors.end())
            throw std::invalid_argument("there is no property " + name);
        (*owner)->SetProperty(property, ReadValue(value, *(*owner)->GetProperty(property)));
    }
}

/// "Jump" stands for "ZJumpBehavior".
std::string ClassNamed(const std::string& name) {
    // A short name must not begin with Z itself, or it is taken for a full class name.
    return name.starts_with("Z") ? name : "Z" + name + "Behavior";
}

ZBehavior& Give(ZSceneObject& object, const std::string& className, const std::string& name = {}) {
    ZBehavior* behavior = object.AddBehavior(className, name);
    if (!behavior)
        throw std::invalid_argument(object.Name() + " cannot have a " + className);
    // The object was placed before this behaviour joined it, so the call is made here for the
    // newcomer.
    behavior->ObjectAddedToScene(nullptr);
    return *behavior;
}

ZSceneObject& Place(const Json& entry, const std::string& name, const Json& at, int depth) {
    DroppedItem item{.id = JsonText(entry, "picture"), .name = name};
    // Without a picture the entry must have a "control", as at() throws for a missing key.
    if (item.id.empty())
        item.className = ClassNamed(entry.at("control"));
    else
        item.className = StarterAsset(item.id).at("asset_type") == "gif" ? "ZGifBehavior" : "ZSpriteBehavior";
    ZSceneObject& object = Scene().AddObjectToWorldFromDef(item, {0, 0});
    // Phrases find objects by their exact name, so an object that ended up with another one is
    // refused at once.
    if (object.Name() != name || !object.GetBehaviorByClassName(item.className))
        throw std::invalid_argument(name + " is there twice, or is no known control");

    const Json scale = entry.value("scale", Json(1));
    Set(object.Behaviors(), JsonMember(entry, "set"));
    // Runs between the two Set calls: the properties from "set" are already applied, position and
    // scale are not. Moving it changes which values it sees.
    object.BaseBehavior().SetBasePropertiesToCurrentState();
    // A single scale serves both axes, so 2 becomes [2, 2]. ReadValue turns both arrays into
    // vectors with a z of 0.
    Set(object.Behaviors(), {{"Position", at}, {"Scale", scale.is_array() ? scale : Json::array({scale, scale})}});
    DepthOrder::SetSortOrderIndexOnObject(object, depth);
    return object;
}

void AddObjects(const Json& entries) {
    std::vector<std::pair<ZSceneObject*, const Json*>> placed;
    std::map<std::string, int> counts;
    for (const Json& entry : entries) {
        const std::string name = entry.at("name");
        // One position is [x, y] and several are [[x, y], ...], so the type of the first element
        // tells them apart.
        const bool several = entry.at("at").at(0).is_array();
        for (const Json& at : several ? entry["at"] : Json::array({entry["at"]})) {
            // "Coin" at two positions gives "Coin 1" and "Coin 2". The count is kept by name, so a
            // later entry with several positions and the same name carries on from 3.
            const std::string own = several ? fmt::format("{} {}", name, ++counts[name]) : name;
            // Depth runs from 1 in the order of placing, so later entries get higher numbers. The
            // entry pointers lead into the recipe, which outlives this list.
            placed.emplace_back(&Place(entry, own, at, static_cast<int>(placed.size()) + 1), &entry);
        }
    }
    // Behaviours may name objects that come later, and a class shares the behaviours of its members.
    for (const auto& [object, entry] : placed) {
        // Only the new behaviour is passed to Set, so its properties cannot land on another
        // behaviour that has one of the same name.
        for (const auto& [name, properties] : JsonMember(*entry, "with").items())
            Set({&Give(*object, ClassNamed(name))}, properties);
        if (const std::string song = JsonText(*entry, "song"); !song.empty()) {
            // The behaviour is named after the song's title in the library, while AudioUUID takes
            // the id.
            ZBehavior& sound = Give(*object, "ZSoundBehavior", StarterAsset(song).at("name"));
            Set({&sound}, {{"AudioUUID", song}, {"Loop", true}, {"Volume", 40}, {"Volume Group", "Music"}});
        }
    }
    for (const auto& [object, entry] : placed) {
        if (entry->contains("class"))
            object->SetClass(JsonText(*entry, "class"));
    }
}

void AddVariables(const Json& variables, GlobalParamType type) {
    for (const auto& [name, properties] : variables.items())
        Set({ZGlobalParametersManager::I().AddUserParam(name, type)}, properties);
}

} // namespace

void Cook(const Json& recipe) {
    // The id that comes back is the one asked for; the detour makes an unknown background throw
    // before the scene is touched.
    const std::string background = StarterAsset(recipe.at("background")).at("id");
    Scene().systemBehavior->SetProperty("BackgroundImageUUID", background);
    AddVariables(JsonMember(recipe, "numbers"), GlobalParamType::Number);
    AddVariables(JsonMember(recipe, "angles"), GlobalParamType::Angle);
    AddObjects(recipe.at("objects"));
    if (recipe.contains("leaderboard"))
        Set({&LeaderboardManager::I().AddLeaderboard()}, recipe["leaderboard"]);
    // A sentence is a pair of strings, conditions first and actions second. Sentences are added in
    // the order in which the JSON object yields them.
    for (const auto& [name, sentence] : recipe.at("sentences").items())
        AddSentence(name, sentence.at(0).get<std::string>(), sentence.at(1).get<std::string>());
}

} // namespace zavvo
