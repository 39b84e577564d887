// The formation board: attaching, building, refreshing, the substitutes panel and the pitch tap.
#include "CTeamManager.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagementScreenRole.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupPlayerInfo.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "JQSceneState.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "stage/Actions.h"
#include "stage/ColorLayer.h"
#include "stage/Ease.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

CTeamManager* CTeamManager::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/TeamManager.plhs";

// Where MakePlayerCard puts the views before the first refresh (the card adds its own shift of (44, -1)).
constexpr stage::Point kKeeperMakePoint{245, -602};
// A spot at (5, 10) is made at x = 19 * 5 - 2 = 93 and y = -72 - 22 * 10 = -292. These places are
// provisional: ReloadData runs PlaceStarter over them.
constexpr float kStarterMakeX = -2;   // + 19 * spot x
constexpr float kStarterMakeY = -72;  // - 22 * spot y
// Substitutes stand in a row, 66 apart: the third one is made at x = 43 + 66 * 2 = 175.
constexpr float kSubMakeX = 43;
constexpr float kSubMakeStep = 66;
constexpr float kSubMakeYPanel = -776;
constexpr float kSubMakeY = -752;

// The substitutes panel: resting heights of its parts and the slide.
constexpr float kPanelTextY = 99;
constexpr float kPanelButtonY = 97;
constexpr float kPanelDownY = 32;
// The panel rests at 32 when down and at 32 + 130 = 162 when up, so the limit must stay between
// these two heights. Changing the slide or the resting height means checking this value too.
constexpr float kPanelUpLimit = 100;  // above: the panel is up
constexpr float kPanelSlide = 130;
constexpr float kPanelSeconds = 0.5f;
// With the tab text at its resting 99, a substitute's layer lies at 99 - 876 = -777; after the
// slide the text is at 229 and the layer at -647.
constexpr float kSubBelowText = 853 + 23;  // a substitute's layer y = tab text y - this

// Line-power labels: forwards, midfielders, defenders, goalkeeper.
constexpr stage::Point kLinePowerAt[4] = {{81, 157}, {113, 157}, {144, 157}, {176, 157}};
constexpr int kLinePowerLine[4] = {3, 2, 1, 0};

// The dark overlay of a substituted-out player.
constexpr stage::Color4 kOverlayColour{0, 0, 0, 150};
constexpr int kSubstitutedOverlayZ = 100;  // over the card's own pieces

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlack{0, 0, 0};

// Sixteen bytes hold the longest 32-bit value, "-2147483648", which needs 11 characters and the
// terminator.
std::string Decimal(int v) {
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d", v);
    return buffer;
}

}  // namespace

CTeamManager* CTeamManager::GetInstance() {
    return JqStaticInstance(m_Inst);
}

// Reads the pointer directly instead of calling GetInstance, so a refresh request does not bring a
// board into being. Until InitGUI has made the loader there is nothing to refresh.
void CTeamManager::ReloadBuiltBoard() {
    if (m_Inst && m_Inst->m_pLoader) m_Inst->ReloadData();
}

CTeamManager::CTeamManager() = default;

// The card views come from plain new in InitGUI, so the board holds one reference to each and
// gives it back here, as it does for the loader.
CTeamManager::~CTeamManager() {
    if (m_pBoostList) {
        m_pBoostList->removeFromParent(true);
        m_pBoostList = nullptr;
    }
    for (CPlayerCard*& card : m_pPlayerCard) {
        if (card) card->release();
        card = nullptr;
    }
    if (m_pLoader) {
        m_pLoader->release();
        m_pLoader = nullptr;
    }
}

// ---- attaching ------------------------------------------------------------------------------------------------

