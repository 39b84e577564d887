// The mission popup's detail sub-popup: the mission's icon, title, condition, progress gauge, description, its
// two reward slots and the one action button (GET for a cleared mission, GO towards the mission's screen, OK).
#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupMissionUI.h"
#include "MissionTableRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "PacketsMission.h"
#include "stage/Actions.h"
#include "stage/Dict.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"

using missionrows::FirstRow;
using missionrows::IntOf;

namespace {

constexpr const char* kLabelFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kCountFont = "fonts/shopnumfont.fnt";
constexpr int kPreviewCardId = 11300001;  // the card the reward cards are built with
constexpr int kGpItem = 101000;
constexpr int kNoProductFrame = 75;    // slot 1's picture of a product without a shop row
constexpr int kConditionOneOff = 240;  // a condition shown as done or not, whatever the progress
constexpr float kCardX[2] = {360, 463};
constexpr float kCountX[2] = {358, 462};

// The GP pile's frame by the amount given: the first row whose lower bound the count reaches.
struct tagGpFrame {
    int from;
    int frame;
};
// The order matters, since ItemFrame stops at the first bound it reaches: a count of 450 passes
// over 1000 and 500 and takes 300, so frame 39. With the 0 row first, every count from 0 up would
// get frame 37.
constexpr tagGpFrame kGpFrames[] = {{1000, 41}, {500, 40}, {300, 39}, {100, 38}, {0, 37}};

// The action button by the mission's state: shown sprites and their touches.
enum eAction { ACTION_GET, ACTION_OK, ACTION_GO };
struct tagButtonRow {
    eAction action;
    bool okButton;
    bool okText;
    bool goText;
    bool getButton;
    bool getText;
};
// OK and GO share one button sprite and differ only in the caption over it, while GET has a button
// of its own. Each row states all five sprites, so applying one leaves nothing over from the
// mission shown before.
constexpr tagButtonRow kButtonRows[] = {
    {ACTION_GET, false, false, false, true, true},
    {ACTION_OK, true, true, false, false, false},
    {ACTION_GO, true, false, true, false, false},
};

std::string StoredText(int stringId) {
    const stage::Dict* row = FirstRow("StringData", "StringID", stringId);
    return row && row->has("String") ? row->getString("String") : std::string();
}

void ReplaceFirstMark(std::string& text, int value) {
    const std::size_t at = text.find("#[]");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
}

void Show(stage::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void ShowButton(stage::LevelSprite* sprite, bool shown) {
    if (!sprite) return;
    sprite->setVisible(shown);
    sprite->setTouchDisabled(!shown);
}

void ZoomIn(stage::Node* node) {
    if (!node) return;
    using namespace stage::act;
    // A zoom still running is stopped first, or two scale actions would pull at the node at once.
    // The new sequence ends on exactly 1.0, so a zoom cut short by another leaves no odd size
    // behind.
    node->stopAllActions();
    node->setScale(0.5f);
    node->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
}

}  // namespace

// The amount matters for GP alone; any other item has one picture, read from its table row, and an
// id without a row gives frame 0.
int CPopupMissionUI::ItemFrame(int itemId, int count) {
    if (itemId == kGpItem) {
        for (const tagGpFrame& row : kGpFrames)
            if (count >= row.from) return row.frame;
        return kGpFrames[std::size(kGpFrames) - 1].frame;
    }
    return IntOf(FirstRow("ItemData", "ItemID", itemId), "MainImage");
}

// Builds the parts once with placeholder texts; ShowSubPopup fills them for each mission. It
// writes the four text labels without a null check, so this has to run, with m_pSubLayer set,
// before a mission is opened.
void CPopupMissionUI::InitSubPopup() {
    if (!m_pSubLayer) return;
    for (int i = 0; i < 2; ++i) {
        stage::GlyphLabel* count = stage::GlyphLabel::create("X0", kCountFont);
        count->setScale(0.8f);
        count->setPosition(kCountX[i], 448);
        m_pSubLayer->addChild(count, 10);
        m_pCountLabel[i] = count;
    }
    if (stage::LevelSprite* gauge = GetSubLHSprite("Guage")) {
        // Pinned at the left edge, so a change of width moves only the right end.
        gauge->setAnchorPoint({0, 0.5f});
        SetGauge(kGaugeWidth / 2);
    }
    auto label = [this](const char* text, const char* font, float size, stage::Point at, stage::Point anchor) {
        stage::TextLabel* l = stage::TextLabel::create(text, font, size);
        l->setAnchorPoint(anchor);
        l->setPosition(at);
        m_pSubLayer->addChild(l);
        return l;
    };
    m_pTitleLabel = label("Empty", kLabelFont, 18, {160, 580}, {0, 0.5f});
    m_pTitleLabel->setColor({96, 162, 237});
    m_pConditionLabel = label("Empty", kLabelFont, 24, {160, 553}, {0, 0.5f});
    m_pProgressLabel = label("0 / 0", kLabelFont, 17, {157, 488}, {0.5f, 0.5f});
    m_pProgressLabel->setColor({255, 162, 0});
    m_pContentLabel =
        stage::TextLabel::create("Empty", kTextFont, 18, {295, 100}, stage::HAlign::Left, stage::VAlign::Center);
    m_pContentLabel->setColor({96, 162, 237});
    m_pContentLabel->setAnchorPoint({0, 0.5f});
    m_pContentLabel->setPosition(85, 372);
    m_pSubLayer->addChild(m_pContentLabel);

    const int manager = CClubInfoManager::sharedClubInfoManager()->main_manage_seq;
    char path[64];
    std::snprintf(path, sizeof path, "Manager%d/Manager%d_MSPop.png", manager, manager);
    m_pManagerSprite = stage::Sprite::create(path);
    if (m_pManagerSprite) {
        m_pManagerSprite->setAnchorPoint({0.5f, 0});
        m_pManagerSprite->setPosition(440, 316);
        m_pSubLayer->addChild(m_pManagerSprite, 2);
    }

    // Both slots start from the same card only to get their widgets built; FillSlot puts in the
    // mission's real card through RefreshCard, or hides the widget.
    const tagPlayerInfo card =
        CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(kPreviewCardId).c_str(), 0);
    for (int i = 0; i < 2; ++i) {
        auto* widget = new CPlayerCard();
        widget->MakePlayerCard(m_pSubLayer, card.player_position, card.player_card_class, card.player_condition,
                               card.player_potenial, card.Tran_CN, std::to_string(card.GetPowerCmp(false)),
                               card.player_re_level, {0, 0}, card.CardCategory, card.face_image, 0, 0.65f);
        if (stage::LevelSprite* shadow = widget->GetLHSprite("Shadow")) shadow->setVisible(false);
        if (stage::Layer* node = widget->GetMainLayer()) {
            // Scaled about its bottom-left corner (a layer's own pivot is its centre): the places (360 and 463,
            // -36) at 0.65 are written for that corner and stand the cards over their count labels.
            node->setAnchorPoint(stage::Point(0, 0));
            node->setPosition(kCardX[i], -36);
            node->setScale(0.65f);
            node->setZOrder(100);
        }
        m_pRewardCard[i] = widget;
    }
}

