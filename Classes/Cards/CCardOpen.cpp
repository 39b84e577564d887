/*
 * Runs the screen that opens card packs or uses condition and position items; card_open_class
 * picks the mode on entry. InitCardOpen builds the shared layout once, InitScene hides what the
 * modes own before setting up the current one, and InitGUI wires the buttons. For packs, a button
 * sends a request and schedules CheckState; OnNetReceive records the outcome in m_nState, and
 * CheckState acts on it from the scheduler. The global touch_lock blocks buttons meanwhile, so a
 * path that sets it depends on a later step to clear it. onExit resets mode and state but keeps
 * the layout for the next visit.
 */
#include "CCardOpen.h"

#include "UiConventions.h"
#include "CPopupMissionNoticeUI.h"
#include "R2X.h"
#include "CCardOpenDefs.h"

#include <algorithm>
#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CPlayerCard.h"
#include "CPopupMissionNoticeUI.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CPopupPlayerInfo.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "CardOpenRules.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "PacketsIds.h"
#include "R2X.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/ScrollPane.h"
#include "stage/Sprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

using namespace cardopen_detail;

CCardOpen* CCardOpen::m_Inst = nullptr;

CCardOpen* CCardOpen::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CCardOpen::CCardOpen() = default;

CCardOpen::~CCardOpen() {
    // The reply target is given up only while it is still this object, so a screen that has
    // already taken over keeps receiving its replies.
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    for (Reader* r : {&m_search, &m_pack, &m_position}) ReleaseReader(*r);
    for (Reader& r : m_revealBack) ReleaseReader(r);
    for (Reader& r : m_revealFront) ReleaseReader(r);
    for (Reader& r : m_condition) ReleaseReader(r);
    for (stage::LevelLoader* l : m_vecRowLoader) l->release();
    m_vecRowLoader.clear();
    if (m_pCardView) m_pCardView->Destroy();
    if (m_pLoader) m_pLoader->release();
}

// Entering ---------------------------------------------------------------------------------------------------------

bool CCardOpen::InitCardOpen(stage::Layer* layer) {
    // Leaving the old scene first: its exit steps run on the old mode and clear it.
    if (m_pLoader && parent()) removeFromParent(true);
    // The mode may be set only after the removal above, because onExit picks its cleanup by the
    // old mode and then writes 0 into m_nMode.
    m_nMode = Data().card_open_class;
    if (!m_pLoader) BuildCommonLayout();
    if (layer) layer->addChild(this, 0, kLayerTag);
    InitScene();
    InitGUI();
    return true;
}

void CCardOpen::onEnter() {
    stage::Layer::onEnter();
    R2X::m_Inst.EnableDisplayLayer(this, kTickerZ);
    setKeypadEnabled(true);
    m_bSkip = false;
    CYvNet::getInstance()->recv_target = this;
    CPopupMissionNoticeUI::GetInstance()->AttachMissionPopup(this, kMissionZ);
}

