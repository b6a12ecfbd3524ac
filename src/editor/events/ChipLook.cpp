/*
 * Works out the words and picture for each part of an event phrase. LookOfChip reads the part with
 * ReadChip, deals with empty and class values first, and then branches by chip type; parameters go
 * on to LookOfParameter, which joins the text from FormatParameterString with a picture chosen by
 * the value's type. The ChipIcons functions return icon paths, with Missing or a general icon as
 * the fallback. An object's own image is only named here as an asset, and is fetched when
 * ChipPicture::Load is called.
 */
#include "editor/events/ChipLook.h"

#include "behaviours/display/ZGifBehavior.h"
#include "behaviours/display/ZSpriteBehavior.h"
#include "behaviours/display/labels/ZCounterBehavior.h"
#include "behaviours/motion/controls/ZSliderBehavior.h"
#include "engine/audio/AudioClip.h"
#include "engine/values/Strings.h"
#include "runtime/document/records/ApiDataZavvoHeader.h"
#include "runtime/globals/RandomVariableBehavior.h"
#include "runtime/scene/BaseEnvironmentManager.h"
#include "services/assets/AssetsManager.h"
#include "ui/localization/Localization.h"

namespace zavvo {
namespace {

const std::string Root = "Textures Imported/";

bool IsSlider(const ZBehavior& behavior) {
    return behavior.BehaviorClassName() == ZSliderBehavior::Declaration.className;
}

// The first behaviour that declares a chip icon decides, so the order of Behaviors() matters when
// several do. Group owners and global variables are considered only when no behaviour has one.
std::string IconOfObject(const ZObject& object) {
    for (const ZBehavior* behavior : object.Behaviors()) {
        if (const std::string_view icon = behavior->Declared().chipIcon; !icon.empty())
            return Root + std::string(icon);
    }
    if (GroupManager::IsGroupOwner(object.GetNode()))
        return Root + "Event Chips/Group";
    return object.GetNode().GetComponent<GlobalBehavior>() ? Root + "Behaviors/Variable" : ChipIcons::Missing;
}

// The value's type picks the icon, and the first match wins. Text is split further: what TryFloat
// accepts as a number gets the "Number" icon, and other text is looked up by name in OfName.
ChipPicture PictureOfValue(const Value& value, const ZProperty* descriptor) {
    using ChipIcons::Parameter;
    if (const auto* object = value.AsObject<ZObject>())
        return ChipIcons::OfObject(*object);
    if (const bool* truth = value.As<bool>())
        return Parameter(*truth ? "Yes" : "No");
    if (const KeyCode* key = value.As<KeyCode>())
        return ChipIcons::OfKey(*key);
    if (const auto* text = value.As<std::string>())
        return value.TryFloat() ? Parameter("Number") : ChipIcons::OfName(*text);
    // The value alone cannot tell a percentage from a plain number; that hint is on the
    // descriptor, and without one the icon is "Number".
    if (value.Is<float>() || value.Is<int>())
        return Parameter(descriptor && descriptor->Hints().percent ? "Percent" : "Number");
    if (value.Is<Vec3>() || value.Is<Vec2>() || value.Is<Rect>())
        return Parameter("Vector");
    if (value.Is<Color>() || value.Is<Color32>()) {
        ChipPicture swatch = Parameter("Color");
        swatch.tint = value.ToColor();
        return swatch;
    }
    return value.AsShared<AudioClip>() ? Parameter("Sound") : ChipIcons::Missing;
}

std::optional<ChipLook> LookOfParameter(const Value& value, const ZProperty* descriptor) {
    // An object handle that no longer resolves has no look. BlockUI::Refresh then leaves the chip
    // as it was, while a newly built chip shows its hint.
    if (value.Is<Handle<Object>>() && !value.AsObject())
        return std::nullopt;
    // A behaviour as the value means that the number is read from it. A slider goes by its
    // object's name, which tells several sliders apart; other sources go by their translated
    // behaviour name.
    if (auto* source = value.AsObject<ZBehavior>()) {
        return ChipLook{IsSlider(*source) ? source->ThisObject()->Name()
                                          : Localization::GetString(source->BehaviorName().View()),
                        ChipIcons::OfSource(*source)};
    }
    const std::string words = FormatParameterString(value);
    const auto* object = value.AsObject<ZObject>();
    // The object test comes first, so an object with an empty name is not labelled as missing
    // text.
    std::string text = object                ? ObjectLabel(*object)
                       : words.empty()       ? Localization::GetString("lbl_no_text")
                       : value.Is<KeyCode>() ? KeyLabel(words)
                                             : ChoiceLabel(words);
    // Units are a localization key, trimmed before the lookup: the text "5" with units " sec "
    // becomes "5", a space and the translation of "sec".
    if (const std::string units = descriptor ? descriptor->Hints().units.value_or("") : ""; !units.empty())
        text += " " + Localization::GetString(Trim(units));
    return ChipLook{text, PictureOfValue(value, descriptor)};
}

} // namespace

// The callback is not called when there is no asset, no data or no texture, so a caller must have
// the icon showing already. The lambda owns the callback and refers to nothing in this
// ChipPicture, which may therefore be gone by the time the data arrives.
void ChipPicture::Load(std::function<void(const TexturePtr&)> arrived) const {
    if (!asset)
        return;
    AssetsManager::I().GetAssetData(asset->id, asset->group, [arrived = std::move(arrived)](const AssetDataPtr& data) {
        if (data && data->texture2D)
            arrived(data->texture2D);
    });
}

std::string ChipIcons::Parameter(std::string_view name) {
    return fmt::format("Textures Imported/Event Chips/Parameter Icons/{0}", name);
}

ChipPicture ChipIcons::OfObject(const ZObject& object) {
    ChipPicture picture = IconOfObject(object);
    // A sprite is preferred to a GIF when an object has both. The icon stays set beside the asset,
    // for use until the picture arrives.
    if (const ZBehavior* sprite = object.GetBehaviorByClassName(ZSpriteBehavior::Declaration.className))
        picture.asset = {sprite->Get("SpriteUUID").ToText(), AssetGroup::ImagePreview};
    else if (const ZBehavior* gif = object.GetBehaviorByClassName(ZGifBehavior::Declaration.className))
        picture.asset = {gif->Get("GifUUID").ToText(), AssetGroup::Gif};
    return picture;
}

// A behaviour marked MultipleAllowed is looked up by its class name instead of the category it was
// found under.
std::string ChipIcons::OfCategory(const ZBehavior& behavior, Symbol category) {
    const std::string path = behavior.GetCategoryIconTexturePath(
        behavior.HasAttribute(ZBehavior::MultipleAllowed) ? behavior.BehaviorClassName() : category);
    return path.empty() ? Missing : path;
}

std::string ChipIcons::OfSource(const ZBehavior& source) {
    // A random variable whose IsRandom() is false falls through to the tests below.
    if (const auto* random = dynamic_cast<const RandomVariableBehavior*>(&source); random && random->IsRandom())
        return Root + "Event Chips/ZRandomBehavior/GenerateRandomNumber";
    if (dynamic_cast<const GlobalBehavior*>(&source))
        return Root + "Behaviors/Variable";
    return source.BehaviorClassName() == ZCounterBehavior::Declaration.className ? Root + "Behaviors/b_count"
                                                                                 : Parameter("Number");
}

// The match is exact, including case and spaces: "OUTPUT" gives the "output" icon, but "Output" is
// not listed and gives "String". Different wordings may share an icon, as "Up is pressed" and
// "Vertical Positive" do.
std::string ChipIcons::OfName(std::string_view name) {
    static const std::map<std::string_view, std::string_view> Names = {
        {"Up & Down", "up-down"},
        {"Left & Right", "left-right"},
        {"All Directions", "all-directions"},
        {"Up/Down, Left/Right", "up-down-left-right"},
        {"Up is pressed", "VerticalPositive"},
        {"Down is pressed", "VerticalNegative"},
        {"Left is pressed", "HorizontalNegative"},
        {"Right is pressed", "HorizontalPositive"},
        {"INPUT", "input"},
        {"OUTPUT", "output"},
        {"ANALOG", "analog"},
        {"PWM", "pwm"},
        {"SERVO", "servo"},
        {"I2C", "i2c"},
        {"HIGH", "high"},
        {"LOW", "low"},
        {"Vertical Positive", "VerticalPositive"},
        {"Vertical Negative", "VerticalNegative"},
        {"Horizontal Positive", "HorizontalPositive"},
        {"Horizontal Negative", "HorizontalNegative"},
        {"LeftButton", "LeftButton"},
        {"RightButton", "RightButton"},
        {"UpperButton", "UpperButton"},
        {"LowerButton", "LowerButton"},
    };
    const auto found = Names.find(name);
    return Parameter(found == Names.end() ? "String" : found->second);
}

// Arrow and mouse keys have icons named after them, so a key named "LeftArrow" uses "LeftArrow";
// other keys share the icon "A".
std::string ChipIcons::OfKey(KeyCode key) {
    const std::string_view name = KeyName(key);
    return Parameter(name.ends_with("Arrow") || name.starts_with("Mouse") ? name : "A");
}

std::optional<ChipLook> LookOfChip(const EventBlockPhrase& phrase, BlockType chip) {
    const ChipValue value = ReadChip(phrase, chip);
    if (IsEmpty(value))
        return std::nullopt;
    if (const auto* members = std::get_if<ClassChoice>(&value))
        return ChipLook{ClassText(*members), ChipIcons::Class};

    // A class target on the Object chip has already returned above, so there this is the
    // subscribed object. For the Behavior chip it may instead be the first member of the class, or
    // null when the class has none.
    const ZObject* object = ReferenceObject(phrase);
    switch (chip) {
    case BlockType::Object: return ChipLook{ObjectLabel(*object), ChipIcons::OfObject(*object)};
    case BlockType::Behavior: {
        // The first behaviour that uses the category supplies the icon. With no object or no such
        // behaviour, the chip still shows the category's name, beside the Missing icon.
        const auto users =
            object ? object->GetBehaviorsThatUseCategory(phrase.categoryName) : std::vector<ZBehavior*>();
        return ChipLook{Localization::GetString(phrase.categoryName.View()),
                        users.empty() ? ChipIcons::Missing
                                      : ChipIcons::OfCategory(*users.front(), phrase.categoryName)};
    }
    // A method that no longer has a descriptor leaves the switch and ends with no look.
    case BlockType::Method:
        if (const ZProperty* descriptor = phrase.Descriptor())
            return ChipLook{Localization::GetString(descriptor->displayName.View()),
                            descriptor->EventUiIcon(*phrase.DescribedBehavior())};
        break;
    // std::get cannot meet a ClassChoice here, since those returned before the switch.
    case BlockType::Parameter: return LookOfParameter(std::get<Value>(value), phrase.Descriptor());
    }
    return std::nullopt;
}

std::string ObjectLabel(const ZObject& object) {
    return dynamic_cast<const ZSceneObject*>(&object) ? object.Name() : ChoiceLabel(object.Name());
}

std::string ClassText(const ClassChoice& members) {
    // Indexed by groupEventType, so the keys must keep the order of ClassChoice::Kind.
    constexpr const char* Keys[] = {"lbl_all_class", "lbl_aff_class", "lbl_sel_class", "lbl_any_group"};
    return Localization::GetString(Keys[members.groupEventType]) + " " + members.groupName.Text();
}

// Gives untranslated words; LookOfParameter passes them through KeyLabel or ChoiceLabel where
// needed. A Vec3 shows only x and y, so (1, 2, 3) reads "1, 2", and a colour gives just the word
// "Color", its actual shade being shown by the picture's tint.
std::string FormatParameterString(const Value& param) {
    if (const Vec3* vector = param.As<Vec3>())
        return fmt::format("{0}, {1}", Value(vector->x).ToText(), Value(vector->y).ToText());
    if (const bool* truth = param.As<bool>())
        return *truth ? "Yes" : "No";
    if (param.Is<Color>() || param.Is<Color32>())
        return "Color";
    if (const auto* object = param.AsObject<ZObject>())
        return object->Name();
    if (const auto clip = param.AsShared<AudioClip>())
        return clip->name;
    if (const auto header = param.AsShared<ApiDataZavvoHeader>())
        return header->Name;
    return param.ToText();
}

} // namespace zavvo
