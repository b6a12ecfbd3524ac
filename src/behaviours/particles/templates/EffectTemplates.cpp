/*
 * Turns JSON descriptions of particle effects into templates that are built by path.
 * RegisterEffectTemplates merges the files into one library and registers a builder for each
 * template, or for each of its palettes. On first use ReadBlueprint resolves bases and handed-down
 * settings into a tree of blueprints, and Build then fills a node from that tree at every use.
 * Faults in a description are thrown as exceptions and logged by the builder, so one bad effect
 * doesn't stop the others.
 */
#include "behaviours/particles/templates/EffectTemplates.h"

#include "behaviours/particles/templates/ParticleLooping.h"
#include "behaviours/particles/templates/ParticleSpin.h"
#include "engine/particles/ParticleRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "platform/Json.h"
#include "platform/Log.h"

#include <fmt/format.h>

namespace zavvo {
namespace {

constexpr std::string_view Folder = "Particles/Templates";

/// One node of a template, ready to be copied into the scene.
struct Blueprint {
    std::string name;
    ParticleSettings settings;
    ParticleSystem::Scaling scaling = ParticleSystem::Scaling::None;
    Vec3 tilt{0};
    Material material;
    Vec3 spin{0};
    /// The values of a `ParticleLooping`, which takes the place of the particle system.
    Json looper;
    std::vector<Blueprint> children;
};

/// Takes the members out of one node's description. A fault in it throws.
class Reader {
public:
    // The description is a copy because reading uses it up. The palette is only referred to and
    // must outlive the reader.
    Reader(Json description, const Json& palette) : description(std::move(description)), palette(palette) {}

    // A missing key leaves the field at its default. A key that was read is erased, so whatever
    // remains at the end is unknown.
    template <class T> void operator()(const char* key, T& field) {
        if (const auto found = description.find(key); found != description.end()) {
            Read(*found, field);
            description.erase(found);
        }
    }

    // Must come after the last read. It turns a misspelt key into an error that names it, where
    // the setting would otherwise be ignored without a word.
    void ExpectNoMore() const {
        if (!description.empty())
            throw std::runtime_error("there is no setting " + description.begin().key());
    }

private:
    template <class T> void Read(const Json& json, T& field) const { field = json.get<T>(); }

    // The list [1, 3] becomes a spread from 1 to 3, and the plain number 2 a spread of that one
    // value.
    void Read(const Json& json, Spread& field) const {
        field = json.is_array() ? Spread(json.at(0), json.at(1)) : Spread(json.get<float>());
    }

    template <int N> void Read(const Json& json, glm::vec<N, float>& field) const {
        // A list with fewer than N numbers throws; further ones are ignored.
        for (int i = 0; i < N; ++i)
            field[i] = json.at(i);
    }

    void Read(const Json& json, Color& field) const {
        const std::string name = json;
        // "#FF8000" is used directly: without its first character it is read as hexadecimal,
        // 16744448. Other texts are names in the palette, and an unknown one throws.
        const std::string hex = name.starts_with('#') ? name : palette.at(name).get<std::string>();
        field = Color::FromHex(std::stoul(hex.substr(1), nullptr, 16));
    }

    template <class T> void Read(const Json& json, std::vector<T>& field) const {
        // The list replaces the field's default elements and doesn't add to them. Each element
        // goes through the overload for its own type, so lists of colours and of spreads work
        // alike.
        field.clear();
        for (const Json& element : json)
            Read(element, field.emplace_back());
        if (field.empty())
            throw std::runtime_error("a list is empty");
    }

    template <class T> void Read(const Json& json, Ramp<T>& field) const {
        std::vector<T> keys;
        // Reading through a list also refuses a ramp without keys.
        Read(json, keys);
        field = std::move(keys);
    }

