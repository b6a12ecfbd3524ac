#pragma once

#include "platform/graphics/Texture.h"
#include "ui/windows/DialogWindow.h"

#include "runtime/infra/Singletons.h"
#include <QSize>
#include <QVariant>

namespace zavvo {

class WindowManager;

class GifPlayer;

/// A window that plays one GIF large.
class LibraryGifPreviewPanel final : public DialogWindow {
    Q_OBJECT
    Q_PROPERTY(QSize size MEMBER size NOTIFY sizeChanged)
    Q_PROPERTY(QVariant picture MEMBER picture NOTIFY frameShown)
    Service<WindowManager> windows;

public:
    static constexpr const char* WindowName = "LibraryGifPreviewPanel";

    /// Does nothing for bytes that are no GIF.
    void Show(std::string_view gifBytes);
    Q_INVOKABLE void Close() { ClosePanels({}, true); }

signals:
    void sizeChanged();
    void frameShown();

private:
    void OnCreate() override;

    Handle<GifPlayer> gifPlayer;
    QSize size;
    QVariant picture;
};

} // namespace zavvo
