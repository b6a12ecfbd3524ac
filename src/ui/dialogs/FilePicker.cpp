/*
 * Walks the folders in a panel and answers one request with a path or with nothing. `Offer`
 * installs the hook that adds the panel, `Enter` refills the list that QML shows, and `Open`
 * decides between entering and choosing. Choosing and cancelling both end in `Finish`.
 */
#include "ui/dialogs/FilePicker.h"

#include "engine/Engine.h"
#include "engine/scene/Guarded.h"
#include "platform/QtText.h"
#include "platform/files/Paths.h"
#include "ui/stack/Panel.h"
#include "ui/stack/ScreenStack.h"

namespace zavvo {

FilePicker::FilePicker(const Desktop::Picker& picker, Desktop::Picked done)
    : title(ToQt(picker.title)), picksFolder(picker.kind == Desktop::Picker::Kind::Folder), done(std::move(done)) {
    QStringList patterns;
    for (const std::string& extension : picker.extensions)
        patterns << "*." + ToQt(extension);
    folder.setNameFilters(patterns);
    // `AllDirs` exempts folders from the name filters, so "*.png" hides other files but not the
    // folders on the way.
    folder.setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | (picksFolder ? QDir::Filters() : QDir::Files));
    folder.setSorting(QDir::DirsFirst | QDir::Name | QDir::IgnoreCase);
    // The first that is an existing folder wins. A request without a start folder falls through to
    // the documents, and then to the home folder.
    for (const QString& start : {ToQt(picker.startFolder.native()), ToQt(Paths::Documents().native())}) {
        if (QFileInfo(start).isDir()) {
            Enter(start);
            return;
        }
    }
    Enter(QDir::homePath());
}

void FilePicker::Offer() {
    Desktop::Current().pick = [](const Desktop::Picker& picker, Desktop::Picked done) {
        // With no engine or screen stack there is nowhere to show the panel, so the request is
        // answered at once, as if cancelled.
        if (Engine::Exists() && ScreenStack::Current())
            AddPanel<FilePicker>(Tier::Alerts, picker, std::move(done));
        else
            done(std::nullopt);
    };
}

void FilePicker::Open(const QString& name) {
    // In /home/docs, ".." becomes /home/docs/.. and then /home. A whole path stays as it is.
    const QFileInfo entry(QDir::cleanPath(folder.absoluteFilePath(name)));
    // The patterns are matched again for a file, because a whole path may name one that the list
    // left out.
    if (entry.isDir())
        Enter(entry.filePath());
    else if (entry.isFile() && !picksFolder &&
             (folder.nameFilters().empty() || QDir::match(folder.nameFilters(), entry.fileName())))
        Finish(entry.filePath().toStdString());
}

void FilePicker::Enter(const QString& path) {
    folder.setPath(path);
    entries.clear();
    for (const QFileInfo& entry : folder.entryInfoList())
        entries.append(QVariantMap{{"name", entry.fileName()}, {"isFolder", entry.isDir()}});
    emit changed();
}

void FilePicker::Finish(std::optional<std::filesystem::path> choice) {
    // The answer is taken out before the node is destroyed, so calling it needs nothing of the
    // panel. A second call finds null and answers nobody.
    const Desktop::Picked answer = std::exchange(done, nullptr);
    GetNode().Destroy();
    if (answer)
        Guarded("A picker's completion", [&] { answer(choice); });
}

} // namespace zavvo
