/*
 * Builds the node tree of a game scene in code and returns its scene manager. Cameras, roots,
 * background and canvas come first, because the managers look some of them up by tag or component.
 * The sizes come last: they depend on the camera behaviour, which exists once the scene manager
 * does. Editor and player differ in the colour around the stage and in where the background hangs.
 */
#include "runtime/scene/GameScene.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "runtime/behaviour/RuntimeBehaviors.h"
#include "runtime/behaviour/ZCameraBehavior.h"
#include "runtime/document/SavedStateManager.h"
#include "runtime/events/EventManager.h"
#include "runtime/globals/ZGlobalParametersManager.h"
#include "runtime/infra/Constants.h"
#include "runtime/scene/CanvasScaler.h"
#include "runtime/scene/Letterbox.h"
#include "runtime/scene/SceneNames.h"

namespace zavvo {
namespace {

/// What lies around the stage in the editor.
constexpr Color Desk = Color::FromHex(0xE3E6F3);

/// A node whose children are placed in metres.
Node& CreateMetreRoot(std::string name, Symbol tag = {}, Node* parent = nullptr) {
    // With a scale of 10, a child at a local x of 1.5 stands 15 units from this node. Depth is not
    // scaled.
    Node& node = Node::Create(std::move(name), parent);
    node.SetTag(tag);
    node.SetLocalScale({World::UnitsPerMetre, World::UnitsPerMetre, 1});
    return node;
}

Camera& CreateMainCamera(bool editor) {
    Node& node = Node::Create("Camera", &CreateMetreRoot("Camera Root"));
    node.SetTag(Camera::MainTag);
    node.SetLocalPosition({0, 0, ZCameraBehavior::Depth});
    auto& camera = node.AddComponent<Camera>();
    // Draws every layer but two. The interface layer has its own camera, made in
    // CreateInterfaceRoot, and would otherwise be drawn twice.
    camera.SetLayerMask(~(Camera::LayerBit(Constants::SceneUILayer) | Camera::LayerBit(Letterbox::Layer)));
    camera.SetClearColor(editor ? Desk : Color::Black());
    return camera;
}

void CreateInterfaceRoot() {
    Node& node = Node::Create("Runtime Scene UI Camera", &Node::Create("_Scene UI Root (2D)"));
    node.SetLayer(Constants::SceneUILayer);
    auto& camera = node.AddComponent<Camera>();
    camera.SetLayerMask(Camera::LayerBit(Constants::SceneUILayer));
    // Ranks the interface against the main camera, which keeps the default order.
    camera.SetDrawOrder(1);
    // The scene manager raises it by 1. It must then coincide with "Root", or objects would shift with every load.
    CreateMetreRoot("UI Objects", "UIRoot", &node).SetLocalPosition({0, 0, -1});
}

// The sprite renderers start empty; GameView::SetBackgroundImage fills them. "Edge" has to be the
// first child, since GameView::FindNodes takes the first one for the outline.
void CreateBackground(Node& parent, bool editor) {
    Node& node = Node::Create("Background", &parent);
    node.SetTag("Background");
    node.SetLocalPosition({0, 0, EnvironmentManager::BackgroundDepth});
    node.AddComponent<SpriteRenderer>();
    // The frame's outline, over whatever of the game lies across it.
    if (editor)
        Node::Create("Edge", &node).AddComponent<SpriteRenderer>().SetSortingLayer(SortingLayer::Lines);
}

} // namespace

EnvironmentManager& BuildGameScene(BaseEnvironmentManager::CameraFactory addCameraBehavior) {
    // Comes before the managers, which need behaviours such as the camera's.
    RegisterRuntimeBehaviors();
    const bool editor = Scenes::I().ActiveName() == SceneNames::Editor;

    Camera& camera = CreateMainCamera(editor);
    Node& root = CreateMetreRoot("Root", "Root");
    CreateInterfaceRoot();
    // In a player the background moves with the camera. In the editor it stays with the placed
    // objects while the camera moves over them.
    CreateBackground(editor ? root : camera.GetNode(), editor);

    Node& canvas = Node::Create("Canvas");
    // GameView::FindNodes relies on finding a CanvasScaler, so the canvas is made before the scene
    // manager.
    canvas.AddComponent<CanvasScaler>();
    canvas.AddComponent<Letterbox>();

    Node& managers = Node::Create("Managers");
    managers.AddComponent<EventManager>();
    auto& scene = managers.AddComponent<EnvironmentManager>(std::move(addCameraBehavior));
    // The camera behaviour gives the size, so this waits for the scene manager. The next call then
    // fits the interface's camera and the background to it.
    camera.SetOrthographicSize(scene.cameraBehavior->ViewportSize());
    scene.View().OrthographicSizeChanged();
    ZGlobalParametersManager::Init();
    managers.AddComponent<SavedStateManager>();
    return scene;
}

} // namespace zavvo
