#pragma once

#include <functional>
#include <string>

/// Secrets of the current data folder: in the user's keyring, or in an owner-only file where none runs.
/// Calls take effect in the order they were made. `name` is a safe name.
namespace zavvo::Credentials {

/// Until this is called only the file is used.
void UseKeyring();

/// `done` gets the secret, or an empty text. A keyring may first ask for its password, so it may run later.
void Read(const std::string& name, std::function<void(std::string)> done);
/// An empty secret erases the stored one.
void Write(const std::string& name, const std::string& secret);

/// Whether the keyring has yet to answer a call.
bool IsBusy();

} // namespace zavvo::Credentials
