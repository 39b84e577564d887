#pragma once
// One row of the friend list: a friend's emblem, club name, record against him, rank-league emblem, VIP grade,
// gift-ball state and the friend-match button, built from "Levels/FriendNode.plhs" inside the owner's list
// container. The row only draws; the owner attaches its handlers to "Info", "BallButton", "VS" and "DeleteBtn".

#include <string>

#include "stage/Geometry.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Layer;
class Node;
class TextLabel;
}  // namespace stage

class CFriendNode {
public:
    static constexpr const char* kLevel = "Levels/FriendNode.plhs";
    static constexpr float kRowHeight = 67;
    static constexpr int kNoEmblem = -1;  // the model's "no rank-league emblem"

    CFriendNode() = default;
    ~CFriendNode();
    CFriendNode(const CFriendNode&) = delete;
    CFriendNode& operator=(const CFriendNode&) = delete;

    // Builds the row into the container at the height.
    void MakeFriendNode(stage::Node* container, float y, const std::string& name, const std::string& record,
                        int rankEmblem, int vipGrade, bool ballSent, int matchStatus);
    void RefreshFriendNode(const std::string& name, const std::string& record, int rankEmblem, int vipGrade,
                           bool ballSent, int matchStatus);
    void SetSendBall(bool sent);
    void SetEditMode(bool on);

    stage::Layer* GetLayer() const { return m_pNodeLayer; }
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::TextLabel* NameLabel() const { return m_pNameLabel; }
    stage::TextLabel* RecordLabel() const { return m_pRecordLabel; }

private:
    void PlaceEmblems(int rankEmblem, int vipGrade);
    void ShowBallState(const std::string& name, bool ballSent);
    void ShowMatchButton(int matchStatus);

    stage::LevelLoader* m_pNodeLoader = nullptr;  // owned
    stage::Layer* m_pNodeLayer = nullptr;         // "MAIN_LAYER" of the row
    stage::TextLabel* m_pNameLabel = nullptr;
    stage::TextLabel* m_pRecordLabel = nullptr;
    bool m_bEditMode = false;
    bool m_bSendBall = false;
    stage::Point m_ptVipHome;  // "VIPEmblem" at its layout place
};
