/*
 * Turns paths in the share folder into files, and those into bytes, text, sprites and textures.
 * Find is the lookup behind the loaders: Files::Inside resolves the path, then candidates are
 * probed on disk. LoadTexture goes through LoadSprite, so both share the cache kept there.
 */
#include "engine/resources/Resources.h"

#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

#include <map>
#include <set>

namespace zavvo::Resources {
namespace {

namespace fs = std::filesystem;

// The comparison is exact and includes the dot, so `a.PNG` does not fit {".png"}.
bool Fits(const fs::path& file, Extensions extensions) {
    return extensions.size() == 0 || std::ranges::count(extensions, file.extension().native()) > 0;
}

// A folder that cannot be opened gives an empty set. The set also sorts by path, so results do not
// depend on the directory's own order.
std::set<fs::path> FilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error))
            files.insert(entry.path());
    }
    return files;
}

} // namespace

std::optional<fs::path> Find(std::string_view path, Extensions extensions) {
    const std::optional<fs::path> place = Files::Inside(Paths::Share(), path);
    if (!place)
        return std::nullopt;
    std::error_code error;
    for (const std::string_view extension : extensions) {
        // Appends instead of replacing, so a dot in the name survives: `icon.small` with `.png` is
        // tried as `icon.small.png`.
        if (fs::path file = fs::path(*place).concat(extension); fs::is_regular_file(file, error))
            return file;
    }
    if (Fits(*place, extensions) && fs::is_regular_file(*place, error))
        return place;
    // Here the stem decides: `Placeholder/Placeholder` finds `Placeholder.png`, but
    // `Placeholder.jpg` wins if both exist, as it sorts first.
    if (extensions.size() == 0) {
        for (const fs::path& file : FilesIn(place->parent_path())) {
            if (file.stem() == place->filename())
                return file;
        }
    }
    return std::nullopt;
}

std::optional<std::string> LoadBytes(std::string_view path, Extensions extensions) {
    const std::optional<fs::path> file = Find(path, extensions);
    return file ? Files::Read(*file) : std::nullopt;
}

std::optional<std::string> LoadText(std::string_view path) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    std::optional<std::string> text = LoadBytes(path);
    if (text && text->starts_with(ByteOrderMark))
        text->erase(0, ByteOrderMark.size());
    return text;
}

TexturePtr LoadTexture(std::string_view path) {
    const SpritePtr sprite = LoadSprite(path);
    return sprite ? sprite->texture : nullptr;
}

SpritePtr LoadSprite(std::string_view path) {
    static std::map<std::string, SpritePtr, std::less<>> loaded;
    // A stored null counts as found, so a picture that failed to decode is logged once and not
    // tried again. A missing file is not stored, and is looked up anew on the next call.
    if (const auto found = loaded.find(path); found != loaded.end())
        return found->second;
    const std::optional<fs::path> file = Find(path, {".png", ".svg", ".jpg"});
    if (!file)
        return nullptr;
    // Shared because the decoder, handed to the texture below, needs the bytes after this function
    // returns.
    const auto bytes = std::make_shared<const std::string>(Files::Read(*file).value_or(""));
    const auto decode = [bytes, svg = file->extension() == ".svg"] {
        return svg ? Image::DecodeSvg(*bytes) : Image::Decode(*bytes);
    };
    std::optional<Image> image = decode();
    if (!image) {
        Log::Error("The built-in picture \"{}\" cannot be read", path);
        return loaded[std::string(path)] = nullptr;
    }
    // Kept for as long as the program runs, so its pixels wait in the file's bytes until they are drawn or read: the
    // blank background, which most games replace at once, would hold 8 MB.
    const TexturePtr texture = Texture::Decoded(std::move(*image), decode);
    texture->FreePixels();
    return loaded[std::string(path)] = Sprite::Create(texture);
}

std::vector<std::string> List(std::string_view folder, Extensions extensions) {
    std::set<std::string> names;
    if (const std::optional<fs::path> place = Files::Inside(Paths::Share(), folder)) {
        for (const fs::path& file : FilesIn(*place)) {
            // Equal stems merge: `a.png` and `a.jpg` give one `a`.
            if (Fits(file, extensions))
                names.insert(file.stem());
        }
    }
    return {names.begin(), names.end()};
}

} // namespace zavvo::Resources
