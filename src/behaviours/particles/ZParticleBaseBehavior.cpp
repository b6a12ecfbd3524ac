/*
 * Carries a particle effect from set-up to removal. Derived classes add their properties and then
 * find or make the effect object; from then on property changes, messages and actions reach its
 * systems through RootSystem and ForEachSystem. The effect object is the shared state, and it can
 * be null. On a group owner with "Apply To Members", running, stopping and property changes are
 * passed to the behaviours of the same class on the members, while the owner's own effect object
 * is hidden.
 */
#include "behaviours/particles/ZParticleBaseBehavior.h"

#include "engine/particles/ParticleRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Templates.h"
#include "runtime/behaviour/ComponentHelper.h"
#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {
namespace {

constexpr float PreviewSeconds = 1;

// Works on a copy, so the action gets the property's editor under a label of its own.
ZProperty ActionFor(ZProperty property, Symbol label) {
    property.displayName = label;
    return property;
}

} // namespace

void ZParticleBaseBehavior::BehaviorSetup() {
    // The entries of every effect come under this category, whichever class it is.
    Identify("Base Particle Effect");
    if (IsOnGroupOwner())
        AddProperty("Apply To Members", Toggle("lbl_dsp_apply_to_members", false));
    // Marks the copies made by GiveEffectToMembers, so that their removal spares an effect that
    // the user put on a member.
    AddProperty("AddedByGroupOwner", Toggle("AddedByGroupOwner", false).Category("Hidden Flags").Hidden());
    sprite = GetNode().GetComponentInTree<SpriteRenderer>();
}

void ZParticleBaseBehavior::IdentifyEffect() {
    Identify();
}

void ZParticleBaseBehavior::AddSetting(Symbol name, ZProperty property, Symbol action, Symbol actionLabel) {
    AddProperty(name, property);
    // The property is moved from here, so AddProperty has to come first.
    AddAction(action, ActionFor(std::move(property), actionLabel), Sets(name));
}

void ZParticleBaseBehavior::AddActive() {
    AddSetting("Active", Toggle("lbl_dsp_active", true), "SetEffectActive", "lbl_dsp_set_active");
}

void ZParticleBaseBehavior::AddLooping() {
    AddSetting("Looping", Toggle("lbl_dsp_looping_part", true), "SetLooping", "lbl_dsp_set_looping_part");
}

ZProperty ZParticleBaseBehavior::FineOffset() {
    static const auto OffsetFields = SharedHints({.updateRateX = 0.01f, .updateRateY = 0.01f});
    return VectorField("lbl_dsp_offset", Vec3(0)).With(OffsetFields);
}

void ZParticleBaseBehavior::AddOffset(ZProperty editor) {
    AddSetting("Offset", std::move(editor), "SetOffset", "lbl_dsp_set_offset");
}

void ZParticleBaseBehavior::AddFlowDirection() {
    AddSetting("Flow Direction", AngleDial("lbl_dsp_flow_dir", 90.f), "SetFlowDirection", "lbl_dsp_set_flow_dir");
}

void ZParticleBaseBehavior::AddSize() {
    const ZProperty size = Editor(ZPropertyGUI::LargeSlider, "lbl_dsp_particle_size", 100.f);
    AddProperty("Size", size);
    AddAction("SetSize", ActionFor(size, "lbl_dsp_set_particle_size"), &ZParticleBaseBehavior::SetSize);
}

// Needs "Looping" as well, which UpdateDuration reads. PropertyUpdated in this class has no case
// for "Duration", so a class that adds it handles edits of the property itself.
void ZParticleBaseBehavior::AddDuration() {
    AddProperty("Duration", NumberField("lbl_dsp_duration", 5.f));
    AddAction("SetDuration", NumberField("lbl_dsp_set_duration", 5.f), &ZParticleBaseBehavior::SetDuration);
}

void ZParticleBaseBehavior::AddSortOrder() {
    AddSetting("SortOrder", Choice("lbl_dsp_visual_order", {"Behind", "In Front"}, "In Front"), "SetSortOrder",
               "lbl_dsp_set_visual_order");
}

void ZParticleBaseBehavior::SetSize(float percent) {
    SetProperty("Size", percent);
    UpdateSize();
}

void ZParticleBaseBehavior::SetDuration(float seconds) {
    SetProperty("Duration", seconds);
    UpdateDuration();
}

void ZParticleBaseBehavior::FindOrCreateEffectObject(std::string_view templatePath) {
    // A member of a linked group is a child too, and its user may have given it any name.
    Node* child = GetNode().FindChild(behaviorName.View());
    // A child with a ZObject is an object in its own right and is left alone. One without it is
    // taken for an effect object made earlier.
    if (!child || child->GetComponent<ZObject>())
        return CreateEffectObject(templatePath);
    effectObject = child;
    ForEach<Renderer>([](Renderer& renderer) { renderer.SetSortingLayer(SortingLayer::Foreground); });
}