void CCardOpen::onExit() {
    R2X::m_Inst.DisableDisplayLayer();
    setKeypadEnabled(false);
    unscheduleAll();
    ReleaseReader(m_search);
    // This choice needs the mode of the scene being left, so m_nMode is cleared after it and not
    // before.
    if (m_nMode < cardopen::kModeCondition)
        LeavePackScene();
    else
        LeaveItemScenes();
    m_nMode = 0;
    m_nState = STATE_IDLE;
    m_nRevealTier = 0;
    if (CYvNet* net = CYvNet::Peek())
        if (net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
}

// Everything the three modes own is hidden first, whichever ran last, and then the current mode's
// init shows its part. The built flags guard pointers that stay null until that mode's nodes have
// been made once.
void CCardOpen::InitScene() {
    m_pCardShadow->setVisible(false);
    m_pCardHolder->setScale(0);
    for (const char* name : {"Title0", "Back", "BackText", "Entry", "NowPosition"})
        uikit::SetShown(m_pLoader->sprite(name), false);
    if (m_bCardSceneBuilt) {
        m_pCountLabel->setVisible(false);
        m_pOpenedLabel->setVisible(false);
        m_pListShadow->setVisible(false);
    }
    for (const char* title : {"Title1-0", "Title1-1", "Title1-2", "Title1-3", "ConditionLine", "Title2-0", "Title2-1",
                              "Title2-2", "Title2-3"})
        uikit::SetShown(m_pLoader->sprite(title), false);
    if (m_bConditionSceneBuilt) {
        for (stage::Node* n : std::vector<stage::Node*>{m_pNeedLabel, m_pOwnedLabel, m_pConditionText})
            n->setVisible(false);
        for (stage::LevelSprite* s : {m_pArrow[0], m_pArrow[1], m_pBuyRecovery}) {
            s->setVisible(false);
            s->setTouchDisabled(true);
        }
        uikit::SetShown(m_pLoader->sprite("Entry"), false);
    }
    if (m_bPositionSceneBuilt) {
        for (int i = 0; i < 3; ++i) {
            m_pPosButton[i]->setVisible(false);
            m_pPosButton[i]->setTouchDisabled(true);
            m_pPosText[i]->setVisible(false);
        }
        m_pItemIcon->setVisible(false);
        m_pItemCountLabel->setVisible(false);
        m_pPositionText->setVisible(false);
        uikit::SetShown(m_pLoader->sprite("NowPosition"), false);
    }
    if (m_nMode < cardopen::kModeCondition)
        InitCardScene();
    else if (m_nMode == cardopen::kModeCondition)
        InitConditionScene();
    else if (m_nMode == cardopen::kModePosition)
        InitPositionScene();
}

void CCardOpen::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    // Item modes leave through Back. The buy and skip groups belong to packs, so they are moved to
    // kHiddenY with their buttons disabled.
    if (m_nMode >= cardopen::kModeCondition) {
        back->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
        back->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
        SetTouchOn(back, true);
        back->setVisible(true);
        uikit::SetShown(m_pLoader->sprite("BackText"), true);
        SetTouchOn(m_pBuyButton, false);
        m_pBuyGroup->setPosition(0, kHiddenY);
        SetTouchOn(m_pSkipButton, false);
        m_pSkipGroup->setPosition(0, kHiddenY);
    } else {
        // After a visit to the shop both exit buttons start disabled; they come back through
        // SetExitButtons.
        const bool fromShop = Data().prev_scene == kSceneShop;
        for (const char* name : {"OK", "PList"}) {
            stage::LevelSprite* s = m_pLoader->sprite(name);
            s->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
            s->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
            s->setVisible(true);
            uikit::SetShown(m_pLoader->sprite(std::string(name) + "Text"), true);
            SetTouchOn(s, !fromShop);
        }
        // This has to follow the loop above, which shows PList and may enable it. During the
        // tutorial the way to the management scene stays closed.
        if (!Data().tutorial_finished) {
            stage::LevelSprite* list = m_pLoader->sprite("PList");
            SetTouchOn(list, false);
            list->setVisible(false);
            uikit::SetShown(m_pLoader->sprite("PListText"), false);
        }
        m_pBuyButton->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
        m_pBuyButton->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
        SetTouchOn(m_pBuyButton, false);
        m_pBuyGroup->setPosition(0, kHiddenY);
        m_pSkipButton->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
        m_pSkipButton->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
        m_pSkipGroup->setPosition(0, kHiddenY);
    }
    m_pStartButton->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
    m_pStartButton->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);

    // Releasing first keeps a repeated call from stacking a second background animation; on an
    // empty reader it does nothing.
    ReleaseReader(m_search);
    m_search = ReadTimeline(kSearchFolder, "search_backani.ccbi", -1, false);
    if (m_search.root) {
        // ReadTimeline has attached the root to this layer. It moves into the main layer at z -1,
        // above the search back (-3) and the card shadow (-2) but below the buttons, and false
        // keeps the removal from cleaning up the node.
        m_search.root->removeFromParent(false);
        m_pMainLayer->addChild(m_search.root, -1);
        m_search.root->setVisible(true);
    }

    if (m_nMode == cardopen::kModeCondition || m_nMode == cardopen::kModePosition) {
        LoadItemAnimations();
    } else if (m_nMode < cardopen::kModeCondition) {
        // The stop button is made by BuildCardSceneNodes and not by the common layout, so it must
        // exist by now and is touched in pack mode only.
        m_pStopButton->onTouchBegan(this, &CCardOpen::EventBottomButtonDown);
        m_pStopButton->onTouchEnded(this, &CCardOpen::EventBottomButtonUp);
        m_pCardHolder->setScale(0);
        m_pListContent = stage::Node::create();
        m_pOpenedList = stage::ScrollPane::create(stage::Size(kRowWidth, 0), m_pListContent);
        m_pOpenedList->setDirection(stage::ScrollDirection::Vertical);
        m_pOpenedList->setPosition(100, 90);
        // The list starts with height 0, hidden and closed to touch, shifted by one row height.
        m_pOpenedList->setContentSize(stage::Size(kRowWidth, 0));
        m_pOpenedList->setContentOffset(stage::Point(0, -kRowHeight));
        m_pOpenedList->setTouchEnabled(false);
        m_pOpenedList->setVisible(false);
        addChild(m_pOpenedList);
        LoadRevealAnimations();
    }
}

// Layout -----------------------------------------------------------------------------------------------------------

