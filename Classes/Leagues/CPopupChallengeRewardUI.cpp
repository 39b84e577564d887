/*
 * Shows a stage's reward tiers in a modal window and turns a claimed tier into a finished mark.
 * Show builds the window: InitPopUp makes the swallow layer and the loader, and InitRewardItem
 * reads the stage's row and lays out its tiers. Presses are handled here, but releases of Close
 * and the claim buttons go to the caller's handler. CompeleteReward takes the stage and tier from
 * CYvNet, not from arguments, so both must be set there before it is called. The cards and the
 * loader last until onExit gives them up.
 */
#include "CPopupChallengeRewardUI.h"

#include <cstdio>
#include <string>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupGetItemUI.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "UIKitHelpers.h"

namespace {

constexpr const char* kLevel = "Levels/Popup_ChallengeReward.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kRewardSheet = "ChallengeReward.pshs";
constexpr const char* kIconSheet = "ItemIcon.pshs";
constexpr const char* kButtonSheet = "ItemEquip.pshs";
constexpr const char* kCommonSheet = "Popup_Common.pshs";
constexpr int kGpItem = 101000;
// Reward kinds as the stage row stores them; 0 in the second slot means the tier has a single
// reward.
constexpr int kKindCard = 1;
constexpr int kKindItem = 2;
// The announcement popup gets other numbers for the same things: kind 1 goes out as 4 and kind 2
// as 3.
constexpr int kSubKindCard = 4;
constexpr int kSubKindItem = 3;
constexpr float kSlotX[2] = {136, 275};
constexpr float kButtonX = 426;
constexpr float kButtonY = 362;
constexpr float kLabelRight = 480;
// At the screens' own priority, under the popup's buttons: the failure notice, the network-wait overlay and the
// reward announcements opened over the popup stay in front of it.
constexpr int kSwallowPriority = 0;

}  // namespace

// The three heights belong to one, two and three tiers and are picked with y[n - 1]: Close sits at
// 520, 593 or 670 as the window grows.
const CPopupChallengeRewardUI::tagFrameRow CPopupChallengeRewardUI::kFrameLayout[] = {
    {"Close", {520, 593, 670}},     {"Body0", {544, 617, 694}},   {"Body1", {471, 544, 621}},
    {"Body3", {384, 309, 235}},     {"Body4", {305, 230, 156}},   {"Title", {511, 584, 661}},
    {"TitleIcon", {521, 594, 671}}, {"Shadow0", {478, 551, 626}}, {"Shadow1", {329, 254, 180}},
};
const std::size_t CPopupChallengeRewardUI::kFrameLayoutCount = sizeof(kFrameLayout) / sizeof(kFrameLayout[0]);

CPopupChallengeRewardUI* CPopupChallengeRewardUI::create() {
    auto* popup = new CPopupChallengeRewardUI();
    popup->autorelease();
    return popup;
}

CPopupChallengeRewardUI::~CPopupChallengeRewardUI() {
    DestroyCards();
    if (m_pLoader) m_pLoader->release();
}

void CPopupChallengeRewardUI::DestroyCards() {
    // Clearing the list afterwards lets onExit and the destructor both call this without
    // destroying a card twice.
    for (CPlayerCard* card : m_Cards) card->Destroy();
    m_Cards.clear();
}

void CPopupChallengeRewardUI::draw() {
    stage::Layer::draw();
}

int CPopupChallengeRewardUI::GpFrame(int count) {
    // The limits are inclusive and tested from the top: 300 gives frame 39, 299 gives 38 and
    // anything under 100 gives 37.
    if (count >= 1000) return 41;
    if (count >= 500) return 40;
    if (count >= 300) return 39;
    if (count >= 100) return 38;
    return 37;
}

stage::LevelSprite* CPopupChallengeRewardUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CPopupChallengeRewardUI::Show(stage::Node* parent, int stageIndex, const CPopupHandler& handler, bool touchLock,
                                   int z) {
    using namespace stage::act;
    m_bBusy = false;
    // Needed before InitPopUp, because InitRewardItem reads it there. It counts from 0, one less
    // than the stage number.
    m_nStageIndex = stageIndex;
    CGameData::sharedGameData()->SetTouchLock(touchLock);
    InitPopUp(parent, handler, z);
    stage::LevelSprite* close = m_pLoader->sprite("Close");
    close->setSwallow(true);
    close->onTouchBegan(this, &CPopupChallengeRewardUI::EventButtonDown);
    // The same handler serves Close and the claimable tiers, so it has to tell them apart by the
    // sprite: a claim button has the unique name GetButton and its tier as tag.
    if (handler.callable()) close->onTouchEnded(handler.target, handler.fn);
    // Opens at half size, overshoots to 1.05 and settles at 1 within 0.2 seconds. Only the root
    // layer is scaled, so the swallow layer beside it is not affected.
    m_pRootLayer->setScale(0.5f);
    m_pRootLayer->runAction(sequence({scaleTo(0.1, 1.05f), scaleTo(0.1, 1.0f)}));
}