void ZParticleBaseBehavior::CreateEffectObject(std::string_view templatePath) {
    // If this gives null, the behaviour goes on without an effect, and the later steps do nothing.
    effectObject = Templates::Instantiate(templatePath);
    if (!effectObject)
        return;
    // FindOrCreateEffectObject looks for this name, so a different one would lead to a second
    // effect object.
    effectObject->SetName(behaviorName.Text());
    effectObject->SetParent(&GetNode());
    // Read as optional because some effects, such as the fireworks, have no "Offset".
    effectObject->SetLocalPosition(GetOptional("Offset").ToVec3());
    effectObject->SetLayerRecursively(GetNode().Layer());
    effectObject->SetActive(Enabled());
    UpdateSortOrder();
}

void ZParticleBaseBehavior::OnDestroy() {
    DestroyParticleBehaviorOnGroupMembers();
    // The effect object is a child of the node and not part of this behaviour, so it has to be
    // destroyed explicitly.
    DoDestroyImmediate(effectObject.Get());
}

void ZParticleBaseBehavior::PropertyUpdated(Symbol name) {
    // This flag and the next return before the forwarding below. Passing on the owner's
    // "AddedByGroupOwner" would unmark the copies, and they would then outlive the owner's effect.
    if (name == "Apply To Members") {
        // The two calls use effectObject, and the first also environmentManager, without a check.
        // This condition covers both, since OwnedGroup is null without an environment manager.
        if (const ObjectGroup* group = OwnedGroup(); group && effectObject)
            Get(name).ToBool() ? GiveEffectToMembers(*group) : TakeEffectFromMembers();
        return;
    }
    if (name == "AddedByGroupOwner") {
        if (Get(name).ToBool())
            AddAttributes(Unserializable);
        return;
    }
    // Names such as "Depth Index" can arrive without being a property of this behaviour, and those
    // are not forwarded.
    if (GetProperty(name))
        ApplyPropertyToMembersIfNecessary(name, Get(name));

    if (name == "Active") {
        SwitchEffect(IsEffectActive());
    } else if (name == "Depth Index") {
        // The first call puts the effect one above the object's own renderer. The second replaces
        // that order if "SortOrder" names a side.
        UpdateSortOrder();
        UpdateSortOrderFromSprite();
    } else if (name == "SortOrder") {
        UpdateSortOrderFromSprite();
    } else if (name == "Size") {
        UpdateSize();
    } else if (name == "Offset") {
        UpdateOffset();
    } else if (name == "Flow Direction") {
        ResetFlowDirection();
    }
}

void ZParticleBaseBehavior::OnMessage(Symbol message, const Value&) {
    if (message == "OnObjectSelected")
        OnObjectSelected();
    else if (message == "OnObjectDeselected")
        OnObjectDeselected();
    else if (message == "SpriteUpdated")
        SpriteUpdated();
}

void ZParticleBaseBehavior::OnObjectSelected() {
    SetRootEmission(true);
    if (IsEffectActive())
        GetOptional("Looping").ToBool(true) ? RunParticleSystemRecursively() : PlayParticleSystemRecursivelyOnce();
}

void ZParticleBaseBehavior::OnObjectDeselected() {
    StopParticleSystemRecursively();
    SetRootEmission(false);
}

ParticleSystem* ZParticleBaseBehavior::RootSystem() const {
    return effectObject ? effectObject->GetComponent<ParticleSystem>() : nullptr;
}

void ZParticleBaseBehavior::SetRootEmission(bool on) const {
    if (ParticleSystem* root = RootSystem())
        root->settings.emission.enabled = on;
}

void ZParticleBaseBehavior::SetRootGlow(bool glow) const {
    if (auto* renderer = effectObject ? effectObject->GetComponent<ParticleRenderer>() : nullptr)
        renderer->GetMaterial().blend = glow ? Blend::Additive : Blend::Alpha;
}

void ZParticleBaseBehavior::SwitchEffect(bool on) {
    if (!RootSystem())
        return;
    SetRootEmission(on);
    on ? RunParticleSystemRecursively() : StopParticleSystemRecursively();
}

void ZParticleBaseBehavior::RunParticleSystemRecursively() {
    // A true answer means that the members have taken over, so the owner must not play as well.
    if (!HandToMembers(&ZParticleBaseBehavior::RunParticleSystemRecursively) && CanPlay())
        ForEachSystem(std::mem_fn(&ParticleSystem::Play));
}