void CTeamManager::InitSquadUI(stage::Node* parent, int emblemFrame, bool editable, eTypeSquad type, tagTeamInfo* team,
                               int boostMode, int z) {
    // Type, team and panel flags are stored before anything is built or refreshed, because
    // InitGUI, ReloadData and InitEvent all read them.
    m_eTypeSquad = type;
    m_bEditable = editable;
    if (team) {
        m_pTeamInfo = team;
    } else {
        // Without a given team the elite cup team is taken only when the management scene was
        // entered from the elite cup; every other route shows the club's own team. The board keeps
        // a pointer to that data, not a copy, so the team must outlive its use here.
        CGameData* data = CGameData::sharedGameData();
        const bool eliteCup = data->next_scene == JQSCENE_MANAGEMENT && data->prev_scene == JQSCENE_ELITE_WORLDCUP;
        m_pTeamInfo = eliteCup ? &data->elite_cup_team : &CClubInfoManager::sharedClubInfoManager()->my_team;
    }
    // Mode 0 means no boost list, 2 places the strip at the top, and other values leave it at the
    // bottom. Match and pre-match boards force the top place and the substitutes panel, but do not
    // switch the list on.
    m_bBoostList = boostMode != 0;
    m_bBoostTop = boostMode == 2;
    m_bSubPanel = false;
    if (type == TYPE_SQUAD_MATCH || type == TYPE_SQUAD_PREMATCH) m_bBoostTop = m_bSubPanel = true;

    // A board that was built before is reused. It leaves its old parent first, since a node can
    // have only one, and the touch and drag flags are reset so that nothing from the last showing
    // carries over.
    if (m_pLoader) {
        DisableSquadUI();
        ReloadData();
        SetSubPlayerPanel(m_bSubPanel);
        if (m_pEmblem) m_pEmblem->setFrame(emblemFrame);
        if (parent) parent->addChild(this, z);
        // Comes after ReloadData has put the starters at their full-size places; at scale 1 the
        // vertical shift is zero.
        SetPlayerCardScale(1);
        setVisible(true);
        m_pBoardLayer->setPositionY(0);
        m_bLockTouch = false;
        m_bMoveCard = false;
        m_bDragCard = false;
        return;
    }
    // First showing: the views must exist before ReloadData, which returns at once without a
    // loader. Adding to the parent comes last, so that onEnter registers touches on a finished
    // board with the right panel mode.
    InitGUI();
    ReloadData();
    SetSubPlayerPanel(m_bSubPanel);
    if (m_pEmblem) m_pEmblem->setFrame(emblemFrame);
    if (parent) parent->addChild(this, z);
}

// Switches the team behind the board without refilling the cards; they show the former team's
// players until ReloadData runs. A null team changes nothing.
void CTeamManager::SetTeamInfoClub(tagTeamInfo* team, eTypeSquad type, bool editable, bool /*unused*/) {
    if (!team) return;
    m_pTeamInfo = team;
    m_eTypeSquad = type;
    if (m_pEmblem) m_pEmblem->setFrame(team->team_emblem);
    m_bEditable = editable;
    SetSubPlayerPanel(type == TYPE_SQUAD_MATCH || type == TYPE_SQUAD_PREMATCH);
}

// Takes the board off its parent but keeps it built for the next InitSquadUI. Finger ids go back
// to -1, because a stale id would make the handlers ignore the next finger.
void CTeamManager::DisableSquadUI() {
    if (!parent()) return;
    m_nPanelTouch = m_nGroundTouch = -1;
    ReleaseCardTouch();
    m_bDragCard = false;
    for (int i = 0; i < kStarters; ++i) ShowSelectLine(i, false, teamboard::LineColour(0));
    // Passing false leaves out the cleanup, since the same board is attached again later.
    removeFromParent(false);
}

void CTeamManager::ShowSquardInfo(bool show) {
    for (stage::TextLabel* label : m_pLinePower) {
        if (label) label->setVisible(show);
    }
    if (m_pLoader) m_pLoader->sprite("PowerPanel")->setVisible(show);
}

// The shift is added to the current height, so the starters must be at their full-size places
// beforehand. At scale 0.5 and a height of 853 a layer moves up by 853 - 426.5 = 426.5. A second
// call without PlaceStarter in between would add its shift on top of the first.
void CTeamManager::SetPlayerCardScale(float scale) {
    if (!m_pLoader) return;
    for (int i = 0; i < kStarters; ++i) {
        stage::Layer* layer = CardLayer(i);
        if (!layer) continue;
        layer->setScale(scale);
        m_pPlayerCard[i]->m_fScale = scale;
        layer->setPositionY(layer->positionY() + kScreenHeight - scale * kScreenHeight);
        layer->setVisible(true);
    }
}

void CTeamManager::SetShowFormation(bool on) {
    m_bShowFormation = on;
    if (!m_bBoostList || !m_pBoostList) return;
    if (on) {
        m_pBoostList->setTouchEnabled(false);
        // EventPanelDown and EventPanelUp do nothing while the formation flag is set, so the user
        // could not lower a raised panel; it is slid down here instead.
        if (m_bSubPanel && IsUpSubPlayerPanel()) MoveSubPlayerPanel();
    } else if (m_nBoostCount > 6) {
        // Touch returns only when there are more than six boosts: with 7 the list is enabled
        // again, with 6 it is left as it is.
        m_pBoostList->setTouchEnabled(true);
    }
}

// The answer comes from the management screen found from the board's parent; on a board with no
// such screen above it the result is false.
bool CTeamManager::IsShowFormationPreset() {
    CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent());
    return hub && hub->IsPresetShown();
}

void CTeamManager::SetHideForamtionPreset() {
    if (CManagementScreenRole* hub = CManagementScreenRole::FindFrom(parent())) hub->SetPresetHideRequest();
}

// ---- building -------------------------------------------------------------------------------------------------

