// The formation board: pressing, dragging and dropping cards, swaps and in-match substitutions.
#include <algorithm>

#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupNoticeTopUI.h"
#include "CTeamManager.h"
#include "tagTeamInfo.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

// Carries one finger's card from press to release and turns the release into a tap, a move, a swap
// or a flight home. The press records touch, card and starting place; the drag moves the layer and
// previews line and targets; the release gathers facts, teamboard::DecideDrop picks the outcome
// and ApplyDrop carries it out. m_bDragCard is set from the first movement until the touch ends.
// m_bMoveCard blocks card touches during a swap or return flight, until CardMoveFinished and the
// delayed EnableCardDrag have run.
constexpr float kFormationBottom = 180;  // formation-selection mode ignores touches below this GL y
constexpr float kPanelTop = 240;         // with the panel up, touches below this y are on the panel
constexpr float kPanelCloseY = 215;      // dragging above this y closes the panel
constexpr float kSubStartY = -777;       // a substitute's home while the panel is down
constexpr float kFlightSeconds = 0.2f;
constexpr float kEnableDelay = 0.3f;
// Above the orders cards have at rest: 0 on the pitch and 2 for substitutes with a panel.
constexpr int kRaisedZ = 100;
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlack{0, 0, 0};

}  // namespace

stage::Size CTeamManager::BodySize(int index) const {
    return m_pPlayerCard[index]->GetLHSprite("CardBody")->contentSize();
}

// Built from the layer's current position, so the rectangle of a dragged card follows the finger
// and must be asked for again after each move.
teamboard::BoardRect CTeamManager::DropRectOf(int index) const {
    const stage::Layer* layer = CardLayer(index);
    const stage::Size body = BodySize(index);
    return teamboard::DropRect(layer->positionX(), layer->positionY(), body.width, body.height);
}

void CTeamManager::ReleaseCardTouch() {
    m_nCardTouch = -1;
    // The global lock is opened only if this board's card touch closed it. A touch on a read-only
    // board never sets the flag, so a lock held by someone else survives.
    if (m_bBusyByCard) {
        CGameData::sharedGameData()->touch_lock = 0;
        m_bBusyByCard = false;
    }
}

