#include "behaviours/motion/joints/DrawnLinkBehavior.h"

#include "runtime/scene/EnvironmentManager.h"

namespace zavvo {

void DrawnLinkBehavior::IdentifyJoint(SortingLayer lineLayer) {
    IdentifyLink(FreeName(Declared().name.View()));
    lineRendererHolder = &Node::Create(HolderName(), &GetNode());
    lineRenderer = &lineRendererHolder->AddComponent<LineRenderer>();
    lineRenderer->SetMaterial(Material::Load("JointBehaviorLineMaterial"));
    lineRenderer->SetSortingLayer(lineLayer);
}

void DrawnLinkBehavior::ObjectAddedToScene(const Definition*) {
    awaitsPlacing = environmentManager && environmentManager->Play().IsPlaying();
}

void DrawnLinkBehavior::AdoptName(Symbol name) {
    LinkBehavior::AdoptName(name);
    lineRendererHolder->SetName(HolderName());
}

void DrawnLinkBehavior::AddCollideConnected() {
    AddProperty("CollideConnected", Toggle("lbl_dsp_collide_connected", false));
    AddAction("SetCollideConnected", Toggle("lbl_dsp_set_collide_connected"), Sets("CollideConnected"));
}

void DrawnLinkBehavior::AddLineStyle(Color color) {
    AddProperty("PathWidth", Slider("lbl_dsp_join_width", 0.01f).Range(0.01f, 0.1f).Step(0.01f).Units("m"));
    AddProperty("PathColor", ColorPicker("lbl_dsp_join_color", color));
}

void DrawnLinkBehavior::RuntimeToggledLogic() {
    ShowLine(target && (!behaviorRunning || Get("ShowPathPlay").ToBool()));
}

void DrawnLinkBehavior::ShowLine(bool shown) {
    lineRenderer->SetEnabled(shown);
    DrawLine();
}

void DrawnLinkBehavior::DrawLine() {
    if (!lineRenderer->Enabled())
        return;
    if (!target)
        return lineRenderer->SetEnabled(false);
    lineRenderer->SetColor(Get("PathColor").ToColor());
    lineRenderer->SetWidth(LineWidth());
    lineRenderer->SetPoints({GetNode().Position(), target->GetNode().Position()});
}

void DrawnLinkBehavior::Clean() {
    DoDestroyImmediate(lineRendererHolder.Get());
}

} // namespace zavvo
