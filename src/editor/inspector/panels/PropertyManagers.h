#pragma once

#include "editor/inspector/panels/DynamicPropertyManager.h"

// The four generated panels, which differ in the behaviours that they list.
namespace zavvo {

/// Every behaviour that has no place on another tab.
class BehaviorPropertyManager final : public DynamicPropertyManager {
    Q_OBJECT

public:
    bool CorrectBehavior(ZBehavior& behavior) const override;

private:
    void AddBehavior() override;
    Symbol GifException() const override { return "Name"; }
};

class EffectPropertyManager final : public DynamicPropertyManager {
    Q_OBJECT

public:
    bool CorrectBehavior(ZBehavior& behavior) const override;

private:
    void AddBehavior() override;
    Symbol GifException() const override { return "Color"; }
};

class SoundPropertyManager final : public DynamicPropertyManager {
    Q_OBJECT

public:
    bool CorrectBehavior(ZBehavior& behavior) const override;

private:
    void AddBehavior() override;
    BehaviorTitle* AddTitle(Node& parent) const override;
};

/// The part of the Appearance tab that shows a label, a button or another interface element.
class InterfaceAppearancePropertyManager final : public DynamicPropertyManager {
    Q_OBJECT

public:
    bool CorrectBehavior(ZBehavior& behavior) const override;

private:
    void AddBehavior() override {}
    BehaviorTitle* AddTitle(Node&) const override { return nullptr; }
};

} // namespace zavvo
