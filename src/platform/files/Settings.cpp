/*
 * Reads the JSON file afresh for every query and rewrites it for every change that makes a
 * difference. The setters and deletions pass a small function to `Update`, which applies it to a
 * copy and compares.
 */
#include "platform/files/Settings.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"

namespace zavvo::Settings {
namespace {

Json ReadAll() {
    // A missing file reads as empty text, which is not JSON, and so gives an empty object.
    const std::optional<Json> all = ParseJson(Files::Read(File()).value_or(""));
    return all && all->is_object() ? *all : Json::object();
}

template <class Change> void Update(Change change) {
    const Json before = ReadAll();
    Json after = before;
    change(after);
    // Setting a value that is already there does not touch the file.
    if (after == before)
        return;
    try {
        // A slip made while editing by hand should not cost the server's address.
        if (const auto text = Files::Read(File()); text && !ParseJson(*text)) {
            Log::Warning("{} is not JSON; keeping it as a .damaged file", File().string());
            // Comes before the overwrite: if this copy fails, the exception skips the write below
            // and the damaged text stays.
            Files::Write(File() += ".damaged", *text);
        }
        Files::Write(File(), WriteJson(after, 2) + '\n');
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
}

} // namespace

std::filesystem::path File() {
    return Paths::Data() / "settings.json";
}

bool Has(std::string_view key) {
    return ReadAll().contains(key);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return JsonText(ReadAll(), key, fallback);
}

int GetInt(std::string_view key, int fallback) {
    return JsonInt(ReadAll(), key, fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Update([&](Json& all) { all[std::string(key)] = value; });
}

void SetInt(std::string_view key, int value) {
    Update([&](Json& all) { all[std::string(key)] = value; });
}

void Delete(std::string_view key) {
    Update([&](Json& all) { all.erase(std::string(key)); });
}

void DeleteAll() {
    Update([](Json& all) {
        // Erasing may move the later entries, so the loop goes on from the iterator that `erase`
        // returns and asks for the end anew.
        for (auto entry = all.begin(); entry != all.end();)
            entry = entry.key().starts_with(ServerPrefix) ? std::next(entry) : all.erase(entry);
    });
}

} // namespace zavvo::Settings