void CTeamManager::InitGUI() {
    m_bMoveCard = false;
    m_ptDragMin = stage::Point(teamboard::kDragMin.x, teamboard::kDragMin.y);
    m_ptDragMax = stage::Point(teamboard::kDragMax.x, teamboard::kDragMax.y);

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pBoardLayer = m_pLoader->layer("MAIN_LAYER");
    m_pLeftArrow = m_pLoader->sprite("LeftArrow");
    m_pRightArrow = m_pLoader->sprite("RightArrow");
    m_pEmblem = m_pLoader->sprite("Emblem");
    m_pLoader->sprite("BoostIcon")->setVisible(false);

    // The band lies over the pitch and under the cards, which are added after it.
    m_pBand = stage::ColorLayer::create(stage::Color4{0, 0, 0, 0}, 0, 0);
    m_pBand->setVisible(false);
    addChild(m_pBand, 0);

    // The team must be set before this point; InitSquadUI does so on both of its paths.
    const tagTeamInfo& team = *m_pTeamInfo;
    const int entries = static_cast<int>(team.squad.size());
    // All views are made even for a short squad, so that later loops can index them without a null
    // test. Places without a player get dummy values and a hidden layer.
    for (int i = 0; i < kCardViews; ++i) {
        auto* card = new CPlayerCard();
        m_pPlayerCard[i] = card;
        const bool filled = i < kStarters && i < entries;
        stage::Point at;
        if (i == 0) {
            at = kKeeperMakePoint;
        } else if (i < kStarters) {
            // The goalkeeper has no spot of its own, so view 1 uses spot[0], view 2 uses spot[1],
            // and so on.
            const tagPoint& s = team.spot[i - 1];
            at = stage::Point(19 * s.x + kStarterMakeX, kStarterMakeY - 22 * s.y);
        } else {
            at = stage::Point(kSubMakeX + kSubMakeStep * static_cast<float>(i - kStarters),
                              m_bSubPanel ? kSubMakeYPanel : kSubMakeY);
        }
        if (filled) {
            const tagPlayerInfo& p = team.squad[static_cast<std::size_t>(i)];
            card->MakePlayerCard(this, team.GetPlayerEntryPos(i), p.player_card_class, p.player_condition,
                                 p.player_potenial, p.Tran_CN, Decimal(team.GetPlayerPower(i, STAT_TYPE_POSITION, -1)),
                                 p.player_re_level, at, p.CardCategory, p.face_image, 0, 1);
            card->m_pCaptain->setVisible(p.player_seq == team.captain_player_seq);
            // The potential mark needs more than one card of the same player id: a count of 2
            // shows it, a count of 1 does not.
            if (m_bEditable) card->SetShowPotential(CYvNet::getInstance()->CardCountOf(p.player_id) > 1);
        } else {
            card->MakePlayerCard(this, POS_FW, 0, 2, 1, "dummy", "40", 0, at, 0, nullptr, 0, 1);
            card->GetMainLayer()->setVisible(false);
        }
        // A layer scales about its centre by default; the views scale about their bottom-left corner, the
        // corner SetPlayerCardScale's shift (y + 853 - scale * 853) is written for, so that a smaller card keeps
        // its top edge and its centre line where the full-size card has them.
        card->GetMainLayer()->setAnchorPoint(stage::Point(0, 0));
        stage::LevelSprite* body = card->GetLHSprite("CardBody");
        const stage::Size size = body->contentSize();
        auto* overlay = stage::ColorLayer::create(kOverlayColour, size.width, size.height);
        overlay->setBlendFunc({770, 771});
        // The body is placed by its centre and the overlay by its lower-left corner, hence the
        // half sizes. A body 60 wide at x = 40 gives an overlay starting at x = 10.
        overlay->setPosition(body->positionX() - size.width / 2, body->positionY() - size.height / 2);
        overlay->setVisible(false);
        card->GetMainLayer()->addChild(overlay, kSubstitutedOverlayZ, kOverlayTag);
        for (const char* name : {"SelectLine", "Info", "Warning", "Reservation"}) card->GetLHSprite(name);
        card->GetLHSprite("SelectLine")->setVisible(false);
        card->GetLHSprite("Info")->setVisible(false);
    }

    // The panel's parts leave the level's layer for the board itself.
    m_pSubPanel = m_pLoader->sprite("gp_playerpanel");
    m_pPanelText = m_pLoader->sprite("gp_panelopen_txt");
    m_pPanelButton = m_pLoader->sprite("gp_panelopen_btn");
    // Panel at 1, tab at 2: starters at order 0 pass beneath the panel, while substitutes, which
    // FillCard raises to 2 in panel mode, lie above it.
    const std::pair<stage::LevelSprite*, int> panelParts[] = {{m_pSubPanel, 1}, {m_pPanelText, 2}, {m_pPanelButton, 2}};
    for (const auto& part : panelParts) {
        // Removing a sprite drops its parent's reference, which may be the last one. The extra
        // retain keeps it alive until addChild has taken a new reference.
        part.first->retain();
        part.first->removeFromParent(false);
        addChild(part.first, part.second);
        part.first->release();
    }
    m_pSubPanel->setVisible(false);
    m_pSubPanel->setPositionY(kPanelDownY);

    // The labels start empty and get their numbers in ReloadData. As children of the level's layer
    // they move with it.
    for (int k = 0; k < 4; ++k) {
        m_pLinePower[k] = stage::TextLabel::create("", "fonts/arialbd.ttf", 12);
        m_pLinePower[k]->setPosition(kLinePowerAt[k]);
        m_pBoardLayer->addChild(m_pLinePower[k]);
    }
}

