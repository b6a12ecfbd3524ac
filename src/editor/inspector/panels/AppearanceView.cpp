/*
 * Builds the widgets once in OnCreate and, for each selected object, binds them to the behaviour
 * that holds their properties. Rows are kept in three lists by what they bind to: the base
 * behaviour, the picture behaviour, or the base behaviour again for the pose views, of which one
 * is active at a time. Init must run before the collider methods, since they read the base
 * behaviour it stores. Interface elements have no picture, so a generated panel takes the place of
 * those rows.
 */
#include "editor/inspector/panels/AppearanceView.h"

#include "behaviours/display/ZSpriteBehavior.h"
#include "editor/inspector/panels/PropertyManagers.h"
#include "editor/inspector/widgets/PropertyAngle.h"
#include "editor/inspector/widgets/PropertyColor.h"
#include "editor/inspector/widgets/PropertyImage.h"
#include "editor/inspector/widgets/PropertyList.h"
#include "editor/inspector/widgets/PropertySlider.h"
#include "editor/inspector/widgets/PropertyText.h"
#include "editor/inspector/widgets/PropertyToggle.h"
#include "editor/inspector/widgets/PropertyVector.h"
#include "runtime/behaviour/ZBaseBehavior.h"
#include "runtime/behaviour/ZSceneObject.h"

