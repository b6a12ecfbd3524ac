#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zavvo::Fuzz {

/// One kind of input from outside and the code that must survive it. `Run` returns normally for any input, refused
/// or not; only a crash, a sanitizer report or a hang is a finding.
struct Target {
    std::string name;
    std::function<void(std::string_view input)> run;
    /// Valid inputs to start mutating from, read from what ships.
    std::function<std::vector<std::string>(const std::filesystem::path& share)> seeds;
    /// Mutations that keep the input's text structure are worth more than random bytes.
    bool text = false;
};

/// document, records, replies, gif, sound, hex, http and api.
const std::vector<Target>& Targets();
const Target* Find(std::string_view name);

} // namespace zavvo::Fuzz
