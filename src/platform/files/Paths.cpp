/*
 * Works out the folders from Qt's standard locations and the program's own place. Only the data
 * folder can be replaced, and a mutex guards it.
 */
#include "platform/files/Paths.h"

#include <mutex>

#include <QStandardPaths>

namespace zavvo::Paths {
namespace {

std::mutex mutex;
std::filesystem::path dataFolder;

std::filesystem::path Standard(QStandardPaths::StandardLocation location) {
    return QStandardPaths::writableLocation(location).toStdString();
}

} // namespace

std::filesystem::path Data() {
    const std::lock_guard lock(mutex);
    return dataFolder.empty() ? Standard(QStandardPaths::GenericDataLocation) / "zavvo" : dataFolder;
}

void SetData(const std::filesystem::path& folder) {
    const std::lock_guard lock(mutex);
    // The added slash makes "/a/b" and "/a/b/" normalize alike, and `parent_path` then removes it:
    // both give "/a/b".
    dataFolder = (std::filesystem::absolute(folder) / "").lexically_normal().parent_path();
}

std::filesystem::path Share() {
    // A program at /usr/bin/zavvo gives /usr/share/zavvo.
    static const std::filesystem::path Folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "zavvo";
    return Folder;
}

std::filesystem::path Documents() {
    return Standard(QStandardPaths::DocumentsLocation);
}

} // namespace zavvo::Paths
