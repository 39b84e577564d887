#pragma once
// One row of the add-friend page's recommended clubs: the club's emblem, level and name and the "AddButton" that
// invites it, built from "Levels/FriendAddNode.plhs" inside the page's list container. The row only draws; the
// release of "AddButton" goes to the owner's handler, which tells the rows apart by the button's tag.

#include <string>

#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Layer;
class Node;
class Object;
class TextLabel;
}  // namespace stage

class CFriendAddNode {
public:
    static constexpr const char* kLevel = "Levels/FriendAddNode.plhs";
    static constexpr float kRowHeight = 59;

    CFriendAddNode() = default;
    ~CFriendAddNode();
    CFriendAddNode(const CFriendAddNode&) = delete;
    CFriendAddNode& operator=(const CFriendAddNode&) = delete;

    // Builds the row into the container at the height; "AddButton" takes the tag and the owner's release handler.
    int MakeFriendNode(stage::Node* container, void* world, int tag, float y, int level, int emblem,
                       const std::string& name, stage::Object* owner, stage::TouchObserverFn handler);
    // Back at x 0 (an invited row slides away) with the club's emblem, level and name.
    void RefreshFriendNode(int level, int emblem, const std::string& name);

    stage::Layer* GetLayer() const { return m_pNodeLayer; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::TextLabel* LevelLabel() const { return m_pLevelLabel; }
    stage::TextLabel* NameLabel() const { return m_pNameLabel; }

private:
    stage::LevelLoader* m_pNodeLoader = nullptr;  // owned
    stage::Layer* m_pNodeLayer = nullptr;         // "MAIN_LAYER" of the row
    stage::TextLabel* m_pLevelLabel = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
};