namespace zavvo {
namespace {

/// What the object was made from comes right after its base behaviour.
PictureBehavior* PictureOf(const ZSceneObject& object) {
    const std::vector<ZBehavior*> behaviors = object.Behaviors();
    // Null when the object has only its base behaviour, or when the second one is not a picture.
    return behaviors.size() > 1 ? Cast<PictureBehavior>(behaviors[1]) : nullptr;
}

} // namespace

// The section decides where the widget appears and the list decides what it is bound to, so the
// two can differ: "Hidden" sits in looks beside the picture rows but is in baseRows.
template <class Widget> Widget& AppearanceView::AddRow(ObjectList& section, std::vector<Row>& rows, Symbol property) {
    Widget& widget = AddWidget<Widget>(GetNode(), property.Text());
    section.Append(widget);
    rows.push_back({property, &widget});
    return widget;
}

void AppearanceView::OnCreate() {
    imageSwap = &AddWidget<PropertyImage>(GetNode());
    identity->Append(*imageSwap);
    AddRow<PropertyText>(*identity, baseRows, "Name");
    interfacePropertyManager = &AddWidget<InterfaceAppearancePropertyManager>(GetNode());
    identity->Append(*interfacePropertyManager);

    AddRow<PropertyVector>(*pose, translateViews, "Position").SetTitleKey({});
    AddRow<PropertyVector>(*pose, translateViews, "Scale").SetTitleKey({});
    // Kept apart as well, because SetTranslateView treats this view differently from the other
    // two.
    rotationInput = &AddRow<PropertyInputField>(*pose, translateViews, "Rotation");

    AddRow<PropertyColor>(*looks, pictureRows, "Color");
    AddRow<PropertySlider>(*looks, pictureRows, "Opacity");
    AddRow<PropertyToggle>(*looks, pictureRows, "Flipped Horizontally");
    AddRow<PropertyToggle>(*looks, pictureRows, "Flipped Vertically");
    AddRow<PropertyAngle>(*looks, pictureRows, "Image Orientation");
    AddRow<PropertyToggle>(*looks, baseRows, "Hidden");
    AddRow<PropertyList>(*looks, baseRows, "Layer");
    AddRow<PropertyToggle>(*looks, baseRows, "Show in EventManager");

    AddRow<PropertyToggle>(*bumping, baseRows, "Collider Active");
    AddRow<PropertyToggle>(*bumping, baseRows, "Solid");
    AddRow<PropertyList>(*bumping, baseRows, "Material");
    AddRow<PropertyList>(*bumping, baseRows, "Collider");
    AddRow<PropertyToggle>(*bumping, baseRows, "Show Collider");
    AddRow<PropertyToggle>(*bumping, baseRows, "Edit Collider");
    AddRow<PropertyVector>(*bumping, baseRows, "Center of Collider");
    AddRow<PropertyVector>(*bumping, baseRows, "Collider Size");
    AddRow<PropertyInputField>(*bumping, baseRows, "Collider Radius");
}

void AppearanceView::Init(ZSceneObject& object) {
    base = &object.BaseBehavior();
    PictureBehavior* picture = PictureOf(object);
    for (const Row& row : pictureRows) {
        // Without a picture the rows are only hidden. They are not bound again until an object
        // with a picture is shown.
        row.widget->GetNode().SetActive(picture != nullptr);
        if (picture)
            row.widget->Init(*picture, row.property);
    }
    auto* sprite = Cast<ZSpriteBehavior>(picture);
    imageSwap->GetNode().SetActive(sprite != nullptr);
    if (sprite)
        imageSwap->Init(*sprite);

    for (const Row& row : baseRows)
        row.widget->Init(*base, row.property);
    if (!picture)
        interfacePropertyManager->Init(object);
    // Has to follow the panel's Init, because the count is that of the rows just built. An object
    // with a picture, or without interface properties, leaves the panel hidden.
    interfacePropertyManager->GetNode().SetActive(!picture && interfacePropertyManager->Items().Count() > 0);
    // Comes after the base rows are bound, and may hide some of them again.
    UpdateColliderRows();
    SetTranslateView(0);
}

void AppearanceView::SetTranslateView(int num) {
    // Before the first Init there is nothing to bind to. With the three views from OnCreate, 0 to
    // 2 pass, while -1 and 3 leave the current view as it is.
    if (!base || num < 0 || num >= std::ssize(translateViews))
        return;
    translateView = num;
    const Row& shown = translateViews[num];
    for (const Row& row : translateViews)
        row.widget->GetNode().SetActive(&row == &shown);
    // A view is bound when it is shown, not in Init, so switching to it reads the object's present
    // value.
    shown.widget->Init(*base, shown.property);
    if (shown.widget == rotationInput.Get())
        rotationInput->Follow("Rotation");
    emit changed();
}

void AppearanceView::SwapImage(ZSceneObject& object, const std::string& assetId) {
    // The user may have gone to another tab, or another object, since the library opened.
    if (auto* sprite = Cast<ZSpriteBehavior>(PictureOf(object))) {
        // The widget may still hold another object's sprite, so it is bound to this one before the
        // new image is applied.
        imageSwap->Init(*sprite);
        imageSwap->UpdateCallback(assetId);
    }
}

// The property must be one that OnCreate put in baseRows, since the result of the search is used
// unchecked. A renamed row has to be renamed here too.
PropertyItem& AppearanceView::BaseRow(Symbol property) const {
    return *std::ranges::find(baseRows, property, &Row::property)->widget;
}

void AppearanceView::UpdateColliderRows() {
    const bool own = !base->IsGroupCollider() && !base->IsGroupOwner() && !base->IsChildOfGroup();
    const std::string shape = base->Get("Collider").ToText();
    const bool isColliderEditable = base->Get("Edit Collider").ToBool();
    const bool known = shape == "Box" || shape == "Circle" || shape == "Polygon";

    // Objects in a linked group fail the own test, which hides all six rows below whatever their
    // second argument says.
    const auto show = [&](Symbol property, bool shown) { BaseRow(property).GetNode().SetActive(own && shown); };
    show("Collider", true);
    show("Edit Collider", known || !isColliderEditable);
    show("Show Collider", known || !isColliderEditable);
    // With "Edit Collider" on, "Circle" shows the centre and the radius and hides the size, "Box"
    // shows the centre and the size, and "Polygon" shows the centre alone. With it off, all three
    // are hidden.
    show("Center of Collider", isColliderEditable && known);
    show("Collider Size", isColliderEditable && shape == "Box");
    show("Collider Radius", isColliderEditable && shape == "Circle");
}

// Passes the values to all three rows, whether or not the current shape shows them.
void AppearanceView::UpdateColliderSizeUI(Vec3 size, const std::string& radius, Vec3 offset) {
    BaseRow("Collider Size").HasChanged(size);
    BaseRow("Collider Radius").HasChanged(radius);
    BaseRow("Center of Collider").HasChanged(offset);
}

void AppearanceView::ChangeActiveCollider(bool active) {
    BaseRow("Collider Active").HasChanged(active);
}

} // namespace zavvo
