#pragma once

#include "engine/audio/AudioSource.h"
#include "services/library/LibraryDataCommon.h"

#include "runtime/infra/Singletons.h"
#include <QObject>
#include <QQmlEngine>

namespace zavvo {

class AudioManager;

/// Lets a sound of the library be heard before it is used. Only one plays at a time.
class AudioPreviewer : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool enabledPreview MEMBER enabledPreview NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER isLoading NOTIFY changed)
    Q_PROPERTY(bool playing READ IsPlaying NOTIFY changed)
    Service<AudioManager> audio;

public:
    using QObject::QObject;
    ~AudioPreviewer() override { Silence(); }

    /// Null offers no preview.
    void SetData(LibraryEntry entry);
    bool IsPlaying() const { return audioSource != nullptr; }

    Q_INVOKABLE void StartPlayback();
    /// A sound that is still loading will not start.
    Q_INVOKABLE void StopPlayback();
    static void StopCurrent();

signals:
    void changed();

private:
    void OnClipLoaded(const std::shared_ptr<AudioClip>& clip);
    void Silence();

    /// The one that is loading or playing.
    static inline AudioPreviewer* currentPlayingPreviewer = nullptr;

    LibraryEntry data;
    bool enabledPreview = false;
    bool isLoading = false;
    Handle<AudioSource> audioSource;
    /// Lives from a start to its stop. Callbacks refer to it weakly, so those of an earlier start do nothing.
    std::shared_ptr<void> playback;
};

} // namespace zavvo
