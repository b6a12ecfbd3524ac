#pragma once

#include "editor/inspector/InspectorView.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "ui/stack/ObjectList.h"

namespace zavvo {

class InterfaceAppearancePropertyManager;
class PropertyImage;
class PropertyInputField;
class PropertyItem;
class ZBaseBehavior;

/// The Appearance tab: an object's name, pose, picture and collider. Its widgets stay, and are bound anew each time.
class AppearanceView final : public QObject, public Component, public InspectorView {
    Q_OBJECT
    /// The four sections, from the top.
    Q_PROPERTY(zavvo::ObjectList* identity MEMBER identity CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* pose MEMBER pose CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* looks MEMBER looks CONSTANT)
    Q_PROPERTY(zavvo::ObjectList* bumping MEMBER bumping CONSTANT)
    Q_PROPERTY(int translateView MEMBER translateView NOTIFY changed)

public:
    void Init(ZSceneObject& object) override;
    /// Shows the position (0), the scale (1) or the rotation (2).
    Q_INVOKABLE void SetTranslateView(int num);
    void SwapImage(ZSceneObject& object, const std::string& assetId);

    /// Shows the rows that suit the collider's shape and "Edit Collider". A linked group has none.
    void UpdateColliderRows();
    void UpdateColliderSizeUI(Vec3 size, const std::string& radius, Vec3 offset);
    void ChangeActiveCollider(bool active);

signals:
    void changed();

private:
    struct Row {
        Symbol property;
        Handle<PropertyItem> widget;
    };

    void OnCreate() override;
    template <class Widget> Widget& AddRow(ObjectList& section, std::vector<Row>& rows, Symbol property);
    PropertyItem& BaseRow(Symbol property) const;

    ObjectList* identity = new ObjectList(this);
    ObjectList* pose = new ObjectList(this);
    ObjectList* looks = new ObjectList(this);
    ObjectList* bumping = new ObjectList(this);

    /// Bound to the base behaviour, to the sprite or GIF behaviour, and one at a time.
    std::vector<Row> baseRows;
    std::vector<Row> pictureRows;
    std::vector<Row> translateViews;
    Handle<PropertyImage> imageSwap;
    Handle<PropertyInputField> rotationInput;
    Handle<InterfaceAppearancePropertyManager> interfacePropertyManager;
    Handle<ZBaseBehavior> base;
    int translateView = 0;
};

} // namespace zavvo