void CTeamManager::EventNewCardTouchDown(stage::TouchRecord* record) {
    const int index = CardIndexOf(record->sprite);
    if (index < 0 || !m_pTeamInfo) return;
    // One finger owns the cards; a touch is recorded only once it is taken, so a refused one blocks nothing.
    if (m_nCardTouch != -1) return;
    if (!CardVisible(index)) return;
    const int id = record->touch->id();
    // A read-only board just notes the finger and the card; the popup opens on release and the
    // global lock is not taken.
    if (!m_bEditable) {
        m_nCardTouch = id;
        m_nSelectCard = index;
        return;
    }
    if (m_bLockTouch || IsShowFormationPreset()) return;
    if (m_bDragCard || m_bMoveCard) return;
    const float y = record->touch->location().y;
    if (m_bShowFormation && y < kFormationBottom) return;
    stage::Layer* layer = CardLayer(index);
    // With the panel up, a press below y 240 belongs to the panel, so a pitch card (z order 0)
    // lying behind it must not take it.
    if (m_bSubPanel && IsUpSubPlayerPanel() && layer->zOrder() == 0 && y < kPanelTop) return;
    const bool reselect = index == m_nSelectCard;
    // Pressing the card that is already selected skips the match checks, which concern choosing a
    // different one.
    if (!reselect && m_eTypeSquad == TYPE_SQUAD_MATCH) {
        if (IsSubstitutedOut(index)) return;
        // With the limit used up and a substitute selected, pressing another card brings only the
        // notice. The refusal comes before the touch is recorded, so there is nothing to release.
        if (SubstitutionsUsed() >= teamboard::kSubstitutionLimit && m_nSelectCard >= kStarters) {
            if (stage::Node* on = PopupParent())
                CPopupNoticeTopUI::GetInstance()->ShowPopup(on, std::string("Over"), 0, nullptr, 50000, 2.0f);
            return;
        }
    }

    // Taken: the host's buttons wait until this touch ends.
    m_nCardTouch = id;
    CGameData::sharedGameData()->touch_lock = 1;
    m_bBusyByCard = true;

    CPlayerCard* card = m_pPlayerCard[index];
    // Drag and release compare their sprite with this one, so events of a card that was not picked
    // up by this press are ignored.
    m_pDragSprite = card->GetLHSprite("CardBody");
    // The line before the drag. The panel frame changes as the card moves, so a rollback restores
    // it from here and a swap hands it to the other card.
    m_nDragLine = card->GetLHSprite("CardPanel")->frame();
    card->GetLHSprite("Shadow")->setVisible(false);
    if (reselect) {
        m_bReselect = true;
        ShowInfo(index, true, 1);
    } else {
        ShowSelectLine(index, true, teamboard::LineColour(m_nDragLine));
        if (m_nSelectCard >= 0) {
            reorderChild(CardLayer(m_nSelectCard), 0);
            ShowInfo(m_nSelectCard, false, 0);
        }
        m_bReselect = false;
        m_nSelectCard = index;
    }
    reorderChild(layer, kRaisedZ);
    // The home a rolled-back card flies to, and the end point of the dragged view's flight in a
    // swap.
    m_ptDragStart = layer->position();
    if (m_bSubPanel && index >= kStarters) {
        // The panel is sent down by this press, so a substitute's home is its place with the panel
        // down, not where it was touched.
        m_ptDragStart.y = kSubStartY;
        if (IsUpSubPlayerPanel()) MoveSubPlayerPanel();
    }
    const stage::Size body = BodySize(index);
    // Start and current cell begin equal. Dragging changes only the current one, and the release
    // passes both to DecideDrop.
    const teamboard::GridCell cell =
        teamboard::CellOfLayer(layer->positionX(), layer->positionY(), body.width, body.height);
    m_nStartCol = m_nCol = cell.col;
    m_nStartRow = m_nRow = cell.row;
    if (index < kStarters) card->GetLHSprite("CardPanel")->setFrame(teamboard::LineOfRow(cell.row));

    if (!m_bSubPanel || (!IsUpSubPlayerPanel() && !m_bPanelMoving)) {
        const teamboard::BoardRect mine = DropRectOf(index);
        // Both limits matter: a squad may have fewer than eleven players, and views without an
        // entry have no card to compare.
        for (int j = 0; j < kStarters && j < ShownEntries(); ++j) {
            if (j == index) continue;
            const bool meets = teamboard::Overlaps(DropRectOf(j), mine);
            ShowSelectLine(j, meets, teamboard::LineColour(m_pPlayerCard[j]->GetPosition()));
        }
    }
}

namespace {

// Facts of one view as a drop target, before the match rules.
struct ViewFacts {
    bool eligible;
    bool overlaps;
};

}  // namespace

