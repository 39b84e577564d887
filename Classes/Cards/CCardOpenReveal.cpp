// The pack sub-scene of the pack screen: its entry, the reveal of each received card, the counting of the packs and
// the opened-card list.
#include "UiConventions.h"
#include "CCardOpen.h"

#include "CCardOpenDefs.h"

#include <cstdio>

#include "CPlayerCard.h"
#include "CPopupPlayerInfo.h"
#include "CYvNet.h"
#include "CardDisplayText.h"
#include "CardOpenRules.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

using namespace cardopen_detail;

namespace {

constexpr int kRowTag = 0;
constexpr int kBarTag = 2;
constexpr int kInfoTag = 3;
// FillRow finds the two labels of a row by these tags, since AddRow keeps no pointers to them.
constexpr int kNameTag = 201;
constexpr int kPowerTag = 202;

// Indexed by tier minus 1, then 0 for the layer behind the card and 1 for the layer in front.
const char* const kRevealFiles[3][2] = {
    {"cardopen01_back.ccbi", "cardopen01_front.ccbi"},
    {"cardopen02_back.ccbi", "cardopen02_front.ccbi"},
    {"cardopen02_sclass_back.ccbi", "cardopen02_sclass_front.ccbi"},
};

// Swaps the texture of a sprite. A null node, a node of another type, an empty name or a texture
// that fails to load leaves the current picture in place.
void SetPicture(stage::Node* node, const std::string& file) {
    auto* sprite = dynamic_cast<stage::Sprite*>(node);
    if (!sprite || file.empty()) return;
    if (stage::Texture* texture = stage::TextureStore::shared().add(file)) sprite->setTexture(texture);
}

}  // namespace

void CCardOpen::GetCardOpenFileName(std::string& first, std::string& second) const {
    const auto names = cardopen::CardOpenFileNames(m_nMode);
    first = names.first;
    second = names.second;
}

void CCardOpen::InitCardScene() {
    if (!m_bCardSceneBuilt) BuildCardSceneNodes();
    m_pOpenText->setVisible(true);
    uikit::SetShown(m_pLoader->sprite("Title0"), true);
    RefreshOpenedLabel();
    m_pOpenedLabel->setVisible(true);

    CGameData& data = Data();
    // The base of the opened-card list: row n shows squad index base + n. With 20 cards at entry,
    // row 2 is index 22. It must be taken before a card is received, and it relies on new cards
    // being added at the end of the squad.
    m_nSquadSizeAtStart = static_cast<int>(Club().my_team.squad.size());
    // With a full squad no run starts: the buttons go to their hidden place, the exit buttons come
    // on and the touch lock is released, so the player can leave.
    if (NoRoom(0)) {
        m_pStartButton->setPosition(kButtonX, kHiddenY);
        m_pOpenText->setPosition(kButtonX, kHiddenY);
        m_pStopGroup->setPosition(0, kHiddenY);
        m_pSkipGroup->setPosition(0, kHiddenY);
        Toast(this, kTextNoRoom);
        SetExitButtons(true);
        data.touch_lock = 0;
        return;
    }
    m_bSpecialPack = false;
    // Starts a run without a press of the open button: parks the start and stop controls, switches
    // the exit buttons off and schedules the first opening after half a second. The lock argument
    // says whether touches are locked here as well.
    const auto autoStart = [this](bool lock) {
        Park(m_pStartButton);
        Park(m_pOpenText);
        Park(m_pStopGroup);
        m_bAutoOpen = true;
        SetExitButtons(false);
        if (lock) Data().touch_lock = 1;
        scheduleOnce(&CCardOpen::OneCardOpen, 0.5);
    };
    if (data.prev_scene == kSceneShop) {
        CYvNet* net = CYvNet::getInstance();
        bool found = false;
        // Looks for the bought product in both shop tabs; the first match ends both loops and
        // supplies the pack count, the price and the pay kind.
        for (int tab = 0; tab < 2 && !found; ++tab) {
            for (const tagShopItem& product : net->shop_item_list[tab]) {
                if (product.item_seq != net->item_seq) continue;
                m_Product = product;
                m_nPacksToOpen = product.item_count;
                // The sequence number counts as special only together with its own tab; the same
                // number in the other tab does not.
                m_bSpecialPack = (tab == 0 && product.item_seq == kSpecialProduct0) ||
                                 (tab == 1 && product.item_seq == kSpecialProduct1);
                found = true;
                break;
            }
        }
        autoStart(false);
        // A single pack leaves nothing to skip, which matches the test for more than one pack in
        // Skipping.
        if (m_nPacksToOpen > 1) {
            SetTouchOn(m_pSkipButton, true);
            SlideIn(m_pSkipGroup, 0, 1.0, true);
        }
        m_pCountLabel->setString(Number(m_nPacksToOpen));
    } else if (data.prev_scene == kSceneHome || InvenCount() == 1) {
        m_nPacksToOpen = InvenCount();
        m_pCountLabel->setString("1");
        autoStart(true);
    } else {
        m_nPacksToOpen = InvenCount();
        m_pCountLabel->setString(Number(m_nPacksToOpen));
    }
    m_pCountLabel->setVisible(true);
    char price[128];
    NumToCommaString(m_Product.item_price, price, sizeof(price));
    m_pPriceLabel->setString(price);
    uikit::SetFrameIfValid(m_pPayIcon, m_Product.pay_kind);
    // The icon stands 17 left of the price's left edge, so this must follow setString, which sets
    // the width. For a label 80 wide the icon sits 57 left of the label's centre.
    m_pPayIcon->setPositionX(m_pPriceLabel->positionX() - (m_pPriceLabel->contentSize().width / 2 + 17));
}