// ---- refreshing -----------------------------------------------------------------------------------------------

int CTeamManager::ShownEntries() const {
    // Bounds both the squad and the card views: a short squad gives its own size, a long one is
    // cut at kCardViews, and no team gives 0. Loops running up to this count may index either
    // array.
    if (!m_pTeamInfo) return 0;
    return std::min(static_cast<int>(m_pTeamInfo->squad.size()), kCardViews);
}

// Gives null for an index out of range or a view not yet made, so callers with an unchecked index
// must test the result.
stage::Layer* CTeamManager::CardLayer(int index) const {
    if (index < 0 || index >= kCardViews || !m_pPlayerCard[index]) return nullptr;
    return m_pPlayerCard[index]->GetMainLayer();
}

// Looks a sprite up by its "CardBody", the piece ObserveCard registers for touches, so a touched
// sprite can be turned back into a view index. An unknown or null sprite gives -1.
int CTeamManager::CardIndexOf(const stage::Node* sprite) const {
    if (!sprite) return -1;
    for (int i = 0; i < kCardViews; ++i) {
        if (m_pPlayerCard[i] && m_pPlayerCard[i]->GetLHSprite("CardBody") == sprite) return i;
    }
    return -1;
}

// A visible layer is not enough; the squad must also have an entry at this place.
bool CTeamManager::CardVisible(int index) const {
    const stage::Layer* layer = CardLayer(index);
    return layer && layer->isVisible() && index < ShownEntries();
}

// The view says which card is drawn on, the entry which player and place are read. Neither is
// checked, so the entry must lie below the squad's size and the view must have been made.
void CTeamManager::FillCard(int view, int entry, bool hidePower) {
    CPlayerCard* card = m_pPlayerCard[view];
    const tagTeamInfo& team = *m_pTeamInfo;
    const tagPlayerInfo& p = team.squad[static_cast<std::size_t>(entry)];
    // The bonus array is read for starters only; substitutes get 0.
    const int bonus = entry < kStarters ? team.bonus[entry] : 0;
    card->RefreshCard(team.GetPlayerEntryPos(entry), p.player_card_class, p.player_condition, p.player_potenial,
                      p.Tran_CN, Decimal(team.GetPlayerPower(entry, STAT_TYPE_POSITION, -1)), p.player_re_level,
                      p.CardCategory, p.face_image, bonus, 1);
    if (stage::TextLabel* power = card->GetLabel(CPlayerCard::TAG_POWER)) power->setVisible(!hidePower);
    card->m_pCaptain->setVisible(p.player_seq == team.captain_player_seq);
    card->SetShowPotential(m_bEditable && CYvNet::getInstance()->CardCountOf(p.player_id) > 1);
    // In panel mode substitutes go above the panel, whose order is 1, and starters below it.
    if (m_bSubPanel) reorderChild(card->GetMainLayer(), entry < kStarters ? 0 : 2);
}

// The goalkeeper stands at a fixed point; the others are converted from their spot, which is
// stored one index lower. The layer is used unchecked, so the board must be built.
void CTeamManager::PlaceStarter(int i) {
    stage::Layer* layer = CardLayer(i);
    if (i == 0) {
        layer->setPosition(teamboard::kGoalkeeperPoint.x, teamboard::kGoalkeeperPoint.y);
        return;
    }
    const tagPoint& s = m_pTeamInfo->spot[i - 1];
    const teamboard::BoardPoint at = teamboard::StandPointOfSpot(s.x, s.y);
    layer->setPosition(at.x, at.y);
}

// Records are looked up by place in the squad, not by serial, so they must be in the same order as
// the squad; ResortStep keeps the two together. Outside a live match the answer is false.
bool CTeamManager::IsRedCard(int index) const {
    if (m_eTypeSquad != TYPE_SQUAD_MATCH || index < 0 || index >= kCardViews) return false;
    return CGameData::sharedGameData()->player_record[0][index].m_nRed > 0;
}

bool CTeamManager::IsSubstitutedOut(int index) const {
    if (index < 0 || index >= ShownEntries()) return false;
    const uint32_t serial = m_pTeamInfo->squad[static_cast<std::size_t>(index)].player_seq;
    for (int32_t s : CGameData::sharedGameData()->applied_changes[0]) {
        // Applied changes hold signed serials. The cast lets one above the signed range still
        // match: a stored -1 equals the unsigned 4294967295.
        if (static_cast<uint32_t>(s) == serial) return true;
    }
    return false;
}

