// The elite world cup's squad view: the eleven players of the elite-cup team copy on a pitch with their names,
// built once per screen and faded in or out by the page switch.
#include "CEliteWorldcup.h"

#include "CGameData.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Tintable.h"

namespace {

constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr stage::Color3 kNameColour{180, 216, 255};
constexpr stage::Point kGroundPos{285, 371};
constexpr stage::Point kKeeperPos{285, 208};
constexpr float kFadeSeconds = 1.0f;

// The start opacity is forced first, so a fade runs its full range whatever an earlier one left
// behind. A node that is not Tintable is skipped.
void Fade(stage::Node* node, bool in) {
    auto* tint = dynamic_cast<stage::Tintable*>(node);
    if (!tint) return;
    tint->setOpacity(in ? 0 : 255);
    node->runAction(in ? stage::act::fadeIn(kFadeSeconds) : stage::act::fadeOut(kFadeSeconds));
}

void Transparent(stage::Node* node) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(0);
}

}  // namespace

void CEliteWorldcup::InitSquad() {
    if (m_bSquadBuilt) {
        // Later calls find the nodes already built and only replay the fade; building again would
        // put a second team on the pitch.
        scheduleOnce(&CEliteWorldcup::FadeInSquad, 0);
        return;
    }
    m_pSquadLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pSquadLayer);
    m_pGround = stage::Sprite::create("sg_ground.png");
    // An empty sprite stands in for a missing image, because both fade methods position and fade
    // m_pGround once the layer exists.
    if (!m_pGround) m_pGround = stage::Sprite::create();
    m_pGround->setPosition(kGroundPos);
    m_pGround->setTag(0);
    // The ground, players and names start transparent, so nothing shows until FadeInSquad runs.
    Transparent(m_pGround);
    m_pSquadLayer->addChild(m_pGround, 0, 0);

    const tagTeamInfo& copy = CGameData::sharedGameData()->elite_cup_team;
    const int players = static_cast<int>(copy.squad.size());
    for (int i = 0; i < kPlayers; ++i) {
        stage::LevelSprite* sprite = m_pLoader->createSprite("sg_gk", m_pSquadLayer);
        sprite->setVisible(true);
        sprite->prepareAnimation("CUP_Egg", "Tournament.pshs");
        if (i == 0) {
            sprite->setPosition(kKeeperPos);
            sprite->setFrame(0);
        } else {
            // Player 0 is the keeper with a fixed place, so spot holds the others from index 0:
            // player 1 uses spot[0].
            const tagPoint& spot = copy.spot[i - 1];
            // A spot of {10, 15} lands at x = 14 * 10 + 106 = 246 and y = 620 - 18 * 15 = 350; a
            // larger spot.y means a smaller y.
            sprite->setPosition({14 * spot.x + 106, 620 - 18 * spot.y});
            sprite->setFrame(copy.GetPlayerEntryPos(i));
        }
        Transparent(sprite);
        // A player the copy does not hold gets no name.
        const std::string name = i < players ? copy.squad[static_cast<std::size_t>(i)].Tran_CN : "";
        stage::TextLabel* label = stage::TextLabel::create(name, kNameFont, i == 0 ? 16 : 12);
        label->setPosition(19, i == 0 ? -5 : -6);
        label->setColor(kNameColour);
        Transparent(label);
        // The name moves with its player as a child, yet it is faded on its own through
        // m_pPlayerName.
        sprite->addChild(label);
        m_pPlayer[i] = sprite;
        m_pPlayerName[i] = label;
    }
    scheduleOnce(&CEliteWorldcup::FadeInSquad, 0);
    m_bSquadBuilt = true;
}

void CEliteWorldcup::FadeInSquad(float) {
    // The layer pointer stands for all the others: InitSquad fills the ground, players and names
    // in the same call.
    if (!m_pSquadLayer) return;
    m_pSquadLayer->setVisible(true);
    m_pGround->setPosition(kGroundPos);
    Fade(m_pGround, true);
    for (int i = 0; i < kPlayers; ++i) {
        Fade(m_pPlayer[i], true);
        Fade(m_pPlayerName[i], true);
    }
    PlayTitleCCB();
}

// Takes only the opacity to 0; the layer stays visible and its nodes stay in place for the next
// FadeInSquad.
void CEliteWorldcup::FadeOutSquad() {
    if (!m_pSquadLayer) return;
    m_pGround->setPosition(kGroundPos);
    Fade(m_pGround, false);
    for (int i = 0; i < kPlayers; ++i) {
        Fade(m_pPlayer[i], false);
        Fade(m_pPlayerName[i], false);
    }
}
