#pragma once

#include "engine/particles/ParticleSystem.h"
#include "runtime/behaviour/ZBehavior.h"

namespace zavvo {

class SpriteRenderer;
struct ObjectGroup;

/// What the particle effects share: an effect object made from a template, its place behind or in front of the
/// object's picture, its size, running and stopping, and the editor's preview. On the owner of a linked group, "Apply
/// To Members" hands the effect to unsaved copies of the behaviour on the members.
class ZParticleBaseBehavior : public ZBehavior {
public:
    /// A child of the object. Null while "Effect" names none.
    Node* EffectObject() const { return effectObject; }
    /// The one on the effect object itself. Its emission switch is the effect's "Active".
    ParticleSystem* RootSystem() const;

    void PropertyUpdated(Symbol name) override;
    void OnBehaviorRemoved() override { DestroyParticleBehaviorOnGroupMembers(); }
    void PrepareForOutOfPool(ZBehavior&) override { ResetSortOrderFromSprite(); }

    /// The object's picture has changed its sorting order. Also a message.
    void SpriteUpdated() { ResetSortOrderFromSprite(); }
    /// Fires the effect whatever "Active" says.
    void RunEffect();

protected:
    /// A member's set-up starts with this.
    void BehaviorSetup() override;
    void OnMessage(Symbol message, const Value& argument) override;
    void OnDestroy() override;

    virtual void ResetFlowDirection();
    virtual void UpdateSortOrderFromSprite();
    virtual void RunParticleSystemRecursively();
    virtual void StopParticleSystemRecursively();
    /// The end of a play-once, which only the editor cuts short.
    virtual void InterimStop();
    /// An effect without a "Looping" property runs until it is deselected.
    virtual void OnObjectSelected();
    virtual void OnObjectDeselected();

    void IdentifyEffect();
    /// A property, and after it the action that sets it to a value from the same editor.
    void AddSetting(Symbol name, ZProperty property, Symbol action, Symbol actionLabel);
    void AddActive();
    void AddLooping();
    void AddOffset(ZProperty editor = FineOffset());
    void AddFlowDirection();
    void AddSize();
    void AddDuration();
    void AddSortOrder();
    static ZProperty FineOffset();

    /// Takes the object's child that is named like the behaviour, or else makes one from the template.
    void FindOrCreateEffectObject(std::string_view templatePath);
    void CreateEffectObject(std::string_view templatePath);

    template <class Visitor> void ForEachSystem(Visitor visit) const { ForEach<ParticleSystem>(visit); }
    void SetRootEmission(bool on) const;
    void SetRootGlow(bool glow) const;
    /// Switches the root's emission, and runs or stops the effect with it.
    void SwitchEffect(bool on);
    bool IsEffectActive() const { return Get("Active").ToBool(); }
    /// Unlike `IsActiveAndEnabled`, this holds during set-up too.
    bool CanPlay() const { return effectObject && Enabled() && GetNode().IsActive(); }

    void PlayParticleSystemRecursivelyOnce();
    /// Applies `isLooping`, and plays an effect that is "Active".
    void PlayEffect();
    /// Stops every system and switches its emission off.
    void RestartParticleSystem();
    /// Starts every system's cycle afresh with a new length; an effect that is not "Active" only stops.
    void RestartWithDuration(float seconds, bool clear);

    void UpdateOffset();
    void UpdateSortOrder();
    void UpdateSize();
    void ScaleParticles(float scale);
    void UpdateDuration();
    /// One step from the picture's; nothing for a "SortOrder" that is not in the list.
    std::optional<int> EffectSortOrder() const;

    /// On a group owner that applies to its members, calls `operation` on their copies and answers true.
    bool HandToMembers(void (ZParticleBaseBehavior::*operation)());
    bool AppliesToMembers() const { return GetOptional("Apply To Members").ToBool() && IsOnGroupOwner(); }

    Handle<Node> effectObject;
    bool isLooping = false;
    /// From "Size" to the local scale of the particle systems.
    float sizeScale = 0.1f;

private:
    template <class T, class Visitor> void ForEach(Visitor visit) const {
        if (!effectObject)
            return;
        effectObject->VisitTree([&](Node& node) {
            if (T* component = node.GetComponent<T>())
                visit(*component);
        });
    }

    void SetSize(float percent);
    void SetDuration(float seconds);
    void ResetSortOrderFromSprite();
    void SetEffectSortOrder(int order) const;

    const ObjectGroup* OwnedGroup() const;
    /// The behaviours of this class on the members of the group that the object owns.
    std::vector<ZParticleBaseBehavior*> MemberEffects() const;
    bool IsOnGroupOwner() const;
    void GiveEffectToMembers(const ObjectGroup& group);
    void TakeEffectFromMembers();
    void ApplyPropertyToMembersIfNecessary(Symbol name, const Value& value);
    void DestroyParticleBehaviorOnGroupMembers();

    Handle<SpriteRenderer> sprite;
    /// The last known one.
    int spriteSortOrder = 0;
};

} // namespace zavvo
