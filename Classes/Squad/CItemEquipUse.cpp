// The items page's card taps: the press band and tap test, the go-to-shop offer of a used-up item, the elite-cup
// refusal, opening a card pack, equipping and taking off a position item, the skill items' card list, the team-work
// block item's confirmation, and the tutorial's pack hook.
#include <string>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CItemEquip.h"
#include "CItemEquipTables.h"
#include "CPopupChangeSkillUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Touch.h"
#include "stage/TouchObservers.h"

using namespace itemequip;

namespace {

constexpr const char* kGameDb = "GameData.sqlite";

bool Busy() {
    return CGameData::sharedGameData()->touch_lock != 0;
}

// Both ends count: a touch at y 223 or 775 is in, one at 222 or 776 is out.
bool InBand(float viewY) {
    return viewY >= kBandTop && viewY <= kBandBottom;
}

// The pack's row by its code; a code without a row reads every column as 0.
int PackColumn(int code, const char* column) {
    const stage::Dict* row = uikit::FirstRow(kGameDb, "ShopItem", "ItemID", uikit::Decimal(code));
    return row ? row->getInt(column) : 0;
}

// A code of -1 marks the line as empty. A line outside the four writes nothing.
void SetLineItem(tagTeamInfo& team, int line, int code) {
    switch (line) {
        case POS_GK:
            team.gk_item_seq = code;
            break;
        case POS_DF:
            team.df_item_seq = code;
            break;
        case POS_MF:
            team.mf_item_seq = code;
            break;
        case POS_FW:
            team.fw_item_seq = code;
            break;
        default:
            break;
    }
}

}  // namespace

// The card's use button while its count is above 0, else its buy button: card 3 with count 0 gives
// tag 203, with count 2 tag 103. An index outside the current list gives null.
stage::LevelSprite* CItemEquip::ActiveButton(int i) const {
    const std::vector<tagInvenItem>& list = List(m_nCurrentTab);
    if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
    const bool has = list[static_cast<std::size_t>(i)].item_count > 0;
    return CardButton(m_nCurrentTab, (has ? kActionButtonTag : kBuyButtonTag) + i);
}

void CItemEquip::EventItemButtonDown(stage::TouchRecord* record) {
    if (Busy()) return;
    const stage::Point view = record->touch->locationInView();
    if (!InBand(view.y)) return;
    stage::LevelSprite* card = record->levelSprite();
    if (!card) return;
    card->setFrame(1);
    m_TouchDown = view;
    m_pRaisedButton = nullptr;
    // The button is remembered only if nextFrame really moved it, so the release takes back one
    // step exactly when one was made. Without this, a button that could not advance would end one
    // frame too low.
    if (stage::LevelSprite* active = ActiveButton(IndexFromName(card->uniqueName(), "Button"))) {
        const int before = active->frame();
        active->nextFrame();
        if (active->frame() != before) m_pRaisedButton = active;
    }
}