stage::LevelSprite* CCardOpen::MakeSprite(const char* name, const char* image, const char* sheet, const char* anim,
                                          stage::Node* parentNode, stage::Point at, int z, const char* uniqueName) {
    stage::LevelSprite* s = m_pLoader->newSprite(name, image, sheet, nullptr);
    if (anim) s->prepareAnimation(anim, sheet);
    s->setPosition(at);
    // The unique name is what EventBottomButtonUp dispatches on, so renaming a button here
    // disconnects it from its action. Sprites made without one are captions and decoration.
    if (uniqueName) s->setUniqueName(uniqueName);
    parentNode->addChild(s, z);
    ++m_nCommonBuilt;
    return s;
}

// Runs once per object, as InitCardOpen calls it only while m_pLoader is null. The search path is
// added for the single background image and removed at once, so later file lookups do not see it.
void CCardOpen::BuildCommonLayout() {
    stage::FileUtils::shared().addSearchPath("Images");
    m_pBackground = stage::Sprite::create("Background_Image0.png");
    stage::FileUtils::shared().removeSearchPath("Images");
    // An empty sprite stands in for an image that failed to load, so the positioning and addChild
    // below still have a node.
    if (!m_pBackground) m_pBackground = stage::Sprite::create();
    const stage::Size window = stage::Engine::shared().windowSize();
    m_pBackground->setPosition(window.width / 2, window.height / 2);
    addChild(m_pBackground, -100);
    ++m_nCommonBuilt;

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    ++m_nCommonBuilt;

    MakeSprite("search_back2", "GE_Back2", "Enterance.pshs", nullptr, m_pMainLayer, {285, 423}, -3);
    m_pCardShadow = MakeSprite("pop_cardshadow", "Card_Back", "Card.pshs", nullptr, m_pMainLayer, {285, 423}, -2);

    // The holder spans the screen so that its scale keeps the card in place.
    m_pCardHolder = stage::Node::create();
    m_pCardHolder->setContentSize(window);
    m_pCardHolder->setAnchorPoint(stage::Point(0.5f, 0.5f));
    m_pCardHolder->setPosition(1 + window.width / 2, 110 + window.height / 2);
    m_pCardHolder->setScale(0);
    addChild(m_pCardHolder, 21);
    ++m_nCommonBuilt;
    m_pCardView = new CPlayerCard();
    // The card is created with placeholder values and stays unseen because its holder has scale 0.
    m_pCardView->MakePlayerCard(m_pCardHolder, 0, 0, 2, 0, "NoName", "00", 0, kCardAt, 0, nullptr, 0, 1.0f);
    uikit::SetShown(m_pCardView->GetLHSprite("Shadow"), false);
    ++m_nCommonBuilt;

    m_pStartButton = MakeSprite("pop_btn03", "pc0", "Popup_Common.pshs", "PU_COM_Button2", m_pMainLayer,
                                {kButtonX, kButtonY}, 1, "StartButton");

    // The group rests at (0, 0) and its children carry their screen coordinates, so moving only
    // the group's y carries button, caption, icon and price together. The skip and stop groups
    // work the same way.
    m_pBuyGroup = stage::Node::create();
    m_pBuyGroup->setPosition(0, kHiddenY);
    m_pMainLayer->addChild(m_pBuyGroup, 1);
    m_pBuyButton =
        MakeSprite("iv_btn_more", "CO_Image0", kSheet, "CO_BuyBtn", m_pBuyGroup, {285, 48}, 0, "BuyCardButton");
    m_pBuyText = MakeSprite("iv_btn_more_txt", "CO_Image0", kSheet, "CO_MoreText", m_pBuyGroup, {285, 63}, 1);
    m_pPayIcon = MakeSprite("common_goldenball", "IC_Image0", "ItemCard.pshs", "IC_CType", m_pBuyGroup, {285, 32}, 1);
    m_pPriceLabel = stage::TextLabel::create("", kNumberFont, 20);
    m_pPriceLabel->setPosition(297, 32);
    m_pBuyGroup->addChild(m_pPriceLabel, 1);

    m_pSkipGroup = stage::Node::create();
    m_pSkipGroup->setPosition(0, kHiddenY);
    m_pMainLayer->addChild(m_pSkipGroup, 1);
    m_pSkipButton =
        MakeSprite("iv_btn_small", "CO_Image0", kSheet, "CO_SmallBtn", m_pSkipGroup, {225, 49}, 0, "SkipButton");
    m_pSkipText = MakeSprite("iv_btn_skiptxt", "CO_Image0", kSheet, "CO_SkipText", m_pSkipGroup, {225, 49}, 1);
}

