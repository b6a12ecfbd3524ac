#pragma once

#include <QQuickItem>

namespace zavvo {

/// The item that holds the panels of the scene, and decides which of them the keyboard reaches. There is one at a time.
class ScreenStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit ScreenStack(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    static ScreenStack* Current();

    /// Takes the focus from a control that is hidden or lies behind a scrim. After Tab it goes on to the next control
    /// that can be reached.
    void KeepFocusInReach(const QKeyEvent* tab = nullptr);
    /// For a key that no control took. Escape presses the frontmost button that `cancels` and Enter one that
    /// `confirms`. False when the key is left to the game, as it never is while a scrim shows.
    bool Claim(const QKeyEvent& key);

protected:
    void componentComplete() override;

private:
    /// The visible panes from the front, down to the first one with a scrim.
    QList<QQuickItem*> PanesInReach() const;
};

} // namespace zavvo
