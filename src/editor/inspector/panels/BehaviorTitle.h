#pragma once

#include "engine/scene/Component.h"

#include <QObject>

namespace zavvo {

class ZBehavior;
class ZSoundBehavior;

/// The row above a behaviour's widgets: its icon, its name and the button that removes it.
class BehaviorTitle : public QObject, public Component {
    Q_OBJECT
    Q_PROPERTY(QString name READ Name NOTIFY changed)
    Q_PROPERTY(QString title READ Title NOTIFY changed)
    Q_PROPERTY(QString iconPath READ IconPath NOTIFY changed)
    Q_PROPERTY(bool removable READ IsRemovable NOTIFY changed)

public:
    void Init(ZBehavior& shown, std::function<void(Symbol)> onDelete);
    /// Works once.
    Q_INVOKABLE void DeleteBehavior();

    QString Name() const { return QString::fromStdString(name.Text()); }
    QString Title() const;
    /// Empty when the behaviour names no icon.
    QString IconPath() const;
    bool IsRemovable() const;

signals:
    void changed();

protected:
    /// Some behaviours are named after one of their properties.
    void OnFrame() override;

    Handle<ZBehavior> behavior;

private:
    std::function<void(Symbol)> deleteAction;
    Symbol name;
};

/// A sound's title, with a button to listen to it. The sound stops when the row goes.
class BehaviorTitleSounds final : public BehaviorTitle {
    Q_OBJECT
    Q_PROPERTY(bool playing MEMBER playing NOTIFY playingChanged)

public:
    Q_INVOKABLE void TogglePlay();

signals:
    void playingChanged();

private:
    void OnFrame() override;
    void OnDisable() override;
    ZSoundBehavior* Sound() const;

    bool playing = false;
};

} // namespace zavvo
