#pragma once

#include <string>

namespace zavvo {

struct ApiDataZavvo;

/// Writes the open project, with the files that it uses, into a folder of the user's choice.
namespace ProjectExport {

/// False, with the key of the reason, for a project that uses a board or loads other projects.
bool CheckBanList(std::string& reason);

/// Asks for the folder, writes what can be written, and tells the user whether that was everything.
void Export(const ApiDataZavvo& project);

} // namespace ProjectExport
} // namespace zavvo
