#pragma once
// The latent card change screen (scene JQSCENE_CHANGECARD): the user puts one card of the own squad into the left
// slot and the right slot shows at once the latent card of its grade. The start button brings both cards to rest,
// plays the build animation, and at its end the change request (2314) goes out; on success the new card takes the
// old card's squad slot and the result popup names both. The server says which cards may be given up: entering
// sends the check (2312), whose reply lists them. The change costs nothing on the client side.
//
// From the start button's release until the result step has run, the back key and "Back" do nothing, so the new
// card always reaches the squad. While the change is awaited only an error of the change itself fails it; an error
// of the mission list that follows a confirmed change goes on as its reply.

#include <string>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/TimelineReader.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
}  // namespace stage

class CPlayerCard;
class CPopupBuildResultUI;
class CPopupChangeCardUI;

class CChangeCard : public stage::Layer, public stage::TimelineDelegate, public CYkRecvTarget {
public:
    enum ePhase { PHASE_IDLE = 0, PHASE_BUILD = 1, PHASE_SUCCESS = 2 };
    static constexpr int kLayerTag = 22;
    static constexpr int kTextSelectFirst = 1290008;
    static constexpr int kTextNoCard = 1290009;
    static constexpr int kTextNotAllowed = 1290014;
    static constexpr int kTextEventOver = 1290015;
    static constexpr int kCodeEventOver = -49;

    static CChangeCard* create();
    CChangeCard() = default;
    ~CChangeCard() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void backPressed() override;
    void sequenceCompleted(const std::string& name) override;

    // CYkRecvTarget
    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;

    void InitGUI();
    void InitReset();
    void ShowCard(bool show, int slot);
    void DisableCard(float dt);
    void EnableChangeBtn(bool on);
    void ShowEffectLine();
    void StopUpgradeAni();
    void StartUpgradeAni();
    void StartCCBBuild();
    void UpdateUpgradeResultAni(float dt);
    void ResetCardSlot();

    // Handlers.
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);
    void EventSelectCardDown(stage::TouchRecord* record);
    void EventSelectCardUp(stage::TouchRecord* record);
    void EventStartButtonDown(stage::TouchRecord* record);
    void EventStartButtonUp(stage::TouchRecord* record);
    void EventInfoButtonDown(stage::TouchRecord* record);
    void EventInfoButtonUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    void EventResultPopupButtonUp(stage::TouchRecord* record);

    // Read by tests.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    CPopupChangeCardUI* ListPopup() const { return m_pListPopup; }
    CPopupBuildResultUI* ResultPopup() const { return m_pResultPopup; }
    CPlayerCard* CardView(int slot) const { return slot == 0 ? m_pLeftCard : m_pRightCard; }
    stage::Node* BuildNode() const { return m_build.root; }
    bool IsChanging() const { return m_bChanging; }

    bool m_bSlotFilled[2] = {false, false};
    stage::Point m_ptCardHome[2];
    bool m_bFollowBuild = false;
    int m_nBuildPhase = PHASE_IDLE;
    int m_nChangeResult = -1;
    int m_nErrorCode = 0;

private:
    struct Reader {
        stage::TimelineReader* reader = nullptr;
        stage::TimelineNode* root = nullptr;
    };
    Reader ReadTimeline(const std::string& file);
    void ReleaseReader(Reader& r);
    bool ScreenFree() const;
    bool InBox(stage::TouchRecord* record, bool minY) const;
    void SetInfo(const char* name, bool on);
    void FillView(int slot);
    void CloseList();
    void GoHome(bool sound);
    void ChangeDone();

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    CPlayerCard* m_pLeftCard = nullptr;
    CPlayerCard* m_pRightCard = nullptr;
    CPopupChangeCardUI* m_pListPopup = nullptr;
    CPopupBuildResultUI* m_pResultPopup = nullptr;
    stage::LevelSprite* m_pStartButton = nullptr;
    stage::LevelSprite* m_pStartGlow = nullptr;
    stage::LevelSprite* m_pStartTextGlow = nullptr;
    stage::Node* m_pBuildFollow[2] = {nullptr, nullptr};
    Reader m_build;
    Reader m_successDown;
    Reader m_success;
    bool m_bChanging = false;  // from the start button's release until the result step has run
};