void CItemEquip::EventItemButtonUp(stage::TouchRecord* record) {
    if (Busy()) return;
    stage::LevelSprite* card = record->levelSprite();
    if (!card) return;
    const int i = IndexFromName(card->uniqueName(), "Button");
    card->setFrame(0);
    // Must come before the tap is handled: EquipPositionItem reads this button's frame to tell an
    // equipped card, so the raised frame has to be gone by then. If the active button is no longer
    // the one raised, nothing is stepped back.
    if (m_pRaisedButton && m_pRaisedButton == ActiveButton(i)) m_pRaisedButton->prevFrame();
    m_pRaisedButton = nullptr;

    const stage::Point view = record->touch->locationInView();
    // Only the vertical distance is measured, cut to whole points: a move of 9.8 counts as 9 and
    // is still a tap, 10 is a scroll. Sideways movement is left to the inside test.
    const int moved = static_cast<int>(view.y > m_TouchDown.y ? view.y - m_TouchDown.y : m_TouchDown.y - view.y);
    if (!InBand(view.y) || moved > kTapDistance || !IsTouchInside(record)) return;
    const std::vector<tagInvenItem>& list = List(m_nCurrentTab);
    if (i < 0 || i >= static_cast<int>(list.size())) return;
    const tagInvenItem& item = list[static_cast<std::size_t>(i)];

    // Tested before the elite-cup minimum, so a used-up item gets the shop offer there too, and
    // only counts below 5 other than 0 get the refusal. The stored argument is the tab plus one:
    // tab 2 stores 3.
    if (item.item_count == 0) {
        CGameData::sharedGameData()->scene_arg = m_nCurrentTab + 1;
        CPopupNoticeUI::GetInstance()->ShowGotoShopPopup(parent(), kGotoShopText, this, &CItemEquip::EventPopupButtonUp,
                                                         true, UI_Z_POPUP);
        return;
    }
    if (IsEliteMode() && item.item_count < kEliteMinCount) {
        CPopupNoticeTopUI::GetInstance()->ShowPopup(parent(), kEliteRefusalText, nullptr, UI_Z_TOAST, kToastSeconds);
        return;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    switch (m_nCurrentTab) {
        case 0:
            OpenPack(i);
            break;
        case 1:
            EquipPositionItem(i);
            break;
        default:
            UseOtherItem(i);
            break;
    }
}

// The pack kind, the selected item and the item id are all stored before the scene change starts.
// MainImage 42 with Class 7 opens as kind 80, while MainImage 10 with Class 7 opens as kind 7.
void CItemEquip::OpenPack(int i) {
    const int code = List(INVEN_TAB_PACKS)[static_cast<std::size_t>(i)].item_seq;
    CGameData* data = CGameData::sharedGameData();
    data->card_open_class = PackKind(PackColumn(code, "MainImage"), PackColumn(code, "Class"));
    CClubInfoManager::sharedClubInfoManager()->SetSelectedInvenItem(INVEN_TAB_PACKS, i);
    CYvNet::getInstance()->SetUseItemID(PackColumn(code, "ItemID"));
    JQScene::GoThroughLoading(this, JQSCENE_CARDOPEN);
}

void CItemEquip::EquipPositionItem(int i) {
    stage::LevelLoader* loader = CardLoader(1, i);
    if (!loader) return;
    const int line = loader->sprite("Position")->frame();
    // A card whose line is not one of the four equips nothing and leaves nothing to save.
    if (line < 0 || line >= kLines) return;
    m_bChangePositionItem = true;
    tagTeamInfo& team = m_pEditedTeam ? *m_pEditedTeam : EditedTeam();
    stage::LevelSprite* action = CardButton(1, kActionButtonTag + i);
    // The button's frame is the equipped state: frame 2 means this tap takes the item off, any
    // other frame puts it on.
    if (action && action->frame() == kFrameEquipped) {
        loader->sprite("Used")->setVisible(false);
        action->setFrame(kFrameNormal);
        m_nEquipped[line] = -1;
        SetLineItem(team, line, -1);
    } else {
        const int j = m_nEquipped[line];
        if (j >= 0 && j != i) {
            if (stage::LevelLoader* other = CardLoader(1, j)) other->sprite("Used")->setVisible(false);
            if (stage::LevelSprite* otherAction = CardButton(1, kActionButtonTag + j)) otherAction->setFrame(0);
        }
        loader->sprite("Used")->setVisible(true);
        if (action) uikit::SetFrameIfValid(action, kFrameEquipped);
        m_nEquipped[line] = i;
        SetLineItem(team, line, List(INVEN_TAB_EQUIPMENT)[static_cast<std::size_t>(i)].item_seq);
    }
    // Runs after the line's code is written, so the power sent to the top bar is computed from the
    // changed team.
    team.SortFormationPos(false);
    CTopUI::GetInstance()->SetPower999(team.GetPower999(), true);
}

void CItemEquip::UseOtherItem(int i) {
    const int code = List(INVEN_TAB_OTHER)[static_cast<std::size_t>(i)].item_seq;
    switch (code) {
        case kBlockItem: {
            CYvNet* net = CYvNet::getInstance();
            const int64_t now = net->GetCurrentTimeServerTimeBase() / 1000;
            // The server time is divided by 1000 before it is compared with the stored end time.
            // -1 means no item is running, and an end time equal to now counts as over, so both
            // lead to the confirmation.
            if (net->left_team_work_item_time != -1 && net->left_team_work_item_time > now) {
                CPopupNoticeTopUI::GetInstance()->ShowPopup(parent(), kBlockRunningText, nullptr, UI_Z_TOAST,
                                                            kToastSeconds);
            } else {
                CPopupNoticeUI::GetInstance()->ShowOKPopup(
                    parent(), kBlockConfirmText, this, &CItemEquip::EventUseSkillItemPopupUp, true, UI_Z_POPUP, true);
            }
            break;
        }
        case kSkillRestoreFirst:
        case kSkillRestoreSecond:
            // The first flag tells the two codes of a pair apart and the second tells restore from
            // change: 305060 gives true, false and 306090 gives false, true.
            ShowSelectUseSkillItemPopup(code == kSkillRestoreFirst, false);
            break;
        case kSkillChangeFirst:
        case kSkillChangeSecond:
            ShowSelectUseSkillItemPopup(code == kSkillChangeFirst, true);
            break;
        default:
            break;
    }
}

// The frames are put back before the inside test, so letting go outside leaves the button
// unpressed and the notice open. Inside, any button closes the notice, but only OK goes on to use
// the item.
void CItemEquip::EventUseSkillItemPopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* button = record->levelSprite();
    if (!button) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    button->setFrame(0);
    const bool ok = button->uniqueName() == "OK";
    if (ok) uikit::SetFrameIfValid(notice->m_pOKText, 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    notice->DisablePopUp(false);
    if (ok) CTopUI::GetInstance()->UseBlockItem();
}

// Works like the confirmation's handler: a release outside only resets the frames, and only the
// button named "Button" leads on to the shop. The notice is closed before the scene change begins.
void CItemEquip::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* button = record->levelSprite();
    if (!button) return;
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    button->setFrame(0);
    const bool shop = button->uniqueName() == "Button";
    if (shop) uikit::SetFrameIfValid(notice->m_pButtonText, 0);
    if (!IsTouchInside(record)) return;
    notice->DisablePopUp(false);
    if (shop) JQScene::GoThroughLoading(this, JQSCENE_SHOP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The popup is built on the first call and kept; later calls only show it again with the new
// flags.
void CItemEquip::ShowSelectUseSkillItemPopup(bool variant, bool change) {
    if (!m_pSkillPopup) {
        m_pSkillPopup = new CPopupChangeSkillUI();
        m_pSkillPopup->MakePopup(
            parent(), this, [this](stage::TouchRecord* r) { EventSelectPopupUp(r); }, variant, change);
    }
    m_pSkillPopup->SetVisible(true, variant, change);
}

void CItemEquip::EventSelectPopupUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record->levelSprite();
    if (!sprite || !IsTouchInside(record) || !m_pSkillPopup) return;
    // Other sprites of the popup may report here too; only the close button hides it. The popup
    // object stays for the next showing.
    if (sprite->uniqueName() != "pop_close_btn") return;
    sprite->setFrame(0);
    m_pSkillPopup->SetVisible(false, false, false);
}

// Goes straight to the pack opening, without the touch, count and elite-cup tests of a normal tap,
// and passes the row's Class unchanged instead of mapping it through PackKind.
void CItemEquip::TutorialFunc0() {
    std::vector<tagInvenItem>& list = List(m_nCurrentTab);
    // Nothing to open on an empty list.
    if (list.empty()) return;
    const int code = list[0].item_seq;
    CClubInfoManager::sharedClubInfoManager()->SetSelectedInvenItem(m_nCurrentTab, 0);
    CYvNet::getInstance()->SetUseItemID(PackColumn(code, "ItemID"));
    CGameData::sharedGameData()->card_open_class = PackColumn(code, "Class");
    JQScene::GoThroughLoading(this, JQSCENE_CARDOPEN);
}
