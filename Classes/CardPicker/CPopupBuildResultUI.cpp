/*
 * Shows the result of a card build in a layout that is loaded once and then hidden or shown again.
 * MakePopup has to run first: it stores the layout positions on which later placement rests and
 * makes four labels. On showing, SetVisible clears the rows and picks one presentation: changed
 * card, failure, potential star, or new level with an optional skill row. The startAni methods
 * fill that presentation's nodes and hand them to PopIn for the entrance. What was gained is read
 * through ReadStrengthenOutcome at that moment, while the names of a changed card come from the
 * two public strings.
 */
#include "CPopupBuildResultUI.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "StrengthenOutcome.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/Tintable.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kLevelFile = "Levels/Popup_Build_Result.plhs";
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kPowerFont = "fonts/arialbd.ttf";
constexpr int kLabelZ = 20;
constexpr stage::Color3 kInfoColor{68, 235, 255};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr int kMaxPotential = 5;
// For these two player ids SetVisible leaves out the skill row even when the outcome carries a
// skill.
constexpr int kNoSkillPlayers[2] = {31370, 31380};

// Elements shown 10 points above their layout y.
constexpr const char* kRaised[5] = {"pop_body_bottom", "pop_body_mid_2", "ELine1", "OKButton", "OKText"};

// ELine0 starts at x 700 and moves 850 to the left, ending at -150; ELine1 makes the opposite trip
// at a lower height.
constexpr stage::Point kLineStart[2] = {{700, 635}, {-150, 221}};
constexpr stage::Point kLineMove[2] = {{-850, 0}, {850, 0}};

tagTeamInfo& OwnClub() {
    return CClubInfoManager::sharedClubInfoManager()->my_team;
}

// Points into the squad itself, not at a copy, and gives null for an index outside it. Negative
// values are ruled out before the cast, which would turn -1 into a huge size.
const tagPlayerInfo* SquadCard(int index) {
    tagTeamInfo& team = OwnClub();
    if (index < 0 || static_cast<std::size_t>(index) >= team.squad.size()) return nullptr;
    return &team.squad[static_cast<std::size_t>(index)];
}

}  // namespace

// The labels sit in the loader's main layer, so they are detached while that layer still exists
// and the loader is released last. Without a loader no label was made and there is nothing to
// undo.
CPopupBuildResultUI::~CPopupBuildResultUI() {
    if (m_pLoader) {
        for (const char* name : {"ELine0", "ELine1"})
            if (stage::LevelSprite* line = m_pLoader->findSprite(name)) line->stopAllActions();
        for (stage::TextLabel* label : {m_pLevelText, m_pInfoText, m_pOldPower, m_pNewPower})
            if (label) label->removeFromParent(true);
        m_pLoader->release();
    }
}

bool CPopupBuildResultUI::MakePopup(stage::Node* owner, const CPopupHandler& handler) {
    // A second call leaves the first layout and its handler as they are.
    if (m_pLoader || !owner) return false;
    m_handler = handler;
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(owner);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    stage::LevelSprite* ok = m_pLoader->sprite("OKButton");
    ok->onTouchBegan(this, &CPopupBuildResultUI::EventButtonDown);
    ok->onTouchEnded(this, &CPopupBuildResultUI::EventButtonUp);
    m_pLoader->sprite("ResultTXT");
    m_pLoader->sprite("TS_INFO_STAR");
    m_pLoader->sprite("TS_INFO_STREN_POWER");

    // Read before anything is moved: SetVisible and startAniStrengthen overwrite these positions
    // and compute the new ones from the stored values.
    for (int i = 0; i < 5; ++i) m_fRaisedY[i] = m_pLoader->sprite(kRaised[i])->positionY();
    m_fLevelY = m_pLoader->sprite("TS_INFO_POS_STREN_LV")->positionY();
    m_fPowerY = m_pLoader->sprite("TS_INFO_STREN_POWER")->positionY();
    m_fSkillY = m_pLoader->sprite("TS_INFO_POS_STREN_SKILL")->positionY();
    m_fPower1X = m_pLoader->sprite("TS_INFO_POS_STREN_POWER1")->positionX();
    m_fPower2X = m_pLoader->sprite("TS_INFO_POS_STREN_POWER2")->positionX();

    auto makeLabel = [this](const char* font, float size, stage::Color3 color) {
        stage::TextLabel* label = stage::TextLabel::create("", font, size);
        label->setAnchorPoint(stage::Point(0.5f, 0.5f));
        label->setPosition(284.5f, 319);
        label->setColor(color);
        m_pMainLayer->addChild(label, kLabelZ);
        return label;
    };
    m_pLevelText = makeLabel(kTextFont, 18, kWhite);
    m_pLevelText->setPosition(284.5f, 353);
    m_pInfoText = makeLabel(kTextFont, 18, kInfoColor);
    m_pOldPower = makeLabel(kPowerFont, 26, kWhite);
    m_pNewPower = makeLabel(kPowerFont, 26, kWhite);
    m_pNewPower->setVisible(false);

    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pLoader->sprite(i == 0 ? "ELine0" : "ELine1");
        line->setOpacity(0);
        // One cycle lasts 6.5 seconds: 1 waiting at the start point, 1.5 sweeping, 4 resting. The
        // fades (0.5 in, 1.0 out) fill the sweep exactly, so the line is transparent when place()
        // jumps it back.
        stage::FiniteAction* sweep =
            spawn({stage::act::easeExponentialIn(moveBy(1.5, kLineMove[i])), sequence({fadeIn(0.5), fadeOut(1.0)})});
        line->runAction(repeatForever(sequence({place(kLineStart[i]), delay(1.0), sweep, delay(4.0)})));
    }
    SetVisible(false, 0, 0, false);
    return true;
}