// Changes still pending count as used as well: one pending pair and two applied entries give 3.
int CTeamManager::SubstitutionsUsed() const {
    const CGameData* data = CGameData::sharedGameData();
    return static_cast<int>(data->pending_changes[0].size() + data->applied_changes[0].size());
}

// A pending change is a pair of serials, and the player may be on either side of it. For the pair
// (7, 20), player 7 yields 20 and player 20 yields 7. When false is returned, partner keeps its
// old value.
bool CTeamManager::PendingPartner(int index, uint32_t& partner) const {
    if (index < 0 || index >= ShownEntries()) return false;
    const uint32_t serial = m_pTeamInfo->squad[static_cast<std::size_t>(index)].player_seq;
    for (const auto& change : CGameData::sharedGameData()->pending_changes[0]) {
        if (change.first == serial) {
            partner = change.second;
            return true;
        }
        if (change.second == serial) {
            partner = change.first;
            return true;
        }
    }
    return false;
}

void CTeamManager::ReloadData() {
    if (!m_pLoader || !m_pTeamInfo) return;
    const bool match = m_eTypeSquad == TYPE_SQUAD_MATCH;
    const int shown = ShownEntries();
    CGameData* data = CGameData::sharedGameData();

    // The substitutes' stamina follows their players through the refresh.
    struct Gauge {
        uint32_t serial;
        int value, maximum;
    } gauges[kCardViews - kStarters] = {};
    // Each gauge is saved with the serial of its player before any card is refilled, so that it
    // can be found again by player and not by view.
    if (match) {
        for (int i = kStarters; i < shown; ++i) {
            gauges[i - kStarters] = {m_pTeamInfo->squad[static_cast<std::size_t>(i)].player_seq,
                                     m_pPlayerCard[i]->m_nGaugeValue, m_pPlayerCard[i]->m_nGaugeMax};
        }
    }

    // Sets the signs that FillCard leaves alone. It turns them off as well as on, because a view
    // may have shown another player, or a match, before this refresh.
    auto marks = [&](int i) {
        CPlayerCard* card = m_pPlayerCard[i];
        const tagPlayerInfo& p = m_pTeamInfo->squad[static_cast<std::size_t>(i)];
        stage::TextLabel* power = card->GetLabel(CPlayerCard::TAG_POWER);
        if (power) power->setString(Decimal(m_pTeamInfo->GetPlayerPower(i, STAT_TYPE_POSITION, -1)));
        card->GetLHSprite("Reservation")->setVisible(false);
        card->GetLHSprite("Position")->setFrame(p.player_position);
        // Compares the player's own position with the one his place in the formation asks for. A
        // mismatch shows the warning and turns the power black; a match gives white.
        const bool inPosition = p.player_position == m_pTeamInfo->GetPlayerEntryPos(i);
        card->GetLHSprite("Warning")->setVisible(!inPosition);
        card->SetPowerColor(inPosition ? kWhite : kBlack);
        stage::Node* overlay = card->GetMainLayer()->childByTag(kOverlayTag);
        if (overlay) overlay->setVisible(match && IsSubstitutedOut(i));
        stage::LevelSprite* noti = card->GetLHSprite("NotiCard");
        if (match) {
            const tagRecordPlayer& r = data->player_record[0][i];
            // Red is tested before yellow, so a player with one red and two yellows shows the red
            // frame only.
            if (r.m_nRed > 0) {
                noti->setFrame(1);
                noti->setVisible(true);
            } else if (r.m_nYellow > 0) {
                noti->setFrame(0);
                noti->setVisible(true);
            } else {
                noti->setVisible(false);
            }
        } else {
            noti->setVisible(false);
        }
    };

    for (int i = 0; i < kStarters; ++i) {
        // A short squad from the server: views past its end stay hidden and take no touches.
        if (i >= shown) {
            CardLayer(i)->setVisible(false);
            continue;
        }
        FillCard(i, i, false);
        PlaceStarter(i);
        CardLayer(i)->setVisible(true);
        marks(i);
        if (match) m_pPlayerCard[i]->SetHPGuage(-1, -1);
    }
    // This is a range test on the enum, so it depends on the order of eTypeSquad: a type inserted
    // between these two would also get substitutes.
    const bool substitutes = m_eTypeSquad >= TYPE_SQUAD_CREATE && m_eTypeSquad <= TYPE_SQUAD_PREMATCH;
    for (int i = kStarters; i < kCardViews; ++i) {
        if (i >= shown || !substitutes) {
            CardLayer(i)->setVisible(false);
            continue;
        }
        FillCard(i, i, false);
        marks(i);
        // On the create board the substitutes are filled and marked but stay hidden.
        CardLayer(i)->setVisible(m_eTypeSquad != TYPE_SQUAD_CREATE);
    }
    if (substitutes) CheckChangeState();
    if (match) {
        for (int i = kStarters; i < shown; ++i) {
            const uint32_t serial = m_pTeamInfo->squad[static_cast<std::size_t>(i)].player_seq;
            for (const Gauge& g : gauges) {
                // Unused gauge slots are zeroed, so the test against 0 keeps them from being
                // applied to a player whose serial is 0.
                if (g.serial == serial && g.serial != 0) m_pPlayerCard[i]->SetHPGuage(g.value, g.maximum);
            }
        }
    }

    InitBoostList();
    // After a refresh a view may hold another player, so a selection kept by index could point at
    // the wrong one.
    ClearSelection();
    for (int k = 0; k < 4; ++k) m_pLinePower[k]->setString(Decimal(m_pTeamInfo->GetPower999ByPos(kLinePowerLine[k])));
}