void CCardOpen::LoadRevealAnimations() {
    std::string first;
    std::string second;
    GetCardOpenFileName(first, second);
    ReleaseReader(m_pack);
    m_pack = ReadTimeline(kRevealFolder, "cardopen00.ccbi", 40, false);
    if (m_pack.root) {
        m_pack.root->setVisible(true);
        // The pack's two pictures are grandchildren: children 0 and 1 of the node tagged 0. They
        // get the two files chosen for the mode.
        stage::Node* pictures = m_pack.root->childByTag(0);
        if (pictures) {
            SetPicture(pictures->childByTag(0), first);
            SetPicture(pictures->childByTag(1), second);
        }
    }
    for (int t = 0; t < 3; ++t) {
        ReleaseReader(m_revealBack[t]);
        ReleaseReader(m_revealFront[t]);
        // The back layer goes in at z 0 and the front at z 30, so that a reveal can play both
        // behind and before the card.
        m_revealBack[t] = ReadTimeline(kRevealFolder, kRevealFiles[t][0], 0, true);
        m_revealFront[t] = ReadTimeline(kRevealFolder, kRevealFiles[t][1], 30, true);
        if (m_revealFront[t].root) {
            // Four picture slots take the two files in turn: tags 0 and 2 the first, tags 1 and 3
            // the second.
            if (stage::Node* pictures = m_revealFront[t].root->childByTag(0))
                for (int tag = 0; tag < 4; ++tag) SetPicture(pictures->childByTag(tag), tag % 2 == 0 ? first : second);
        }
    }
}

// Skip applies while more than one pack remains by both counts, so the last pack is revealed in
// full even after Skip was pressed. The answer can change as soon as a count drops.
bool CCardOpen::Skipping() const {
    return m_bSkip && m_nPacksToOpen > 1 && InvenCount() > 1;
}

void CCardOpen::PlayTier(int tier) {
    if (tier < 1 || tier > 3) return;
    RunReader(m_revealBack[tier - 1]);
    RunReader(m_revealFront[tier - 1]);
}

