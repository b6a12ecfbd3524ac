#pragma once

#include <functional>
#include <string>

namespace zavvo {

class Node;

/// Ready-made trees of nodes, found by resource path ("Editor Prefabs/AButton"). A template is a function that fills
/// a new node; the folder that owns its components registers it, for the life of the process.
class Templates {
public:
    using Builder = std::function<void(Node&)>;

    /// Replaces an earlier template of that path.
    static void Register(std::string path, Builder build);
    static const Builder* Find(std::string_view path);

    /// A new node named after the path's last segment; null when no template has that path.
    static Node* Instantiate(std::string_view path, Node* parent = nullptr);
};

} // namespace zavvo