// The tint matters only when the line is shown; callers that hide it pass LineColour(0) merely to
// fill the argument.
void CTeamManager::ShowSelectLine(int view, bool show, teamboard::Tint tint) {
    if (!m_pPlayerCard[view] || !m_pPlayerCard[view]->GetLoader()) return;
    stage::LevelSprite* line = m_pPlayerCard[view]->GetLHSprite("SelectLine");
    line->setVisible(show);
    if (show) line->setColor(stage::Color3{tint.r, tint.g, tint.b});
}

void CTeamManager::ShowInfo(int view, bool show, int frame) {
    if (!m_pPlayerCard[view] || !m_pPlayerCard[view]->GetLoader()) return;
    stage::LevelSprite* info = m_pPlayerCard[view]->GetLHSprite("Info");
    info->setVisible(show);
    if (show) info->setFrame(frame);
}

// An index of -1 means no selection. The range test keeps it from reaching the view array, and a
// repeated call does no harm.
void CTeamManager::ClearSelection() {
    if (m_nSelectCard >= 0 && m_nSelectCard < kCardViews) {
        ShowSelectLine(m_nSelectCard, false, teamboard::LineColour(0));
        ShowInfo(m_nSelectCard, false, 0);
    }
    m_nSelectCard = -1;
}

// ---- substitutes panel ----------------------------------------------------------------------------------------

void CTeamManager::SetSubPlayerPanel(bool on) {
    // Stored before the loader test, because InitGUI reads the flag to choose the substitutes'
    // first height.
    m_bSubPanel = on;
    if (!m_pLoader) return;
    m_pSubPanel->setVisible(on);
    m_pPanelText->setVisible(on);
    m_pPanelButton->setVisible(on);
    // Turning the panel on or off puts its parts back at their lowered heights, whatever slide
    // came before. The substitutes' heights are derived from the text, so the text must be placed
    // first.
    m_pPanelText->setPositionY(kPanelTextY);
    m_pPanelButton->setPositionY(kPanelButtonY);
    m_pSubPanel->setPositionY(kPanelDownY);
    m_pPanelButton->setFlipY(!on);
    for (int i = kStarters; i < kCardViews; ++i) {
        stage::Layer* layer = CardLayer(i);
        layer->setPositionY(m_pPanelText->positionY() - kSubBelowText);
        layer->setVisible(on && i < ShownEntries());
        // The panel is lowered at this point, so its cards take no touches; MoveSubPlayerPanel
        // enables them when it opens.
        m_pPlayerCard[i]->GetLHSprite("CardBody")->setTouchDisabled(true);
    }
    // On the stage the substitutes take touches exactly in panel mode. Registering again would drop the claim of
    // a finger that is down, so only views whose state changes are touched.
    if (isRunning()) {
        for (int i = kStarters; i < kCardViews; ++i) {
            if (m_pPlayerCard[i]->GetLHSprite("CardBody")->touchObservers().isRegistered() != on) ObserveCard(i, on);
        }
    }
}

// Judged from the present height, so the answer changes partway through a slide: at the resting 32
// it is false, at 162 true.
bool CTeamManager::IsUpSubPlayerPanel() {
    return m_pSubPanel && m_pSubPanel->positionY() > kPanelUpLimit;
}