void CPopupChallengeRewardUI::InitPopUp(stage::Node* parent, const CPopupHandler& handler, int z) {
    parent->addChild(this, z);
    // The popup is modal on its own: the touch lock it sets does not last while it is open (the failure notice's
    // close clears it), and the rows and the arrows beside the window must not start a match or change the stage
    // under it. The swallow registers before the popup's buttons, which so stay in front of it.
    addChild(CTouchSwallowLayer::create(kSwallowPriority));
    m_pRootLayer = stage::Layer::create();
    addChild(m_pRootLayer);
    // InitRewardItem and MakeSlot take their sprites from this loader, so it must be ready before
    // they run.
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(m_pRootLayer);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    InitRewardItem(handler);
}

// Builds one reward at x, with d as the vertical shift of its tier. The badge and count appear for
// any kind; the picture above them depends on the kind, and one that is neither card nor item gets
// none.
void CPopupChallengeRewardUI::MakeSlot(int tier, int slot, float x, float d) {
    const int kind = m_Row.kind[tier][slot];
    const int id = m_Row.id[tier][slot];
    const int count = m_Row.count[tier][slot];
    stage::LevelSprite* badge = m_pLoader->newSprite("cl_item_nb", "Image0", kRewardSheet, m_pMainLayer);
    badge->setPosition(x, 356 + d);
    // Starts at 0 and is passed to GetStringItemCount, the only call that can change it before it
    // serves as the icon frame, so the text must be made first.
    int mainImage = 0;
    stage::TextLabel* countText = stage::TextLabel::create(GetStringItemCount(id, count, mainImage), kFont, 16);
    countText->setPosition(x, 356 + d);
    m_pMainLayer->addChild(countText);
    if (kind == kKindCard) {
        MakeCard(id, x, d);
    } else if (kind == kKindItem) {
        stage::LevelSprite* icon =
            m_pLoader->newSprite("sh_itemcard_special002", "Icon_Image0", kIconSheet, m_pMainLayer);
        icon->prepareAnimation("ICON_Item", kIconSheet);
        icon->setPosition(x, 420 + d);
        // The GP item picks its picture by amount: 500 shows frame 40. Other items use mainImage.
        icon->setFrame(id == kGpItem ? GpFrame(count) : mainImage);
    }
}

// A player-card slot: the card as the catalogue makes it at strengthen level 0, without its shadow, scaled to 0.85
// above the slot's badge.
void CPopupChallengeRewardUI::MakeCard(int id, float x, float d) {
    const tagPlayerInfo info = CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(std::to_string(id).c_str(), 0);
    auto* card = new CPlayerCard();
    card->MakePlayerCard(m_pMainLayer, info.player_position, info.player_card_class, info.player_condition,
                         info.player_potenial, info.Tran_CN, std::to_string(info.GetPowerCmp(false)),
                         info.player_re_level, {0, 0}, info.CardCategory, info.face_image, 0, 1.0f);
    if (stage::LevelSprite* shadow = card->GetLHSprite("Shadow")) shadow->setVisible(false);
    if (stage::Layer* node = card->GetMainLayer()) {
        // Scaled about its bottom-left corner (a layer's own pivot is its centre): (x, d - 250) at 0.85 is written
        // for that corner and stands the card where an item slot shows its icon.
        node->setAnchorPoint(stage::Point(0, 0));
        node->setPosition(x, d - 250);
        node->setScale(0.85f);
        node->setZOrder(100);
    }
    // Kept because the popup itself has to destroy the card, which it does in DestroyCards.
    m_Cards.push_back(card);
}

// n must be at least 1, as it indexes kStreakY[n - 1]; InitRewardItem returns early for 0. The
// sprites are remembered so that onExit can stop their actions.
void CPopupChallengeRewardUI::RunStreaks(int n) {
    for (int i = 0; i < 2; ++i) {
        m_pStreak[i] = m_pLoader->findSprite("ELine" + std::to_string(i));
        uikit::RunStreak(m_pStreak[i], stage::Point(kStreakX[i], kStreakY[n - 1][i]), stage::Point(kStreakMove[i], 0));
    }
}