void CCardOpen::BuildCardSceneNodes() {
    m_pOpenText =
        MakeSprite("iv_cardopen_btntxt", "CO_Image0", kSheet, "CO_Text0", m_pMainLayer, {kButtonX, kButtonY}, 2);
    m_pStopGroup = stage::Node::create();
    m_pStopGroup->setPosition(0, kHiddenY);
    m_pMainLayer->addChild(m_pStopGroup, 2);
    m_pStopButton =
        MakeSprite("iv_btn_small", "CO_Image0", kSheet, "CO_SmallBtn", m_pStopGroup, {345, 49}, 0, "StopButton");
    m_pStopText = MakeSprite("iv_btn_stoptxt", "CO_Image0", kSheet, "CO_StopText", m_pStopGroup, {345, 49}, 1);
    m_pListShadow = m_pLoader->sprite("Shadow");
    m_pCountLabel = stage::TextLabel::create("0", kNumberFont, 42);
    m_pCountLabel->setPosition(285, 705);
    m_pMainLayer->addChild(m_pCountLabel, 1);
    m_pOpenedLabel = stage::TextLabel::create("", kNameFont, 20);
    m_pOpenedLabel->setPosition(285, 342);
    m_pMainLayer->addChild(m_pOpenedLabel, 1);
    // From here on InitScene may touch the labels and the list shadow.
    m_bCardSceneBuilt = true;
}

// Returns a reader that the caller owns through the retain below and must hand to ReleaseReader.
// The root is null when the file's root is not a TimelineNode; otherwise it hangs hidden under
// this layer until RunReader shows it.
CCardOpen::Reader CCardOpen::ReadTimeline(const std::string& folder, const std::string& file, int z, bool delegate) {
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(folder);
    Reader r;
    r.reader = stage::TimelineReader::create();
    r.reader->retain();
    r.root = dynamic_cast<stage::TimelineNode*>(r.reader->read(file, this));
    if (delegate && r.reader->animationManager()) r.reader->animationManager()->setDelegate(this);
    if (r.root) {
        r.root->setPositionX(0);
        r.root->setVisible(false);
        addChild(r.root, z);
    }
    files.removeSearchPath(folder);
    return r;
}

// The delegate is cleared before the release, so an animation manager that someone else still
// holds cannot call back into this object. Resetting the struct makes a second call harmless,
// which the destructor relies on after onExit.
void CCardOpen::ReleaseReader(Reader& r) {
    if (r.reader) {
        if (r.reader->animationManager()) r.reader->animationManager()->clearDelegate();
        r.reader->release();
    }
    if (r.root) r.root->removeFromParent(true);
    r = Reader{};
}

void CCardOpen::RunReader(const Reader& r) {
    if (r.reader && r.reader->animationManager()) r.reader->animationManager()->run(kDefaultTimeline);
    if (r.root) r.root->setVisible(true);
}

stage::Node* CCardOpen::RevealNode(int tier, bool front) const {
    // Tiers count from 1 while the arrays count from 0, so tier 3 reads entry 2. Callers must
    // expect null for a tier outside 1 to 3 and also for a timeline that did not load.
    if (tier < 1 || tier > 3) return nullptr;
    return front ? m_revealFront[tier - 1].root : m_revealBack[tier - 1].root;
}

stage::Node* CCardOpen::ConditionNode(int n) const {
    return n >= 1 && n <= 4 ? m_condition[n - 1].root : nullptr;
}

stage::Node* CCardOpen::Group(const std::string& name) const {
    if (name == "Stop") return m_pStopGroup;
    if (name == "Skip") return m_pSkipGroup;
    if (name == "Buy") return m_pBuyGroup;
    return nullptr;
}

stage::LevelSprite* CCardOpen::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// Movements --------------------------------------------------------------------------------------------------------

void CCardOpen::SlideIn(stage::Node* node, float restY, double delay, bool group, bool callMoveEnd) {
    if (!node) return;
    using namespace stage::act;
    // A group keeps x 0 because its children hold the real positions, while a single node is
    // placed at kButtonX itself.
    const float x = group ? 0 : kButtonX;
    // A slide still under way must end first, or two actions would write the position at once.
    node->stopAllActions();
    node->setPosition(x, kHiddenY);
    // The node overshoots by 10 points and settles: a group with restY 0 rises to 10 in 0.2 s and
    // drops back to 0 in 0.1 s. With a delay of 0.4 it is at rest after 0.7 s.
    stage::FiniteAction* moves =
        sequence({moveTo(0.2, stage::Point(x, restY + 10)), moveTo(0.1, stage::Point(x, restY))});
    stage::FiniteAction* eased = group ? static_cast<stage::FiniteAction*>(easeInOut(moves, 2)) : easeIn(moves, 2);
    std::vector<stage::FiniteAction*> steps = {stage::act::delay(delay), eased};
    // The callback is the last step, so the global touch lock opens only once the button stands
    // still.
    if (callMoveEnd) steps.push_back(callFuncN([this](stage::Node* n) { CallButtonMoveEnd(n); }));
    node->runAction(sequence(steps));
}

