#pragma once

#include "engine/Engine.h"
#include "engine/scene/Event.h"
#include "services/library/LibraryCatalogue.h"

namespace zavvo {

struct LibraryFiling;

/// The catalogue of the asset library: the server's assets, or their saved copy, and then the built-in behaviours,
/// interface elements and sounds. The screens list a filtered view of it, in the order in which things were added.
class LibraryManager final : public EngineSystem, public Object {
public:
    using Names = std::vector<std::string>;
    using Entries = std::vector<LibraryEntry>;

    /// The type under which the user's own assets stand once more, and its categories.
    static constexpr const char* UploadsType = "uploads";
    static constexpr const char* UserArtwork = "My Artwork";
    static constexpr const char* UserBacks = "My Background";
    static constexpr const char* UserSfx = "My Sounds";
    static constexpr const char* UserMusic = "My Music";
    static constexpr const char* UserGif = "My Gif";
    /// The key of the saved copy.
    static constexpr const char* LibPath = "library.txt";

    static LibraryManager& I() { return Engine::Get<LibraryManager>(); }

    /// Empties the catalogue and fills it again, ending with `OnLibraryUpdated`; offline, that comes at once. A list
    /// from the server becomes the saved copy, and the saved copy stands in when there is no list.
    void Load();
    /// Empties the catalogue and deletes the saved copy.
    void Clear();
    /// Adds what the user has uploaded since the catalogue was loaded.
    void UpdateUserSpritesData();
    /// Drops from the view what belonged to a user who has signed out.
    void DeleteUserSpritesData() { SetFilter(currFilter, std::nullopt, true); }
    /// Files an entry, unless the category has one of that id. It shows after the next `SetFilter`.
    void AddLibraryItem(std::string_view assetType, std::string_view category, LibraryEntry entry);

    /// Rebuilds the view. With a filter it holds the entries of `type` whose names contain it, as they are stored or as
    /// `shownName` gives them, and without one those of `types`; where either is absent, every type. Offline it holds
    /// only what can be used from the device.
    void SetFilter(std::string filter, const std::optional<Names>& types, bool isConnected,
                   const std::optional<std::string>& type = std::nullopt);

    // The view. A type or category that it lacks is an empty one.

    /// Those with entries, after "uploads" while the user has uploaded nothing.
    Names GetTypesList() const;
    /// Those with entries; for "sfx", then those of "music".
    Names GetCategoriesList(std::string_view type) const;
    /// An entry is listed, and counted, once for each of its categories.
    Entries GetTypeDataList(std::string_view type) const;
    Entries GetCategoryDataList(std::string_view type, std::string_view category) const;
    int GetAssetCountForType(std::string_view type) const;
    int GetAssetCountForCategory(std::string_view type, std::string_view category) const;

    /// The whole catalogue, whatever the filter.
    const LibraryCatalogue& AssetsCache() const { return allAssets; }
    /// Empty for an id that the whole catalogue lacks.
    std::string GetOwnerForUUID(std::string_view id) const;

    /// Raised whenever the view has been rebuilt.
    Event<> OnLibraryUpdated;
    /// The name that the screens show for an entry, in the language that they speak, which a search finds too.
    std::function<std::string(const LibraryDataCommon&)> shownName;

private:
    /// `done` learns whether a list came, which is in the catalogue by then.
    void RequestList(const std::string& owners, std::function<void(bool listed)> done);
    void FinishLoad(bool listed);
    void File(const std::vector<LibraryFiling>& filings);
    void SettleEmptyUploads();
    void LoadBehavioursData();
    void FillCategory(const std::string& type, bool isConnected);

    LibraryCatalogue allAssets;
    /// Holds no empty type or category.
    LibraryCatalogue currAssets;
    std::string currFilter;
    /// The user has uploaded nothing, and is offered the empty upload categories.
    bool forceMyAssets = false;
    /// Counts the loads, so that the late answer to one, perhaps for another user, stays out of the next.
    int loadCount = 0;
};

} // namespace zavvo
