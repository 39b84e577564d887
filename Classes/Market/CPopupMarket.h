#pragma once
// The market's confirmation popup in three modes: buy an offer (0), collect a sold player's money (1), register
// a reserve for sale (2). It shows the record's card and the amounts of the mode and reports the touches on its
// "Close" and "Button" to its parent's handler; the parent decides, closes it and sends. One instance per
// market screen, built on its first show and reused. A row or squad index outside its list opens nothing.

#include "CPopupHandler.h"
#include "stage/Layer.h"
#include "tagPlayerInfo.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class TextLabel;
struct TouchRecord;
}  // namespace stage

class CPlayerCard;

class CPopupMarket : public stage::Layer {
public:
    enum eMode { MODE_BUY = 0, MODE_GET = 1, MODE_REGI = 2 };
    static constexpr const char* kLevel = "Levels/Popup_Market.plhs";

    static CPopupMarket* create();
    CPopupMarket();
    ~CPopupMarket() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // The record is element count - 1 - row of the search results (list 1) or the recommended offers (any other
    // list). False, and nothing shown, when the row lies outside the list.
    bool EnablePopupBuy(stage::Node* parent, int list, int row, const CPopupHandler& handler, bool lock, int z);
    // The record is element count - 1 - row of the own sales; the three integers are not used.
    bool EnablePopupGet(stage::Node* parent, int row, int, int, int, const CPopupHandler& handler, bool lock, int z);
    // The record is the own squad's element at the squad index (its CARD_PRICE already set by the caller).
    bool EnablePopupRegi(stage::Node* parent, int, int squadIndex, const CPopupHandler& handler, bool lock, int z);
    void DisablePopUp(bool flag);
    void RefreshItemCard();
    void InitPopUp(stage::Node* parent, int z);
    void EventButtonDown(stage::TouchRecord* record);

    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    stage::LevelLoader* GetLoader() const { return m_pLoader; }
    int GetMode() const { return m_nMode; }
    int GetPrice() const { return m_nPrice; }
    int GetRecordIndex() const { return m_nRecordIndex; }
    const tagPlayerInfo& GetRecord() const { return m_record; }
    CPlayerCard* GetCard() const { return m_pCard; }
    stage::TextLabel* GetPriceLabel() const { return m_pPriceLabel; }
    stage::TextLabel* GetCountLabel() const { return m_pCountLabel; }
    stage::TextLabel* GetSaleLabel() const { return m_pSaleLabel; }
    stage::TextLabel* GetFeeLabel() const { return m_pFeeLabel; }
    stage::TextLabel* GetNetLabel() const { return m_pNetLabel; }

private:
    void Show(stage::Node* parent, int mode, const tagPlayerInfo& record, const CPopupHandler& handler, bool lock,
              int z);
    void ShowBatch(const char* name, bool shown);

    stage::LevelLoader* m_pLoader = nullptr;  // owned; null until the first show
    stage::Node* m_pMainLayer = nullptr;
    stage::Layer* m_pRootLayer = nullptr;
    stage::Layer* m_pCardLayer = nullptr;
    stage::LevelSprite* m_pClose = nullptr;
    stage::LevelSprite* m_pButton = nullptr;
    stage::LevelSprite* m_pButtonTxt = nullptr;
    stage::LevelSprite* m_pELine[2] = {};
    stage::TextLabel* m_pPriceLabel = nullptr;
    stage::TextLabel* m_pCountLabel = nullptr;
    stage::TextLabel* m_pSaleLabel = nullptr;
    stage::TextLabel* m_pFeeLabel = nullptr;
    stage::TextLabel* m_pNetLabel = nullptr;
    int m_nPrice = 0;
    int m_nRecordIndex = -1;  // buy: index in its list; register: squad index
    int m_nMode = MODE_BUY;
    CPlayerCard* m_pCard = nullptr;  // owned
    tagPlayerInfo m_record{};
};