// Reports a tier 3 card with the team's name. It reads m_nRevealTier and m_pPlayer, so both must
// be set for the new card before the call.
void CCardOpen::AnnounceTier3() {
    if (m_nRevealTier != 3 || !m_pPlayer) return;
    CYvNet* net = CYvNet::getInstance();
    net->display_text = carddisplay::MakeDisplayText(carddisplay::kKindPackCard, Club().my_team.team_name,
                                                     {m_pPlayer->player_cardId, m_pPlayer->player_card_class});
    net->Send(API_JQ_CS_REG_DISPLAY, false);
}

// Takes the next card of the reply and picks one of three ways to show it: out of the still
// visible pack, at once while skipping, or after the previous card has left the view.
void CCardOpen::RevealNextCard() {
    CYvNet* net = CYvNet::getInstance();
    const int index = net->GetCardOpenPlayer();
    if (index < 0) {
        // The reply named more cards than it carried: nothing is left to show.
        m_nCardsLeft = 0;
        EndRun();
        return;
    }
    const std::vector<tagPlayerInfo>& squad = Club().my_team.squad;
    // The card just taken is read as the last one of the squad.
    m_pPlayer = SquadCard(static_cast<int>(squad.size()) - 1);
    const int last = static_cast<int>(squad.size()) - 1;
    using namespace stage::act;
    // The pack is visible for the first card of a run. It hides itself after 0.2 seconds, so later
    // cards take one of the branches below.
    if (m_pack.root && m_pack.root->isVisible()) {
        m_pack.root->runAction(sequence({delay(0.2), hide()}));
        m_nRevealTier = cardopen::RevealTier(m_pPlayer->player_card_class, Club().my_team.GetPlayerPower(last, 0, -1));
        AnnounceTier3();
        PlayTier(m_nRevealTier);
        scheduleOnce(&CCardOpen::ShowPlayerCard, 1.15);
        // At zero width the card cannot be seen while the reveal plays; ShowPlayerCard sets the
        // full scale 1.15 seconds later.
        m_pCardHolder->setScaleX(0);
        m_pCardHolder->setScaleY(1.2f);
        JqReserveSound(kRevealSink);
        return;
    }
    if (Skipping()) {
        // Clears the layers of all three tiers, whichever was last played, and goes on without a
        // delay.
        for (int t = 1; t <= 3; ++t)
            for (bool front : {false, true})
                if (stage::Node* n = RevealNode(t, front)) n->setVisible(false);
        ContinueOpenCard(0);
        return;
    }
    m_pCardHolder->stopAllActions();
    // The old card waits 0.5 seconds, swells to scale 2 within 0.1 and vanishes in 0.01, so it is
    // gone after about 0.61 seconds, well before the next reveal at 1.4.
    m_pCardHolder->runAction(sequence({delay(0.5), scaleTo(0.1, 2.0f), scaleTo(0.01, 0.0f)}));
    // m_nRevealTier still names the previous card's tier here, so these are the layers that belong
    // to the card now leaving. ContinueOpenCard sets the new tier later.
    for (bool front : {false, true}) {
        if (stage::Node* n = RevealNode(m_nRevealTier, front)) {
            n->stopAllActions();
            n->setVisible(true);
            n->runAction(sequence({delay(0.6), hide()}));
        }
    }
    scheduleOnce(&CCardOpen::ContinueOpenCard, 1.4);
}

void CCardOpen::ContinueOpenCard(float) {
    if (Skipping()) {
        // While skipping, the tier is fixed at 1 and no reveal plays; AnnounceTier3 is not reached
        // on this path.
        m_nRevealTier = 1;
        ShowPlayerCard(0);
        return;
    }
    const int last = static_cast<int>(Club().my_team.squad.size()) - 1;
    m_pPlayer = SquadCard(last);
    if (!m_pPlayer) return;
    // The tier must be known before the next two calls, which announce the card and choose the
    // timelines by it.
    m_nRevealTier = cardopen::RevealTier(m_pPlayer->player_card_class, Club().my_team.GetPlayerPower(last, 0, -1));
    AnnounceTier3();
    PlayTier(m_nRevealTier);
    m_pCardHolder->stopAllActions();
    m_pCardHolder->setScaleX(0);
    m_pCardHolder->setScaleY(1.2f);
    scheduleOnce(&CCardOpen::ShowPlayerCard, 1.0);
    JqReserveSound(kRevealSink);
}