// Mirrors SlideIn with a 10 point hop in 0.1 s and a drop to kHiddenY in 0.2 s. It leaves touch as
// it is, so callers disable the button themselves.
void CCardOpen::SlideOut(stage::Node* node, float restY, bool group) {
    if (!node) return;
    using namespace stage::act;
    const float x = group ? 0 : kButtonX;
    node->stopAllActions();
    node->runAction(
        easeIn(sequence({moveTo(0.1, stage::Point(x, restY + 10)), moveTo(0.2, stage::Point(x, kHiddenY))}), 2));
}

void CCardOpen::SlideBuyGroupOut() {
    using namespace stage::act;
    m_pBuyGroup->stopAllActions();
    m_pBuyGroup->runAction(
        easeInOut(sequence({moveTo(0.2, stage::Point(0, 10)), moveTo(0.1, stage::Point(0, kHiddenY))}), 2));
}

// Only x changes, and the running slide is stopped so that it cannot bring the node back. SlideIn
// sets both coordinates and therefore undoes the parking.
void CCardOpen::Park(stage::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setPositionX(kParkedX);
}

void CCardOpen::CallButtonMoveEnd(stage::Node*) {
    Data().touch_lock = 0;
}

// Buttons ------------------------------------------------------------------------------------------------------------

void CCardOpen::SetTouchOn(stage::LevelSprite* sprite, bool on) {
    if (sprite) sprite->setTouchDisabled(!on);
}

// Covers the two exits of pack mode; the item modes use Back, which is switched separately.
void CCardOpen::SetExitButtons(bool on) {
    SetTouchOn(m_pLoader->sprite("OK"), on);
    SetTouchOn(m_pLoader->sprite("PList"), on);
}

// One start button serves all three modes, and each mode lays its own caption over it.
stage::LevelSprite* CCardOpen::StartText() const {
    if (m_nMode == cardopen::kModeCondition) return m_pConditionText;
    if (m_nMode == cardopen::kModePosition) return m_pPositionText;
    return m_pOpenText;
}

stage::LevelSprite* CCardOpen::TextOfButton(stage::LevelSprite* button) const {
    // Buttons made in code are matched by pointer, since their captions have no unique name. Those
    // from the level file follow a naming rule, as in "Back" and "BackText".
    if (button == m_pStartButton) return StartText();
    if (button == m_pStopButton) return m_pStopText;
    if (button == m_pBuyButton) return m_pBuyText;
    if (button == m_pSkipButton) return m_pSkipText;
    return m_pLoader->findSprite(button->uniqueName() + "Text");
}

tagInvenItem* CCardOpen::InvenItem() const {
    return Club().SelectedInvenItem();
}

int CCardOpen::InvenCount() const {
    // With no item selected the count is 0, which makes the start and stop buttons do nothing in
    // pack mode.
    const tagInvenItem* item = InvenItem();
    return item ? item->item_count : 0;
}

bool CCardOpen::NoRoom(int more) const {
    // Asks whether one more card fits on top of the starting size plus the given number. With
    // capacity 45 and 40 cards at the start, 4 more gives 44 > 44, so there is room; 5 more gives
    // 45 > 44, so there is none.
    return m_nSquadSizeAtStart + more > Club().player_capacity - 1;
}

// The pointer leads into the squad vector and must not be kept across anything that adds or
// removes cards. An index outside the squad gives null.
tagPlayerInfo* CCardOpen::SquadCard(int index) const {
    std::vector<tagPlayerInfo>& squad = Club().my_team.squad;
    if (index < 0 || static_cast<std::size_t>(index) >= squad.size()) return nullptr;
    return &squad[static_cast<std::size_t>(index)];
}

void CCardOpen::EventBottomButtonDown(stage::TouchRecord* record) {
    // The pressed look is shown in the idle state only. The release handler does not ask for that
    // state up front, which lets Stop and Skip work while a pack is being opened.
    if (!record || Data().touch_lock || m_nState != STATE_IDLE) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    uikit::SetFrameIfValid(s, 1);
    uikit::SetFrameIfValid(TextOfButton(s), 1);
}

void CCardOpen::EventBottomButtonUp(stage::TouchRecord* record) {
    if (!record || Data().touch_lock) return;
    stage::LevelSprite* s = record->levelSprite();
    if (!s) return;
    // The normal frame returns before the inside test, so a finger that slid off the button
    // cancels the press without leaving it drawn as pressed.
    uikit::SetFrameIfValid(s, 0);
    uikit::SetFrameIfValid(TextOfButton(s), 0);
    if (!IsTouchInside(record)) return;
    const std::string name = s->uniqueName();
    if (name == "Back" || name == "OK") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        GoBack();
    } else if (name == "PList") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        GoScene(kSceneManagement, 1);
    } else if (name == "BuyRecovery") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        GoScene(kSceneShop, 0);
    } else if (name == "StartButton") {
        if (m_nMode < cardopen::kModeCondition) {
            // The idle test keeps a second tap from starting another run while a reply is pending.
            if (m_nState != STATE_IDLE || InvenCount() <= 0) return;
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
            StartRun();
        } else if (m_nMode == cardopen::kModeCondition) {
            UseConditionItems(false);
        } else if (m_nMode == cardopen::kModePosition) {
            ChangePositionStart();
        }
    } else if (name == "StopButton") {
        if (InvenCount() <= 0) return;
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        StopRun();
    } else if (name == "SkipButton") {
        JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
        // The button disables itself and slides away, so skipping is a one-time choice until a
        // later step brings the group back.
        m_bSkip = true;
        SetTouchOn(m_pSkipButton, false);
        SlideOut(m_pSkipGroup, 0, true);
    } else if (name == "BuyCardButton") {
        BuyCard();
    }
}