void CTeamManager::EventNewCardDrag(stage::TouchRecord* record) {
    if (record->touch->id() != m_nCardTouch) return;
    const int index = CardIndexOf(record->sprite);
    if (index < 0 || !CardVisible(index) || m_bLockTouch || m_bMoveCard || m_nSelectCard < 0) return;
    if (record->sprite != m_pDragSprite || !m_bEditable) return;
    const stage::Point delta = record->touch->delta();
    // A finger resting still sends no real movement, so m_bDragCard stays false and no band is
    // drawn.
    if (delta.x == 0 && delta.y == 0) return;
    const float y = record->touch->location().y;
    if (m_bShowFormation && y < kFormationBottom) return;
    if (IsShowFormationPreset()) return;

    stage::Layer* layer = CardLayer(index);
    const teamboard::BoardPoint to = teamboard::ClampDrag({layer->positionX() + delta.x, layer->positionY() + delta.y});
    layer->setPosition(to.x, to.y);
    m_bDragCard = true;
    ShowInfo(index, false, 0);

    CPlayerCard* card = m_pPlayerCard[index];
    const stage::Size body = BodySize(index);
    const teamboard::GridCell cell = teamboard::CellOfLayer(to.x, to.y, body.width, body.height);
    // Kept for two readers: draw takes the band from the row, and the release takes the target
    // cell from both.
    m_nCol = cell.col;
    m_nRow = cell.row;
    const int line = teamboard::LineOfRow(cell.row);
    card->GetLHSprite("CardPanel")->setFrame(line);
    ShowSelectLine(index, true, teamboard::LineColour(line));
    if (index < kStarters) {
        // Warns when the line under the card differs from the player's own position. Substitutes
        // have no line on the pitch, so they are left out.
        const bool out = m_pTeamInfo->squad[static_cast<std::size_t>(index)].player_position != line;
        card->GetLHSprite("Warning")->setVisible(out);
    }

    // The facts that are the same for every target; the loop below copies them and adds one
    // candidate at a time.
    const teamboard::DropFacts facts = [&] {
        teamboard::DropFacts f;
        f.dragged = index;
        f.match = m_eTypeSquad == TYPE_SQUAD_MATCH;
        f.draggedRedCard = IsRedCard(index);
        f.hasPartner = PendingPartner(index, f.partner);
        f.substitutionsUsed = SubstitutionsUsed();
        f.panelUpOrSliding = m_bSubPanel && (IsUpSubPlayerPanel() || m_bPanelMoving);
        f.touchY = y;
        return f;
    }();
    teamboard::BoardRect mine = DropRectOf(index);
    bool strip = false;
    const int shown = ShownEntries();
    for (int j = 0; j < shown; ++j) {
        if (j == index) continue;
        // Cards that are not visible count as targets only while the panel is up or sliding.
        if (!CardVisible(j) && !(m_bSubPanel && (IsUpSubPlayerPanel() || m_bPanelMoving))) continue;
        if (!m_bSubPanel && j >= kStarters) continue;
        // A dragged substitute can only go to a starter, and not to one covered by the panel.
        // Adding the screen height brings a layer's y to the panel's scale: -777 becomes 76.
        if (index >= kStarters &&
            (j >= kStarters || CardLayer(j)->positionY() + kScreenHeight < m_pPanelText->positionY() + 30)) {
            continue;
        }
        // From the first substitute on, the dragged card is tested with a different rectangle. The
        // change happens once and is never undone, which works because starters come before
        // substitutes in the loop.
        if (j >= kStarters && !strip) {
            mine = teamboard::SubstituteStrip(mine);
            strip = true;
        }
        if (facts.match) {
            teamboard::DropFacts one = facts;
            // The candidate is entered as eligible and overlapping whatever its real place, so the
            // answer says whether the rules would allow this swap at all. Real overlap is tested
            // afterwards, for the outline.
            one.candidates.push_back({j, true, true, j >= kStarters, IsRedCard(j),
                                      m_pTeamInfo->squad[static_cast<std::size_t>(j)].player_seq,
                                      CardLayer(j)->zOrder() == 0});
            one.panelUpOrSliding = false;  // the panel is judged below, as the drag does
            const bool refused = teamboard::DecideDrop(one).kind != teamboard::DropKind::Swap;
            // While the panel is up, only cards above z order 0 with the finger below y 240 stay
            // possible targets; while it slides, none do.
            const bool panelRefuses = m_bPanelMoving || (m_bSubPanel && IsUpSubPlayerPanel() &&
                                                         (y >= kPanelTop || CardLayer(j)->zOrder() == 0));
            if (refused || panelRefuses) {
                ShowSelectLine(j, false, teamboard::LineColour(0));
                continue;
            }
        }
        const bool meets = teamboard::Overlaps(DropRectOf(j), mine);
        ShowSelectLine(j, meets, teamboard::LineColour(m_pPlayerCard[j]->GetPosition()));
    }

    // Dragging a card up to y 215 or higher sends the panel down. The moving flag keeps later drag
    // events from starting the slide again.
    if (m_bSubPanel && IsUpSubPlayerPanel() && y >= kPanelCloseY && !m_bPanelMoving) MoveSubPlayerPanel();
}