void CCardOpen::ShowCardInView(const tagPlayerInfo& card, int squadIndex, float holderScale, int power, int position) {
    const tagTeamInfo& team = Club().my_team;
    // The line bonus exists for squad indexes 0 to 10; a card further back, or a negative index,
    // shows 0. The caller supplies the power and the position, so they can differ from the card's
    // own fields.
    const int bonus = squadIndex >= 0 && squadIndex <= 10 ? team.bonus[squadIndex] : 0;
    m_pCardHolder->stopAllActions();
    m_pCardHolder->setScale(holderScale);
    m_pCardView->RefreshCard(position, card.player_card_class, card.player_condition, card.player_potenial,
                             card.Tran_CN, Number(power), card.player_re_level, card.CardCategory, card.face_image,
                             bonus, 1.0f);
}

void CCardOpen::ShowPlayerCard(float) {
    // Read before the counts below drop. With two packs left and Skip on, this is true, although
    // Skipping() would already say false at the end of the method.
    const bool skipping = Skipping();
    const int last = static_cast<int>(Club().my_team.squad.size()) - 1;
    m_pPlayer = SquadCard(last);
    if (m_pPlayer) {
        const tagTeamInfo& team = Club().my_team;
        // A newly drawn card shows without its slot's line bonus.
        m_pCardHolder->stopAllActions();
        m_pCardHolder->setScale(kRevealScale);
        m_pCardView->RefreshCard(team.GetPlayerEntryPos(last), m_pPlayer->player_card_class,
                                 m_pPlayer->player_condition, m_pPlayer->player_potenial, m_pPlayer->Tran_CN,
                                 Number(team.GetPlayerPower(last, 3, -1)), m_pPlayer->player_re_level,
                                 m_pPlayer->CardCategory, m_pPlayer->face_image, 0, 1.0f);
    }
    // Lowers the item in the inventory, if there is one, and stops at 0. InvenCount is read after
    // this, so the label shows what is left.
    if (tagInvenItem* item = InvenItem())
        if (item->item_count > 0) --item->item_count;
    // From the shop, m_nPacksToOpen is the count that matters; elsewhere it is the inventory. When
    // it reaches 0, the automatic run and Skip are switched off, which lets SendCardOpen come to
    // EndRun.
    if (Data().prev_scene == kSceneShop) {
        --m_nPacksToOpen;
        if (m_nPacksToOpen <= 0) {
            m_nPacksToOpen = 0;
            m_bAutoOpen = false;
            m_bSkip = false;
        }
        m_pCountLabel->setString(Number(m_nPacksToOpen));
    } else {
        const int left = InvenCount();
        if (left == 0) {
            m_bAutoOpen = false;
            m_bSkip = false;
        } else if (left == 1) {
            m_pStopGroup->stopAllActions();
            SetTouchOn(m_pStopButton, false);
            // The group is put at its shown place first, so the slide out starts from there even
            // if its slide in was cut short.
            m_pStopGroup->setPosition(0, 0);
            SlideOut(m_pStopGroup, 0, true);
        }
        m_pCountLabel->setString(Number(left));
    }
    if (skipping)
        SendCardOpen(0);
    else
        scheduleOnce(&CCardOpen::SendCardOpen, 1.0);
}

void CCardOpen::RefreshOpenedLabel() {
    const stage::Text count(Number(m_nOpenedCount));
    m_pOpenedLabel->setString(ZKSQLiteHelper::GetStringData(kTextOpened, &count));
}

