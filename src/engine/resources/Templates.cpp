/*
 * Keeps one process-wide table from path to builder function; Instantiate looks a builder up,
 * creates an empty node and lets the builder fill it.
 */
#include "engine/resources/Templates.h"

#include "engine/scene/Node.h"

#include <map>

namespace zavvo {
namespace {

// Built on first use, so registering during static initialisation works in whatever order that
// runs.
std::map<std::string, Templates::Builder, std::less<>>& Builders() {
    static std::map<std::string, Templates::Builder, std::less<>> builders;
    return builders;
}

} // namespace

void Templates::Register(std::string path, Builder build) {
    Builders().insert_or_assign(std::move(path), std::move(build));
}

const Templates::Builder* Templates::Find(std::string_view path) {
    const auto found = Builders().find(path);
    return found == Builders().end() ? nullptr : &found->second;
}

Node* Templates::Instantiate(std::string_view path, Node* parent) {
    const Builder* build = Find(path);
    if (!build)
        return nullptr;
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole path becomes
    // the name.
    Node& node = Node::Create(std::string(path.substr(path.rfind('/') + 1)), parent);
    (*build)(node);
    return &node;
}

} // namespace zavvo