void CTeamManager::MoveSubPlayerPanel() {
    // The slides are relative moves. Starting another from a halfway height would leave the panel
    // off its two resting places, so a call during a slide is dropped.
    if (!m_pSubPanel || m_pSubPanel->numberOfRunningActions() > 0) return;
    const bool closing = IsUpSubPlayerPanel();
    const int shown = ShownEntries();
    for (int i = kStarters; i < shown; ++i) {
        stage::Layer* layer = CardLayer(i);
        if (closing) {
            // Closing hides the substitutes at once, except for a card being dragged, which must
            // stay under the finger.
            if (m_pPlayerCard[i]->GetLHSprite("CardBody") != m_pDragSprite) layer->setVisible(false);
        } else {
            layer->setVisible(true);
            ShowSelectLine(i, false, teamboard::LineColour(0));
            // Before opening, each card is lined up with the lowered text, at 99 - 876 = -777, so
            // that cards and panel rise together.
            layer->setPositionY(m_pPanelText->positionY() - kSubBelowText);
        }
    }
    const float dy = closing ? -kPanelSlide : kPanelSlide;
    // A new action is built on every call, because each node needs one of its own.
    auto move = [dy] { return stage::act::easeExponentialOut(stage::act::moveBy(kPanelSeconds, stage::Point(0, dy))); };
    for (int i = kStarters; i < shown; ++i) {
        // The selected card keeps its place, order and touch state while the others slide.
        if (i == m_nSelectCard) continue;
        stage::Layer* layer = CardLayer(i);
        m_pPlayerCard[i]->GetLHSprite("CardBody")->setTouchDisabled(closing);
        reorderChild(layer, 2);
        layer->runAction(move());
    }
    m_pPanelText->runAction(move());
    m_pPanelButton->runAction(move());
    // All the moves last equally long, so one callback on the panel is enough to mark the end of
    // the whole slide.
    m_pSubPanel->runAction(stage::act::sequence({move(), stage::act::callFunc([this] { CloseSubPlayerPanel(); })}));
    m_bPanelMoving = true;
}

// Runs after both opening and closing, despite its name. The flip is read from the final height,
// so it must not be called before the move has finished.
void CTeamManager::CloseSubPlayerPanel() {
    if (m_pPanelButton) m_pPanelButton->setFlipY(IsUpSubPlayerPanel());
    m_bPanelMoving = false;
}

void CTeamManager::InitSubPlayerPanel() {
    m_pPanelText->onTouchBegan(this, &CTeamManager::EventPanelDown);
    m_pPanelText->onTouchEnded(this, &CTeamManager::EventPanelUp);
}

void CTeamManager::EventPanelDown(stage::TouchRecord* record) {
    // A press refused here records no finger, so its release finds a different id in EventPanelUp
    // and is ignored too.
    if (m_bLockTouch || m_bShowFormation) return;
    // One finger owns the tab until it is lifted; a second one is ignored.
    if (m_nPanelTouch != -1) return;
    m_nPanelTouch = record->touch->id();
    if (isVisible() && m_pPanelText->isVisible() && m_bSubPanel) {
        m_pPanelText->setFrame(1);
        m_pPanelButton->setFrame(1);
    }
}

void CTeamManager::EventPanelUp(stage::TouchRecord* record) {
    if (record->touch->id() != m_nPanelTouch) return;
    // The tab's touch is released on every end, so a lock set meanwhile never keeps later taps out.
    m_nPanelTouch = -1;
    if (m_bLockTouch || m_bShowFormation) return;
    if ((isVisible() || m_pPanelText->isVisible()) && m_bSubPanel) {
        m_pPanelText->setFrame(0);
        m_pPanelButton->setFrame(0);
        MoveSubPlayerPanel();
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    }
}

// ---- pitch tap ------------------------------------------------------------------------------------------------

void CTeamManager::EventGroundDown(stage::TouchRecord* record) {
    // The pitch follows a single finger in the same way, apart from the card and tab fingers.
    if (m_nGroundTouch != -1) return;
    m_nGroundTouch = record->touch->id();
}

void CTeamManager::EventGroundUp(stage::TouchRecord* record) {
    if (record->touch->id() != m_nGroundTouch) return;
    m_nGroundTouch = -1;
    // A pitch tap clears the selection only when no card is moving and no finger holds a card;
    // otherwise it would cancel a swap or drag in progress.
    if (m_bLockTouch || m_bMoveCard || m_nCardTouch != -1) return;
    if (record->sprite->isVisible() && m_nSelectCard >= 0) ClearSelection();
}

// ---- stage ----------------------------------------------------------------------------------------------------

void CTeamManager::onEnter() {
    // Touch handlers are registered at each entry, since the same board is attached and detached
    // repeatedly.
    stage::Layer::onEnter();
    InitEvent();
}

void CTeamManager::onExit() {
    ClearSelection();
    // A finger still down when the board leaves never reports its end here.
    ReleaseCardTouch();
    m_bDragCard = false;
    m_nGroundTouch = m_nPanelTouch = -1;
    // The player popup hangs on a node above the board, so it would stay open when the board
    // leaves. The pointer is tested directly so that no popup is created just to be closed.
    if (CPopupPlayerInfo::m_Inst) CPopupPlayerInfo::m_Inst->DisablePopup();
    stage::Layer::onExit();
}

