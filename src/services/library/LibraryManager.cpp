/*
 * Holds the library's catalogue twice: allAssets has what was filed, currAssets the part that
 * passes the current filter. A load fills allAssets from the server or from the stored file, adds
 * the built-in entries and then filters. The lists of types, categories and entries are answered
 * from currAssets, so a change to allAssets shows only after SetFilter has run again. The two
 * catalogues have lists of their own but share the entries.
 */
#include "services/library/LibraryManager.h"

#include "engine/values/Strings.h"
#include "platform/files/SaveFileStore.h"
#include "platform/net/HttpClient.h"
#include "services/api/ApiConsts.h"
#include "services/api/ApiRequest.h"
#include "services/api/ConnectionProxy.h"
#include "services/api/UserData.h"
#include "services/assets/AssetTypeDeterminer.h"
#include "services/assets/AssetsManager.h"
#include "services/library/LibraryDataReaders.h"

namespace zavvo {
namespace {

constexpr int MostAssets = 5000;
constexpr const char* UploadCategories[] = {LibraryManager::UserArtwork, LibraryManager::UserBacks,
                                            LibraryManager::UserSfx, LibraryManager::UserMusic,
                                            LibraryManager::UserGif};

// A picture needs both its full image and its preview on disk, while a sound needs just one of its
// two formats. A type that is none of these is usable only when the entry is marked as cached.
bool IsUsableOffline(const LibraryDataCommon& entry) {
    if (entry.cached)
        return true;
    const auto has = [&](AssetGroup group, std::string_view type) {
        return AssetsManager::AssetCached(entry.id, group, type);
    };
    const AssetTypeDeterminer type(ToLower(entry.assetType));
    if (type.IsImageOrBackground())
        return has(AssetGroup::ImageFull, "png") && has(AssetGroup::ImagePreview, "png");
    if (type.IsAudio())
        return has(AssetGroup::Audio, "wav") || has(AssetGroup::Audio, "ogg");
    return type.IsGif() && has(AssetGroup::Gif, "gif");
}

// The static empty map lets callers loop over an unknown type without a test. Otherwise the
// reference points into the catalogue, so it must not be kept while types are added.
const OrderedMap<LibraryListWrapper>& CategoriesOf(const LibraryCatalogue& catalogue, std::string_view type) {
    static const OrderedMap<LibraryListWrapper> None;
    const LibraryDictionaryWrapper* found = catalogue.Find(type);
    return found ? found->dictionary : None;
}

} // namespace

void LibraryManager::Load() {
    // Raising the count makes replies to requests of an earlier load stale, so they cannot file
    // entries into the catalogue that is emptied here.
    ++loadCount;
    allAssets = currAssets = {};
    if (!ConnectionProxy::IsOnline())
        return FinishLoad(false);

    const UserData& user = UserData::I();
    const std::string owners = ApiConsts::ZavvoAdminHref() + (user.IsUserLoggedIn() ? "," + user.UserHref() : "");
    RequestList(owners, [this](bool listed) { FinishLoad(listed); });
}

void LibraryManager::Clear() {
    allAssets = currAssets = {};
    Guarded(LibPath, [] { SaveFileStore::Delete(LibPath); });
}

// Adds to the catalogue without emptying it, so entries already filed stay as they are. The filter
// runs again even when the request fails, with the same text but no limit on types.
void LibraryManager::UpdateUserSpritesData() {
    const auto filterAgain = [this](bool) { SetFilter(currFilter, std::nullopt, true); };
    if (UserData::I().IsUserLoggedIn())
        RequestList(UserData::I().UserHref(), filterAgain);
    else
        filterAgain(false);
}

void LibraryManager::RequestList(const std::string& owners, std::function<void(bool)> done) {
    // The reply can come after this manager is gone or after another Load has begun. The handle
    // and the remembered count detect both, and then neither the filings nor done are used.
    const auto read = [self = Handle<LibraryManager>(this), load = loadCount,
                       done = std::move(done)](HttpRequest&, const HttpResponse* response) {
        if (!self || self->loadCount != load)
            return;
        const auto filings = response && response->IsSuccess()
                                 ? LibraryDataAsset::Create(response->body, UserData::I().UserHref())
                                 : std::nullopt;
        if (filings)
            self->File(*filings);
        done(filings.has_value());
    };
    HttpClient::Send(ApiRequest::ZavvoAssets(read, owners, MostAssets, 0));
}

// Only a fresh list is saved; without one, the list stored last time takes its place. The built-in
// entries are added in both cases, and the filter comes last so that it sees them.
void LibraryManager::FinishLoad(bool listed) {
    if (listed) {
        SettleEmptyUploads();
        // Without the built-in entries, which are those of whichever version reads it.
        Guarded(LibPath, [&] { SaveFileStore::Save(allAssets, LibPath); });
    } else if (SaveFileStore::Exists(LibPath)) {
        Guarded(LibPath, [&] { allAssets = SaveFileStore::Load<LibraryCatalogue>(LibPath); });
    }
    LoadBehavioursData();
    SetFilter("", std::nullopt, true);
}

void LibraryManager::SettleEmptyUploads() {
    // This is also true when there is no uploads type at all, since all_of holds for an empty
    // range.
    forceMyAssets = std::ranges::all_of(CategoriesOf(allAssets, UploadsType),
                                        [](const auto& category) { return category.second.list.empty(); });
    if (!forceMyAssets)
        return;
    // Looking a name up with the brackets adds it when it is new, so this line alone creates the
    // categories, with empty lists.
    for (const char* category : UploadCategories)
        allAssets[UploadsType].dictionary[category];
}

// These come after the server's or the stored entries, so where an id already stands in the same
// category, the earlier entry stays.
void LibraryManager::LoadBehavioursData() {
    File(LibraryDataBehaviour::LoadBuiltIn());
    File(LibraryDataUIElement::LoadBuiltIn());
    File(LibraryDataAudio::LoadBuiltIn());
}

void LibraryManager::File(const LibraryFilings& filings) {
    for (const LibraryFiling& filing : filings)
        AddLibraryItem(filing.type, filing.category, filing.entry);
}

// An id is refused only where it already stands in this same category; elsewhere the entry may be
// filed again. The type is lowered, so "GIF" and "gif" share one place, but the category is used
// exactly as given.
void LibraryManager::AddLibraryItem(std::string_view assetType, std::string_view category, LibraryEntry entry) {
    Entries& list = allAssets[ToLower(assetType)].dictionary[category].list;
    if (std::ranges::find(list, entry->id, &LibraryDataCommon::id) == list.end())
        list.push_back(std::move(entry));
}

void LibraryManager::SetFilter(std::string filter, const std::optional<Names>& types, bool isConnected,
                               const std::optional<std::string>& type) {
    currFilter = std::move(filter);
    currAssets = {};
    for (const auto& [name, categories] : allAssets) {
        // Which limit counts depends on the text. With an empty filter only types is looked at:
        // {"sfx"} leaves just that type. With text only type is looked at, and without it every
        // type is searched.
        if (currFilter.empty() ? !types || std::ranges::count(*types, name) > 0 : !type || *type == name)
            FillCategory(name, isConnected);
    }
    OnLibraryUpdated();
}

// An empty filter text is found in every name, so it lets all names through. Types and categories
// come into being in currAssets with their first match, so those without one do not appear there.
void LibraryManager::FillCategory(const std::string& type, bool isConnected) {
    const std::string wanted = ToLower(currFilter);
    const std::string admin = ApiConsts::ZavvoAdminHref();
    const std::string& user = UserData::I().UserHref();
    for (const auto& [category, entries] : CategoriesOf(allAssets, type)) {
        for (const LibraryEntry& entry : entries.list) {
            // Entries of other owners are left out. The test for an empty user keeps entries
            // without an owner from matching when nobody is logged in.
            const bool isOffered = entry->userHref == admin || (!user.empty() && entry->userHref == user);
            const bool named = ToLower(entry->name).find(wanted) != std::string::npos ||
                               (shownName && ToLower(shownName(*entry)).find(wanted) != std::string::npos);
            if (named && isOffered && (isConnected || IsUsableOffline(*entry)))
                currAssets[type].dictionary[category].list.push_back(entry);
        }
    }
}

LibraryManager::Names LibraryManager::GetTypesList() const {
    Names types;
    // Uploads without entries never reach currAssets, so the type is put in by hand, at the front.
    // The loop then skips it, or it would be listed twice once something has been uploaded.
    if (forceMyAssets)
        types.emplace_back(UploadsType);
    for (const auto& [type, categories] : currAssets) {
        if (!forceMyAssets || type != UploadsType)
            types.push_back(type);
    }
    return types;
}

// While uploads are forced, their five categories are listed even though they may be empty. The
// sound effects list the music categories after their own; the inner call asks for "music" and so
// goes no deeper.
LibraryManager::Names LibraryManager::GetCategoriesList(std::string_view type) const {
    if (forceMyAssets && type == UploadsType)
        return {std::begin(UploadCategories), std::end(UploadCategories)};
    Names names;
    for (const auto& [category, entries] : CategoriesOf(currAssets, type))
        names.push_back(category);
    if (type == "sfx")
        std::ranges::copy(GetCategoriesList("music"), std::back_inserter(names));
    return names;
}

// An entry that stands in two categories of the type comes twice, and GetAssetCountForType counts
// it twice.
LibraryManager::Entries LibraryManager::GetTypeDataList(std::string_view type) const {
    Entries all;
    for (const auto& [category, entries] : CategoriesOf(currAssets, type))
        std::ranges::copy(entries.list, std::back_inserter(all));
    return all;
}

LibraryManager::Entries LibraryManager::GetCategoryDataList(std::string_view type, std::string_view category) const {
    const LibraryListWrapper* entries = CategoriesOf(currAssets, type).Find(category);
    return entries ? entries->list : Entries();
}

int LibraryManager::GetAssetCountForType(std::string_view type) const {
    return static_cast<int>(GetTypeDataList(type).size());
}

int LibraryManager::GetAssetCountForCategory(std::string_view type, std::string_view category) const {
    return static_cast<int>(GetCategoryDataList(type, category).size());
}

// Searches allAssets, so an asset that the filter hides is found too. The first match decides, and
// an unknown id gives an empty string.
std::string LibraryManager::GetOwnerForUUID(std::string_view id) const {
    for (const auto& [type, categories] : allAssets) {
        for (const auto& [category, entries] : categories.dictionary) {
            if (const auto found = std::ranges::find(entries.list, id, &LibraryDataCommon::id);
                found != entries.list.end())
                return (*found)->userHref;
        }
    }
    return {};
}

} // namespace zavvo