// Adds the shown card to the list, then decides what follows: the next card of the same reply, the
// next request of an automatic run, or the end of the run.
void CCardOpen::SendCardOpen(float) {
    const int last = static_cast<int>(Club().my_team.squad.size()) - 1;
    m_pPlayer = SquadCard(last);
    AddRow();
    RefreshOpenedLabel();
    // AddRow has already raised m_nOpenedCount, so the new row is the count minus 1. The row must
    // exist before it is selected and filled.
    SelectRow(m_nOpenedCount - 1);
    FillRow(m_nOpenedCount - 1);

    // Every card of a reply joins the list before the run may end; the automatic run, Stop and the room check
    // only hold the next request back.
    if (m_nCardsLeft > 0) {
        m_nState = STATE_REVEAL;
        schedule(&CCardOpen::CheckState);
        return;
    }
    if (m_bAutoOpen) {
        if (NoRoom(m_nOpenedCount)) {
            NoRoomStop();
        } else if (m_nState != STATE_OPENING) {
            m_nState = STATE_OPENING;
            schedule(&CCardOpen::CheckState);
            SendOpenRequest();
        }
        return;
    }
    EndRun();
}

// Closes a run: releases the touch lock, stops the polling, clears the run's controls away and
// offers what can be done next.
void CCardOpen::EndRun() {
    SetExitButtons(true);
    Data().touch_lock = 0;
    m_nState = STATE_IDLE;
    unschedule(&CCardOpen::CheckState);
    if (!Data().tutorial_finished) {
        stage::LevelSprite* list = m_pLoader->sprite("PList");
        SetTouchOn(list, false);
        list->setVisible(false);
        uikit::SetShown(m_pLoader->sprite("PListText"), false);
    }
    for (stage::Node* group : {m_pStopGroup, m_pSkipGroup}) {
        // -50 is midway between the shown place (0) and kHiddenY (-100). A group nearer the top
        // slides out from its full place, while one already away is left alone.
        if (group->positionY() > -50) {
            group->stopAllActions();
            group->setPosition(0, 0);
            SlideOut(group, 0, true);
        }
    }
    SetTouchOn(m_pStopButton, false);
    SetTouchOn(m_pSkipButton, false);
    if (Data().prev_scene == kSceneShop) {
        // Packs can remain when the run was stopped or the squad is full; then they can be opened
        // later. With none left the shop path offers the purchase again.
        if (m_nPacksToOpen > 0) {
            ShowOpenButton();
        } else {
            SetTouchOn(m_pBuyButton, true);
            SlideIn(m_pBuyGroup, 0, 0.7, true);
        }
    } else if (InvenCount() > 0) {
        ShowOpenButton();
    }
}

// Actions are stopped before the slides in, since a slide out that is still running would work
// against them.
void CCardOpen::ShowOpenButton() {
    m_pStartButton->stopAllActions();
    m_pOpenText->stopAllActions();
    SetTouchOn(m_pStartButton, true);
    m_pOpenText->setVisible(true);
    SlideIn(m_pStartButton, kButtonY, 0.4, false);
    SlideIn(m_pOpenText, kButtonY, 0.4, false);
}

// The opened-card list ------------------------------------------------------------------------------------------------

stage::Node* CCardOpen::Row(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < m_vecRow.size() ? m_vecRow[static_cast<std::size_t>(n)] : nullptr;
}

