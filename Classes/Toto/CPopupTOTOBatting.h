#pragma once
// The bet popup over the TOTO screen for one open match: both clubs' flags and names, the three outcomes (team 1
// wins, draw, team 2 wins) with their odds, one ticket-amount field per outcome typed on the soft keyboard, the
// payout each amount would bring and the user's ticket balance. With a bet already placed only its outcome stays
// open, so a bet can only be raised. A tap on an outcome opens the bet notice, whose "OK" sends the bet. The
// popup's own "OK" and "Close" belong to the TOTO screen, which closes it.

#include <cstdint>
#include <vector>

#include "CYkRecvTarget.h"
#include "stage/Layer.h"
#include "stage/TextInput.h"
#include "tagTOTOInfo.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CTOTO;
class CPopupTOTONotice;
class CTouchSwallowLayer;

enum eTOTOBattingState {
    TOTO_BATTING_ERROR = -1,
    TOTO_BATTING_IDLE = 0,
    TOTO_BATTING_WAIT = 1,
    TOTO_BATTING_PLACED = 2,
};

class CPopupTOTOBatting : public stage::Layer, public stage::TextInputDelegate, public CYkRecvTarget {
public:
    using Handler = void (CTOTO::*)(stage::TouchRecord*);
    static constexpr int kChoices = 3;

    // Autoreleased.
    static CPopupTOTOBatting* create();
    ~CPopupTOTOBatting() override;

    void onEnter() override;
    void onExit() override;

    void EnablePopup(CTOTO* parent, int matchIndex, Handler handler, bool touchLock, int z);
    void DisablePopUp(bool touchLock);
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    int MatchIndex() const { return m_nMatch; }
    bool IsBusy() const { return m_bBusy; }

    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput* input, const char* text, int length) override;

    void OnNetReceive(int replyId) override;
    void OnNetError(int cmd, int code) override;
    void CheckState(float dt);

    void EventButtonDown(stage::TouchRecord* record);
    void EventInputDown(stage::TouchRecord* record);
    void EventInputUp(stage::TouchRecord* record);
    void EventBattingButtonDown(stage::TouchRecord* record);
    void EventBattingButtonUp(stage::TouchRecord* record);
    void EventPopupTOTONoticeButtonUp(stage::TouchRecord* record);

    // For the suites.
    int State() const { return m_nState; }
    int Chosen() const { return m_nChosen; }
    int32_t Amount(int choice) const { return m_nAmount[choice]; }
    stage::TextInput* Field(int choice) const { return m_pField[choice]; }
    stage::TextLabel* PayoutLabel(int choice) const { return m_pPayout[choice]; }
    stage::TextLabel* OddsLabel(int choice) const { return m_pOdds[choice]; }
    stage::TextLabel* BalanceLabel() const { return m_pBalance; }
    stage::TextLabel* BalloonLabel() const { return m_pBalloonLabel; }
    CPopupTOTONotice* GetNotice() const { return m_pNotice; }

private:
    CPopupTOTOBatting() = default;
    void InitPopUp(stage::Node* parent, int z);
    void ResetPopup(CTOTO* parent, Handler handler);
    tagTOTOInfo* Match() const;
    bool Blocked() const;
    bool OwnBlocked() const;
    void Toast(int textId, const std::string& number = "");
    void CloseChoice(int j);
    void MarkChoice(int j, int32_t ticketsBet);
    int64_t PayoutOf(int choice, int64_t tickets) const;
    void CloseKeyboard();
    void RunEffectLines();

    int m_nState = TOTO_BATTING_IDLE;
    int m_nErrorCode = 0;
    int m_nMatch = 0;
    std::vector<tagTOTOInfo>* m_pList = nullptr;
    int32_t m_nAmount[kChoices] = {};
    int m_nActive = -1;
    int m_nChosen = -1;
    bool m_bBusy = false;
    bool m_bAttached = false;

    stage::LevelLoader* m_pLoader = nullptr;  // owned
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pContainer = nullptr;
    CTouchSwallowLayer* m_pSwallow = nullptr;  // takes every touch the popup's own pieces leave, while shown
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pOK = nullptr;
    stage::LevelSprite* m_pOKTxt = nullptr;
    stage::LevelSprite* m_pELine[2] = {};
    stage::LevelSprite* m_pButton[kChoices] = {};
    stage::LevelSprite* m_pCaption[kChoices] = {};
    stage::LevelSprite* m_pInput[kChoices] = {};
    stage::TextLabel* m_pDrawCaption = nullptr;
    stage::TextLabel* m_pBalance = nullptr;
    stage::Sprite* m_pFlag[2] = {};
    stage::TextLabel* m_pName[2] = {};
    stage::TextLabel* m_pOdds[kChoices] = {};
    stage::TextInput* m_pField[kChoices] = {};
    stage::TextLabel* m_pPayout[kChoices] = {};
    stage::TextLabel* m_pCursor = nullptr;
    stage::TextLabel* m_pBalloonLabel = nullptr;
    CPopupTOTONotice* m_pNotice = nullptr;  // owned
};
