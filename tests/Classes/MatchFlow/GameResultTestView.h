#pragma once
// GameResultTestView: what the result suites may observe of the result screen beyond its public face. The screen
// keeps its loaders, labels, display state and chance-card pick to itself; the suites read them here, by name, so a
// test that looks at a label, a reel or the pick's step says so in one place, and the screen's public section stays
// what the rest of the game calls. A view is a borrowed pointer, read only while the screen lives. Every read is a
// value or a const reference: no suite sets the screen's state behind its back.

#include <array>
#include <vector>

#include "CGameResult.h"

class CPlayerCard;
class CPopupLevelUpUI;

struct GameResultTestView {
    explicit GameResultTestView(const CGameResult* screen) : r(screen) {}

    template <class T, std::size_t N>
    using Row = T* const (&)[N];
    using Arrow = CGameResult::tagArrow;

    // ---- the levels the screen loaded ----
    stage::LevelLoader* Loader() const { return r->m_pLoader; }
    stage::LevelLoader* HelpLoader() const { return r->m_pHelpLoader; }  // null until the help character shows

    // ---- the display state and the buttons ----
    int State() const { return r->m_nState; }  // an eResultState
    bool ChanceSeen() const { return r->m_bChanceSeen; }
    bool ButtonsAllowed() const { return r->m_bButtonsAllowed; }
    bool ErrorPopup() const { return r->m_bErrorPopup; }

    // ---- the score board and the statistics tabs ----
    Row<stage::TextLabel, 2> ScoreLabels() const { return r->m_pScoreLabel; }
    Row<stage::TextLabel, 2> NameLabels() const { return r->m_pNameLabel; }
    stage::Layer* SquadLayer() const { return r->m_pSquadLayer; }
    Row<stage::GlyphLabel, CGameResult::kStarters> StarterLabels() const { return r->m_pStarterLabel; }
    Row<stage::TextLabel, 3> ChangeNames() const { return r->m_pChangeName; }
    Row<stage::TextLabel, 3> ChangeValues() const { return r->m_pChangeValue; }
    int Tab() const { return r->m_nTab; }              // an eResultTab
    int ShownClub() const { return r->m_nShownClub; }  // 0 the user's club, 1 the opponent
    // User's attacking, middle, defending third, then the opponent's; the labels add the two totals.
    const Arrow (&ThirdArrows() const)[6] { return r->m_Thirdarrow; }
    Row<stage::GlyphLabel, 8> ThirdLabels() const { return r->m_pThirdLabel; }
    const Arrow (&LaneArrows() const)[3] { return r->m_LaneArrow; }
    Row<stage::GlyphLabel, 3> LaneLabels() const { return r->m_pLaneLabel; }

    // ---- the chance-card pick ----
    int PickPhase() const { return r->m_nPickPhase; }        // an ePickPhase
    int PickStep() const { return r->m_nPickStep; }          // an ePickStep
    int SelectedCard() const { return r->m_nSelectedCard; }  // -1 before a card is chosen
    // The table entry under each card position.
    const std::array<int, 3>& PositionMap() const { return r->m_PositionMap; }
    const std::vector<CPlayerCard*>& PickCards() const { return r->m_PickCards; }
    Row<stage::LevelLoader, 3> CardLoaders() const { return r->m_pCardLoader; }
    Row<stage::LevelSprite, 3> CardSprites() const { return r->m_pCardSprite; }
    Row<stage::GlyphLabel, 3> CountLabels() const { return r->m_pCountLabel; }
    Row<stage::Sprite, 3> BackStars() const { return r->m_pBackStar; }
    stage::LevelSprite* RetryButton() const { return r->m_pRetryButton; }
    stage::TextLabel* PriceLabel() const { return r->m_pPriceLabel; }
    stage::TextLabel* DiamondLabel() const { return r->m_pDiamondLabel; }

    // ---- the reward count-up ----
    int GpGained() const { return r->m_nGpGained; }
    bool BoosterUsed() const { return r->m_bBoosterUsed; }
    int BoosterShare() const { return r->m_nBoosterShare; }
    Row<stage::ListView, CGameResult::kReels> Reels() const { return r->m_pReel; }  // ten-thousands first
    const float (&ReelOffsets() const)[CGameResult::kReels] { return r->m_fReelOffset; }
    stage::TextLabel* TotalGpLabel() const { return r->m_pTotalGpLabel; }
    stage::TextLabel* LevelLabel() const { return r->m_pLevelLabel; }
    stage::TextLabel* PercentLabel() const { return r->m_pPercentLabel; }
    CPopupLevelUpUI* LevelUpPopup() const { return r->m_pLevelUpPopup; }  // null until a level was raised
    bool LevelUpSeen() const { return r->m_bLevelUpSeen; }
    int TrophySteps() const { return r->m_nTrophySteps; }
    int TrophiesLit() const { return r->m_nOldTrophies; }  // the held trophies, counting up to the new total
    Row<stage::TextLabel, 3> RecordLabels() const { return r->m_pRecordLabel; }  // the friend record
    stage::TextLabel* RankPointLabel() const { return r->m_pRankPointLabel; }
    stage::TextLabel* PointChangeLabel() const { return r->m_pPointChangeLabel; }

    // ---- the help character ----
    bool HelpActive() const { return r->m_bHelpActive; }
    int HelpTextId() const { return r->m_nHelpTextId; }
    stage::TextLabel* HelpLabel() const { return r->m_pHelpLabel; }

    const CGameResult* r;
};