void CTeamManager::EventNewCardTouchUp(stage::TouchRecord* record) {
    if (record->touch->id() != m_nCardTouch) return;
    // Whatever follows, the recorded touch ends here: its id and the busy flag it set are released.
    ReleaseCardTouch();
    const int index = CardIndexOf(record->sprite);
    // Cleared before the early returns, so draw hides the band however this release ends.
    m_bDragCard = false;
    if (index < 0 || m_bMoveCard) return;
    stage::Layer* layer = CardLayer(index);
    if (m_nSelectCard < 0) {
        // The screen refreshed the board under the finger (the refresh put the card on its spot): only the lift
        // of the press is undone.
        if (m_bEditable && record->sprite == m_pDragSprite) {
            reorderChild(layer, index >= kStarters && m_bSubPanel ? 2 : 0);
            m_pPlayerCard[index]->GetLHSprite("Shadow")->setVisible(true);
        }
        return;
    }
    if (!CardVisible(index)) return;
    if (!m_bEditable) {
        // Opens the popup for the card noted at the press, then forgets it so that the next tap
        // starts fresh.
        OpenPlayerInfo(m_nSelectCard, false, true);
        m_nSelectCard = -1;
        return;
    }
    if (record->sprite != m_pDragSprite) return;
    const float y = record->touch->location().y;
    // Locked meanwhile, or released below the formation list: the card goes home without a drop.
    if (m_bLockTouch || (m_bShowFormation && y < kFormationBottom)) {
        RollbackDragCard(layer);
        return;
    }

    teamboard::DropFacts f;
    f.dragged = index;
    // The card's stored position still holds the line from before the drag, while its panel frame
    // followed the finger. Together they say which line the card left and which it is over.
    f.shownLine = m_pPlayerCard[index]->GetPosition();
    f.panelLine = m_pPlayerCard[index]->GetLHSprite("CardPanel")->frame();
    f.layerY = layer->positionY();
    f.start = {m_nStartCol, m_nStartRow};
    f.now = {m_nCol, m_nRow};
    // Starts at 1 because entry 0, the goalkeeper, is not counted. The dragged starter counts
    // itself, as its stored position is still the old line: leaving a line of four gives 4.
    for (int j = 1; j < kStarters && j < ShownEntries(); ++j) {
        if (m_pPlayerCard[j]->GetPosition() == f.shownLine) ++f.startersOnOldLine;
    }
    f.match = m_eTypeSquad == TYPE_SQUAD_MATCH;
    f.draggedRedCard = IsRedCard(index);
    // Outside a match the partner is not even looked up, so f.partner keeps its initial value.
    f.hasPartner = f.match && PendingPartner(index, f.partner);
    f.substitutionsUsed = SubstitutionsUsed();
    f.panelUpOrSliding = m_bSubPanel && (IsUpSubPlayerPanel() || m_bPanelMoving);
    f.touchY = y;

    reorderChild(layer, index >= kStarters && m_bSubPanel ? 2 : 0);
    teamboard::BoardRect mine = DropRectOf(index);
    bool strip = false;
    const int shown = ShownEntries();
    for (int j = 0; j < shown; ++j) {
        if (j == index) continue;
        // Unlike the drag preview, which skips unsuitable cards, every other shown card is listed
        // here with its facts, and DecideDrop does the choosing.
        teamboard::DropCandidate c;
        c.index = j;
        c.substitute = j >= kStarters;
        if (!m_bSubPanel) {
            c.eligible = j < kStarters && CardVisible(j);
        } else {
            // Visible starters qualify at any time; with the panel up or sliding, every card does,
            // unless the rule for a dragged substitute below takes it out.
            c.eligible = (CardVisible(j) && j < kStarters) || f.panelUpOrSliding;
            if (index >= kStarters &&
                (j >= kStarters || CardLayer(j)->positionY() + kScreenHeight < m_pPanelText->positionY() + 30)) {
                c.eligible = false;
            }
        }
        if (c.substitute && !strip) {
            mine = teamboard::SubstituteStrip(mine);
            strip = true;
        }
        c.overlaps = teamboard::Overlaps(DropRectOf(j), mine);
        c.redCard = IsRedCard(j);
        c.serial = m_pTeamInfo->squad[static_cast<std::size_t>(j)].player_seq;
        c.layerAtZ0 = CardLayer(j)->zOrder() == 0;
        f.candidates.push_back(c);
        // Ends the target outlines of the drag before the outcome is applied.
        ShowSelectLine(j, false, teamboard::LineColour(0));
    }
    ApplyDrop(teamboard::DecideDrop(f), index, layer);
}

void CTeamManager::EventNewCardTouchCancel(stage::TouchRecord* record) {
    if (record->touch->id() != m_nCardTouch) return;
    ReleaseCardTouch();
    m_bDragCard = false;
    const int index = CardIndexOf(record->sprite);
    if (index < 0 || !m_bEditable || m_bMoveCard || m_nSelectCard != index) {
        // On a read-only board a cancelled touch only forgets the card, so no popup opens.
        if (!m_bEditable) m_nSelectCard = -1;
        return;
    }
    // Removes the outlines of possible targets; the card's own outline is set by the rollback.
    for (int j = 0; j < ShownEntries(); ++j) {
        if (j != index) ShowSelectLine(j, false, teamboard::LineColour(0));
    }
    RollbackDragCard(CardLayer(index));
}

