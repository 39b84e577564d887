#pragma once
// The friends screen, the only child (tag 100) of CFriendScene. Tab 0 lists the user's friends, one CFriendNode
// row each (row r shows friend count - 1 - r), with a gift ball, a friend match, the friend's club and, in edit
// mode, deletion; tabs 1 to 3 stand for the friend-match results, the received gift balls and the add-friend
// page. Every request goes one at a time through the network-wait layer with the screen as receive target; a
// reply or an error only records a state, and the per-frame Update and RefreshTabInfo act on it.

#include <string>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

namespace stage {
class LevelLoader;
class TextInput;
class Object;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CFriendNode;
class CPopupFriendAddUI;
class CPopupGiftUI;
class CPopupQMatchResultUI;
class CPopupTeamInfo;

class CFriend : public stage::Layer, public stage::ScrollPaneDelegate, public CYkRecvTarget {
public:
    static constexpr int kSceneTag = 100;
    static constexpr float kOffX = 2000;
    static constexpr int kButtonTagBase = 1000;  // tag of friend k's buttons: 1000 + k
    static constexpr int kViewHeight = 496;
    static constexpr int kListWidth = 569;
    static constexpr int kRowsWithoutScroll = 7;

    static CFriend* create();
    CFriend();
    ~CFriend() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    void backPressed() override { keyBackClicked(); }
    void keyBackClicked();

    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}

    void OnNetConnect() override {}
    void OnNetConnectError(int) override {}
    void OnNetReceive(int replyId) override;
    void OnNetError(int replyId, int code) override;

    void CallNetProcessLayerFriendListInfo();
    void InitTab0();
    void InitGUI();
    void InitFirstTab(int tab);
    void RefreshTabInfo();
    void RefreshTab0();
    void RefreshTab3();
    void Update(float dt);
    void ProcessNowGBallAfterSendGiftBall();
    // The club-name check of the add-friend page: true (and a toast shown) when the name is refused.
    bool CheckTextField(stage::TextInput* field, bool noMinimum);

    void EventTabButtonDown(stage::TouchRecord* record);
    void EventTabButtonUp(stage::TouchRecord* record);
    void EventListButtonDown(stage::TouchRecord* record);
    void EventListButtonUp(stage::TouchRecord* record);
    void EventBottomButtonDown(stage::TouchRecord* record);
    void EventBottomButtonUp(stage::TouchRecord* record);

    // Releases of the two result pages' buttons (tab 2 gift balls, tab 1 friend-match results).
    void EventGiftPopupButtonUp(stage::TouchRecord* record);
    void EventQMatchPopupButtonUp(stage::TouchRecord* record);
    // Releases of the add-friend page's search button and text box and of every recommended row's "AddButton".
    void EventFriendAddPopupButtonUp(stage::TouchRecord* record);
    // The other club's information popup: its buttons' releases, and its closing 0.2 s after "Close".
    void EventTeamInfoPopupButtonUp(stage::TouchRecord* record);
    void CloseTeamInfoPopup(float dt);
    void EventOpenOKPopup(float dt);
    void EventExistPuchaseNoticePopup(stage::TouchRecord* record);
    // Observer of "IsKakaoAvailable": a dictionary whose "value" is "true" when KakaoTalk can be used.
    void IsKakaoAvailable(stage::Object* object);

    // For the suites.
    int GetTab() const { return m_nTab; }
    int GetNextTab() const { return m_nNextTab; }
    const std::vector<CFriendNode*>& Rows() const { return m_vecFriendNode; }
    stage::ScrollPane* GetScroll() const { return m_pFriendScroll; }
    stage::LevelLoader* GetLoader() const { return m_pFriendLoader; }
    stage::TextLabel* GiftBallLabel() const { return m_pGiftBallLabel; }
    stage::TextLabel* FriendCountLabel() const { return m_pFriendCountLabel; }
    CPopupTeamInfo* GetTeamInfoPopup() const { return m_pTeamInfoPopup; }
    CPopupGiftUI* GetGiftPage() const { return m_pGiftPage; }
    CPopupQMatchResultUI* GetQMatchPage() const { return m_pQMatchPage; }
    CPopupFriendAddUI* GetFriendAddPage() const { return m_pFriendAddPage; }
    bool PopupOpen() const { return m_bPopupOpen; }

private:
    bool OverlayShown() const;
    bool Locked() const;
    void Toast(int textId);
    // A request through the wait layer with the overlay up.
    void SendWithOverlay(int requestId, bool withBackground, bool sendFlag);
    // The remembered reply becomes due, or the mission lists are asked first when the reply carries their flags.
    void ReplyWithMissionRefresh(int replyId, bool checkDaily);
    void RecordError(int textId);
    void SlideRowThen(CFriendNode* row, void (CFriend::*then)());
    void Act(int tag, const std::string& button);
    bool InBand(stage::TouchRecord* record, float low) const;
    void GoHome();
    void ShowOtherClub();
    void ShowPage(int tab, bool show);
    void PageButtonUp(stage::TouchRecord* record, const char* getText, int tab);
    void AddRow(int i);
    void SearchByName();
    void InviteRecommended(stage::TouchRecord* record);
    void EmptyNameField();
    void FillRow(CFriendNode* row, int k);
    bool EditOn() const;

    stage::ScrollPane* m_pFriendScroll = nullptr;
    stage::Layer* m_pFriendContainer = nullptr;
    stage::LevelLoader* m_pFriendLoader = nullptr;
    stage::LevelLoader* m_pTab0Loader = nullptr;
    stage::LevelSprite* m_pTabText[4] = {};
    stage::LevelSprite* m_pTabBack = nullptr;
    stage::LevelSprite* m_pHelpText = nullptr;
    stage::LevelSprite* m_pKakaoButton = nullptr;
    stage::Layer* m_pTab0Layer = nullptr;
    stage::TextLabel* m_pFriendCountLabel = nullptr;
    stage::TextLabel* m_pFriendTotalLabel = nullptr;
    stage::TextLabel* m_pGiftBallLabel = nullptr;
    stage::TextLabel* m_pGiftBallTotalLabel = nullptr;
    stage::Point m_ptListTouchDown;
    std::vector<CFriendNode*> m_vecFriendNode;
    bool m_bRecvDone = false;
    int m_nRecvID = 0;
    bool m_bNetError = false;
    int m_nNetErrorString = 0;
    int m_nFriendCount = 0;
    int m_nGiftBallLeft = 0;
    int m_nTab = 0;
    int m_nNextTab = -1;
    int m_nDeleteIndex = -1;
    bool m_bPopupOpen = false;
    CPopupTeamInfo* m_pTeamInfoPopup = nullptr;     // owned
    CPopupGiftUI* m_pGiftPage = nullptr;            // owned
    CPopupQMatchResultUI* m_pQMatchPage = nullptr;  // owned
    CPopupFriendAddUI* m_pFriendAddPage = nullptr;  // owned
    bool m_bScheduled = false;
};