void CCardOpen::GoBack() {
    CGameData& data = Data();
    // Swapping makes the scene we came from the next one and this one the previous: prev 3 and
    // next 7 become prev 7 and next 3.
    std::swap(data.prev_scene, data.next_scene);
    if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(kSceneLoading);
}

void CCardOpen::GoScene(int scene, int subTab) {
    CGameData& data = Data();
    data.scene_arg = subTab;
    // next_scene still names the current scene at this point, so it has to be saved as the
    // previous one before it is overwritten.
    data.prev_scene = data.next_scene;
    data.next_scene = scene;
    if (JQScene* s = findParent<JQScene>(this)) s->SetState(kSceneLoading);
}

void CCardOpen::backPressed() {
    JQScene* scene = findParent<JQScene>(this);
    // The key is ignored while another scene is running, for example during a transition.
    if (!scene || stage::Engine::shared().runningScene() != scene) return;
    CGameData& data = Data();
    if (data.touch_lock || !data.tutorial_finished) return;
    // Only the exit button of the current sub-scene counts: OK for packs, Back for the item sub-scenes.
    stage::LevelSprite* exitButton = m_pLoader->sprite(m_nMode < cardopen::kModeCondition ? "OK" : "Back");
    // The key obeys the same switch as the button on screen, so it cannot leave while a request
    // has the exits disabled.
    if (exitButton->isTouchDisabled()) return;
    GoBack();
}

// Starts a run of pack openings. The start button goes away first, and a full squad then ends the
// run before any request is sent, with the exits enabled and the lock cleared.
void CCardOpen::StartRun() {
    m_bAutoOpen = true;
    SetTouchOn(m_pStartButton, false);
    SlideOut(m_pStartButton, kButtonY, false);
    SlideOut(m_pOpenText, kButtonY, false);
    if (NoRoom(m_nOpenedCount)) {
        Toast(this, kTextNoRoom);
        SetExitButtons(true);
        Data().touch_lock = 0;
        m_bAutoOpen = false;
        m_nState = STATE_IDLE;
        return;
    }
    // Stop and Skip make sense only with more than one pack to go, and they are left out when the
    // player came from the shop.
    if (m_nPacksToOpen > 1 && InvenCount() > 1 && Data().prev_scene != kSceneShop) {
        SetTouchOn(m_pStopButton, true);
        SlideIn(m_pStopGroup, 0, 0.4, true, true);
        SetTouchOn(m_pSkipButton, true);
        SlideIn(m_pSkipGroup, 0, 0.4, true, true);
    }
    SetExitButtons(false);
    // The lock is set after the slides are started but outlasts them: their end callback clears it
    // after about 0.7 s, which makes Stop and Skip usable. Without those slides it stays set until
    // a later step clears it.
    Data().touch_lock = 1;
    // The 0.5 s wait lets the start button's 0.3 s slide finish before the first request.
    scheduleOnce(&CCardOpen::OneCardOpen, 0.5);
}

void CCardOpen::StopRun() {
    SetTouchOn(m_pStopButton, false);
    SlideOut(m_pStopGroup, 0, true);
    // After a skip the group is already on its way out, and a second SlideOut would start its hop
    // again from the rest position.
    if (!m_bSkip) {
        SetTouchOn(m_pSkipButton, false);
        SlideOut(m_pSkipGroup, 0, true);
    }
    // A request already sent is not recalled; its reply still goes through OnNetReceive and
    // CheckState.
    m_bAutoOpen = false;
    m_bSkip = false;
}

