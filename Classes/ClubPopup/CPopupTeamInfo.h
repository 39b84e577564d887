#pragma once
// The other-club information popup: another club's squad on the shared formation board, read-only, with the
// club's name, emblem, rank-league emblem, VIP emblem, level and team power, and on request an add-friend and a
// whisper button. Two light streaks sweep across it in a loop.
//
// The popup is a controller: its level layers live in the owner's layer, and the formation board is borrowed
// (attached to the main layer at build time; another screen's InitSquadUI takes it away again). It sends nothing
// itself: releases of its buttons ("Close", "pop_btn" add friend, "pop_btn_1" whisper) go to the owner's handler,
// which tells them apart by unique name; the whisper button carries the shown club's id as its tag. The owner
// fills the opponent club record and switches the board to it before showing. Engine thread only.

#include <functional>
#include <string>

#include "stage/Layer.h"
#include "stage/TouchObservers.h"

namespace stage {
class GlyphLabel;
class LevelLoader;
class LevelSprite;
class TextLabel;
}  // namespace stage

class CPopupTeamInfo : public stage::Layer {
public:
    static constexpr float kHiddenX = 20000;
    static constexpr float kBoardY = -42;
    static constexpr float kNameY = 754;
    static constexpr float kVipY = 746;

    static CPopupTeamInfo* create();
    CPopupTeamInfo() = default;
    ~CPopupTeamInfo() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Builds the popup into the owner's layer and leaves it hidden; false and nothing changed when it has been
    // built already. The world is not used (no physics here).
    bool MakePopup(stage::Node* owner, void* world, stage::TouchObserverFn handler);
    void InitLabel();
    // show false hides the popup; show true fills it from the board's club and the opponent club record and shows
    // it with the club level, with the add-friend and whisper buttons only when withButtons is set.
    void SetVisible(bool show, int level, bool withButtons);
    // After a successful invitation: the add-friend button disabled until the next show.
    void AddFriendSuccs();
    void EventButtonDown(stage::TouchRecord* record);
    void EndEnableAni(stage::Node*) {}
    void EndDisableAni(stage::Node* node);

    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    stage::LevelSprite* GetLHSprite(const std::string& uniqueName) const;

    stage::Layer* m_pMainLayer = nullptr;  // "MAIN_LAYER", a child of the owner's layer; hosts the board

    stage::GlyphLabel* LevelLabel() const { return m_pLevelLabel; }
    stage::GlyphLabel* PowerLabel() const { return m_pPowerLabel; }
    stage::TextLabel* NameLabel() const { return m_pNameLabel; }

private:
    enum eButtonState { BUTTON_NORMAL = 0, BUTTON_PRESSED = 1, BUTTON_DISABLED = 2 };

    void RunStreaks();
    // Registers the popup's press and the owner's release on a button, or disables it.
    void ArmButton(stage::LevelSprite* button, bool enabled);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until MakePopup
    stage::Node* m_pOwner = nullptr;          // the owner's layer, target of the release observers
    stage::TouchObserverFn m_handler;         // the owner's handler, kept for the observers of each show
    stage::LevelSprite* m_pStreak[2] = {};    // "ELine0", "ELine1"
    stage::GlyphLabel* m_pLevelLabel = nullptr;
    stage::GlyphLabel* m_pPowerLabel = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
};