void ZParticleBaseBehavior::StopParticleSystemRecursively() {
    if (!HandToMembers(&ZParticleBaseBehavior::StopParticleSystemRecursively) && CanPlay())
        ForEachSystem(std::mem_fn(&ParticleSystem::Stop));
}

void ZParticleBaseBehavior::PlayParticleSystemRecursivelyOnce() {
    RunParticleSystemRecursively();
    // During play no timer is set, and the effect runs its course.
    if (!behaviorRunning)
        CallLater(PreviewSeconds, [this] { InterimStop(); });
}

void ZParticleBaseBehavior::InterimStop() {
    // Play may have started since the timer was set, and the preview's end must not stop a running
    // game's effect.
    if (!behaviorRunning)
        StopParticleSystemRecursively();
}

void ZParticleBaseBehavior::RunEffect() {
    if (HandToMembers(&ZParticleBaseBehavior::RunEffect) || !Enabled() || !RootSystem())
        return;
    // RestartParticleSystem switches emission off in every system, so switching on the root alone
    // would not be enough.
    ForEachSystem([](ParticleSystem& system) { system.settings.emission.enabled = true; });
    RunParticleSystemRecursively();
}

void ZParticleBaseBehavior::PlayEffect() {
    // Members come first, and each then applies its own `isLooping`.
    if (HandToMembers(&ZParticleBaseBehavior::PlayEffect) || !Enabled() || !effectObject)
        return;
    ForEachSystem([&](ParticleSystem& system) { system.settings.emission.loop = isLooping; });
    if (IsEffectActive())
        isLooping ? RunParticleSystemRecursively() : PlayParticleSystemRecursivelyOnce();
}

// Nothing starts again here. RunEffect later switches emission back on in every system,
// SwitchEffect only in the root.
void ZParticleBaseBehavior::RestartParticleSystem() {
    ForEachSystem([](ParticleSystem& system) {
        system.settings.emission.enabled = false;
        system.Stop();
    });
}

void ZParticleBaseBehavior::RestartWithDuration(float seconds, bool clear) {
    ForEachSystem([&](ParticleSystem& system) {
        system.Stop();
        // Without `clear`, the particles already in the air stay while the new cycle begins.
        if (clear)
            system.Clear();
        system.settings.emission.duration = seconds;
        if (IsEffectActive())
            system.Play();
    });
}

void ZParticleBaseBehavior::UpdateDuration() {
    // A looping effect has no end for "Duration" to set, so it plays on undisturbed.
    if (!Get("Looping").ToBool())
        RestartWithDuration(Get("Duration").ToFloat(), true);
}

void ZParticleBaseBehavior::UpdateOffset() {
    if (effectObject)
        effectObject->SetLocalPosition(GetOptional("Offset").ToVec3());
}

void ZParticleBaseBehavior::ResetFlowDirection() {
    if (effectObject)
        effectObject->SetLocalAngle(Get("Flow Direction").ToFloat());
}

void ZParticleBaseBehavior::UpdateSize() {
    // A "Size" that is not a number leaves the present scale as it is.
    if (const std::optional<float> size = Get("Size").TryFloat())
        ScaleParticles(*size);
}

void ZParticleBaseBehavior::ScaleParticles(float scale) {
    // The node's z scale serves for all three axes, so an object stretched in x or y does not
    // distort its particles. With a z scale of 1, a "Size" of 100 gives 1 * 100 * 0.1 = 10, or 1
    // for an impact, whose sizeScale is 0.01.
    const Vec3 localScale(GetNode().LocalScale().z * scale * sizeScale);
    ForEachSystem([&](ParticleSystem& system) {
        system.GetNode().SetLocalScale(localScale);
        // Each system, nested or not, is given the full scale itself, so it must count only its
        // own and not its parents' too.
        system.scaling = ParticleSystem::Scaling::Local;
    });
}

void ZParticleBaseBehavior::SetEffectSortOrder(int order) const {
    ForEach<Renderer>([&](Renderer& renderer) { renderer.SetSortingOrder(order); });
}

void ZParticleBaseBehavior::UpdateSortOrder() {
    if (const auto* own = GetNode().GetComponent<Renderer>())
        SetEffectSortOrder(own->SortingOrder() + 1);
}

std::optional<int> ZParticleBaseBehavior::EffectSortOrder() const {
    const std::string side = Get("SortOrder").ToText();
    if (side != "Behind" && side != "In Front")
        return std::nullopt;
    // A picture at order 5 puts the effect at 4 for "Behind" and at 6 for "In Front".
    return spriteSortOrder + (side == "Behind" ? -1 : 1);
}