// Builds the row for the card just shown and scrolls the list to it. The text, grade and position
// come afterwards from FillRow, the highlight from SelectRow.
void CCardOpen::AddRow() {
    const int n = m_nOpenedCount;
    stage::Node* row = stage::Node::create();
    row->setTag(n);
    stage::LevelLoader* loader = stage::LevelLoader::createFromCache(kRowLevelFile);
    loader->addObjects(row);
    // Kept for two uses: the row's sprites are looked up through it, and LeavePackScene releases
    // it.
    m_vecRowLoader.push_back(loader);
    stage::Layer* layer = loader->layer("MAIN_LAYER");
    layer->setPositionX(0);
    layer->setTag(kRowTag);
    char name[16];
    stage::LevelSprite* bar = loader->sprite("Bar");
    std::snprintf(name, sizeof(name), "Bar%d", n);
    // Bar and Info get the row number in their names, such as Bar3; SelectRow and the touch
    // handlers find them by it.
    bar->setUniqueName(name);
    bar->setTag(kBarTag);
    bar->onTouchBegan(this, &CCardOpen::EventNodeDown);
    bar->onTouchEnded(this, &CCardOpen::EventNodeUp);
    stage::LevelSprite* info = loader->sprite("Info");
    std::snprintf(name, sizeof(name), "Info%d", n);
    info->setUniqueName(name);
    info->setTag(kInfoTag);
    info->onTouchBegan(this, &CCardOpen::EventNodeInfoButtonDown);
    info->onTouchEnded(this, &CCardOpen::EventNodeInfoButtonUp);
    // The Info button stays off until SelectRow turns it on for the selected row.
    info->setTouchDisabled(true);
    info->setVisible(false);
    stage::TextLabel* nameLabel = stage::TextLabel::create("NoName", kNameFont, 16);
    nameLabel->setAnchorPoint(stage::Point(0, 0.5f));
    nameLabel->setPosition(54, 27);
    layer->addChild(nameLabel, 1, kNameTag);
    stage::TextLabel* powerLabel = stage::TextLabel::create("888", kNumberFont, 30);
    // Anchored at its right edge, so numbers of different lengths end at x 280, while the name,
    // anchored at its left, starts at 54.
    powerLabel->setAnchorPoint(stage::Point(1, 0.5f));
    powerLabel->setPosition(280, 27);
    layer->addChild(powerLabel, 1, kPowerTag);
    // Row 0 lies at the bottom of the content and each new row goes on top of the last.
    row->setPosition(0, kRowHeight * static_cast<float>(n));
    m_pListContent->addChild(row);
    m_vecRow.push_back(row);

    ++m_nOpenedCount;
    // Marks one card of the reply as shown; SendCardOpen uses the rest to decide whether another
    // reveal follows. The test keeps the count from going below 0.
    if (m_nCardsLeft > 0) --m_nCardsLeft;
    const float contentHeight = kRowHeight * static_cast<float>(m_nOpenedCount);
    m_pOpenedList->setVisible(true);
    m_pOpenedList->setContentSize(stage::Size(kRowWidth, contentHeight));
    // The view grows with the list until kRowsShown rows, then keeps its height while the content
    // goes on growing.
    const int shown = m_nOpenedCount < kRowsShown ? m_nOpenedCount : kRowsShown;
    const float viewHeight = kRowHeight * static_cast<float>(shown);
    m_pOpenedList->setViewSize(stage::Size(kRowWidth, viewHeight));
    // The newest row slides in at the top.
    m_pOpenedList->setContentOffset(stage::Point(0, viewHeight - contentHeight - kRowHeight));
    // View height minus content height lines the top of the content up with the top of the view.
    // If 6 rows stood in a view of 4, the list would move from -3 rows to -2.
    m_pOpenedList->setContentOffsetInDuration(stage::Point(0, viewHeight - contentHeight), 0.2);
    if (m_nOpenedCount >= kRowsShown) {
        m_pListShadow->setVisible(true);
        m_pOpenedList->setTouchEnabled(true);
    }
}

// Moves the highlight and the Info button from the old row to row n. When n is already selected,
// the first block is passed over and the row is simply set again.
void CCardOpen::SelectRow(int n) {
    if (m_nSelectedRow >= 0 && m_nSelectedRow != n) {
        if (stage::Node* old = Row(m_nSelectedRow)) {
            stage::LevelLoader* loader = m_vecRowLoader[static_cast<std::size_t>(m_nSelectedRow)];
            (void)old;
            uikit::SetFrameIfValid(loader->sprite("Bar" + Number(m_nSelectedRow)), 0);
            stage::LevelSprite* info = loader->sprite("Info" + Number(m_nSelectedRow));
            info->setTouchDisabled(true);
            info->setVisible(false);
        }
    }
    if (n < 0 || static_cast<std::size_t>(n) >= m_vecRowLoader.size()) return;
    stage::LevelLoader* loader = m_vecRowLoader[static_cast<std::size_t>(n)];
    uikit::SetFrameIfValid(loader->sprite("Bar" + Number(n)), 1);
    stage::LevelSprite* info = loader->sprite("Info" + Number(n));
    info->setTouchDisabled(false);
    info->setVisible(true);
    m_nSelectedRow = n;
}