// Sets only the width of the texture rect and keeps its origin and height, so the gauge is cut off
// at the right instead of being squeezed.
void CPopupMissionUI::SetGauge(float width) {
    stage::LevelSprite* gauge = GetSubLHSprite("Guage");
    if (!gauge) return;
    stage::Rect rect = gauge->textureRect();
    rect.size.width = width;
    gauge->setTextureRect(rect);
}

void CPopupMissionUI::ShowSubPopup(int index) {
    // While a detail is open a second call does nothing, so m_nSelectIndex and success_mission_id
    // keep matching the mission on screen.
    if (m_bShowSubPopup || !m_pSubPanel) return;
    const std::vector<tabMissionInfo>& missions =
        m_nCurrentTab == 0 ? CYvNet::getInstance()->mission_list : CYvNet::getInstance()->daily_mission_list;
    if (index < 0 || index >= static_cast<int>(missions.size())) return;
    m_pMainPanel->setPositionX(kOffX);
    m_pSubPanel->setPositionX(0);
    m_bShowSubPopup = true;
    m_nSelectIndex = index;
    // FillSlot counts the card rewards up, so the count has to start at 0 for each mission.
    m_nCardRewardCount = 0;
    const tabMissionInfo& record = missions[static_cast<std::size_t>(index)];
    CYvNet::getInstance()->success_mission_id = record.mission_id;
    for (const char* name : {"EquipInfo0-0", "EquipInfo0-1", "EquipInfo1-0", "EquipInfo1-1"})
        Show(GetSubLHSprite(name), false);

    // A marker of 0 (nothing stored) or 1 counts as not yet seen; opening the mission raises it to
    // 2 and takes the mark off its row. From 2 on nothing is written again. The daily list skips
    // this step.
    if (m_nCurrentTab == 0) {
        stage::Settings& settings = stage::Settings::shared();
        const std::string key = CPacketsMission::MarkerKey(record.mission_id);
        if (settings.getInt(key, 0) <= 1) {
            settings.setInt(key, 2);
            settings.flush();
            if (stage::Node* row = RowAt(0, index)) Show(row->childByTag(kMarkTag), false);
        }
    }

    // A missing row is tolerated all the way: IntOf turns it into 0, and the next lookup then
    // searches for id 0.
    const stage::Dict* m = FirstRow("MissionData", "MissionID", record.mission_id);
    const int conditionId = IntOf(m, "ConditionID");
    const stage::Dict* k = FirstRow("MissionCondition", "ConditionID", conditionId);
    if (stage::LevelSprite* icon = GetSubLHSprite("MissionIcon")) icon->setFrame(IntOf(k, "IconID"));
    m_pTitleLabel->setString(GetStringData(IntOf(m, "TitleStringID")));

    // Set before the texts are made, because MakeConditionText and MakeContentText put this value
    // into their marks.
    m_nTargetValue = IntOf(m, "TargetValue");
    char progress[48];
    std::snprintf(progress, sizeof progress, "%d / %d", record.mission_count, m_nTargetValue);
    m_pProgressLabel->setString(progress);
    // A target of 0 leaves the gauge empty; a progress past the target fills it and no further.
    float ratio =
        m_nTargetValue > 0 ? static_cast<float>(record.mission_count) / static_cast<float>(m_nTargetValue) : 0;
    // 3 of 4 gives 0.75; 6 of 4 gives 1.5 and is cut to 1.
    ratio = std::max(0.0f, std::min(1.0f, ratio));
    SetGauge(ratio * kGaugeWidth);

    std::string condition = GetStringData(IntOf(k, "StringID"));
    MakeConditionText(conditionId, condition);
    m_pConditionLabel->setString(condition);

    FillSlot(0, IntOf(m, "RewardType1"), IntOf(m, "RewardID1"), IntOf(m, "Count1"));
    // Shown before slot 1 is filled, because FillSlot hides it again when there is no second
    // reward; the other way round it would stay visible beside an empty slot.
    Show(GetSubLHSprite("Plus"), true);
    FillSlot(1, IntOf(m, "RewardType2"), IntOf(m, "RewardID2"), IntOf(m, "Count2"));

    std::string content = StoredText(IntOf(m, "MissionStringID"));
    MakeContentText(content);
    m_pContentLabel->setString(content);

    eAction action = ACTION_GET;
    if (record.mission_clear_status != 1) {
        // The two ids are read only for a mission not yet cleared. A SceneID of -1 means there is
        // no screen to go to, and a missing mission row is treated the same.
        m_nSceneID = m ? IntOf(m, "SceneID") : -1;
        m_nSubTabID = m ? IntOf(m, "SubTabID") : -1;
        action = m_nSceneID == -1 ? ACTION_OK : ACTION_GO;
    }
    for (const tagButtonRow& row : kButtonRows) {
        if (row.action != action) continue;
        ShowButton(GetSubLHSprite("OKButton"), row.okButton);
        Show(GetSubLHSprite("OKText"), row.okText);
        Show(GetSubLHSprite("GOText"), row.goText);
        ShowButton(GetSubLHSprite("GetButton"), row.getButton);
        Show(GetSubLHSprite("GetText"), row.getText);
    }

    // Comes after the general progress and overwrites it: with a target of 5 and a count of 2 the
    // label would read "2 / 5", here it reads "0 / 1" until the mission is cleared.
    if (conditionId == kConditionOneOff) {
        const bool done = record.mission_clear_status == 1;
        m_pProgressLabel->setString(done ? "1 / 1" : "0 / 1");
        SetGauge(done ? kGaugeWidth : 0);
    }
    ZoomIn(m_pSubPanel);
}