void ZParticleBaseBehavior::UpdateSortOrderFromSprite() {
    // Without a sprite the last known order stays in use, which is 0 at first.
    if (sprite)
        spriteSortOrder = sprite->SortingOrder();
    if (const std::optional<int> order = EffectSortOrder())
        SetEffectSortOrder(*order);
}

void ZParticleBaseBehavior::ResetSortOrderFromSprite() {
    // Set-up takes a renderer from anywhere in the node's tree, but this looks only under the
    // child named "Sprite". If there is none, `sprite` becomes null.
    Node* picture = GetNode().FindChild("Sprite");
    sprite = picture ? picture->GetComponentInTree<SpriteRenderer>() : nullptr;
    UpdateSortOrderFromSprite();
}

bool ZParticleBaseBehavior::IsOnGroupOwner() const {
    return GroupManager::IsGroupOwner(GetNode());
}

const ObjectGroup* ZParticleBaseBehavior::OwnedGroup() const {
    return environmentManager && IsOnGroupOwner() ? environmentManager->groupManager.GroupForOwnerObject(GetNode())
                                                  : nullptr;
}

// The result is empty for an object that owns no group. It includes effects that the user added to
// a member, so a caller that wants only the copies checks "AddedByGroupOwner".
std::vector<ZParticleBaseBehavior*> ZParticleBaseBehavior::MemberEffects() const {
    std::vector<ZParticleBaseBehavior*> effects;
    const ObjectGroup* group = OwnedGroup();
    if (!group)
        return effects;
    for (const ZObject* member : group->groupObjects) {
        if (!member)
            continue;
        // Through the node: a running object's own list lacks the copies that were made at play start.
        for (auto* effect : member->GetNode().GetComponents<ZParticleBaseBehavior>()) {
            if (effect->BehaviorClassName() == BehaviorClassName())
                effects.push_back(effect);
        }
    }
    return effects;
}

// The answer is true even if no member has the effect; the owner then stays still. A pointer to a
// virtual method calls the override of each member's own class.
bool ZParticleBaseBehavior::HandToMembers(void (ZParticleBaseBehavior::*operation)()) {
    if (!AppliesToMembers())
        return false;
    for (ZParticleBaseBehavior* effect : MemberEffects())
        (effect->*operation)();
    return true;
}

void ZParticleBaseBehavior::GiveEffectToMembers(const ObjectGroup& group) {
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    const std::vector<ZParticleBaseBehavior*> present = MemberEffects();
    for (const ZObject* member : group.groupObjects) {
        const auto isOnMember = [&](const Component* effect) { return &effect->GetNode() == &member->GetNode(); };
        // The null test must come first, because isOnMember dereferences the member. Members that
        // already have an effect of this class get no second one.
        if (!member || std::ranges::any_of(present, isOnMember))
            continue;
        ZBehavior& copy = *Handle<ZBehavior>(ComponentHelper::AddComponent(member->GetNode(), BehaviorClassName()));
        copy.SetPropertiesToOther(*this);
        // This follows the copying of the properties, which would otherwise overwrite the mark
        // with the owner's value.
        copy.SetProperty("AddedByGroupOwner", true);
        copy.SetRuntime(behaviorRunning);
    }
    // From here CanPlay is false for the owner, so its own systems no longer start beside the
    // copies.
    SetEnabled(false);
    effectObject->SetActive(false);
}

void ZParticleBaseBehavior::TakeEffectFromMembers() {
    DestroyParticleBehaviorOnGroupMembers();
    // CanPlay asks for an enabled behaviour, so this has to precede the run below. "Apply To
    // Members" is already false, so that run reaches the owner's own systems.
    SetEnabled(true);
    effectObject->SetActive(true);
    // An effect without an "Active" property is shown again but not started.
    if (!RootSystem() || !GetProperty("Active"))
        return;
    SetRootEmission(IsEffectActive());
    if (IsEffectActive())
        RunParticleSystemRecursively();
}

void ZParticleBaseBehavior::ApplyPropertyToMembersIfNecessary(Symbol name, const Value& value) {
    if (!AppliesToMembers() || !environmentManager)
        return;
    const ScopedFlag oneStep = environmentManager->HoldUndo();
    for (ZParticleBaseBehavior* effect : MemberEffects())
        effect->SetProperty(name, value);
}

void ZParticleBaseBehavior::DestroyParticleBehaviorOnGroupMembers() {
    // MemberEffects returns a list of its own, so destroying an effect does not disturb the loop.
    for (ZParticleBaseBehavior* effect : MemberEffects()) {
        if (effect->Get("AddedByGroupOwner").ToBool())
            effect->Destroy();
    }
}

} // namespace zavvo
