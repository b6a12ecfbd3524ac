#pragma once

#include "runtime/document/records/ApiDataZavvo.h"

#include <filesystem>
#include <vector>

/// The user's projects as this device keeps them, each under its `Url`: "/zavvos/ID" for one that the server has, and
/// "temp/NAME" for one that has never been uploaded. What writes throws FileError.
namespace zavvo::DeviceProjects {

bool IsTemporary(std::string_view url);
inline bool IsOnServer(std::string_view url) {
    return !url.empty() && !IsTemporary(url);
}
/// The last part of the url, which names the project's files.
std::string IdOf(std::string_view url);

bool Has(std::string_view url);
/// Nothing when there is no copy or it cannot be read, which is logged.
std::optional<ApiDataZavvo> Load(std::string_view url);
/// The copy as the server has it, which takes the place of any change made here.
void Store(const ApiDataZavvo& project);

/// A copy of a project on the server that was changed here and has not been saved to the server since. Its header's
/// `Timestamp` is still the server's version that the change was made to, so that a save from elsewhere in between
/// can be told apart; a clock is never compared.
bool IsChanged(std::string_view url);
/// Keeps a change made here. The mark comes first, so that the change can never pass for the server's copy.
void StoreChange(const ApiDataZavvo& project);
/// The server has the change, or has no more use for it.
void ForgetChange(std::string_view url);
/// The server projects changed here, in order of name.
std::vector<std::string> ChangedUrls();
/// The copy of a project that the server has sent that is to be opened: a change of one's own project made here that
/// has not reached the server yet is newer.
ApiDataZavvo Newest(ApiDataZavvo fromServer);

/// PNG; empty when the device has none.
std::string Cover(std::string_view url);
void StoreCover(std::string_view url, std::string_view png);

/// The first save of the project at a temporary url, as it was sent with the cover that it stored, while no answer to
/// it has come. The server may have made the project all the same, and knows it when the same save comes once more.
std::optional<ApiDataZavvo> UnansweredFirstSave(std::string_view url);
void StoreUnansweredFirstSave(const ApiDataZavvo& project);

/// The saves of a project on the server that were sent from this device without an answer, all made to one version of
/// it: the digests of their documents. When no answer came, the server may have taken one all the same, and then holds
/// a version that this device has never heard of, made from its own work. A save made to another version, as the next
/// one is once an answer has been kept, begins the record again.
struct UnansweredSaves {
    std::int64_t madeTo = 0;
    std::vector<std::string> digests;

    bool Sent(std::string_view document) const;
};
/// Nothing for a project that has none, or none that can be read.
std::optional<UnansweredSaves> UnansweredSavesOf(std::string_view url);
/// Adds the save about to be sent, of that document made to that version.
void StoreUnansweredSave(std::string_view url, std::int64_t madeTo, std::string_view document);
void ForgetUnansweredSaves(std::string_view url);

/// The server has deleted the project: its copy goes, with what was changed in it here. Should the server have it
/// after all, as when the answer was not the server's, the next pass brings its copy again.
void Forget(std::string_view url);

/// In order of name.
std::vector<std::string> TemporaryUrls();
/// A url for a new project of that title, which no other has.
std::string NewTemporaryUrl(std::string_view title);
/// The record, its cover and its unanswered first save.
void DeleteTemporary(std::string_view url);

/// Makes the copies of `from`'s projects, with what was changed in them here, projects of `to` that were made here,
/// as a server that has lost them needs: without the address, version and cover address that it gave them. Returns
/// how many there were.
std::size_t HandOver(std::string_view from, std::string_view to);

} // namespace zavvo::DeviceProjects
