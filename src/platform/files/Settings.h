#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Small values that outlast a run, in a JSON file of the data folder that may be edited by hand.
/// Every call goes to that file, so there is nothing to flush; a write that fails is logged.
namespace zavvo::Settings {

/// Begins the keys that belong to the installation and not to the user: server addresses and service keys.
constexpr std::string_view ServerPrefix = "server.";

std::filesystem::path File();

bool Has(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);

void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);

void Delete(std::string_view key);
/// Spares the keys that begin with `ServerPrefix`.
void DeleteAll();

} // namespace zavvo::Settings