bool CPopupBuildResultUI::IsVisible() const {
    return m_pMainLayer && m_pMainLayer->isVisible();
}

// Clears what an earlier showing left behind. Stopping the labels' actions also cancels an
// entrance still waiting in its delay. The labels are used without a null check, so MakePopup must
// have run.
void CPopupBuildResultUI::HideRows() {
    for (const char* name : {"ResultTXT", "TS_INFO_STAR", "TS_INFO_STREN_POWER"})
        if (stage::LevelSprite* s = m_pLoader->findSprite(name)) s->setVisible(false);
    for (stage::TextLabel* label : {m_pLevelText, m_pInfoText, m_pOldPower, m_pNewPower}) {
        label->stopAllActions();
        label->setVisible(false);
    }
}

// Of the kinds, just KIND_CHANGE is told apart here; whether a success shows a star or a level
// follows from the outcome's flags. A change ignores the failed flag, and squadIndex matters for a
// success alone.
void CPopupBuildResultUI::SetVisible(bool show, int kind, int squadIndex, bool failed) {
    if (!m_pLoader) return;
    if (!show) {
        m_pMainLayer->setPositionX(kHiddenX);
        m_pMainLayer->setVisible(false);
        return;
    }
    // Set from the stored layout y, not from the current one, so repeated showings do not add up:
    // a sprite laid out at 100 stands at 110 each time.
    for (int i = 0; i < 5; ++i) m_pLoader->sprite(kRaised[i])->setPositionY(m_fRaisedY[i] + kRaise);
    stage::LevelSprite* result = m_pLoader->sprite("ResultTXT");
    if (kind == KIND_CHANGE) {
        HideRows();
        // The sentence about the changed card takes the place of the power row, which stays hidden
        // in this case.
        startAniChangePlayer(static_cast<int>(m_fPowerY));
    } else if (failed) {
        HideRows();
        uikit::SetFrameIfValid(result, 1);
        result->setVisible(true);
    } else {
        HideRows();
        uikit::SetFrameIfValid(result, 0);
        result->setVisible(true);
        const tagStrengthenOutcome outcome = ReadStrengthenOutcome();
        const tagPlayerInfo* card = SquadCard(squadIndex);
        // A potential gain takes precedence over a level gain. With no such card in the squad, or
        // neither flag set, the success title stands alone.
        if (card && outcome.potentialUp) {
            startAniStar(card->player_potenial == kMaxPotential);
        } else if (card && outcome.levelUp) {
            // Without a skill row the level and power rows sit 13 lower, for example at 287
            // instead of 300. A newSkill of -1 stands for no new skill.
            const bool noSkill = card->player_id == kNoSkillPlayers[0] || card->player_id == kNoSkillPlayers[1] ||
                                 outcome.newSkill == -1;
            if (noSkill) {
                startAniStrengthen(squadIndex, static_cast<int>(m_fLevelY - kNoSkillLift),
                                   static_cast<int>(m_fPowerY - kNoSkillLift));
            } else {
                startAniStrengthen(squadIndex, static_cast<int>(m_fLevelY), static_cast<int>(m_fPowerY));
                startAniSkill(static_cast<int>(m_fSkillY));
            }
        }
    }
    // Brought into view last, when the rows are already filled and placed.
    m_pMainLayer->setPositionX(0);
    m_pMainLayer->setVisible(true);
}