void CTeamManager::PopInfo(int view) {
    ShowInfo(view, true, 0);
    stage::LevelSprite* info = m_pPlayerCard[view]->GetLHSprite("Info");
    // Stops a pop still running from a quick earlier tap, so two scale sequences do not work
    // against each other. The new one swings from 0.5 past full size and settles at 1.0 after 0.3
    // s.
    info->stopAllActions();
    info->setScale(0.5f);
    using namespace stage::act;
    info->runAction(sequence({scaleTo(0.05, 1.2f), scaleTo(0.05, 0.8f), scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)}));
}

void CTeamManager::ApplyDrop(const teamboard::DropOutcome& outcome, int index, stage::Layer* layer) {
    CPlayerCard* card = m_pPlayerCard[index];
    const teamboard::GridCell now{m_nCol, m_nRow};
    switch (outcome.kind) {
        case teamboard::DropKind::Swap:
            // SwapWith changes the squad, refreshes the board and starts the flights itself, so
            // nothing may follow here.
            SwapWith(index, outcome.target);
            return;
        case teamboard::DropKind::Refuse:
            RollbackDragCard(layer);
            ShowToast(outcome.textId);
            return;
        case teamboard::DropKind::Tap: {
            // The press landed on the card that was already selected, so this tap opens the
            // player's popup as well.
            if (m_bReselect) {
                OpenPlayerInfo(index, true, true);
                m_bReselect = false;
            }
            card->SetPosition(card->GetLHSprite("CardPanel")->frame());
            card->GetLHSprite("Shadow")->setVisible(true);
            const teamboard::BoardPoint at = teamboard::StandPointOfCell(now);
            layer->setPosition(at.x, at.y);
            // Noted before the re-sort, because afterwards index may name another player; the
            // serial finds this one again.
            const uint32_t serial = m_pTeamInfo->squad[static_cast<std::size_t>(index)].player_seq;
            const teamboard::BoardPoint spot = teamboard::SpotOfCell(now);
            // The spots leave out entry 0, so starter 4 is stored in spot[3]. This branch must not
            // be reached with index 0, which has its own outcome.
            m_pTeamInfo->spot[index - 1] = tagPoint{spot.x, spot.y};
            ResortStep();
            ReloadData();
            // The re-sort may move the player to another slot of his line: he stays selected there.
            int selected = index;
            for (int j = 1; j < kStarters && j < ShownEntries(); ++j) {
                if (m_pTeamInfo->squad[static_cast<std::size_t>(j)].player_seq == serial) selected = j;
            }
            // Set after ReloadData, with the slot found by serial, so the selection follows the
            // player and not the old slot.
            m_nSelectCard = selected;
            ShowSelectLine(selected, true, teamboard::LineColour(m_pPlayerCard[selected]->GetPosition()));
            PopInfo(selected);
            return;
        }
        case teamboard::DropKind::Move: {
            card->SetPosition(card->GetLHSprite("CardPanel")->frame());
            card->GetLHSprite("Shadow")->setVisible(true);
            ShowInfo(index, false, 0);
            const teamboard::BoardPoint at = teamboard::StandPointOfCell(now);
            layer->setPosition(at.x, at.y);
            const teamboard::BoardPoint spot = teamboard::SpotOfCell(now);
            m_pTeamInfo->spot[index - 1] = tagPoint{spot.x, spot.y};
            ResortStep();
            SetTopBarPower();
            ReloadData();
            // The re-sort may have put players into other views, so the reservation marks are
            // worked out again.
            if (m_eTypeSquad == TYPE_SQUAD_MATCH) CheckChangeState();
            return;
        }
        case teamboard::DropKind::GoalkeeperTap:
            // The goalkeeper goes back exactly to where he was picked up; no spot is written and
            // no re-sort is needed.
            layer->setPosition(m_ptDragStart);
            card->GetLHSprite("Shadow")->setVisible(true);
            if (m_bReselect) {
                ShowInfo(index, true, 0);
                OpenPlayerInfo(index, true, true);
                m_bReselect = false;
            } else {
                PopInfo(index);
            }
            return;
    }
}

