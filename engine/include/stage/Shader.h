#pragma once
// A shader program, recorded: vertex source name, fragment file, attribute bindings, link and uniform updates.
// A program built before a GL context loss reports isValid() == false. Nodes take programs through the free
// functions below.

#include <map>
#include <string>
#include <vector>

#include "stage/Object.h"

namespace stage {

class Node;

class Shader : public Object {
public:
    // Autoreleased.
    static Shader* create(const std::string& vertexSource, const std::string& fragmentFile);

    const std::string& vertexSource() const { return m_vertex; }
    const std::string& fragmentFile() const { return m_fragment; }
    // "a_position" 0, "a_texCoord" 2, ...
    void addAttribute(const std::string& name, int index) { m_attributes[name] = index; }
    // -1 when not bound.
    int attributeIndex(const std::string& name) const;
    const std::map<std::string, int>& attributes() const { return m_attributes; }
    bool link();
    bool isLinked() const { return m_linked; }
    void updateUniforms() { ++m_uniformUpdates; }
    int uniformUpdates() const { return m_uniformUpdates; }
    void use() { ++m_uses; }
    int uses() const { return m_uses; }
    // Linked in the current GL context.
    bool isValid() const;

private:
    std::string m_vertex;
    std::string m_fragment;
    std::map<std::string, int> m_attributes;
    bool m_linked = false;
    int m_generation = -1;  // context generation at link
    int m_uniformUpdates = 0;
    int m_uses = 0;
};

// The program a node draws with (retained for the node's life), or null.
void setShaderProgram(Node* node, Shader* shader);
Shader* shaderProgram(const Node* node);

}  // namespace stage