void CTeamManager::ObserveCard(int view, bool on) {
    stage::LevelSprite* body = m_pPlayerCard[view]->GetLHSprite("CardBody");
    if (!on) {
        body->stopTouchObservers();
        return;
    }
    // Swallowing keeps a touch on a card from also reaching the pitch below, whose tap clears the
    // selection.
    body->setSwallow(true);
    body->onTouchBegan(this, &CTeamManager::EventNewCardTouchDown);
    body->onTouchMoved(this, &CTeamManager::EventNewCardDrag);
    body->onTouchEnded(this, &CTeamManager::EventNewCardTouchUp);
    body->onTouchCancelled(this, &CTeamManager::EventNewCardTouchCancel);
}

void CTeamManager::InitEvent() {
    if (!m_pLoader) return;
    stage::LevelSprite* ground = m_pLoader->sprite("Ground");
    ground->onTouchBegan(this, &CTeamManager::EventGroundDown);
    ground->onTouchEnded(this, &CTeamManager::EventGroundUp);
    // Starters can always be touched, substitutes only in panel mode; SetSubPlayerPanel applies
    // the same rule when the mode changes on the stage.
    for (int i = 0; i < kCardViews; ++i) ObserveCard(i, i < kStarters || m_bSubPanel);
    m_pLeftArrow->onTouchBegan(this, &CTeamManager::EventBoostLeftButtonDown);
    m_pLeftArrow->onTouchEnded(this, &CTeamManager::EventBoostLeftButtonUp);
    m_pRightArrow->onTouchBegan(this, &CTeamManager::EventBoostRightButtonDown);
    m_pRightArrow->onTouchEnded(this, &CTeamManager::EventBoostRightButtonUp);
    InitSubPlayerPanel();
    RegisterBoostIcons();

    stage::LevelSprite* box = m_pLoader->sprite("BoostBox");
    if (m_bBoostTop) {
        box->setPositionY(736);
        box->setFlipY(true);
        m_pLeftArrow->setPositionY(740);
        m_pRightArrow->setPositionY(740);
    } else {
        box->setPositionY(109);
        box->setFlipY(false);
        stage::Rect r = box->textureRect();
        // A texture rectangle without a width would make the strip vanish, so the sprite's content
        // width stands in before the height is cut to 60.
        if (r.size.width <= 0) r.size.width = box->contentSize().width;
        r.size.height = 60;
        box->setTextureRect(r);
        m_pLeftArrow->setPositionY(105);
        m_pRightArrow->setPositionY(105);
    }
}

// ---- shared steps ---------------------------------------------------------------------------------------------

void CTeamManager::ResortStep() {
    CGameData* data = CGameData::sharedGameData();
    const bool match = m_eTypeSquad == TYPE_SQUAD_MATCH;
    // The serials must be noted in the old order, before the squad is sorted. They tell which
    // player each match record belongs to, and places past the squad's end get -1.
    if (match) {
        for (int k = 0; k < kCardViews; ++k) {
            data->record_serials[k] =
                k < static_cast<int>(m_pTeamInfo->squad.size())
                    ? static_cast<int32_t>(m_pTeamInfo->squad[static_cast<std::size_t>(k)].player_seq)
                    : -1;
        }
    }
    m_pTeamInfo->SortFormationPos(false);
    // Follows the sort, so that the records are brought into the squad's new order; IsRedCard and
    // ReloadData read them by squad index.
    if (match) data->SortRecordPlayer(*m_pTeamInfo);
}

void CTeamManager::SetTopBarPower() {
    CTopUI::GetInstance()->SetPower999(m_pTeamInfo->GetPower999(), true);
}

// In the management scene popups go on the board's parent, elsewhere one level higher if there is
// one. A detached board gives null, and callers then show nothing.
stage::Node* CTeamManager::PopupParent() const {
    stage::Node* p = parent();
    if (CGameData::sharedGameData()->next_scene == JQSCENE_MANAGEMENT || !p || !p->parent()) return p;
    return p->parent();
}

void CTeamManager::ShowToast(int textId) {
    stage::Node* on = PopupParent();
    if (!on) return;
    CPopupNoticeTopUI::GetInstance()->ShowPopup(on, textId, nullptr, 50000, 2.0f);
}

void CTeamManager::OpenPlayerInfo(int index, bool first, bool second) {
    stage::Node* on = PopupParent();
    if (!on) return;
    const bool home = CGameData::sharedGameData()->next_scene == JQSCENE_HOME;
    // Only a read-only board in the home scene uses the high order 3000; an editable one there, or
    // a board in another scene, uses 60.
    const int z = !m_bEditable && home ? 3000 : 60;
    CPopupPlayerInfo* popup = CPopupPlayerInfo::GetInstance();
    popup->InitPopup(on, first, second, z);
    popup->SetPopupInfo(index, m_pTeamInfo);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// Compares addresses, not contents: a copy of the club's team counts as foreign. This works
// because the board stores the pointer it was given.
bool CTeamManager::IsOwnOrEliteTeam() const {
    return m_pTeamInfo == &CClubInfoManager::sharedClubInfoManager()->my_team ||
           m_pTeamInfo == &CGameData::sharedGameData()->elite_cup_team;
}