void CTeamManager::SwapWith(int dragged, int target) {
    stage::Layer* d = CardLayer(dragged);
    stage::Layer* t = CardLayer(target);
    // Both places are noted first, because ReloadData below may put the layers elsewhere before
    // the flights start.
    const stage::Point p = t->position();
    const stage::Point q = d->position();
    CPlayerCard* dc = m_pPlayerCard[dragged];
    CPlayerCard* tc = m_pPlayerCard[target];
    const int targetLine = tc->GetPosition();
    dc->GetLHSprite("CardPanel")->setFrame(targetLine);
    dc->SetPosition(targetLine);
    // Passes the outline's present visibility back in, so only its colour changes.
    ShowSelectLine(dragged, dc->GetLHSprite("SelectLine")->isVisible(), teamboard::LineColour(targetLine));
    // The target gets the line the dragged card had when pressed, not the one its panel showed
    // last under the finger.
    tc->GetLHSprite("CardPanel")->setFrame(m_nDragLine);
    tc->SetPosition(m_nDragLine);
    dc->GetLHSprite("Shadow")->setVisible(true);
    tc->GetLHSprite("Shadow")->setVisible(true);
    m_bMoveCard = true;
    m_pDragSprite = nullptr;

    CGameData* data = CGameData::sharedGameData();
    const bool match = m_eTypeSquad == TYPE_SQUAD_MATCH;
    if (match && (dragged >= kStarters || target >= kStarters)) {
        // Starters have the lower indexes, so the smaller one is the player leaving, whichever
        // card was dragged: substitute 13 dropped on starter 5 gives 5 and 13.
        const int starter = std::min(dragged, target);
        const int sub = std::max(dragged, target);
        // Has to come before SwapPlayer, which would exchange the two serials read here.
        data->SetChangePlayer(0, m_pTeamInfo->squad[static_cast<std::size_t>(starter)].player_seq,
                              m_pTeamInfo->squad[static_cast<std::size_t>(sub)].player_seq);
    }
    if (match) {
        // The match records are bound to squad slots: note their owners before the exchange so that they
        // follow the two players (a booked or sent-off player stays booked after a swap).
        for (int k = 0; k < kCardViews; ++k) {
            data->record_serials[k] =
                k < static_cast<int>(m_pTeamInfo->squad.size())
                    ? static_cast<int32_t>(m_pTeamInfo->squad[static_cast<std::size_t>(k)].player_seq)
                    : -1;
        }
        // The order counts: the records can be matched to the new slots only after the exchange
        // and the sort are done, using the serials noted above.
        m_pTeamInfo->SwapPlayer(dragged, target);
        m_pTeamInfo->SortFormationPos(false);
        data->SortRecordPlayer(*m_pTeamInfo);
    } else {
        m_pTeamInfo->SwapPlayer(dragged, target);
        ResortStep();
    }
    SetTopBarPower();
    if (match) {
        // The gauge numbers are fields of the card views, while SwapPlayer works on the squad
        // record, so they are exchanged separately.
        std::swap(dc->m_nGaugeValue, tc->m_nGaugeValue);
        std::swap(dc->m_nGaugeMax, tc->m_nGaugeMax);
    }
    ReloadData();

    using namespace stage::act;
    // The players have changed views by now. The dragged view shows the other player, so it starts
    // at the target's place and flies to the drag's start; the target view shows the dragged
    // player and flies from the drop point to the target's place.
    d->setPosition(p);
    // Only this flight reports its end. Both last 0.2 s, so CardMoveFinished runs once per swap.
    d->runAction(sequence({stage::act::easeExponentialIn(moveTo(kFlightSeconds, m_ptDragStart)),
                           callFuncN([this](stage::Node* n) { CardMoveFinished(n); })}));
    t->setPosition(q);
    t->runAction(stage::act::easeExponentialIn(moveTo(kFlightSeconds, p)));
    reorderChild(t, kRaisedZ);
    JqPlaySound(kSwapSound, false, SOUND_TYPE_EFFECT);
}