void CPopupChallengeRewardUI::InitRewardItem(const CPopupHandler& handler) {
    // StageRecord counts stages from 1 while ReadStageRow takes the index from 0: index 4 means
    // record 5. Without a record the trophies count as 0.
    const tagCEpisodeInfo* record = challenge::StageRecord(m_nStageIndex + 1);
    const int trophies = record ? record->trophy_sum : 0;
    m_Row = challenge::ReadStageRow(m_nStageIndex);
    const int n = challenge::TierCount(m_Row);
    m_nTiers = n;
    // With no tiers the layout tables would be read at index -1, so the window stays as the level
    // file has it.
    if (n == 0) return;

    for (std::size_t k = 0; k < kFrameLayoutCount; ++k)
        if (stage::LevelSprite* sprite = m_pLoader->findSprite(kFrameLayout[k].sprite))
            sprite->setPositionY(kFrameLayout[k].y[n - 1]);
    // Body2 is the part that stretches: its y is the same for any tier count and only its vertical
    // scale follows n.
    if (stage::LevelSprite* body2 = m_pLoader->findSprite("Body2")) {
        body2->setPositionY(kBody2Y);
        body2->setScaleY(kBody2ScaleY[n - 1]);
    }

    for (int i = 0; i < n; ++i) {
        // The parts of a tier add the same d, so the row shifts as one piece.
        const float d = RowOffset(n, i);
        MakeSlot(i, 0, kSlotX[0], d);
        // The plus sign stands between the slots at 136 and 275, and only when there is a second
        // reward to join.
        if (m_Row.kind[i][1] != 0) {
            stage::LevelSprite* plus = m_pLoader->newSprite("cl_plus", "Image0", kRewardSheet, m_pMainLayer);
            plus->setPosition(205, 420 + d);
            MakeSlot(i, 1, kSlotX[1], d);
        }
        stage::LevelSprite* trophy = m_pLoader->newSprite("cl_trophy", "Image0", kRewardSheet, m_pMainLayer);
        trophy->setPosition(380, 420 + d);

        const int target = m_Row.target[i];
        char text[32];
        std::snprintf(text, sizeof text, " / %d", target);
        stage::TextLabel* targetLabel = stage::TextLabel::create(text, kFont, 22);
        // Both labels are anchored at their right edge. The target ends at 480 and the count ends
        // where the target begins: with a target 60 wide the count ends at 420, and the two read
        // as one text such as 12 / 24.
        targetLabel->setAnchorPoint({1, 0.5f});
        targetLabel->setColor({255, 186, 0});
        targetLabel->setPosition(kLabelRight, 417 + d);
        m_pMainLayer->addChild(targetLabel);
        m_pTargetLabel[i] = targetLabel;
        // Capped at the target: 30 trophies against a target of 24 show as 24.
        std::snprintf(text, sizeof text, "%d", trophies < target ? trophies : target);
        stage::TextLabel* countLabel = stage::TextLabel::create(text, kFont, 22);
        countLabel->setAnchorPoint({1, 0.5f});
        countLabel->setPosition(kLabelRight - targetLabel->contentSize().width, 417 + d);
        m_pMainLayer->addChild(countLabel);
        m_pCountLabel[i] = countLabel;

        // A taken tier shows only the finished mark, without a caption or touch handlers.
        if (challenge::TierTaken(record, i)) {
            stage::LevelSprite* taken = m_pLoader->newSprite("cl_complete_btn", "Image0", kRewardSheet, m_pMainLayer);
            taken->setPosition(kButtonX, kButtonY + d);
            m_pButton[i] = taken;
            continue;
        }
        stage::LevelSprite* button = m_pLoader->newSprite("iv_btn", "IV_Image0", kButtonSheet, m_pMainLayer);
        button->prepareAnimation("IV_Button0", kButtonSheet);
        button->setPosition(kButtonX, kButtonY + d);
        button->setUniqueName("GetButton");
        // The tag carries the tier to EventButtonDown and to the caller's handler.
        button->setTag(i);
        stage::LevelSprite* caption = m_pLoader->newSprite("cl_btn_txt", "Image0", kRewardSheet, m_pMainLayer);
        caption->prepareAnimation("CH_RW_Text0", kRewardSheet);
        caption->setPosition(kButtonX, kButtonY + d);
        m_pButton[i] = button;
        m_pButtonText[i] = caption;
        // Taken tiers have already left this pass of the loop, hence the false. A tier that cannot
        // be claimed yet stays on frame 2 and gets no touch handlers, so pressing it does nothing.
        if (!challenge::TierClaimable(trophies, target, false)) {
            button->setFrame(2);
            caption->setFrame(2);
            continue;
        }
        button->setFrame(0);
        caption->setFrame(0);
        button->onTouchBegan(this, &CPopupChallengeRewardUI::EventButtonDown);
        if (handler.callable()) button->onTouchEnded(handler.target, handler.fn);
    }

    // One line between neighbouring rows: none for a single tier, one at 405 for two, and 480 and
    // 330 for three.
    for (int s = 0; s < n - 1; ++s) {
        stage::LevelSprite* line = m_pLoader->newSprite("rank_popupline", "pc0", kCommonSheet, m_pMainLayer);
        line->setPosition(285, n == 2 ? 405.0f : (s == 0 ? 480.0f : 330.0f));
    }
    RunStreaks(n);
}

