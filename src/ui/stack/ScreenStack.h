#pragma once

#include <QQuickItem>

namespace zavvo {

/// The item that holds the panels of the scene, and decides which of them the keyboard reaches. There is one at a time.
///
/// A pane whose `hidesBehind` is true paints over the whole window, so the panes behind it are not drawn: each frame
/// costs as much as what is drawn, and under software rendering even a blinking cursor redraws everything.
class ScreenStack : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// A pane covers the whole window, and what lies under the stack need not be drawn either.
    Q_PROPERTY(bool covered READ Covered NOTIFY coveredChanged)

public:
    explicit ScreenStack(QQuickItem* parent = nullptr) : QQuickItem(parent) {}

    static ScreenStack* Current();
    bool Covered() const { return covered; }

    /// Takes the focus from a control that is hidden or lies behind a scrim. After Tab it goes on to the next control
    /// that can be reached.
    void KeepFocusInReach(const QKeyEvent* tab = nullptr);
    /// For a key that no control took. Escape presses the frontmost button that `cancels` and Enter one that
    /// `confirms`. False when the key is left to the game, as it never is while a scrim shows.
    bool Claim(const QKeyEvent& key);

signals:
    void coveredChanged();

protected:
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;

private:
    /// The visible panes from the front.
    QList<QQuickItem*> VisiblePanes() const;
    /// The visible panes from the front, down to the first one with a scrim.
    QList<QQuickItem*> PanesInReach() const;
    Q_SLOT void HideCoveredLater() { polish(); }

    bool covered = false;
};

} // namespace zavvo
