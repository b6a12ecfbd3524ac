/*
 * Generates a panel's rows from the behaviours that the subclass accepts through CorrectBehavior.
 * Init discards the old rows, creates a fresh content node and fills it with a title and property
 * widgets for each behaviour, listing the same widgets in items for display. Clean undoes this and
 * is also run when the panel is disabled. Deleting a behaviour goes through both: clean, remove,
 * then build again.
 */
#include "editor/inspector/panels/DynamicPropertyManager.h"

#include "behaviours/display/ZGifBehavior.h"
#include "editor/inspector/Edits.h"
#include "editor/inspector/panels/BehaviorTitle.h"
#include "editor/inspector/widgets/PropertyWidgets.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"

#include <ranges>

namespace zavvo {
namespace {

/// The Appearance tab has these already.
constexpr Symbol PropertiesGifIgnore[] = {"Color",
                                          "Name",
                                          "Opacity",
                                          "Hidden",
                                          "Solid",
                                          "Material",
                                          "Layer",
                                          "Show in EventManager",
                                          "Flipped Horizontally",
                                          "Flipped Vertically",
                                          "Image Orientation",
                                          "Collider"};

/// Their widgets are for variables and for the parameters of events.
constexpr ZPropertyGUI KindsWithoutRow[] = {ZPropertyGUI::Rect, ZPropertyGUI::TwoSliders, ZPropertyGUI::TwoAngles};

} // namespace

void DynamicPropertyManager::Init(ZSceneObject& object) {
    Clean();
    selectedObj = &object;
    canAdd = !object.BaseBehavior().IsChildOfGroup();
    emit changed();
    content = &Node::Create("Rows", &GetNode());
    const std::vector<ZBehavior*> behaviors = object.Behaviors();
    // Walks backwards so that the behaviour added last comes first.
    for (ZBehavior* behavior : behaviors | std::views::reverse) {
        if (CorrectBehavior(*behavior))
            AddPropertyItem(*behavior);
    }
}

void DynamicPropertyManager::Clean() {
    HideDragPanel();
    // The list lets go of the widgets before their node is torn down.
    items->Clear();
    // Content is emptied first, so a repeated Clean finds no rows and does nothing more.
    if (Node* rows = std::exchange(content, nullptr)) {
        // Ends the rows' gestures and sounds now. They may be in the middle of a call, or of being deactivated.
        rows->SetActive(false);
        rows->DestroyLater();
    }
}

BehaviorTitle* DynamicPropertyManager::AddTitle(Node& parent) const {
    return &AddWidget<BehaviorTitle>(parent);
}

void DynamicPropertyManager::AddPropertyItem(ZBehavior& behavior) {
    // Panels without titles return null here and still get their property rows.
    if (BehaviorTitle* title = AddTitle(*content)) {
        title->Init(behavior, [this](Symbol name) { DeleteBehavior(name); });
        items->Append(*title);
    }
    // By slot, since binding a widget may set properties.
    for (std::size_t slot = 0; slot < behavior.Properties().size(); ++slot) {
        const ZProperty& property = behavior.Properties()[slot];
        if (PropertyItem* widget = Shows(property) ? CreatePropertyWidget(property, *content) : nullptr)
            items->Append(*widget);
    }
}

bool DynamicPropertyManager::Shows(const ZProperty& property) const {
    const Symbol name = property.propertyName;
    // The test looks at the object, not at the behaviour that owns the property. With a GIF
    // present, the behaviours panel keeps "Name" but drops "Color", and the effects panel does the
    // reverse. A property that passes must still meet the conditions below.
    if (selectedObj->GetBehaviorByClassName(ZGifBehavior::Declaration.className) && name != GifException() &&
        std::ranges::count(PropertiesGifIgnore, name) > 0)
        return false;
    return property.showInInspector && property.CategoryName() != "Hidden Flags" &&
           std::ranges::count(KindsWithoutRow, property.PropertyGUI()) == 0;
}

void DynamicPropertyManager::DeleteBehavior(Symbol name) {
    if (!selectedObj)
        return;
    // The rows go before the removal, so no widget is left bound to the behaviour while it is
    // taken away. The selected object is kept, which lets Init rebuild from it.
    Clean();
    Edits::AsOneUndoStep([&] { selectedObj->RemoveBehavior(name); });
    Init(*selectedObj);
}

void DynamicPropertyManager::Add() {
    Guarded("Opening the library", [this] { AddBehavior(); });
}

void DynamicPropertyManager::SetDragPanel(bool shown) {
    dragPanelShown = shown;
    emit changed();
}

} // namespace zavvo