// Entrance shared by the rows. The node is made transparent and shrunk to nothing at once, so it
// stays unseen during the delay although its visible flag is set. Earlier actions are stopped
// first, or two entrances would work on the same scale.
void CPopupBuildResultUI::PopIn(stage::Node* node, double delay) {
    using namespace stage::act;
    node->stopAllActions();
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(0);
    node->setScale(0);
    // The fade runs beside four scale steps of 0.1 seconds, 1.2, 0.9, 1.1 and 1.0, so both end
    // together after 0.4 seconds at normal size.
    stage::FiniteAction* pop = spawn({fadeIn(0.4), sequence({scaleTo(0, 0), scaleTo(0.1, 1.2f), scaleTo(0.1, 0.9f),
                                                             scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f)})});
    // The parameter named delay hides the action of that name, hence the full qualification.
    if (delay > 0)
        node->runAction(sequence({stage::act::delay(delay), pop}));
    else
        node->runAction(pop);
}

// Expects the squad entry to hold the new level already. The level pops in at once, the power row
// with the old figure after 1 second and the new figure after 1.5.
void CPopupBuildResultUI::startAniStrengthen(int squadIndex, int levelY, int powerY) {
    const tagPlayerInfo* card = SquadCard(squadIndex);
    if (!card) return;
    const int level = card->player_re_level;
    // The longest int with the plus sign takes 12 characters, so 16 are enough.
    char plus[16];
    std::snprintf(plus, sizeof(plus), "+%d", level);
    std::string text = ZKSQLiteHelper::GetStringData(kTextLevel, stage::Text::create(plus));
    m_pLevelText->setString(text);
    m_pLevelText->setPositionY(static_cast<float>(levelY));
    m_pLevelText->setVisible(true);
    PopIn(m_pLevelText, 0);

    stage::LevelSprite* power = m_pLoader->sprite("TS_INFO_STREN_POWER");
    power->setPositionY(static_cast<float>(powerY));
    power->setVisible(true);
    PopIn(power, 1.0);

    const tagTeamInfo& team = OwnClub();
    // At level 4 the old figure is asked for with level 3, the new one with -1. This presumes a
    // level of at least 1: at 0 both calls would get the same arguments.
    m_pOldPower->setString(uikit::Decimal(team.GetPlayerPower(squadIndex, 3, level - 1)));
    m_pOldPower->setPosition(m_fPower1X, static_cast<float>(powerY));
    m_pOldPower->setVisible(true);
    PopIn(m_pOldPower, 1.0);
    m_pNewPower->setString(uikit::Decimal(team.GetPlayerPower(squadIndex, 3, -1)));
    m_pNewPower->setPosition(m_fPower2X, static_cast<float>(powerY));
    m_pNewPower->setVisible(true);
    PopIn(m_pNewPower, 1.5);
}

void CPopupBuildResultUI::startAniSkill(int skillY) {
    const int skill = ReadStrengthenOutcome().newSkill;
    if (skill == -1) return;
    // The name stays empty when the skill has no row or no TitleID; the sentence is shown all the
    // same.
    std::string name;
    if (stage::Dict* row = uikit::FirstRow("GameData.sqlite", "DataSet_Skill", "SkillID", uikit::Decimal(skill)))
        if (row->has("TitleID")) name = GetStringData(row->getInt("TitleID"));
    m_pInfoText->setString(ZKSQLiteHelper::GetStringData(kTextSkill, stage::Text::create(name)));
    m_pInfoText->setPositionY(static_cast<float>(skillY));
    // startAniChangePlayer turns this same label white, so the colour is set on each use.
    m_pInfoText->setColor(kInfoColor);
    m_pInfoText->setVisible(true);
    PopIn(m_pInfoText, 0);
}

void CPopupBuildResultUI::startAniStar(bool maximum) {
    stage::LevelSprite* star = m_pLoader->sprite("TS_INFO_STAR");
    uikit::SetFrameIfValid(star, maximum ? 1 : 0);
    star->setVisible(true);
    PopIn(star, 0);
}

// The owner has to fill m_strOldName and m_strNewName before SetVisible, since they are read here.
void CPopupBuildResultUI::startAniChangePlayer(int y) {
    m_pInfoText->setString(ZKSQLiteHelper::GetStringData(kTextChange, stage::Text::create(m_strOldName),
                                                         stage::Text::create(m_strNewName)));
    m_pInfoText->setPositionY(static_cast<float>(y));
    m_pInfoText->setColor(kWhite);
    m_pInfoText->setVisible(true);
    PopIn(m_pInfoText, 0);
}

stage::LevelSprite* CPopupBuildResultUI::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

void CPopupBuildResultUI::EventButtonDown(stage::TouchRecord*) {
    uikit::SetFrameIfValid(m_pLoader->sprite("OKButton"), 1);
    uikit::SetFrameIfValid(m_pLoader->sprite("OKText"), 1);
}

// Passes the release on as it came, without testing where the finger was lifted.
void CPopupBuildResultUI::EventButtonUp(stage::TouchRecord* record) {
    if (m_handler.callable()) m_handler.fn(record);
}
