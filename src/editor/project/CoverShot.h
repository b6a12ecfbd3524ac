#pragma once

#include "engine/scene/Component.h"
#include "platform/graphics/Texture.h"

#include "runtime/infra/Singletons.h"
#include <QObject>
#include <QVariant>

namespace zavvo {

class AudioManager;

class Camera;
class SpriteRenderer;
struct ApiDataZavvoHeader;

/// The project's cover: a shot of the scene, framed with a camera of its own, or a picture from a file.
class CoverShot final : public QObject, public Component {
    Q_OBJECT
    /// The cover or, while one is being framed, what the camera sees.
    Q_PROPERTY(QVariant picture READ Picture NOTIFY changed)
    Q_PROPERTY(bool isSettingCover MEMBER isSettingCover NOTIFY changed)
    Q_PROPERTY(float shotScale MEMBER shotScale NOTIFY shotScaleChanged)
    Service<AudioManager> audio;

public:
    /// The longest side of a cover from a file.
    static constexpr int CoverSize = 1024;

    /// A copy that is no larger than `maxSize` either way.
    static Image ScaleTexture(const Image& source, int maxSize);

    /// A PNG file; empty until there is a cover.
    const std::string& StoredScreenshot() const { return storedScreenshot; }
    Camera& ScreenShotCam() const { return *screenShotCam; }

    /// Takes the cover that a saved project has, unless another has been chosen by the time it arrives.
    void Fetch(const ApiDataZavvoHeader& header);
    /// Takes a shot of the middle of the stage, without asking.
    void SaveScreenshot();

    /// Framing lasts from here to `SaveCover` or `CloseCover`.
    Q_INVOKABLE void SetScreenshot();
    Q_INVOKABLE void OnZoomIn();
    Q_INVOKABLE void OnZoomOut();
    /// In the window's pixels, whose y runs down.
    Q_INVOKABLE void OnDragHandler(float dx, float dy);
    Q_INVOKABLE void SaveCover();
    Q_INVOKABLE void CloseCover();

    Q_INVOKABLE void SelectImage();

    /// Bounces the thumbnail.
    void TweenShot();

signals:
    void changed();
    void shotScaleChanged();

private:
    void OnCreate() override;

    QVariant Picture() const;
    void AimAtStage();
    Image Shoot();
    void ShowView();
    void SetCover(Image image);
    void OnImageLoad(const std::filesystem::path& file);
    Task Bounce();

    Handle<Camera> screenShotCam;
    /// Stands in for the scene's background during a shot, which it fills wherever the camera looks.
    Handle<SpriteRenderer> screenShotBack;
    TexturePtr feedTexture;
    TexturePtr lastTex;
    std::string storedScreenshot;
    bool isSettingCover = false;
    float shotScale = 1;
    TaskHandle bounce;
};

} // namespace zavvo