void CPopupChallengeRewardUI::EventButtonDown(stage::TouchRecord* record) {
    if (m_bBusy) return;
    stage::LevelSprite* sprite = record->levelSprite();
    sprite->setFrame(1);
    // The caption is a separate sprite and has to follow its button's pressed frame.
    if (sprite->uniqueName() == "GetButton") SetRewardButtonText(sprite->tag(), 1);
}

void CPopupChallengeRewardUI::SetRewardButtonText(int tier, int frame) {
    // A tier without a caption is passed over, such as one that CompeleteReward has finished.
    if (tier < 0 || tier >= challenge::kMaxTiers || !m_pButtonText[tier]) return;
    m_pButtonText[tier]->setFrame(frame);
}

// Counts the player cards a tier gives, 0 to 2, from its two slots: kinds 1 and 2 make 1. A tier
// out of range gives 0.
int CPopupChallengeRewardUI::GetAddPlayerCount(int tier) const {
    if (tier < 0 || tier >= challenge::kMaxTiers) return 0;
    return (m_Row.kind[tier][0] == kKindCard ? 1 : 0) + (m_Row.kind[tier][1] == kKindCard ? 1 : 0);
}

void CPopupChallengeRewardUI::CompeleteReward() {
    CYvNet* net = CYvNet::getInstance();
    const int stageIndex = net->stage_seq;
    const int t = net->stage_item_slot_seq;
    if (t < 0 || t >= challenge::kMaxTiers) return;
    if (stage::LevelSprite* button = m_pButton[t]) {
        // Touches are stopped before the button is hidden; the finished mark then takes over its
        // position and its entry in m_pButton.
        button->stopTouchObservers();
        button->setVisible(false);
        stage::LevelSprite* taken = m_pLoader->newSprite("cl_complete_btn", "Image0", kRewardSheet, m_pMainLayer);
        taken->setPosition(button->position());
        m_pButton[t] = taken;
    }
    if (m_pButtonText[t]) m_pButtonText[t]->setVisible(false);
    m_pButtonText[t] = nullptr;
    // Written only into a record that exists.
    challenge::SetTierTaken(challenge::StageRecord(stageIndex + 1), t);
    // Both slots are announced, and a slot that is neither card nor item is passed over. A card
    // also calls GetCardOpenPlayer, once per card slot.
    for (int slot = 0; slot < 2; ++slot) {
        const int kind = m_Row.kind[t][slot];
        if (kind == kKindCard) {
            CPopupGetItemUI::GetInstance()->AddMessage(0, kSubKindCard, m_Row.id[t][slot], m_Row.count[t][slot]);
            net->GetCardOpenPlayer();
        } else if (kind == kKindItem) {
            CPopupGetItemUI::GetInstance()->AddMessage(0, kSubKindItem, m_Row.id[t][slot], m_Row.count[t][slot]);
        }
    }
    m_bBusy = false;
}

void CPopupChallengeRewardUI::DisablePopUp(bool touchLock) {
    if (parent()) removeFromParent(true);
    if (m_pRootLayer) m_pRootLayer->setPositionX(0);
    // Set after the removal, because onExit clears the lock and would undo a value set earlier.
    CGameData::sharedGameData()->SetTouchLock(touchLock);
}

void CPopupChallengeRewardUI::onExit() {
    // The streak sprites come from the loader, so their actions stop and the pointers are cleared
    // before it is released.
    for (stage::LevelSprite*& line : m_pStreak) {
        if (line) line->stopAllActions();
        line = nullptr;
    }
    DestroyCards();
    if (m_pLoader) m_pLoader->release();
    // Null here keeps the destructor from releasing the loader again and makes GetLHSprite return
    // null.
    m_pLoader = nullptr;
    for (int i = 0; i < challenge::kMaxTiers; ++i) m_pButton[i] = m_pButtonText[i] = nullptr;
    CGameData::sharedGameData()->SetTouchLock(false);
    stage::Layer::onExit();
}
