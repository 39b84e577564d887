/*
 * Builds the vote box when it enters its parent and turns a touch on one of its two buttons into a
 * plain removal or a delayed Confirm. Both buttons share one pair of handlers, which tell them
 * apart by the sprite's unique name. Confirm finds the screen through parent(), so a vote goes out
 * only if the box is a direct child of a CSLegendMatch. The level loader is held from onEnter to
 * onExit.
 */
#include "CSLMVotePopup.h"

#include "UiConventions.h"
#include "CSLegendMatch.h"
#include "CTouchSwallowLayer.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/SLM_VotePopup.plhs";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr int kQuestion = 2050005;
constexpr int kNote = 2050006;

}  // namespace

CSLMVotePopup* CSLMVotePopup::create() {
    auto* popup = new CSLMVotePopup();
    popup->autorelease();
    return popup;
}

CSLMVotePopup::~CSLMVotePopup() {
    if (m_pLoader) m_pLoader->release();
}

void CSLMVotePopup::onEnter() {
    stage::Layer::onEnter();
    setKeypadEnabled(true);
    if (m_pLoader) return;
    CTouchSwallowLayer* swallow = CTouchSwallowLayer::create();
    addChild(swallow);
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(swallow);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    for (const char* name : {"OK", "Close"}) {
        stage::LevelSprite* button = m_pLoader->sprite(name);
        button->setTouchPriority(kButtonPriority);
        button->onTouchBegan(this, &CSLMVotePopup::EventBtnButtonDown);
        button->onTouchEnded(this, &CSLMVotePopup::EventBtnButtonUp);
    }
    CYvNet* net = CYvNet::getInstance();
    const int i = net->slm_ranker_index;
    // The index may lie outside the table, -1 for example; the club label is then empty and
    // rankers is not read.
    const char* club = i >= 0 && i < CSLegendMatch::kTableRows ? net->slm_main.rankers[i].teamname : "";
    struct Label {
        std::string text;
        float size;
        stage::Color3 color;
        float y;
    };
    const Label labels[] = {{club, 20, {255, 255, 255}, 472},
                            {GetStringData(kQuestion), 16, {148, 208, 255}, 420},
                            {GetStringData(kNote), 14, {255, 114, 0}, 389}};
    for (const Label& l : labels) {
        stage::TextLabel* label = stage::TextLabel::create(l.text, kFont, l.size);
        label->setColor(l.color);
        label->setPosition(284.5f, l.y);
        m_pMainLayer->addChild(label);
        // Only the first label, the club's, is kept, for ClubLabel().
        if (!m_pClub) m_pClub = label;
    }
}

void CSLMVotePopup::onExit() {
    if (m_pLoader) m_pLoader->release();
    // Cleared so that the destructor does not release the loader a second time.
    m_pLoader = nullptr;
    stage::Layer::onExit();
}

void CSLMVotePopup::RemoveSelf() {
    stopAllActions();
    unscheduleAll();
    // Comes last, since it may drop the last reference to the box.
    removeFromParent(true);
}

void CSLMVotePopup::EventBtnButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* button = record->levelSprite();
    button->setFrame(1);
    if (button->uniqueName() == "OK" && m_pLoader) m_pLoader->sprite("OKText")->setFrame(1);
}

void CSLMVotePopup::EventBtnButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* button = record->levelSprite();
    const bool ok = button->uniqueName() == "OK";
    button->setFrame(0);
    if (ok && m_pLoader) m_pLoader->sprite("OKText")->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (!ok) {
        RemoveSelf();
        return;
    }
    using namespace stage::act;
    runAction(sequence({delay(0.1), callFunc(this, &CSLMVotePopup::Confirm)}));
}

void CSLMVotePopup::Confirm() {
    auto* screen = dynamic_cast<CSLegendMatch*>(parent());
    // The parent is read before RemoveSelf detaches the box, and the extra reference keeps the
    // screen alive until SendVote has returned. After RemoveSelf only the local pointer is used,
    // no member of the box.
    if (screen) screen->retain();
    RemoveSelf();
    if (!screen) return;
    screen->SendVote();
    screen->release();
}

void CSLMVotePopup::keyBackClicked() {
    // A box already off its parent ignores the key.
    if (!parent()) return;
    RemoveSelf();
}