void CCardOpen::FillRow(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= m_vecRowLoader.size()) return;
    // The row number becomes a squad index through the size taken at entry, so the row's card is
    // found without being stored.
    const int index = m_nSquadSizeAtStart + n;
    const tagPlayerInfo* card = SquadCard(index);
    if (!card) return;
    const tagTeamInfo& team = Club().my_team;
    stage::LevelLoader* loader = m_vecRowLoader[static_cast<std::size_t>(n)];
    uikit::SetFrameClamped(loader->sprite("Position"), team.GetPlayerEntryPos(index));
    stage::Layer* layer = loader->layer("MAIN_LAYER");
    if (auto* name = dynamic_cast<stage::TextLabel*>(layer->childByTag(kNameTag))) name->setString(card->Tran_CN);
    if (auto* power = dynamic_cast<stage::TextLabel*>(layer->childByTag(kPowerTag)))
        power->setString(Number(team.GetPlayerPower(index, 3, -1)));
    stage::LevelSprite* grade = loader->sprite("Grade");
    // Class 0 has no grade picture. The frames start at class 1, which is frame 0.
    if (card->player_card_class == 0) {
        grade->setVisible(false);
    } else {
        uikit::SetFrameClamped(grade, card->player_card_class - 1);
        grade->setVisible(true);
    }
}

stage::Point CCardOpen::ViewPoint(const stage::TouchRecord* record) const {
    return record && record->touch ? record->touch->locationInView() : stage::Point();
}

// A touch counts as a tap if it ends inside the list's band and has moved no further than kTapSlop
// up or down; a longer move is a scroll. Sideways movement is not measured here.
bool CCardOpen::IsRowTap(const stage::TouchRecord* record) const {
    const stage::Point p = ViewPoint(record);
    if (p.y < kRowTapTop || p.y > kRowTapBottom) return false;
    const int moved = static_cast<int>(p.y - m_ptTouchDown.y);
    return moved <= kTapSlop && moved >= -kTapSlop;
}

void CCardOpen::EventNodeDown(stage::TouchRecord* record) {
    if (Data().touch_lock || !record) return;
    // IsRowTap measures the movement from this point. Bars and Info buttons share the field, so
    // each touch down handler has to set it.
    m_ptTouchDown = ViewPoint(record);
}

