/*
 * Holds shader sources with a linked mark, and keeps a side table that assigns shaders to nodes.
 * link() notes the current context generation, and isValid() turns false once View reports another
 * one, until link() is called again. The table keeps a reference to its shaders and drops an entry
 * through a destroy hook when the node goes.
 */
#include "stage/Shader.h"

#include <unordered_map>

#include "stage/Node.h"
#include "stage/View.h"

namespace stage {

Shader* Shader::create(const std::string& vertexSource, const std::string& fragmentFile) {
    auto* s = new Shader();
    s->m_vertex = vertexSource;
    s->m_fragment = fragmentFile;
    s->autorelease();
    return s;
}

// Returns -1 for an unknown name.
int Shader::attributeIndex(const std::string& name) const {
    auto it = m_attributes.find(name);
    return it == m_attributes.end() ? -1 : it->second;
}

bool Shader::link() {
    m_linked = true;
    m_generation = View::contextGeneration();
    return true;
}

bool Shader::isValid() const {
    return m_linked && m_generation == View::contextGeneration();
}

namespace {

// Programs by node; an entry goes when its node is destroyed.
std::unordered_map<const Object*, Ref<Shader>>& programs() {
    // Allocated once and never deleted, so nodes destroyed during program exit still find a live
    // map in the hook. The hook is registered together with the map, once.
    static auto* map = [] {
        auto* m = new std::unordered_map<const Object*, Ref<Shader>>();
        Object::addDestroyHook([](Object* o) {
            auto& all = programs();
            // Without this erase, a new node allocated at the same address would inherit the old
            // shader.
            auto it = all.find(o);
            if (it != all.end()) all.erase(it);
        });
        return m;
    }();
    return *map;
}

}  // namespace

void setShaderProgram(Node* node, Shader* shader) {
    if (!node) return;
    // A null shader removes the assignment, after which shaderProgram() returns null for the node.
    if (!shader) {
        programs().erase(node);
        return;
    }
    node->markTracked();
    programs()[node] = shader;
}

Shader* shaderProgram(const Node* node) {
    auto& all = programs();
    auto it = all.find(node);
    return it == all.end() ? nullptr : it->second.get();
}

}  // namespace stage