void CCardOpen::BuyCard() {
    const CClubInfoManager& club = Club();
    // The first reason that applies wins, with the balance checked before the room. For a product
    // of 10 and capacity 50, 38 cards at the start plus 3 opened make 41 > 40 and the purchase is
    // refused.
    int refusal = 0;
    if (m_Product.pay_kind == 0 && m_Product.item_price > club.Dia)
        refusal = kTextShortDia;
    else if (m_Product.pay_kind == 1 && m_Product.item_price > club.game_point)
        refusal = kTextShortGp;
    else if (m_nSquadSizeAtStart + m_nOpenedCount > club.player_capacity - m_Product.item_count)
        refusal = kTextNoRoom;
    if (refusal) {
        Toast(this, refusal);
        return;
    }
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    SetExitButtons(false);
    SetTouchOn(m_pBuyButton, false);
    SlideBuyGroupOut();
    // State, poll and reply target are all in place before the request goes out, so the reply
    // meets a screen that is ready for it.
    m_nState = STATE_BUYING;
    schedule(&CCardOpen::CheckState);
    Data().touch_lock = 1;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    net->Send(API_JQ_CS_BUY_SHOP_ITEM, true);
}

// Puts the buttons away at once instead of sliding them. The actions are stopped first because a
// slide still running would overwrite the new position.
void CCardOpen::NoRoomStop() {
    m_pStartButton->stopAllActions();
    m_pStartButton->setPosition(kButtonX, kHiddenY);
    m_pOpenText->stopAllActions();
    m_pOpenText->setPosition(kButtonX, kHiddenY);
    m_pStopGroup->stopAllActions();
    m_pStopGroup->setPosition(0, kHiddenY);
    m_pSkipGroup->stopAllActions();
    m_pSkipGroup->setPosition(0, kHiddenY);
    Toast(this, kTextNoRoom);
    SetExitButtons(true);
    Data().touch_lock = 0;
    m_bAutoOpen = false;
    m_nState = STATE_IDLE;
}

void CCardOpen::EventPopupButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* s = record ? record->levelSprite() : nullptr;
    if (!s) return;
    uikit::SetFrameIfValid(s, 0);
    CPopupNoticeUI* notice = CPopupNoticeUI::GetInstance();
    uikit::SetFrameIfValid(notice->m_pButtonText, 0);
    uikit::SetFrameIfValid(notice->m_pOKText, 0);
    if (!IsTouchInside(record)) return;
    // The notice closes for whichever button was released inside. Only the one named "Button" goes
    // on to the shop, with sub-tab 3 from the item modes and the present scene_arg from packs.
    notice->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (s->uniqueName() == "Button") GoScene(kSceneShop, m_nMode >= cardopen::kModeCondition ? 3 : Data().scene_arg);
}

// Requests, replies and states -------------------------------------------------------------------------------------

void CCardOpen::OneCardOpen(float) {
    // A pending open request blocks another one, so a second scheduled call cannot open two packs
    // for one step.
    if (m_nState == STATE_OPENING) return;
    m_nState = STATE_OPENING;
    schedule(&CCardOpen::CheckState);
    SendOpenRequest();
}

void CCardOpen::SendOpenRequest() {
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    // From the home scene the free draw is requested; from elsewhere a pack item is opened, with
    // card_kind telling the special pack apart.
    if (Data().prev_scene == kSceneHome) {
        net->Send(API_JQ_CS_USE_FREE_LOT, true);
    } else {
        net->card_kind = m_bSpecialPack ? 1 : 0;
        net->Send(API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2, true);
    }
}

// A reply carries the id of its request plus 1. When it raises a mission flag, the mission lists
// are fetched first and the result waits as STATE_MISSION plus its own state. CheckState has no
// case for that sum, so it idles until the offset is taken off.
void CCardOpen::OnNetReceive(int replyId) {
    CYvNet* net = CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2 + 1:
        case API_JQ_CS_USE_FREE_LOT + 1:
            m_nCardsLeft = net->player_count;
            if (net->mission_flg) {
                m_nState = STATE_MISSION + STATE_REVEAL;
                net->Send(API_JQ_CS_INFO_MISSION, false);
            } else if (net->daily_mission_flg) {
                m_nState = STATE_MISSION + STATE_REVEAL;
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            } else {
                m_nState = STATE_REVEAL;
            }
            break;
        case API_JQ_CS_UPDATE_CONDITION_PLAYER + 1:
            if (net->mission_flg) {
                m_nState = STATE_MISSION + STATE_CONDITION;
                net->Send(API_JQ_CS_INFO_MISSION, false);
            } else {
                m_nState = STATE_CONDITION;
            }
            break;
        case API_JQ_CS_CHANGE_PLAYER_POSITION + 1:
            if (net->mission_flg) {
                m_nState = STATE_MISSION + STATE_POSITION;
                net->Send(API_JQ_CS_INFO_MISSION, false);
            } else {
                m_nState = STATE_POSITION;
            }
            break;
        case API_JQ_CS_BUY_SHOP_ITEM + 1:
            if (net->mission_flg) {
                m_nState = STATE_MISSION + STATE_BOUGHT;
                net->Send(API_JQ_CS_INFO_MISSION, false);
            } else if (net->daily_mission_flg) {
                m_nState = STATE_MISSION + STATE_BOUGHT;
                net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
            } else {
                m_nState = STATE_BOUGHT;
            }
            break;
        case API_JQ_CS_INFO_MISSION + 1:
        case API_JQ_CS_INFO_DAILY_MISSION + 1:
            FinishMissionRoad(replyId);
            break;
        default:
            break;
    }
}

