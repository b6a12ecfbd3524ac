#pragma once

#include "engine/scene/Component.h"
#include "platform/system/Desktop.h"

#include <QDir>
#include <QObject>

namespace zavvo {

/// Lets the user walk the folders and choose a file or a folder. It lasts for one request.
class FilePicker final : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool picksFolder MEMBER picksFolder CONSTANT)
    Q_PROPERTY(QString path READ Path NOTIFY changed)
    /// Each with `name` and `isFolder`, the folders first.
    Q_PROPERTY(QVariantList entries MEMBER entries NOTIFY changed)

public:
    FilePicker(const Desktop::Picker& picker, Desktop::Picked done);

    /// From now on `Desktop::Pick` opens one of these.
    static void Offer();

    QString Path() const { return folder.absolutePath(); }

    /// Enters a folder or chooses a file, by a whole path or by one from the folder that is shown, such as "..".
    Q_INVOKABLE void Open(const QString& name);
    Q_INVOKABLE void GoHome() { Open(QDir::homePath()); }
    Q_INVOKABLE void ChooseFolder() { Finish(Path().toStdString()); }
    Q_INVOKABLE void Cancel() { Finish(std::nullopt); }

signals:
    void changed();

private:
    void Enter(const QString& path);
    void Finish(std::optional<std::filesystem::path> choice);

    QString title;
    bool picksFolder;
    QDir folder;
    QVariantList entries;
    Desktop::Picked done;
};

} // namespace zavvo
