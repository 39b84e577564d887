#pragma once
// One club row of the challenge league's list: an instance of "Levels/LeagueNode.plhs" loaded into the list's
// container, with the club's name, ability and last score as labels on its main layer, the win/loss/draw mark
// and up to three trophies. A plain class: the league screen positions it, registers its touch handlers on the
// "Node" sprite and reuses it when the stage changes.

#include <string>

namespace stage {
class GlyphLabel;
class Layer;
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class CLeagueNode {
public:
    static constexpr float kRowHeight = 106;

    CLeagueNode() = default;
    ~CLeagueNode();
    CLeagueNode(const CLeagueNode&) = delete;
    CLeagueNode& operator=(const CLeagueNode&) = delete;

    // Loads the row into the container (the level parsed once for all rows), y points above the level's place.
    void MakeNode(stage::Node* container, void* physicsWorld, float y, const std::string& name, int ability);
    // Shows a hidden row again for another club.
    void RefreshNode(stage::Node* container, float y, const std::string& name, int ability);
    // Trophies, own score, computer club's score; (-1, -1) is a match not played.
    void SetResult(int trophies, int myScore, int aiScore);
    // Hides the row; its "Node" takes no touches until RefreshNode.
    void SetInvisible();
    stage::LevelSprite* GetSprite(const std::string& name) const;  // made on demand when the level lacks it

    stage::Layer* GetMainLayer() const { return m_pMainLayer; }
    stage::TextLabel* GetScoreLabel() const { return m_pScoreLabel; }
    stage::TextLabel* GetNameLabel() const { return m_pNameLabel; }
    stage::GlyphLabel* GetAbilityLabel() const { return m_pAbilityLabel; }

private:
    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::LevelSprite* m_pResult = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
    stage::GlyphLabel* m_pAbilityLabel = nullptr;
    stage::TextLabel* m_pScoreLabel = nullptr;
    float m_fBaseY = 0;  // the main layer's y in the level file
};