    Json description;
    const Json& palette;
};

void ReadSettings(Reader& read, ParticleSettings& settings) {
    // The binding has to name every member of ParticleSettings in order, so a new member there
    // must be added here as well. The names are references, and each read writes straight into the
    // settings.
    auto& [emission, shape, start, motion, look, zoom] = settings;
    read("duration", emission.duration);
    read("loop", emission.loop);
    read("rate", emission.rate);
    read("burst", emission.burst);
    read("every", emission.every);
    read("delay", emission.delay);
    read("window", emission.window);

    read("offset", shape.offset);
    read("box", shape.box);
    read("radius", shape.radius);
    read("direction", shape.direction);
    read("arc", shape.arc);
    read("even", shape.even);
    read("alongZ", shape.alongZ);

    read("lifetime", start.lifetime);
    read("speed", start.speed);
    read("size", start.size);
    read("angle", start.angle);
    read("spin", start.spin);
    read("colors", start.colors);

    read("inWorld", motion.inWorld);
    read("force", motion.force);
    read("drag", motion.drag);
    read("orbit", motion.orbit);
    read("sway", motion.sway);

    // The plural keeps this key apart from "size" above, which is the size at the start; each key
    // can be read only once.
    read("sizes", look.size);
    read("shades", look.color);
    read("opacity", look.opacity);
    read("aspect", look.aspect);
    read("headFirst", look.headFirst);
    read("stretch", look.stretch);
    read("flutter", look.flutter);
    read("twinkle", look.twinkle);
    read("zoom", zoom);
}

/// Lays a description over its base. The children and what is handed down to them add up; the rest is replaced.
Json WithBases(const Json& library, const Json& description) {
    if (!description.contains("base"))
        return description;
    // The base is resolved first, with its own bases, so the nearest description wins. A name that
    // isn't in the library throws.
    Json merged = WithBases(library, library.at("bases").at(description.at("base").get<std::string>()));
    // If the base has the child A and the description has B, the result has A and B. A plain
    // setting such as "rate" is replaced, and "base" itself isn't copied, since it would later
    // count as an unknown setting.
    for (const auto& [key, value] : description.items()) {
        if (key == "children" && merged.contains(key))
            merged[key].insert(merged[key].end(), value.begin(), value.end());
        else if (key == "all")
            merged[key].merge_patch(value);
        else if (key != "base")
            merged[key] = value;
    }
    return merged;
}

Blueprint ReadBlueprint(const Json& library, const Json& description, Json handedDown) {
    const Json own = WithBases(library, description);
    // What "all" holds applies to this node and everything below it, while the node's own settings
    // win for itself alone. With "drag" 1 from above, 2 in "all" and 3 of its own, the node gets 3
    // and its children 2.
    handedDown.update(own.value("all", Json::object()));
    Json members = handedDown;
    members.update(own);
    // Taken from the merged members, so a palette handed down from above counts too, unless the
    // node names its own.
    const Json& palette = library.at("palettes").at(members.value("palette", "White"));
    // These keys steer the reading and are no settings, so ExpectNoMore would reject them.
    for (const char* key : {"all", "children", "palette", "palettes"})
        members.erase(key);

    // The original description is asked, because the merged one has lost its "base". A "name" read
    // below replaces this.
    Blueprint blueprint{.name = description.value("base", "Particles")};
    std::string texture;
    bool glow = false, widens = false;
    Reader read(std::move(members), palette);
    ReadSettings(read, blueprint.settings);
    read("name", blueprint.name);
    read("texture", texture);
    read("glow", glow);
    read("widens", widens);
    read("tilt", blueprint.tilt);
    read("emitterSpin", blueprint.spin);
    read("looper", blueprint.looper);
    read.ExpectNoMore();

    blueprint.scaling = widens ? ParticleSystem::Scaling::Width : ParticleSystem::Scaling::None;
    blueprint.material.blend = glow ? Blend::Additive : Blend::Alpha;
    // The texture is assigned inside the condition; a name that doesn't load makes the whole
    // template fail.
    if (!texture.empty() && !(blueprint.material.texture = Resources::LoadTexture("Particles/Textures/" + texture)))
        throw std::runtime_error("there is no texture " + texture);
    // The children get handedDown and not members, so the node's own settings stay with it.
    for (const Json& child : JsonArray(own, "children"))
        blueprint.children.push_back(ReadBlueprint(library, child, handedDown));
    return blueprint;
}

void AddLooper(Node& node, const Json& values) {
    // The node is turned off before the component is added, and nothing here turns it on again.
    node.SetActive(false);
    auto& looper = node.AddComponent<ParticleLooping>();
    // All five values are required: a missing one throws, and only when the node is built, not
    // when the description is read.
    looper.burstTemplate = values.at("burstTemplate");
    looper.intervalMin = values.at("intervalMin");
    looper.intervalMax = values.at("intervalMax");
    looper.positionFactor = values.at("positionFactor");
    looper.killtime = values.at("killtime");
}

void Build(const Blueprint& blueprint, Node& node) {
    // A looper replaces everything else, so the settings, spin and children of such a blueprint
    // are not used.
    if (!blueprint.looper.is_null())
        return AddLooper(node, blueprint.looper);

    auto& system = node.AddComponent<ParticleSystem>(blueprint.settings);
    system.scaling = blueprint.scaling;
    system.tilt = ParticleSystem::Turned(blueprint.tilt);
    auto& renderer = node.AddComponent<ParticleRenderer>(system);
    renderer.SetMaterial(blueprint.material);
    renderer.SetSortingLayer(SortingLayer::Foreground);
    if (blueprint.spin != Vec3(0)) {
        auto& spin = node.AddComponent<ParticleSpin>();
        spin.degreesX = blueprint.spin.x;
        spin.degreesY = blueprint.spin.y;
        spin.degreesZ = blueprint.spin.z;
    }
    for (const Blueprint& child : blueprint.children)
        Build(child, Node::Create(child.name, &node));
}

/// The description is read, and its textures are drawn, only when a game first uses it.
void Register(const std::string& path, std::shared_ptr<const Json> library, const Json& description, Json handedDown) {
    // The builder outlives this call, so it holds copies of its arguments and a share of the
    // library. It is mutable because it keeps the blueprint for later uses.
    Templates::Register(path, [=, blueprint = std::optional<Blueprint>()](Node& node) mutable {
        try {
            // If reading throws, the blueprint stays unset: the node is left as it was, and the
            // next use tries and logs again.
            if (!blueprint)
                blueprint = ReadBlueprint(*library, description, handedDown);
            Build(*blueprint, node);
        } catch (const std::exception& error) {
            Log::Error("The effect \"{}\" cannot be made: {}", path, error.what());
        }
    });
}

} // namespace

void RegisterEffectTemplates() {
    const auto library = std::make_shared<Json>(Json::object());
    // All files are merged before a template is registered, so a description may use bases and
    // palettes from another file. Where two files set the same value, the later one wins.
    for (const std::string& name : Resources::List(Folder, {".json"})) {
        const std::string path = fmt::format("{}/{}.json", Folder, name);
        if (const std::optional<Json> file = ParseJson(Resources::LoadText(path).value_or("")))
            library->merge_patch(*file);
        else
            Log::Error("The effects in \"{}\" cannot be read", path);
    }

    for (const auto& [path, description] : JsonMember(*library, "templates").items()) {
        if (!description.contains("palettes"))
            Register(path, library, description, Json::object());
        // A path "Effects/Star_" with the palettes "Red" and "Blue" gives "Effects/Star_Red" and
        // "Effects/Star_Blue". The palette is handed down from the top, so it reaches the children
        // too.
        for (const Json& palette : JsonArray(description, "palettes"))
            Register(path + palette.get<std::string>(), library, description, {{"palette", palette}});
    }
}

} // namespace zavvo