void CCardOpen::FinishMissionRoad(int replyId) {
    // A mission reply with no result waiting behind it is ignored; subtracting the offset then
    // would leave a meaningless state.
    if (m_nState < STATE_MISSION) return;
    CYvNet* net = CYvNet::getInstance();
    if (replyId == API_JQ_CS_INFO_MISSION + 1 && net->daily_mission_flg) {
        // The flag is taken: a failing daily list must not ask again.
        net->daily_mission_flg = false;
        net->Send(API_JQ_CS_INFO_DAILY_MISSION, false);
        return;
    }
    // STATE_MISSION + STATE_REVEAL becomes STATE_REVEAL again, and the next CheckState tick
    // reveals the card.
    m_nState -= STATE_MISSION;
}

void CCardOpen::OnNetError(int cmd, int code) {
    if ((cmd == API_JQ_CS_INFO_MISSION + 1 || cmd == API_JQ_CS_INFO_DAILY_MISSION + 1) && m_nState >= STATE_MISSION) {
        // The reply before the mission lists was confirmed: what it delivered is applied as after the lists.
        FinishMissionRoad(cmd);
        return;
    }
    // An error in the main request ends the wait: polling stops, the lock opens and the exits
    // return, so the player is not stuck on the screen.
    unschedule(&CCardOpen::CheckState);
    m_nState = STATE_IDLE;
    Data().touch_lock = 0;
    if (m_nMode >= cardopen::kModeCondition) {
        stage::LevelSprite* back = m_pLoader->sprite("Back");
        SetTouchOn(back, true);
        back->setColor(stage::Color3{255, 255, 255});
        if (stage::LevelSprite* text = m_pLoader->findSprite("BackText")) text->setColor(stage::Color3{255, 255, 255});
    } else {
        SetExitButtons(true);
    }
    if (cmd == API_JQ_CS_OPEN_PLAYER_CARD_ITEM_V2 + 1 || cmd == API_JQ_CS_USE_FREE_LOT + 1) {
        Park(m_pStartButton);
        Park(m_pOpenText);
        Park(m_pStopGroup);
        m_bAutoOpen = false;
        m_bSkip = false;
        if (code == -16) {
            // Code -16 alone leads to a notice. It goes through CheckState, which has to be
            // scheduled again because it was stopped above.
            m_nState = STATE_OPEN_ERROR;
            schedule(&CCardOpen::CheckState);
        }
    }
}

// Polls m_nState while scheduled. A handled case must change the state or stop the poll, or its
// work would be repeated on the next tick.
void CCardOpen::CheckState(float) {
    switch (m_nState) {
        case STATE_OPEN_ERROR:
            unschedule(&CCardOpen::CheckState);
            m_nState = STATE_IDLE;
            m_pSkipGroup->setPosition(0, kHiddenY);
            SetTouchOn(m_pSkipButton, false);
            CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextOpenFailed, this, &CCardOpen::EventPopupButtonUp,
                                                       true, kNoticeZ, true);
            break;
        case STATE_REVEAL:
            // The poll is stopped and the state set to idle before the reveal, because OneCardOpen
            // refuses to run in STATE_OPENING and schedules the poll anew for the next pack.
            unschedule(&CCardOpen::CheckState);
            m_nState = STATE_IDLE;
            RevealNextCard();
            break;
        case STATE_CONDITION:
            ConditionReplied();
            break;
        case STATE_POSITION:
            PositionReplied();
            break;
        case STATE_BOUGHT: {
            const CClubInfoManager& club = Club();
            if (CTopUI::m_Inst) {
                CTopUI::m_Inst->SetDiamond(club.Dia, false);
                CTopUI::m_Inst->SetGP(club.game_point, false);
            }
            // The purchase replaces the number of packs to open, so buying a product of 10 shows
            // 10 and offers Skip, while a single one opens without it.
            m_nPacksToOpen = m_Product.item_count;
            m_pCountLabel->setString(Number(m_nPacksToOpen));
            if (m_nPacksToOpen > 1) {
                Data().touch_lock = 0;
                SetTouchOn(m_pSkipButton, true);
                SlideIn(m_pSkipGroup, 0, 0.4, true);
            }
            m_bAutoOpen = true;
            // The poll started by BuyCard is still running, so the open request is sent directly
            // instead of through OneCardOpen. The same poll then waits for STATE_REVEAL.
            m_nState = STATE_OPENING;
            SendOpenRequest();
            break;
        }
        default:
            break;
    }
}