void CCardOpen::EventNodeUp(stage::TouchRecord* record) {
    if (Data().touch_lock || !record || !record->sprite || !IsRowTap(record)) return;
    stage::Node* bar = record->sprite;
    const stage::Rect box = bar->boundingBox();
    const stage::Point centre = bar->parent()->convertToWorldSpace(bar->position());
    // The bar's box is rebuilt round its world position, because boundingBox is in the parent's
    // space and the row moves with the scrolling list.
    const stage::Rect hit(centre.x - box.size.width / 2, centre.y - box.size.height / 2, box.size.width,
                          box.size.height);
    const stage::Point touch = record->touch->location();
    // The touch is moved 40 to the left before the test, so the accepted area is the bar's box
    // shifted 40 to the right.
    if (!hit.containsPoint(stage::Point(touch.x - 40, touch.y))) return;
    int n = -1;
    // The row is found by comparing the touched sprite with each row's own bar. A bar that matches
    // none leaves n at -1, and a tap on the selected row changes nothing.
    for (std::size_t i = 0; i < m_vecRowLoader.size(); ++i)
        if (m_vecRowLoader[i]->findSprite("Bar" + Number(static_cast<int>(i))) == bar) n = static_cast<int>(i);
    if (n < 0 || n == m_nSelectedRow) return;
    SelectRow(n);
    const int index = m_nSquadSizeAtStart + n;
    m_pPlayer = SquadCard(index);
    if (m_pPlayer) {
        const tagTeamInfo& team = Club().my_team;
        // Shows the chosen card through ShowCardInView, so a card in squad indexes 0 to 10 gets
        // its line bonus here, unlike in ShowPlayerCard.
        ShowCardInView(*m_pPlayer, index, kRevealScale, team.GetPlayerPower(index, 3, -1),
                       team.GetPlayerEntryPos(index));
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CCardOpen::EventNodeInfoButtonDown(stage::TouchRecord* record) {
    if (Data().touch_lock || !record) return;
    m_ptTouchDown = ViewPoint(record);
    uikit::SetFrameIfValid(record->levelSprite(), 1);
}

void CCardOpen::EventNodeInfoButtonUp(stage::TouchRecord* record) {
    if (Data().touch_lock || !record) return;
    // The normal frame comes back before the tap is judged, so a scroll that began on the button
    // does not leave it looking pressed.
    uikit::SetFrameIfValid(record->levelSprite(), 0);
    if (!IsRowTap(record) || !IsTouchInside(record)) return;
    int n = -1;
    for (std::size_t i = 0; i < m_vecRowLoader.size(); ++i)
        if (m_vecRowLoader[i]->findSprite("Info" + Number(static_cast<int>(i))) == record->sprite)
            n = static_cast<int>(i);
    if (n < 0) return;
    CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
    popup->InitPopup(this, true, true, 60);
    // The popup is given the squad index, not the row number, so the size at entry is added.
    popup->SetPopupInfo(m_nSquadSizeAtStart + n, nullptr);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Undoes a visit: releases the timelines and row loaders, drops the list, and puts the shared
// nodes back for the next sub-scene.
void CCardOpen::LeavePackScene() {
    ReleaseReader(m_pack);
    for (Reader& r : m_revealBack) ReleaseReader(r);
    for (Reader& r : m_revealFront) ReleaseReader(r);
    for (stage::LevelLoader* loader : m_vecRowLoader) loader->release();
    m_vecRowLoader.clear();
    // The row nodes are not released one by one; they were added to the list's content, which
    // leaves with the list below.
    m_vecRow.clear();
    if (m_pOpenedList) {
        m_pOpenedList->removeFromParent(true);
        m_pOpenedList = nullptr;
        // The content pointer is cleared together with the list, so neither is used after the
        // removal.
        m_pListContent = nullptr;
    }
    m_nSelectedRow = -1;
    m_nOpenedCount = 0;
    // The groups below exist once BuildCardSceneNodes has run, so a screen that never showed the
    // pack scene stops here.
    if (!m_bCardSceneBuilt) return;
    for (stage::Node* group : {m_pStopGroup, m_pBuyGroup, m_pSkipGroup}) {
        group->stopAllActions();
        group->setPosition(0, kHiddenY);
    }
    m_pStartButton->stopAllActions();
    SetTouchOn(m_pStartButton, true);
    // The item scenes use the same start button, so it returns to its home place and accepts
    // touches again.
    m_pStartButton->setPosition(kButtonX, kButtonY);
    m_pOpenText->stopAllActions();
    m_pOpenText->setPosition(kButtonX, kButtonY);
    m_pOpenText->setVisible(false);
    m_bAutoOpen = false;
    m_nCardsLeft = 0;
    // Each button has a label sprite named after it, OKText and PListText, which is hidden along
    // with it.
    for (const char* name : {"OK", "PList"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        SetTouchOn(s, false);
        s->setVisible(false);
        uikit::SetShown(m_pLoader->sprite(std::string(name) + "Text"), false);
    }
}
