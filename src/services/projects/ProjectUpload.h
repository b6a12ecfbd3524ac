#pragma once

#include "runtime/document/records/ApiDataZavvo.h"

#include <functional>

namespace zavvo {

/// Saves a project to the server: first the cover in its header's `Bitmap`, if it has one, and then the record. With
/// `overwrite` it replaces the project at its `Url`. Nothing is resent, since that could make the project twice.
///
/// `done` runs exactly once, with the project as the server now has it, or with nothing. `coverStored` gets the address
/// of the stored cover just before the record is sent: the project that the server makes names it as its `ImageUrl`,
/// so a caller who hears nothing back can still find it.
///
/// An overwrite names the version in the header's `Timestamp`. When the project has been saved elsewhere since, or has
/// been deleted, the upload makes a new project of the user's instead, which `done` gets; `madeNew` is told just before
/// that new save, whether the reason was a save from elsewhere, and the address of the cover that the save names, by
/// which the server knows the save when it comes again. `serverFull` is told before `done` gets nothing when the
/// server's disk is full, which trying again soon will not change.
void UploadProject(ApiDataZavvo project, bool overwrite, std::function<void(std::optional<ApiDataZavvo>)> done,
                   std::function<void(const std::string& coverUrl)> coverStored = {},
                   std::function<void(bool savedElsewhere, const std::string& coverUrl)> madeNew = {},
                   std::function<void()> serverFull = {});

} // namespace zavvo