void CPopupMissionUI::FillSlot(int slot, int type, int id, int count) {
    tagRewardSlot& reward = m_reward[slot];
    // The type is stored for every slot, id and count only for a card, item or package. After an
    // empty or unknown type those two keep whatever they held before, so the type has to be looked
    // at first.
    reward.type = type;
    stage::LevelSprite* item = GetSubLHSprite(slot == 0 ? "Item0" : "Item1");
    CPlayerCard* card = m_pRewardCard[slot];
    stage::Layer* cardNode = card ? card->GetMainLayer() : nullptr;
    stage::GlyphLabel* countLabel = m_pCountLabel[slot];
    char countText[24];
    std::snprintf(countText, sizeof countText, "X%d", count);
    switch (type) {
        case REWARD_NONE:
            Show(cardNode, false);
            ShowButton(item, false);
            Show(countLabel, false);
            if (slot == 1) Show(GetSubLHSprite("Plus"), false);
            return;
        case REWARD_CARD: {
            if (card) {
                const tagPlayerInfo info =
                    CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(id).c_str(), 0);
                card->RefreshCard(info.player_position, info.player_card_class, info.player_condition,
                                  info.player_potenial, info.Tran_CN, std::to_string(info.GetPowerCmp(false)),
                                  info.player_re_level, info.CardCategory, info.face_image, 0, 0.65f);
            }
            Show(cardNode, true);
            if (item) {
                // The card is drawn in place of the item picture, but the sprite's touch stays on,
                // unlike in an empty slot.
                item->setVisible(false);
                item->setTouchDisabled(false);
            }
            Show(countLabel, false);
            ++m_nCardRewardCount;
            break;
        }
        case REWARD_ITEM:
            Show(cardNode, false);
            ShowButton(item, true);
            if (item) item->setFrame(ItemFrame(id, count));
            if (countLabel) countLabel->setString(countText);
            Show(countLabel, true);
            break;
        case REWARD_PACKAGE: {
            Show(cardNode, false);
            ShowButton(item, true);
            const stage::Dict* shop = FirstRow("ShopItem", "ItemID", id);
            const stage::Dict* product = shop && shop->has("ItemID") ? shop : nullptr;
            // Without a shop row slot 0 takes kNoProductFrame, while slot 1 takes frame 0, which
            // IntOf gives for a null row.
            if (item) item->setFrame(!product && slot == 0 ? kNoProductFrame : IntOf(product, "MainImage"));
            if (countLabel) countLabel->setString(countText);
            Show(countLabel, true);
            break;
        }
        default:
            return;
    }
    reward.id = id;
    reward.count = count;
}

