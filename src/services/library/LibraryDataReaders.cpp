/*
 * Builds the filings that fill the library's catalogue, from the server's reply, the registered
 * behaviour classes and two JSON resources. Each record becomes one entry, paired with the type
 * and category where it belongs. A server entry can be filed in several places, a built-in one is
 * filed once. Nothing is kept here between calls: the caller puts the filings into its catalogue.
 */
#include "services/library/LibraryDataReaders.h"

#include "engine/resources/Resources.h"
#include "platform/Json.h"
#include "runtime/behaviour/BehaviorCatalogue.h"
#include "runtime/behaviour/KnownClasses.h"
#include "services/api/ApiConsts.h"
#include "services/assets/AssetTypeDeterminer.h"
#include "services/library/LibraryManager.h"

namespace zavvo {
namespace {

// The payload is itself JSON inside a string, so it is parsed separately. One that cannot be
// parsed counts as an empty value and does not spoil the rest of the entry.
LibraryEntry ReadServerEntry(const Json& record) {
    LibraryDataCommon entry{.id = JsonText(record, "_id"),
                            .name = JsonText(record, "name"),
                            .iconUrl = JsonText(record, "image_url"),
                            .assetType = JsonText(record, "asset_type"),
                            .userHref = JsonText(JsonMember(record, "user"), "href"),
                            .textureUrl =
                                JsonText(ParseJson(JsonText(record, "payload")).value_or(Json()), "texture_url"),
                            .cached = JsonBool(record, "cached")};

    // The server's record gives no class name, so the asset type decides which behaviour a drop
    // adds. For other types className stays empty.
    const AssetTypeDeterminer type(entry.assetType);
    if (type.IsImageOrBackground()) {
        entry.className = KnownClasses::Sprite.View();
    } else if (type.IsGif()) {
        entry.className = KnownClasses::Gif.View();
    } else if (type.IsAudio()) {
        entry.className = KnownClasses::Sound.View();
        entry.attributes = "AdditionalFunctionality,MultipleAllowed";
    }
    return std::make_shared<const LibraryDataCommon>(std::move(entry));
}

// GIFs are tested first, because one with an icon would otherwise be taken for a background. After
// that an icon tells pictures from sounds: with one, "image" is artwork and another type is a
// background; without one, "sfx" is a sound effect and the rest is music.
const char* UploadCategory(const LibraryDataCommon& entry) {
    if (entry.assetType == "gif")
        return LibraryManager::UserGif;
    if (!entry.iconUrl.empty())
        return entry.assetType == "image" ? LibraryManager::UserArtwork : LibraryManager::UserBacks;
    return entry.assetType == "sfx" ? LibraryManager::UserSfx : LibraryManager::UserMusic;
}

// Resource paths have no extension, so the text from the last dot on is cut: "star.big.png" gives
// "Textures Imported/star.big". A name without a dot is kept whole.
std::string IconUrl(const std::string& icon) {
    return "Textures Imported/" + icon.substr(0, icon.rfind('.'));
}

/// The resource and the array in it have the same name. `adjust` gives an entry what is special to its kind.
LibraryFilings ReadBuiltIn(const std::string& name, void (*adjust)(LibraryDataCommon&, const Json&)) {
    // A resource that is missing or cannot be parsed becomes an empty value here rather than an
    // error.
    const Json resource = ParseJson(Resources::LoadText("LocalAssetJsons/" + name).value_or("")).value_or(Json());
    const std::string owner = ApiConsts::ZavvoAdminHref();
    LibraryFilings filings;
    for (const Json& record : JsonArray(resource, name)) {
        const std::string icon = JsonText(record, "icon_filename");
        LibraryDataCommon entry{.id = JsonText(record, "asset_uuid"),
                                .name = JsonText(record, "name"),
                                .iconUrl = IconUrl(icon),
                                .className = JsonText(record, "class_name"),
                                .attributes = JsonText(record, "attributes"),
                                .assetType = JsonText(record, "asset_type"),
                                .userHref = owner,
                                .cached = true};
        // This has to come before the filing, which copies the entry and takes its type from it.
        adjust(entry, record);
        filings.push_back({entry.assetType, JsonText(record, "category"), std::make_shared<LibraryDataCommon>(entry)});
    }
    return filings;
}

} // namespace

std::optional<LibraryFilings> LibraryDataAsset::Create(std::string_view reply, const std::string& userHref) {
    const std::optional<Json> list = ParseJson(reply);
    // Nothing means that the reply was no list at all, which the caller treats as a failed
    // request. A proper list with no objects gives empty filings instead, and counts as a success.
    if (!list || !JsonMember(*list, "objects").is_array())
        return std::nullopt;

    LibraryFilings filings;
    for (const Json& record : JsonArray(*list, "objects")) {
        // The filings of a record share this one entry: an asset in two categories that the user
        // also owns gives three filings but a single object.
        const LibraryEntry entry = ReadServerEntry(record);
        for (const Json& category : JsonArray(record, "categories_list"))
            filings.push_back({entry->assetType, JsonText(category, "text"), entry});
        // Without the first test, a record that names no owner would match the empty userHref of
        // someone who is not logged in, and would land in the uploads.
        if (!userHref.empty() && entry->userHref == userHref && !JsonText(record, "payload").empty())
            filings.push_back({LibraryManager::UploadsType, UploadCategory(*entry), entry});
    }
    return filings;
}

LibraryFilings LibraryDataBehaviour::LoadBuiltIn() {
    const std::string owner = ApiConsts::ZavvoAdminHref();
    LibraryFilings filings;
    for (CatalogueRow& row : CatalogueRows()) {
        // The row's strings are moved out as they are used. The asset type is copied here, because
        // the filing below still needs it.
        LibraryDataCommon entry{.id = std::move(row.id),
                                .name = std::move(row.name),
                                .iconUrl = IconUrl(row.icon),
                                .className = std::move(row.className),
                                .attributes = std::move(row.attributes),
                                .assetType = row.assetType,
                                .userHref = owner,
                                .cached = true};
        filings.push_back(
            {std::move(row.assetType), std::move(row.category), std::make_shared<LibraryDataCommon>(std::move(entry))});
    }
    return filings;
}

LibraryFilings LibraryDataUIElement::LoadBuiltIn() {
    // Class and attributes come from the first of the element's behaviours and replace what
    // ReadBuiltIn took from the record. The property values are turned back into JSON text, the
    // form in which attributes holds them for interface elements.
    return ReadBuiltIn("guielements", [](LibraryDataCommon& entry, const Json& record) {
        const Json& behavior = JsonArray(record, "behaviors").at(0);
        entry.className = JsonText(behavior, "name");
        entry.attributes = WriteJson(JsonMember(behavior, "properties"));
    });
}

LibraryFilings LibraryDataAudio::LoadBuiltIn() {
    // Puts back the plain file name, extension included, in place of the texture path that
    // ReadBuiltIn made of it.
    return ReadBuiltIn("sounds", [](LibraryDataCommon& entry, const Json& record) {
        entry.iconUrl = JsonText(record, "icon_filename");
    });
}

} // namespace zavvo
