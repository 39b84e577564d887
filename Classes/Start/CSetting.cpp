// The settings screen's frame: the one instance and its build on every visit, the tabs, the help topics and their
// pages, the Back button and the back key, the replies and their notices, the pending-purchase notice and the
// pass after a return from the background. The options and the coupon tab are in CSettingTabs.cpp.
#include "CSetting.h"

#include <cstdio>
#include <utility>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTopUI.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "JqStaticInstance.h"
#include "PacketsIds.h"
#include "findParent.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/Texture.h"
#include "stage/TextureStore.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/Setting.plhs";
constexpr const char* kSheet = "Setting.pshs";
constexpr const char* kSheetImage = "Setting_Image0";
constexpr const char* kResultSheet = "Result.pshs";
constexpr const char* kHelpPath = "Images/Help";
constexpr float kHelpWidth = 480;
constexpr float kHelpHeight = 780;
constexpr float kHelpView = 525;
constexpr float kRowHeight = 100;
constexpr float kTitleY = 661;
// The topic list scrolls, so rows can lie beyond its visible part; touches outside this band are
// ignored even when they hit such a row.
constexpr float kRowTop = 155;  // window y, from the top, of the rows' touch band
constexpr float kRowBottom = 772;

// The format must contain exactly one int conversion. The result is cut at 47 characters, which
// the short sprite names here stay well below.
std::string Numbered(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Reads the index back out of a sprite's unique name: "TabButton2" with the prefix "TabButton"
// gives 2. A different prefix, a missing number or any character that is not a digit gives -1,
// which the callers' range checks reject.
int NumberAfter(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return -1;
    int n = 0;
    for (std::size_t i = p.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Topic indices run opposite to the numbers in the picture names: index 0 is number kTopics and
// index kTopics - 1 is number 1. Rows are stacked upwards from index 0, so number 1 ends up at the
// top of the list.
int TopicNumber(int topic) {
    return CSetting::kTopics - topic;
}

}  // namespace

CSetting* CSetting::m_Inst = nullptr;

CSetting* CSetting::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CSetting::CSetting() = default;

CSetting::~CSetting() {
    // Peek may return null, hence the test. The target is cleared only while it is still this
    // object, because another screen may have registered itself since.
    CYvNet* net = CYvNet::Peek();
    if (net && net->recv_target == this) net->recv_target = nullptr;
    if (m_pLoader) m_pLoader->release();
}

stage::LevelSprite* CSetting::sprite(const std::string& name) const {
    // Null before the first InitSettingUI, when no layout is loaded yet.
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

// ---- building ----

void CSetting::InitSettingUI(stage::Layer* holder) {
    // No tab counts as current at the start of a visit, so InitFirstTab takes its full switching
    // branch even when the same tab opens again, and looks at a waiting help topic.
    m_nCurrentTab = -1;
    CGameData* data = CGameData::sharedGameData();
    // The layout and the three tabs are built on the first visit and kept. Later visits move the
    // same layer under the new holder and refresh the option rows.
    if (!m_pLoader) {
        holder->addChild(this);
        m_pLoader = stage::LevelLoader::create(kLevel);
        m_pLoader->addObjects(this);
        m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
        m_pTabBack = m_pLoader->sprite("TabBack");
        for (int t = 0; t < kTabs; ++t) {
            m_pTabText[t] = m_pLoader->sprite(Numbered("TabText%d", t));
            // Each tab hangs under its own node, parked at kHiddenX. Switching tabs moves these
            // nodes and creates nothing.
            m_pTab[t] = stage::Node::create();
            m_pTab[t]->setPosition(kHiddenX, 0);
            m_pMainLayer->addChild(m_pTab[t], 2);
        }
        // Pointers to the shared option fields let the rows be handled by index; m_bOption is this
        // screen's copy of their values.
        m_pSharedOption[OPTION_MUSIC] = &data->bgm_on;
        m_pSharedOption[OPTION_EFFECTS] = &data->fx_on;
        m_pSharedOption[OPTION_VOICE] = &data->voice_on;
        m_pSharedOption[OPTION_PUSH] = &data->push_on;
        // The copies are filled before the tabs are built, so the values in force are already
        // there when the rows are made.
        for (int k = 0; k < OPTION_COUNT; ++k) m_bOption[k] = *m_pSharedOption[k] != 0;
        InitTab0();
        InitTab1();
        InitTab2();
    } else {
        // A node has one parent, so the layer is detached from its former holder before it joins
        // the new one.
        if (parent()) removeFromParent(false);
        holder->addChild(this);
        // Another part of the game may have changed the options since the last visit (an account reset turns
        // them all on): the rows show what is in force now.
        for (int k = 0; k < OPTION_COUNT; ++k) {
            m_bOption[k] = *m_pSharedOption[k] != 0;
            DrawOptionRow(k);
        }
    }
    // The order matters: InitGUI attaches handlers to sprites the InitTab methods made and builds
    // the help pages, and InitFirstTab may open one of those pages at once.
    InitGUI();
    InitFirstTab(data->scene_arg);
    CTopUI::GetInstance()->InitTopUI(this, 50);
}

void CSetting::InitGUI() {
    stage::LevelSprite* back = m_pLoader->sprite("Back");
    back->onTouchBegan(this, &CSetting::EventBottomButtonDown);
    back->onTouchEnded(this, &CSetting::EventBottomButtonUp);
    for (int t = 0; t < kTabs; ++t) {
        stage::LevelSprite* tab = m_pLoader->sprite(Numbered("TabButton%d", t));
        tab->onTouchBegan(this, &CSetting::EventTabButtonDown);
        tab->onTouchEnded(this, &CSetting::EventTabButtonUp);
    }
    for (stage::LevelSprite* panel : m_pTopicPanel) {
        panel->onTouchBegan(this, &CSetting::EventHelpNodeDown);
        panel->onTouchEnded(this, &CSetting::EventHelpNodeUp);
    }
    for (stage::LevelSprite* arrow : {m_pLeftArrow, m_pRightArrow}) {
        arrow->onTouchBegan(this, &CSetting::EventHelpArrowDown);
        arrow->onTouchEnded(this, &CSetting::EventHelpArrowUp);
    }
    for (auto& row : m_pOptionButton)
        for (stage::LevelSprite* button : row) {
            button->onTouchBegan(this, &CSetting::EventOptionDown);
            button->onTouchEnded(this, &CSetting::EventOptionUp);
        }
    std::vector<stage::LevelSprite*> blue = {m_pNoticeButton, m_pCouponButton};
    // The account button gets its handlers only when it is visible, so a hidden one does not
    // react.
    if (m_pAccount->isVisible()) blue.push_back(m_pAccount);
    for (stage::LevelSprite* button : blue) {
        button->onTouchBegan(this, &CSetting::EventBlueDown);
        button->onTouchEnded(this, &CSetting::EventBlueUp);
    }
    m_pCouponBox->onTouchBegan(this, &CSetting::EventCouponInputDown);
    m_pCouponBox->onTouchEnded(this, &CSetting::EventCouponInputUp);

    // The help pages, built again on every visit (their pictures are dropped when the screen leaves).
    for (float& h : m_fPageHeight) h = 0;
    // One content layer holds all help pages at the same place. They wait at kHiddenX, and
    // ShowTopic brings a single one to x 0.
    m_pHelpContent = stage::Layer::create();
    m_pHelpContent->setContentSize(stage::Size(kHelpWidth, kHelpHeight));
    // Registered for this visit; onExit removes the path again.
    stage::FileUtils::shared().addSearchPath(kHelpPath);
    for (int t = 0; t < kTopics; ++t) {
        stage::Layer* page = stage::Layer::create();
        page->setTag(t);
        page->setPosition(kHiddenX, 0);
        m_pHelpContent->addChild(page, 0, t);
        // Pictures are stacked from the bottom upwards, so the last one is placed first and
        // picture 1 ends at the top. With picture 2 300 high and picture 1 400 high they stand at
        // y 0 and 300, and the page height becomes 700.
        for (int k = kPageImages[t]; k >= 1; --k) {
            char file[48];
            // The topic number is padded to two digits: number 1, picture 2 gives
            // "st_help_txt01_2.png".
            std::snprintf(file, sizeof file, "st_help_txt%.2d_%d.png", TopicNumber(t), k);
            stage::Sprite* picture = stage::Sprite::create(file);
            if (!picture) continue;  // a picture that cannot be loaded adds nothing
            picture->setAnchorPoint(stage::Point(0, 0));
            picture->setPosition(0, m_fPageHeight[t]);
            page->addChild(picture);
            m_fPageHeight[t] += picture->contentSize().height;
        }
    }
    m_pHelpScroll = stage::ScrollPane::create(stage::Size(kHelpWidth, kHelpView), m_pHelpContent);
    m_pHelpScroll->setDirection(stage::ScrollDirection::Vertical);
    m_pHelpScroll->setContentSize(m_pHelpContent->contentSize());
    m_pHelpScroll->setPosition(52, 82);
    m_pHelpScroll->setDelegate(this);
    // A content taller than the view needs a negative offset to show its top: 525 - 780 = -255.
    // ShowTopic sets this anew for the real height of each page.
    m_pHelpScroll->setContentOffset(stage::Point(0, kHelpView - kHelpHeight));
    // The page node lasts from the first visit on, while the pane is new each time; onExit removes
    // the old one before another visit adds its own.
    m_pPageNode->addChild(m_pHelpScroll);
}

void CSetting::InitTab0() {
    m_nTopicCount = kTopics;
    stage::Node* list = stage::Node::create();
    list->setContentSize(stage::Size(kHelpWidth, kRowHeight * kTopics));
    for (int i = 0; i < kTopics; ++i) {
        stage::Node* row = stage::Node::create();
        row->setTag(i);
        row->setPosition(0, kRowHeight * static_cast<float>(i));
        list->addChild(row, 0, i);
        stage::LevelSprite* panel = m_pLoader->newSprite("st_panel", "Setting_Node", kSheet, row);
        // EventHelpNodeUp reads the topic index back from this name through NumberAfter.
        panel->setUniqueName(Numbered("Node%d", i));
        panel->setTag(1);
        panel->setPosition(285, 47);
        m_pTopicPanel[i] = panel;
        m_pLoader->newSprite(Numbered("st_helpicon_%.2d", TopicNumber(i)), kSheetImage, kSheet, row)
            ->setPosition(142, 47);
        m_pLoader->newSprite(Numbered("st_helpmsg_%.2d", TopicNumber(i)), kSheetImage, kSheet, row)
            ->setPosition(332, 47);
    }
    m_pTopicList = stage::ScrollPane::create(stage::Size(569, 618), list);
    m_pTopicList->setDirection(stage::ScrollDirection::Vertical);
    m_pTopicList->setContentSize(list->contentSize());
    m_pTopicList->setPosition(0, 82);
    m_pTopicList->setDelegate(this);
    // Opens the list at its top: with 10 topics the offset is 615 - 1000 = -385.
    m_pTopicList->setContentOffset(stage::Point(0, 615 - kRowHeight * static_cast<float>(m_nTopicCount)));
    // Six rows take 600 of the 618 units of height, so there is nothing to scroll.
    if (m_nTopicCount <= 6) m_pTopicList->setTouchEnabled(false);
    m_pTab[0]->addChild(m_pTopicList);

    m_pPageNode = stage::Node::create();
    // The page node sits kHiddenX to the right of the topic list inside the same tab. Tab 0 at x 0
    // shows the list; at -kHiddenX it shows the page, and the list is off screen.
    m_pPageNode->setPosition(kHiddenX, 0);
    m_pTab[0]->addChild(m_pPageNode);
    m_pLeftArrow = m_pLoader->newSprite("rs_nextarrow", "Result_Next", kResultSheet, m_pPageNode);
    m_pLeftArrow->setUniqueName("rs_nextarrow_left");
    m_pLeftArrow->setFlipX(true);
    m_pLeftArrow->setPosition(113, kTitleY);
    m_pRightArrow = m_pLoader->newSprite("rs_nextarrow", "Result_Next", kResultSheet, m_pPageNode);
    m_pRightArrow->setUniqueName("rs_nextarrow_right");
    m_pRightArrow->setPosition(457, kTitleY);
    // A first title, so that the pointer is set; ShowTopic replaces it with the one of the opened
    // topic.
    m_pTitle = m_pLoader->newSprite(Numbered("st_helpmsg_%.2d", 1), kSheetImage, kSheet, m_pPageNode);
    m_pTitle->setPosition(285, kTitleY);
}

// ---- the help tab ----

void CSetting::HideTopicLayer(int topic) {
    // The content layer exists only between InitGUI and onExit.
    if (!m_pHelpContent) return;
    if (stage::Node* page = m_pHelpContent->childByTag(topic)) page->setPositionX(kHiddenX);
}

void CSetting::ShowTopic(int topic) {
    // Shifting the tab left by kHiddenX cancels the page node's own offset, so the help page comes
    // into view and the list leaves it.
    m_pTab[0]->setPositionX(-kHiddenX);
    if (m_pTitle) m_pTitle->removeFromParent();
    m_pTitle = m_pLoader->newSprite(Numbered("st_helpmsg_%.2d", TopicNumber(topic)), kSheetImage, kSheet, m_pPageNode);
    m_pTitle->setPosition(285, kTitleY);
    const float height = m_fPageHeight[topic];
    // The content takes this page's height, since the pages differ in length and the scroll range
    // must end with the page.
    m_pHelpContent->setContentSize(stage::Size(kHelpWidth, height));
    if (stage::Node* page = m_pHelpContent->childByTag(topic)) page->setPositionX(0);
    m_pHelpScroll->setContentSize(m_pHelpContent->contentSize());
    // Starts at the top of the page. A height of 1000 gives 525 - 1000 = -475; a page of 400 gives
    // 125, which lifts it to the upper edge of the view.
    m_pHelpScroll->setContentOffset(stage::Point(0, kHelpView - height));
}

void CSetting::EventHelpNodeDown(stage::TouchRecord* touch) {
    if (Blocked() || !touch || !touch->touch) return;
    const float y = touch->touch->locationInView().y;
    if (y < kRowTop || y > kRowBottom) return;
    if (stage::LevelSprite* panel = touch->levelSprite()) panel->setFrame(1);
    // Kept for EventHelpNodeUp, which measures from here whether the finger tapped or scrolled.
    m_touchDown = touch->touch->locationInView();
}

void CSetting::EventHelpNodeUp(stage::TouchRecord* touch) {
    if (Blocked() || !touch || !touch->touch) return;
    stage::LevelSprite* panel = touch->levelSprite();
    if (!panel) return;
    panel->setFrame(0);
    const stage::Point at = touch->touch->locationInView();
    if (at.y < kRowTop || at.y > kRowBottom || !IsTouchInside(touch)) return;
    // The difference is cut to a whole number, so a vertical move of less than 10 units counts as
    // a tap: 9.8 becomes 9 and opens the topic, 10 does not.
    const int drag = static_cast<int>(at.y - m_touchDown.y);
    if (drag > 9 || drag < -9) return;
    const int topic = NumberAfter(panel->uniqueName(), "Node");
    if (topic < 0 || topic >= kTopics) return;
    // The pages share one content layer, so the page shown before must be parked first or both
    // would overlap.
    HideTopicLayer(m_nCurrentTopic);
    m_nCurrentTopic = topic;
    ShowTopic(topic);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CSetting::EventHelpArrowDown(stage::TouchRecord* touch) {
    if (Blocked()) return;
    if (stage::LevelSprite* arrow = touch ? touch->levelSprite() : nullptr) arrow->setFrame(1);
}

void CSetting::EventHelpArrowUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* arrow = touch ? touch->levelSprite() : nullptr;
    if (!arrow) return;
    arrow->setFrame(0);
    if (!IsTouchInside(touch)) return;
    HideTopicLayer(m_nCurrentTopic);
    // Indices run against the topic numbers, so left adds 1 and reaches the next lower number.
    // Both directions wrap; adding kTopics - 1 instead of subtracting 1 keeps the value from going
    // negative, so index 0 leads to kTopics - 1.
    if (arrow == m_pLeftArrow)
        m_nCurrentTopic = (m_nCurrentTopic + 1) % kTopics;
    else
        m_nCurrentTopic = (m_nCurrentTopic + kTopics - 1) % kTopics;
    ShowTopic(m_nCurrentTopic);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- tabs ----

void CSetting::InitFirstTab(int tab) {
    // An argument that names no tab falls back to the help tab.
    if (tab < 0 || tab >= kTabs) tab = 0;
    CGameData* data = CGameData::sharedGameData();
    if (tab != m_nCurrentTab) {
        for (int t = 0; t < kTabs; ++t) {
            m_pTabText[t]->setFrame(0);
            m_pTab[t]->setPositionX(kHiddenX);
        }
        // A waiting help topic overrides the requested tab, because its page lives in tab 0.
        if (data->help_topic != -1 || tab == 0) tab = 0;
        m_pTab[tab]->setPositionX(0);
        m_pTabText[tab]->setFrame(1);
        // The highlight moves 96 units per tab: x 93, 189 and 285.
        m_pTabBack->setPositionX(93 + 96 * static_cast<float>(tab));
        m_nCurrentTab = tab;
        if (data->help_topic >= 0 && data->help_topic < kTopics) {
            HideTopicLayer(m_nCurrentTopic);
            m_nCurrentTopic = data->help_topic;
            ShowTopic(m_nCurrentTopic);
        }
        // The request is used up, so the next visit does not open the same topic again.
        data->help_topic = -1;
    } else if (tab == 0) {
        // Pressing the help tab while it is already current closes an open page: ShowTopic had
        // shifted the tab to -kHiddenX, and x 0 shows the list again.
        m_pTab[0]->setPositionX(0);
    }
}

void CSetting::EventTabButtonDown(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    const int tab = button ? NumberAfter(button->uniqueName(), "TabButton") : -1;
    if (tab < 0 || tab >= kTabs) return;
    m_pTabText[tab]->setFrame(1);
    // Marks that the press began on a tab; EventTabButtonUp ignores a release without it.
    m_bTabPressed = true;
}

void CSetting::EventTabButtonUp(stage::TouchRecord* touch) {
    if (CGameData::sharedGameData()->touch_lock || !m_bTabPressed || OverlayShown()) return;
    m_bTabPressed = false;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    const int tab = button ? NumberAfter(button->uniqueName(), "TabButton") : -1;
    if (tab < 0 || tab >= kTabs) return;
    if (!IsTouchInside(touch)) {
        // Sliding off the button takes back the highlight set by the press, except on the current
        // tab, which has to stay lit.
        if (tab != m_nCurrentTab) m_pTabText[tab]->setFrame(0);
        return;
    }
    // Editing ends before the tabs change, so the coupon field does not keep the keyboard while
    // its tab is hidden.
    if (m_bEditing) m_pCouponField->detach();
    InitFirstTab(tab);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// ---- leaving ----

void CSetting::SwitchTo(int scene) {
    CGameData* data = CGameData::sharedGameData();
    // next_scene names the scene now showing until it is overwritten, so it is saved as the
    // previous one first.
    data->prev_scene = data->next_scene;
    data->next_scene = scene;
    if (JQScene* holder = findParent<JQScene>(parent()))
        holder->SetState(JQSCENE_LOADING);
    else if (g_pJqScene)
        g_pJqScene->SetState(JQSCENE_LOADING);
}

stage::LevelSprite* CSetting::CaptionOf(stage::LevelSprite* button) {
    // The method is static and reaches the layout through the instance, so both may still be
    // missing.
    if (!button || !m_Inst || !m_Inst->m_pLoader) return nullptr;
    // Captions follow a naming rule in the layout: the button "Back" has the caption "BackText". A
    // button without such a sprite yields null, which the callers accept.
    return m_Inst->m_pLoader->findSprite(button->uniqueName() + "Text");
}

void CSetting::EventBottomButtonDown(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    if (stage::LevelSprite* caption = CaptionOf(button)) caption->setFrame(1);
}

void CSetting::EventBottomButtonUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(0);
    if (stage::LevelSprite* caption = CaptionOf(button)) caption->setFrame(0);
    if (!IsTouchInside(touch)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (button->uniqueName() != "Back") return;
    CGameData* data = CGameData::sharedGameData();
    // The swap makes the scene the user came from the next one and records the settings screen as
    // the previous one. SwitchTo would instead keep the current scene as previous and need an
    // explicit target.
    std::swap(data->prev_scene, data->next_scene);
    if (JQScene* holder = findParent<JQScene>(parent()))
        holder->SetState(JQSCENE_LOADING);
    else if (g_pJqScene)
        g_pJqScene->SetState(JQSCENE_LOADING);
}

void CSetting::keyBackClicked() {
    if (!JQScene::IsSettled()) return;
    CGameData* data = CGameData::sharedGameData();
    // Before the tutorial is finished, or while touches are locked, the key does nothing.
    if (!data->tutorial_finished || data->touch_lock) return;
    // The key leads to the home screen, whereas the Back button returns to the scene that was open
    // before.
    SwitchTo(JQSCENE_HOME);
}

// ---- entering and leaving the stage ----

void CSetting::onEnter() {
    stage::Layer::onEnter();
    m_nScreenState = SCREEN_IDLE;
    m_pRecovery = nullptr;
    // Replies go to a single registered target, so the screen takes that place on every entry and
    // gives it up in onExit.
    CYvNet::getInstance()->recv_target = this;
    setKeypadEnabled(true);
    scheduleOnce(&CSetting::RecoveryScreen, 0.1);
    if (!CGameData::sharedGameData()->tutorial_finished)
        CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
}

void CSetting::onExit() {
    // The instance pointer is tested directly, so the loading layer is not created merely to be
    // switched off.
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    StopCheckState();
    // A lock still held when the screen leaves would block touches on the next screen, since the
    // field is shared.
    CGameData::sharedGameData()->touch_lock = 0;
    if (m_bEditing && m_pCouponField) m_pCouponField->detach();
    if (m_pHelpContent) {
        stage::TextureStore& textures = stage::TextureStore::shared();
        // The textures are dropped while the pages still exist, because they are found through the
        // pages' sprites. After the pane is removed below there would be no way to reach them.
        for (int t = 0; t < kTopics; ++t) {
            stage::Node* page = m_pHelpContent->childByTag(t);
            if (!page) continue;
            for (stage::Node* child : page->children())
                if (auto* picture = dynamic_cast<stage::Sprite*>(child))
                    if (picture->texture()) textures.remove(picture->texture());
        }
    }
    if (m_pHelpScroll) m_pHelpScroll->removeFromParent(true);
    // Pane and content are gone with the removal, so both pointers are cleared; HideTopicLayer and
    // this method test them before use.
    m_pHelpScroll = nullptr;
    m_pHelpContent = nullptr;
    stage::FileUtils::shared().removeSearchPath(kHelpPath);
    CYvNet* net = CYvNet::Peek();
    if (net && net->recv_target == this) net->recv_target = nullptr;
    stage::Layer::onExit();
}

void CSetting::SetReloadScene() {
    scheduleOnce(&CSetting::RecoveryScreen, 0.1);
}

void CSetting::RecoveryScreen(float) {
    // A picture of the screen's background drawn once over it and removed at once: nothing stays on screen.
    stage::Sprite* cover = stage::Sprite::create("common_background.png");
    if (!cover) return;
    if (m_pRecovery) m_pRecovery->removeFromParent(true);
    m_pRecovery = cover;
    cover->setColor(stage::Color3{0, 0, 0});
    cover->setPosition(285, 428);
    addChild(cover, 100);
    cover->removeFromParent(true);
    m_pRecovery = nullptr;
}

void CSetting::TutorialFunc0() {
    // With the help tab already current this also closes an open help page and brings the topic
    // list back.
    InitFirstTab(0);
}

// ---- requests and replies ----

bool CSetting::OverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

bool CSetting::Blocked() const {
    // Gate for the touch handlers: true under the shared lock or while the loading overlay is up,
    // so input during a pending request is ignored.
    return CGameData::sharedGameData()->touch_lock || OverlayShown();
}

void CSetting::StartCheckState() {
    // The flag keeps a second request from scheduling the check twice, and lets StopCheckState be
    // called at any time.
    if (m_bCheckRunning) return;
    m_bCheckRunning = true;
    schedule(&CSetting::CheckState);
}

void CSetting::StopCheckState() {
    if (!m_bCheckRunning) return;
    m_bCheckRunning = false;
    unschedule(&CSetting::CheckState);
}

void CSetting::OnNetReceive(int replyId) {
    CYvNet& net = *CYvNet::getInstance();
    switch (replyId) {
        case API_JQ_SC_SET_PUSH:
            m_nScreenState = SCREEN_PUSH_ACCEPTED;
            break;
        case API_JQ_SC_INVITE_COUPON:
        case API_JQ_SC_EVENT_INVITE_COUPON:
            m_nScreenState = SCREEN_COUPON_ACCEPTED;
            // An accepted coupon leads to a second request, which refreshes the mail. Its reply
            // moves the state on from SCREEN_COUPON_ACCEPTED to SCREEN_MAIL_REFRESHED.
            net.Send(API_JQ_CS_INFO_REFRESH_COUPON_POST, false);
            break;
        case API_JQ_SC_INFO_REFRESH_COUPON_POST:
            m_nScreenState = SCREEN_MAIL_REFRESHED;
            break;
        case API_JQ_SC_BUY_ITEM_RESULT:
            // The popup opens from the scheduler with no delay, not inside the reply handler, and
            // only when purchases are actually listed.
            if (!net.pay_info_list.empty()) scheduleOnce(&CSetting::EventOpenOKPopup, 0);
            break;
        default:
            break;
    }
}

void CSetting::OnNetError(int cmd, int code) {
    // Command and code are stored before the state says failed; no popup is opened from the
    // network callback itself.
    m_nFailedReply = cmd;
    m_nFailedCode = code;
    m_nScreenState = SCREEN_FAILED;
}

void CSetting::ShowErrorNotice() {
    CPopupNoticeUI::GetInstance()->ShowPopup(this, kTextFailed, &CSetting::EventNoticeCloseUp, true, 100);
}

void CSetting::EventNoticeCloseUp(stage::TouchRecord* touch) {
    if (stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr) button->setFrame(0);
    // The button's look is restored first, so a release outside leaves the notice open with the
    // button unpressed.
    if (!IsTouchInside(touch)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CSetting::EventOpenOKPopup(float) {
    CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextPurchasePending, this,
                                               &CSetting::EventExistPuchaseNoticePopup, true, 900, false);
}

void CSetting::EventExistPuchaseNoticePopup(stage::TouchRecord* touch) {
    // Only the overlay is tested here, not touch_lock, so the notice can be answered while touches
    // are locked.
    if (OverlayShown()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    if (button) {
        button->setFrame(0);
        CPopupNoticeUI* notice = CPopupNoticeUI::m_Inst;
        if (button->uniqueName() == "OK" && notice && notice->GetLoader())
            if (stage::LevelSprite* text = notice->GetLoader()->findSprite("OKText")) text->setFrame(0);
    }
    if (!IsTouchInside(touch)) return;
    CPopupNoticeUI::GetInstance()->DisablePopUp(false);
    // The argument is set before the scene changes. The field is shared between screens;
    // InitSettingUI takes its opening tab from the same one.
    CGameData::sharedGameData()->scene_arg = 4;
    SwitchTo(JQSCENE_SHOP);
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