// The reverse of ShowSubPopup: the panels trade places again by their x position, and clearing the
// flag lets the next mission open.
void CPopupMissionUI::DisableSubPopup() {
    if (!m_bShowSubPopup) return;
    if (m_pMainPanel) m_pMainPanel->setPositionX(0);
    if (m_pSubPanel) m_pSubPanel->setPositionX(kOffX);
    m_bShowSubPopup = false;
    // The mission just read may have been the last one marked, so the tab's own mark is worked out
    // again.
    if (m_nCurrentTab == 0 && m_pTabNew[0]) m_pTabNew[0]->setVisible(AnyNormalMark());
    ZoomIn(m_pMainPanel);
    ZoomIn(GetScrollView(m_nCurrentTab));
}

// The notice popup's rule decides whether a condition's text takes the target; for other
// conditions a mark in the text is left as it is.
void CPopupMissionUI::MakeConditionText(int conditionId, std::string& text) const {
    if (CPopupMissionNoticeUI::ConditionTakesTarget(conditionId)) ReplaceFirstMark(text, m_nTargetValue);
}

// Unlike the condition, the description gets the target for every mission.
void CPopupMissionUI::MakeContentText(std::string& text) const {
    SetRemakeEnterLine(text);
    ReplaceFirstMark(text, m_nTargetValue);
}