void CTeamManager::RollbackDragCard(stage::Node* layer) {
    if (m_nSelectCard < 0 || !layer) return;
    const int index = m_nSelectCard;
    // The stored home is the one with the panel down. With the panel up and at rest it lies 130
    // higher: -777 becomes -647.
    if (m_bSubPanel && index >= kStarters && IsUpSubPlayerPanel() && !m_bPanelMoving) m_ptDragStart.y += 130;
    using namespace stage::act;
    // An earlier move of the same layer would pull against the flight home.
    layer->stopAllActions();
    layer->runAction(
        sequence({moveTo(kFlightSeconds, m_ptDragStart), callFuncN([this](stage::Node* n) { CardMoveFinished(n); })}));
    CPlayerCard* card = m_pPlayerCard[index];
    // Undoes the preview: the panel frame followed the finger over other lines and returns to the
    // one before the press.
    card->GetLHSprite("CardPanel")->setFrame(m_nDragLine);
    card->GetLHSprite("Shadow")->setVisible(true);
    ShowSelectLine(index, true, teamboard::LineColour(m_nDragLine));
    m_bMoveCard = true;
}

void CTeamManager::CardMoveFinished(stage::Node* /*node*/) {
    // Substitutes return to z order 2 only if one of them was the selected card; otherwise their
    // order is left alone.
    const bool subSelected = m_nSelectCard >= kStarters;
    for (int i = 0; i < kCardViews; ++i) {
        if (i < kStarters)
            reorderChild(CardLayer(i), 0);
        else if (m_bSubPanel && subSelected)
            reorderChild(CardLayer(i), 2);
    }
    if (m_nSelectCard >= 0) {
        const int i = m_nSelectCard;
        ShowSelectLine(i, false, teamboard::LineColour(0));
        ShowInfo(i, false, 0);
        if (i < kStarters && i < ShownEntries()) {
            // Compares the line the player now stands on with his own position. A mismatch shows
            // the warning and turns his power black; a match removes both.
            const bool out =
                m_pTeamInfo->GetPlayerEntryPos(i) != m_pTeamInfo->squad[static_cast<std::size_t>(i)].player_position;
            m_pPlayerCard[i]->GetLHSprite("Warning")->setVisible(out);
            m_pPlayerCard[i]->SetPowerColor(out ? kBlack : kWhite);
        }
    }
    if (m_eTypeSquad == TYPE_SQUAD_MATCH) CheckChangeState();
    // Selection and m_bMoveCard are kept until the delay is over, so a quick new press is still
    // ignored.
    scheduleOnce(&CTeamManager::EnableCardDrag, kEnableDelay);
}

void CTeamManager::EnableCardDrag(float /*delay*/) {
    m_nSelectCard = -1;
    m_bMoveCard = false;
    if (m_eTypeSquad == TYPE_SQUAD_MATCH || m_eTypeSquad == TYPE_SQUAD_PREMATCH) {
        // In the two kinds with substitutions the panel is set going again after the card has
        // landed: one that is up and at rest is moved, and any other state goes through
        // SetSubPlayerPanel.
        if (IsUpSubPlayerPanel() && !m_bPanelMoving)
            MoveSubPlayerPanel();
        else
            SetSubPlayerPanel(true);
    }
}

void CTeamManager::CheckChangeState() {
    if (!m_pLoader) return;
    // Hides the mark on all 18 views first, so a change that is no longer pending leaves none
    // behind.
    for (CPlayerCard* card : m_pPlayerCard) card->GetLHSprite("Reservation")->setVisible(false);
    if (!m_pTeamInfo) return;
    const int shown = ShownEntries();
    for (const auto& change : CGameData::sharedGameData()->pending_changes[0]) {
        for (int i = 0; i < shown; ++i) {
            const uint32_t serial = m_pTeamInfo->squad[static_cast<std::size_t>(i)].player_seq;
            // Matches by serial, so the marks stay with the players when their slots change. Both
            // the outgoing and the incoming player of a pair are marked.
            if (serial != change.first && serial != change.second) continue;
            m_pPlayerCard[i]->GetLHSprite("Reservation")->setVisible(true);
            stage::LevelSprite* noti = m_pPlayerCard[i]->GetLHSprite("NotiCard");
            // The reservation mark takes precedence: a card showing it loses its other notice.
            if (noti->isVisible()) noti->setVisible(false);
        }
    }
}
