// Club creation itself: entering and leaving, the layout, the emblem list and its swipes, the two text fields with
// their cursor and checks, the recommended name and the creation requests up to the complete player list. The data
// chain after it, the completion display, the first players and the entry into the game are in CLoginChain.cpp.
#include "CLogin.h"

#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CTeamManager.h"
#include "CTutorialManagerUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsClub.h"
#include "PacketsIds.h"
#include "Rand.h"
#include "ZKHttpHelper.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"

namespace {

constexpr const char* kLevel = "Levels/Login.plhs";
constexpr const char* kLoginSheet = "Login.pshs";
constexpr const char* kEmblemSheet = "Emblem.pshs";
constexpr float kFieldSize = 20;
const stage::Size kFieldBox(400, 26);
const stage::Color3 kAccent{255, 90, 0};

// The emblem grid of a page: columns left to right, rows top to bottom.
constexpr float kColumns[3] = {135, 285, 435};
// Indexed by slot / 3, so a page has room for nine emblems at most, and y falls from the top row
// to the bottom one.
constexpr float kRows[3] = {400, 250, 100};

// The emblem number in a box name "Emblem%d", -1 when it is none.
int NumberAfter(const std::string& name, const char* prefix) {
    const std::string p(prefix);
    // A bare prefix counts as no number too, so "Emblem" gives -1 just like a name with another
    // prefix.
    if (name.compare(0, p.size(), p) != 0 || name.size() == p.size()) return -1;
    int n = 0;
    for (std::size_t i = p.size(); i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        // Digits are gathered from left to right: "Emblem12" gives 1, then 1 * 10 + 2 = 12. A
        // single other character after the prefix makes the whole name invalid.
        n = n * 10 + (name[i] - '0');
    }
    return n;
}

// Places an emblem in the coordinates of the whole list, not of its page. Slot 5 is column 5 % 3 =
// 2 and row 5 / 3 = 1, so it sits at (435, 250), moved right by one page width for each page
// before it. kPerPage must not exceed 9, or the row index leaves kRows.
stage::Point EmblemPosition(int emblem) {
    const int page = emblem / CLogin::kPerPage;
    const int slot = emblem % CLogin::kPerPage;
    return {kColumns[slot % 3] + CLogin::kPageWidth * static_cast<float>(page), kRows[slot / 3]};
}

// The pop of a step marker or a page dot: scale 0, then the three scales in turn.
stage::FiniteAction* Pop(float a, float b, double each) {
    // Each of the three steps takes the given seconds, so Pop(1.2f, 0.8f, 0.2) lasts 0.6 seconds
    // and ends at scale 1. The start scale is not set here; callers set it before they run the
    // action.
    return stage::act::sequence(
        {stage::act::scaleTo(each, a), stage::act::scaleTo(each, b), stage::act::scaleTo(each, 1.0f)});
}

}  // namespace

// ---- life ----

CLogin* CLogin::create() {
    auto* layer = new CLogin();
    layer->autorelease();
    return layer;
}

CLogin::~CLogin() {
    // Its picture and document requests call it back without holding it: none may arrive after it went.
    ZKHttpHelper::sharedZKHttpHelper()->cancelRequestsFor(this);
    CYvNet* net = CYvNet::Peek();
    // Another receiver may have taken over the network replies by now, so the target is cleared
    // only while it still points to this layer.
    if (net && net->recv_target == this) net->recv_target = nullptr;
    // onExit releases the loader and sets it to null, so this release applies only when a loader
    // is still held.
    if (m_pLoader) m_pLoader->release();
}

// Gives null outside the time between onEnter and onExit, because the loader exists only then.
stage::LevelSprite* CLogin::sprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->findSprite(name) : nullptr;
}

void CLogin::onEnter() {
    stage::Layer::onEnter();
    CYvNet::getInstance()->recv_target = this;

    const stage::Size win = stage::Engine::shared().visibleSize();
    stage::Sprite* back = stage::Sprite::create("log_background.png");
    // Without the picture an empty sprite takes its place, so the calls below always have an
    // object to work on.
    if (!back) back = stage::Sprite::create();
    back->setPosition(win.width / 2, win.height / 2);
    back->setScale(2);
    addChild(back, 0);
    // The loader has to come first: InitGUI looks its sprites up in it, InitInfoLabel adds to the
    // main layer, InitEmblemPopup reuses the marker sprite that InitGUI found, and
    // ShowSelectEmblem shows what the three have prepared.
    m_pLoader = stage::LevelLoader::create(kLevel);
    m_pLoader->addObjects(this);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");

    InitGUI();
    InitInfoLabel();
    InitEmblemPopup();
    m_bCrash = stage::Settings::shared().getBool("AppErrToast", false);
    ShowSelectEmblem();
}

void CLogin::onExit() {
    HideOverlay();
    StopCheckState();
    // The field is detached while the main layer and the cursor still exist, because
    // onTextInputDetach works on both.
    if (m_pAttached) m_pAttached->detach();
    m_pAttached = nullptr;
    for (int i = 0; i < 2; ++i) {
        // The animation managers lose their delegate before the card nodes are removed, so a
        // running animation has no one left to report to when the screen goes.
        if (m_cardReader[i] && m_cardReader[i]->animationManager())
            m_cardReader[i]->animationManager()->clearDelegate();
        m_cardReader[i] = nullptr;
        if (m_pCardNode[i]) m_pCardNode[i]->removeFromParent();
        m_pCardNode[i] = nullptr;
    }
    // The board is switched off only if this layer attached it and its manager exists.
    if (m_bBoardAttached && CTeamManager::m_Inst) CTeamManager::m_Inst->DisableSquadUI();
    m_bBoardAttached = false;
    CYvNet* net = CYvNet::Peek();
    if (net && net->recv_target == this) net->recv_target = nullptr;
    if (m_pLoader) m_pLoader->release();
    m_pLoader = nullptr;
    // Leaving without having created a club here means the tutorial flag must be set from the club
    // data that is already held.
    if (!m_bClubCreated) SettleTutorial();
    stage::Layer::onExit();
}

void CLogin::SettleTutorial() {
    CGameData* data = CGameData::sharedGameData();
    // Level 1 restarts the tutorial from its level 0; with every other level it counts as
    // finished.
    if (CClubInfoManager::sharedClubInfoManager()->Level == 1) {
        data->tutorial_finished = 0;
        CTutorialManagerUI::GetInstance()->ResetTutorialLevel0();
    } else {
        data->tutorial_finished = 1;
    }
}

// ---- building ----

void CLogin::InitGUI() {
    stage::LevelLoader& l = *m_pLoader;
    m_pBottom = l.sprite("Button1");
    m_pBottom->onTouchBegan(this, &CLogin::EventBottomButtonDown);
    m_pBottom->onTouchEnded(this, &CLogin::EventBottomButtonUp);
    // Index 3 belongs to the club name and index 4 to the recommender. Images 0 to 2 get the same
    // handlers, but ShowSelectEmblem hides them and EventInputUp acts on 3 and 4 alone.
    for (int i = 0; i < 5; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "InputImage%d", i);
        m_pInput[i] = l.sprite(name);
        m_pInput[i]->onTouchBegan(this, &CLogin::EventInputDown);
        m_pInput[i]->onTouchEnded(this, &CLogin::EventInputUp);
    }
    m_pOk = l.sprite("OK");
    m_pOk->onTouchBegan(this, &CLogin::EventLoadDown);
    m_pOk->onTouchEnded(this, &CLogin::EventLoadUp);
    // The account widgets of the layout have no behaviour here; their button takes no touch.
    l.sprite("JoinBT")->setTouchDisabled(true);
    m_pRecommend = l.sprite("Recommand");
    m_pRecommend->onTouchBegan(this, &CLogin::EventRecommandDown);
    m_pRecommend->onTouchEnded(this, &CLogin::EventRecommandUp);
    m_pOkText = l.sprite("OKText");
    m_pBottomText = l.sprite("Button1Text");
    l.sprite("Join");
    l.sprite("JoinText");
    m_pIcon = l.sprite("Icon");
    m_pSelectEmblem = l.sprite("EmblemSelect");
    for (int i = 0; i < 3; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Step%d", i);
        m_pStep[i] = l.sprite(name);
    }
    // These widgets take no touches until their step begins: ShowSelectEmblem enables the bottom
    // button, StartNaming the two inputs and the recommend button.
    m_pBottom->setTouchDisabled(true);
    m_pInput[3]->setTouchDisabled(true);
    m_pInput[4]->setTouchDisabled(true);
    m_pRecommend->setVisible(false);
    m_pRecommend->setTouchDisabled(true);
}

void CLogin::InitInfoLabel() {
    // Both fields share this layer as delegate, so the callbacks tell them apart by comparing the
    // pointer they get with m_pNameField or m_pRecommenderField. They stay hidden until
    // StartNaming.
    auto field = [this](int placeholder, float y) {
        stage::TextInput* f =
            stage::TextInput::create(GetStringData(placeholder), kFieldBox, stage::HAlign::Center, kFont, kFieldSize);
        f->setPosition(285, y);
        f->setDelegate(this);
        f->setVisible(false);
        m_pMainLayer->addChild(f, 10);
        return f;
    };
    m_pNameField = field(kTextNamePlaceholder, 544);
    m_pRecommenderField = field(kTextRecommenderPlaceholder, 292);

    // This label is never shown. CalcCursorPosition puts a text into it to read the width that the
    // text has in the font and size of the fields.
    m_pMeasure = stage::TextLabel::create("", kFont, kFieldSize);
    m_pMeasure->setPosition(kOffScreenX, 0);
    m_pMeasure->setVisible(false);
    m_pMainLayer->addChild(m_pMeasure, 10);
    m_pCursor = stage::TextLabel::create("|", kFont, kFieldSize);
    m_pCursor->setColor(kAccent);
    m_pCursor->setVisible(false);
    m_pMainLayer->addChild(m_pCursor, 11);
    m_pDateLabel = stage::TextLabel::create("", kDateFont, kFieldSize, stage::Size(460, 300), stage::HAlign::Center);
    m_pDateLabel->setVisible(false);
    m_pMainLayer->addChild(m_pDateLabel, 100);
    m_pNameHint = stage::TextLabel::create(GetStringData(kTextNameHint), kFont, kFieldSize);
    m_pNameHint->setColor(kAccent);
    m_pNameHint->setPosition(285, 490);
    m_pNameHint->setVisible(false);
    m_pMainLayer->addChild(m_pNameHint, 10);
    const float captionX[3] = {97, 285, 472};
    for (int i = 0; i < 3; ++i) {
        m_pCaptions[i] = stage::TextLabel::create(GetStringData(kStepCaptions[i]), kFont, kFieldSize);
        m_pCaptions[i]->setPosition(captionX[i], 123);
        m_pCaptions[i]->setVisible(false);
        m_pMainLayer->addChild(m_pCaptions[i], 10);
    }
}

void CLogin::InitEmblemPopup() {
    // An emblem is chosen from the start, so going on without a tap still sends a valid number.
    // The list opens on the page that holds this emblem.
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    m_nEmblem = Random(0, kEmblems - 1);
    m_nPage = m_nEmblem / kPerPage;

    m_pEmblemLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pEmblemLayer, 5);
    stage::Node* container = stage::Node::create();
    container->setContentSize(stage::Size(kPageWidth * kPages, 450));
    m_pEmblemList = stage::ScrollPane::create(stage::Size(kPageWidth, 460), container);
    m_pEmblemList->setDirection(stage::ScrollDirection::Horizontal);
    m_pEmblemList->setDelegate(this);
    // The pane does not scroll by itself. The ScrollCheck sprite gets the drag, and its handlers
    // move the content offset and settle it on a page.
    m_pEmblemList->setTouchEnabled(false);
    m_pEmblemList->setPosition(0, 270);
    m_pEmblemLayer->addChild(m_pEmblemList, 10);
    for (int i = 0; i < kEmblems; ++i) {
        stage::LevelSprite* box = m_pLoader->newSprite("log_emblembox", "L_Image0", kLoginSheet, container);
        char name[16];
        std::snprintf(name, sizeof name, "Emblem%d", i);
        // The name carries the emblem number: EventEmblemUp reads it back with NumberAfter, so
        // prefix and numbering must stay the same in both places.
        box->setUniqueName(name);
        box->setPosition(EmblemPosition(i));
        box->setOpacity(kHalfOpacity);
        box->onTouchBegan(this, &CLogin::EventEmblemDown);
        box->onTouchEnded(this, &CLogin::EventEmblemUp);
        stage::LevelSprite* picture = m_pLoader->newSprite("0011", "em_Emblem", kEmblemSheet, box);
        picture->setFrame(i);
        picture->setPosition(box->contentSize().width / 2, box->contentSize().height / 2);
    }
    // The layout's marker moves into the list, over the chosen emblem.
    m_pSelectMark = m_pSelectEmblem;
    // Removing the marker drops its old parent's reference, which could destroy it. The extra
    // retain keeps it alive until the container holds it, and the release below gives that
    // reference back.
    m_pSelectMark->retain();
    m_pSelectMark->removeFromParent(false);
    container->addChild(m_pSelectMark, 200);
    m_pSelectMark->release();
    m_pSelectMark->setPosition(EmblemPosition(m_nEmblem));
    m_pSelectMark->runAction(stage::act::repeatForever(stage::act::blink(0.8, 1)));
    // The content moves left to show later pages, so the offset is negative: page 2 lies at -2 *
    // kPageWidth.
    m_pEmblemList->setContentOffset(stage::Point(-kPageWidth * static_cast<float>(m_nPage), kListOffsetY));
    for (int p = 0; p < kPages; ++p) {
        m_pDots[p] = m_pLoader->newSprite("log_emblem_page_dis", "L_Image0", kLoginSheet, m_pEmblemLayer);
        m_pDots[p]->setPosition(kDotX + kDotStep * static_cast<float>(p), kDotY);
        m_pDots[p]->setVisible(false);
    }
    m_pPageDot = m_pLoader->newSprite("log_emblem_page_check", "L_Image0", kLoginSheet, m_pEmblemLayer);
    m_pPageDot->setPosition(kDotX + kDotStep * static_cast<float>(m_nPage), kDotY);
    m_pPageDot->setVisible(false);
    m_pScrollCheck = m_pLoader->sprite("ScrollCheck");
    m_pScrollCheck->onTouchBegan(this, &CLogin::EventScrollCheckDown);
    m_pScrollCheck->onTouchMoved(this, &CLogin::EventScrollCheckMoved);
    m_pScrollCheck->onTouchEnded(this, &CLogin::EventScrollCheckUp);
    // Swipes count only during the emblem step: ShowSelectEmblem enables this sprite and
    // StartNaming disables it again.
    m_pScrollCheck->setTouchDisabled(true);
}

void CLogin::ShowSelectEmblem() {
    for (const char* name : {"JoinBT", "Join", "JoinText"}) {
        stage::LevelSprite* s = m_pLoader->sprite(name);
        s->setVisible(false);
        s->setTouchDisabled(true);
    }
    for (int i = 0; i < 3; ++i) {
        m_pInput[i]->setVisible(false);
        m_pInput[i]->setTouchDisabled(true);
    }
    m_pBottom->setVisible(true);
    m_pBottom->setTouchDisabled(false);
    m_pBottomText->setVisible(true);
    m_pLoader->sprite("StepBack")->setVisible(true);
    m_pStep[0]->setVisible(true);
    // Pop does not set a start scale, so without this line the marker would begin at its present
    // size instead of growing from nothing.
    m_pStep[0]->setScale(0);
    m_pStep[0]->runAction(Pop(1.2f, 0.8f, 0.2));
    for (stage::TextLabel* c : m_pCaptions) c->setVisible(true);
    m_pLoader->sprite("Title")->setFrame(2);
    m_pEmblemLayer->setPositionY(0);
    for (stage::Sprite* dot : m_pDots) dot->setVisible(true);
    m_pPageDot->setVisible(true);
    m_pDateLabel->setVisible(false);
    // EventScrollCheckUp settles the list only while the step is 1.
    m_nStep = 1;
    m_pScrollCheck->setTouchDisabled(false);
    m_nState = STATE_EMBLEM;
    CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
}

// ---- helpers ----

bool CLogin::OverlayShown() {
    // Reads the instance pointer directly, so a missing overlay simply counts as not shown.
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// The input, recommend and bottom button handlers ask this first, so neither a global touch lock
// nor a visible overlay lets a second request start while one is pending.
bool CLogin::Blocked() const {
    return CGameData::sharedGameData()->touch_lock || OverlayShown();
}

void CLogin::ShowOverlay(bool back) {
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, back, UI_Z_OVERLAY);
}

void CLogin::HideOverlay() {
    if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
}

void CLogin::StartCheckState() {
    // Several paths call this before or after a request, some while the check already runs. The
    // flag keeps CheckState scheduled once, and StopCheckState relies on it in the same way.
    if (m_bCheckRunning) return;
    m_bCheckRunning = true;
    schedule(&CLogin::CheckState);
}

void CLogin::StopCheckState() {
    if (!m_bCheckRunning) return;
    m_bCheckRunning = false;
    unschedule(&CLogin::CheckState);
}

void CLogin::Toast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CLogin::Send(int request, bool flag) {
    CYvNet::getInstance()->Send(static_cast<uint16_t>(request), flag);
}

void CLogin::SetButtonFrame(int frame) {
    m_pBottom->setFrame(frame);
    m_pBottomText->setFrame(frame);
}

void CLogin::UnselectInput() {
    // -1 means that no input is selected and must not be used as an index. Frame 1 marks the
    // selected image, frame 0 the others.
    if (m_nSelectedInput >= 0) m_pInput[m_nSelectedInput]->setFrame(0);
    m_nSelectedInput = -1;
}

void CLogin::DetachField() {
    // m_pAttached is not cleared here; onTextInputDetach does that as part of the detaching.
    if (m_pAttached) m_pAttached->detach();
}

void CLogin::StepArrives(stage::LevelSprite* step, stage::LevelSprite* from) {
    // The home position must be read before the step is moved. The step then starts at half size
    // at the x of the previous one, slides home in 0.2 seconds and pops for 3 * 0.1 seconds, 0.5
    // in all.
    const stage::Point home = step->position();
    step->setVisible(true);
    step->setScale(0.5f);
    step->setPosition(from->position().x, home.y);
    step->runAction(stage::act::sequence({stage::act::moveTo(0.2, home), Pop(1.0f, 0.8f, 0.1)}));
}

// ---- emblems ----

void CLogin::EventEmblemDown(stage::TouchRecord* touch) {
    if (OverlayShown() || !touch || !touch->touch) return;
    if (stage::LevelSprite* box = touch->levelSprite()) box->setOpacity(255);
    // EventEmblemUp measures the sideways movement from this point to tell a tap from a swipe.
    m_pressPoint = touch->touch->locationInView();
}

void CLogin::EventEmblemUp(stage::TouchRecord* touch) {
    if (OverlayShown() || !touch || !touch->touch) return;
    stage::LevelSprite* box = touch->levelSprite();
    if (!box) return;
    // Undoes the highlight of the press, also when the touch turns out to be a swipe. The box
    // chosen earlier stays bright.
    if (box != m_pSelectedBox) box->setOpacity(kHalfOpacity);
    const stage::Point end = touch->touch->locationInView();
    // The cut to a whole number widens the tap range a little: a movement of 9.6 becomes 9 and is
    // still a tap, while 10 is a swipe. The release must also lie between 176 and 688 in view
    // coordinates and inside the box.
    const int dx = static_cast<int>(end.x - m_pressPoint.x);
    const bool tap = end.y >= 176 && end.y <= 688 && dx <= 9 && dx >= -9 && IsTouchInside(touch);
    if (!tap) return;
    const int number = NumberAfter(box->uniqueName(), "Emblem");
    if (number < 0 || number >= kEmblems) return;
    // No box is recorded before the first tap, because the random emblem at the start sets only
    // the number and the marker.
    if (m_pSelectedBox && m_pSelectedBox != box) m_pSelectedBox->setOpacity(kHalfOpacity);
    box->setOpacity(255);
    m_pSelectedBox = box;
    m_nEmblem = number;
    m_pSelectMark->setPosition(EmblemPosition(number));
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CLogin::EventScrollCheckDown(stage::TouchRecord*) {
    // Without this reset, a press that does not move would be judged by the last movement of the
    // previous swipe and could turn a page.
    m_fDragDelta = 0;
}

void CLogin::EventScrollCheckMoved(stage::TouchRecord* touch) {
    if (!touch || !touch->touch) return;
    // Holds only the latest movement, not the sum, so the release is judged by how fast the finger
    // moved at the end.
    m_fDragDelta = touch->touch->delta().x;
    stage::Point offset = m_pEmblemList->contentOffset();
    // The offset is not limited here, so the list can be dragged past both ends;
    // EventScrollCheckUp brings it back.
    offset.x += m_fDragDelta;
    m_pEmblemList->setContentOffset(offset);
}

void CLogin::MoveDot(int page, bool pop) {
    m_pPageDot->setPosition(kDotX + kDotStep * static_cast<float>(page), kDotY);
    if (pop) {
        // A pop that is still running is stopped first, otherwise two scale actions would work on
        // the dot at once.
        m_pPageDot->stopAllActions();
        m_pPageDot->setScale(0);
        m_pPageDot->runAction(Pop(1.5f, 0.5f, 0.1));
    }
}

void CLogin::EventScrollCheckUp(stage::TouchRecord*) {
    if (m_nStep != 1) return;
    const float x = m_pEmblemList->contentOffset().x;
    // A positive offset means the list was dragged beyond the first page, and one below
    // kLastPageOffset beyond the last. Both return to the end page whatever the speed.
    if (x > 0) {
        m_pEmblemList->setContentOffsetInDuration(stage::Point(0, kListOffsetY), 0.2);
        m_nPage = 0;
        MoveDot(0, false);
        return;
    }
    if (x < kLastPageOffset) {
        m_pEmblemList->setContentOffsetInDuration(stage::Point(kLastPageOffset, kListOffsetY), 0.2);
        m_nPage = kPages - 1;
        MoveDot(kPages - 1, false);
        return;
    }
    // A last movement of more than 10 to the right goes one page back, to the left one page on,
    // within the first and last page. A slower release goes by position: 285 is taken from the
    // negative offset before the division, so x = -kPageWidth gives 1 plus a fraction, cut to 1
    // while a page is wider than 285.
    int target;
    if (m_fDragDelta > 10)
        target = std::max(0, m_nPage - 1);
    else if (m_fDragDelta < -10)
        target = std::min(kPages - 1, m_nPage + 1);
    else
        target = static_cast<int>((x - 285) / -kPageWidth);
    m_pEmblemList->setContentOffsetInDuration(stage::Point(-kPageWidth * static_cast<float>(target), kListOffsetY),
                                              0.2);
    // Compared before m_nPage is overwritten, so the dot pops only when the page really changes.
    const bool changed = target != m_nPage;
    MoveDot(target, changed);
    m_nPage = target;
}

// ---- the recommend button ----

void CLogin::EventRecommandDown(stage::TouchRecord*) {
    if (Blocked()) return;
    m_pRecommend->setFrame(1);
}

void CLogin::EventRecommandUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    // The frame is reset before the inside test, so a finger that slides off the button still
    // leaves it unpressed.
    m_pRecommend->setFrame(0);
    if (!IsTouchInside(touch)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    ShowOverlay(false);
    // The state is set before the request goes out, so it cannot overwrite a state that the reply
    // sets.
    m_nState = STATE_WAIT_RECOMMEND;
    StartCheckState();
    // The button disappears for kRecommendPause seconds, which limits how often a name can be
    // requested, whenever the reply comes.
    m_pRecommend->setVisible(false);
    m_pRecommend->setTouchDisabled(true);
    scheduleOnce(&CLogin::EnableRecommandButton, kRecommendPause);
    Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
}

void CLogin::EnableRecommandButton(float) {
    m_pRecommend->setVisible(true);
    m_pRecommend->setTouchDisabled(false);
}

// ---- the fields ----

void CLogin::EventInputDown(stage::TouchRecord*) {}

void CLogin::EventInputUp(stage::TouchRecord* touch) {
    if (Blocked() || !touch || !touch->touch) return;
    stage::LevelSprite* image = touch->levelSprite();
    if (!image) return;
    stage::Point at = touch->touch->location();
    if (m_pAttached == m_pRecommenderField) at.y -= kRaise;
    if (!image->worldBoundingBox().containsPoint(at)) return;
    const int index = NumberAfter(image->uniqueName(), "InputImage");
    if (index != 3 && index != 4) return;
    UnselectInput();
    m_nSelectedInput = index;
    image->setFrame(1);
    if (index == 3) {
        // The first tap after the flag was set empties the field, and later taps keep what was
        // typed. The flag is dropped before the field attaches, so the next detach checks the name
        // again.
        if (m_bNameClears) {
            m_bNameClears = false;
            m_pNameField->setText("");
        }
        m_pNameField->attach();
    } else {
        m_pRecommenderField->attach();
    }
}

bool CLogin::onTextInputAttach(stage::TextInput* input) {
    m_pAttached = input;
    m_pCursor->setPositionY(input->position().y + 2);
    m_pCursor->setVisible(true);
    m_pCursor->stopAllActions();
    m_pCursor->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
    m_bImeAttached = true;
    if (input == m_pRecommenderField) {
        // A slide that is still running is stopped first, so a quick change between the fields
        // cannot leave two movements pulling the layer to different heights.
        m_pMainLayer->stopAllActions();
        m_pMainLayer->runAction(stage::act::moveTo(0.2, stage::Point(m_pMainLayer->position().x, kRaise)));
    }
    return false;
}

bool CLogin::onTextInputDetach(stage::TextInput* input) {
    if (input == m_pRecommenderField) {
        m_pMainLayer->stopAllActions();
        m_pMainLayer->runAction(stage::act::moveTo(0.2, stage::Point(m_pMainLayer->position().x, 0)));
    }
    m_pAttached = nullptr;
    m_pCursor->stopAllActions();
    m_pCursor->setVisible(false);
    m_bImeAttached = false;
    // While the flag is set, the text is one that the next tap will clear, so it is not checked.
    // Otherwise the lower length limit is 0 here, and an empty or short name raises no length
    // notice yet.
    if (!m_bNameClears) CheckTextField(input, true);
    return false;
}

bool CLogin::onTextInputInsert(stage::TextInput* input, const char* text, int length) {
    // While a notice is shown, insertion and deletion both answer true, and a line break does not
    // close the field.
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow) return true;
    if (length > 0 && text && text[0] == '\n') {
        input->detach();
        UnselectInput();
    }
    return false;
}

bool CLogin::onTextInputDelete(stage::TextInput*, const char*, int) {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow;
}

void CLogin::draw() {
    stage::Layer::draw();
    if (m_bBenchFollow && m_pCardNode[1]) {
        CTeamManager* board = CTeamManager::GetInstance();
        // The cards from kStarters on are placed again at each draw, so they follow their spots
        // while these move. An index without a card or a spot is skipped.
        for (int index = CTeamManager::kStarters; index < CTeamManager::kCardViews; ++index) {
            stage::Layer* card = board->CardLayer(index);
            stage::Node* spot = m_pCardNode[1]->childByTag(index);
            if (!card || !spot) continue;
            card->setPosition(spot->position() + stage::Point(kCardOffsetX, kCardOffsetY));
            card->setVisible(true);
        }
    }
    if (!m_bImeAttached || !m_pAttached) return;
    // Computed anew at each draw, so the cursor keeps up with the text without any call from the
    // insert and delete callbacks.
    m_pCursor->setPositionX(kCursorX + CalcCursorPosition(m_pAttached->text(), true));
}

float CLogin::CalcCursorPosition(const std::string& text, bool half) {
    m_pMeasure->setString(text);
    float width = m_pMeasure->contentSize().width;
    // The text is centred, so its right end lies half its width from the middle: a text 100 wide
    // puts the cursor 50 further right. Empty text adds kOffScreenX instead of leaving the cursor
    // in the middle.
    if (half) width /= 2;
    if (text.empty()) width += kOffScreenX;
    return width;
}

bool CLogin::CheckTextField(stage::TextInput* field, bool onDetach) {
    // True means that the name breaks a rule and the notice has been shown. The recommender field
    // is not checked and gives false.
    if (field != m_pNameField) return false;
    const bool broken = field->IsLimitCharType(kNameRule) != 0 ||
                        field->IsLimitCharNum(onDetach ? 0 : kNameMin, kNameMax, kNameCount) != 0;
    if (broken) Toast(kTextNameBroken);
    return broken;
}

std::string CLogin::CutToWireWidth(const std::string& text) {
    // The cut counts bytes, not characters, and must not split a UTF-8 character. With a limit of
    // 4, "ab" and a three-byte character make 5 bytes; byte 4 is a continuation byte, so the end
    // goes back to 2 and "ab" remains.
    const std::size_t limit = kNameWidth - 1;
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    // Back to the lead byte of the character that does not fit whole.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Gives 1 when a computer club has the name, 0 when none has and -1 when the query gives no
// result, so callers must not treat it as a yes or no. NOCASE ignores case for ASCII letters only.
int CLogin::ComputerClubNamed(const std::string& name) {
    stage::Array* rows = ZKSQLiteHelper::excute("SELECT ClubID FROM ClubData WHERE ClubName = ? COLLATE NOCASE", {name},
                                                "GameData.sqlite");
    if (!rows) return -1;
    if (rows->count() == 0) return 0;
    auto* first = rows->at<stage::Dict>(0);
    // A first row with this key is taken as a query status and not as a club, so it counts as no
    // match.
    if (first && first->has("query_result")) return 0;
    return 1;
}

// ---- the bottom button and the next button ----

void CLogin::EventBottomButtonDown(stage::TouchRecord*) {
    if (Blocked()) return;
    SetButtonFrame(1);
}

void CLogin::EventBottomButtonUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    SetButtonFrame(0);
    // Detaching comes before the state is looked at, so the name's character and upper length
    // checks run, and may show their notice, even when the finger was released outside the button.
    DetachField();
    if (!IsTouchInside(touch)) return;
    UnselectInput();
    // Only these states react. In a waiting state the tap ends in the default branch, so a running
    // request is not started twice. STATE_FAILED shares the path of STATE_NAMING, which makes the
    // button a retry.
    switch (m_nState) {
        case STATE_EMBLEM:
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
            StartNaming();
            break;
        case STATE_NAMING:
        case STATE_FAILED:
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
            CreateClub();
            break;
        case STATE_FIRST_PLAYERS:
            JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
            EnterGame();
            break;
        default:
            break;
    }
}

void CLogin::StartNaming() {
    m_nState = STATE_NAMING;
    // The emblem layer is moved out of view and not removed, so the chosen emblem and its sprites
    // stay available.
    m_pEmblemLayer->setPositionY(kHiddenY);
    for (stage::Sprite* dot : m_pDots) dot->setVisible(false);
    m_pPageDot->setVisible(false);
    m_pLoader->sprite("Title")->setFrame(3);
    m_pLoader->sprite("IconSlot")->setVisible(true);
    m_pIcon->setVisible(true);
    m_pIcon->setFrame(m_nEmblem);
    m_pInput[3]->setVisible(true);
    m_pInput[3]->setTouchDisabled(false);
    m_pNameField->setVisible(true);
    m_pLoader->sprite("SubTitle")->setVisible(true);
    m_pInput[4]->setVisible(true);
    m_pInput[4]->setTouchDisabled(false);
    m_pRecommenderField->setVisible(true);
    m_pStep[0]->setFrame(1);
    StepArrives(m_pStep[1], m_pStep[0]);
    m_pScrollCheck->setTouchDisabled(true);
    m_nStep = 2;
    m_pNameHint->setVisible(true);
    CTutorialManagerUI::GetInstance()->EnableTutorialLayer(this, kTutorialZ);
    m_pRecommend->setVisible(true);
    m_pRecommend->setTouchDisabled(false);
    // The step begins by asking for a recommended name. The overlay makes Blocked refuse touches,
    // and the state set below replaces STATE_NAMING, so the bottom button cannot create a club
    // before the reply is handled.
    ShowOverlay(true);
    m_nState = STATE_WAIT_RECOMMEND;
    StartCheckState();
    Send(API_JQ_CS_RECOMMEND_TEAM_NAME);
}

void CLogin::CreateClub() {
    const std::string name = m_pNameField->text();
    if (name.empty()) {
        Toast(kTextNameBroken);
        return;
    }
    // Each failed check shows a notice and returns with the state unchanged, so the player can
    // correct the name and press again. The local checks run before the database query and before
    // anything is sent.
    if (CheckTextField(m_pNameField, false)) return;
    const int computer = ComputerClubNamed(name);
    if (computer != 0) {
        Toast(computer > 0 ? kTextNameOfComputer : kTextFailed);
        return;
    }
    ShowOverlay(true);
    m_nState = STATE_CREATING;
    const std::string recommender = CutToWireWidth(m_pRecommenderField->text());
    // The data must be stored before the request. This first request only asks for an existing
    // club; OnNetError sends the creation itself once the answer is that nothing is stored.
    CYvNet::getInstance()->SetMakeTeamData(name.c_str(), recommender.c_str(), m_nEmblem);
    Send(API_JQ_CS_INFO_TEAM);
    StartCheckState();
}

void CLogin::EventLoadDown(stage::TouchRecord*) {
    if (Blocked()) return;
    m_pOk->setFrame(1);
    m_pOkText->setFrame(1);
}

// ---- replies of the creation (the data chain's are in CLoginChain.cpp) ----

void CLogin::OnNetError(int cmd, int code) {
    m_nLastError = code;
    CYvNet& net = *CYvNet::getInstance();
    // For the team and player queries this code is no failure but the sign to go on: each answers
    // it with the matching creation request and returns without reaching STATE_FAILED.
    const bool nothing = code == CPacketsClub::kResultNothingStored;
    switch (cmd) {
        case API_JQ_SC_RECOMMEND_TEAM_NAME:
            // A missing recommendation has a state of its own, because it must not end the naming
            // step like a failed creation.
            m_nState = STATE_RECOMMEND_FAILED;
            return;
        case API_JQ_SC_INFO_TEAM:
            if (nothing) {
                m_nState = STATE_CREATING;
                net.Send(API_JQ_CS_CREATE_TEAM);
                return;
            }
            m_nMessage = kTextFailed;
            break;
        case API_JQ_SC_CREATE_TEAM:
            // Translates the refusal codes of the creation into their notices; -23, for example,
            // becomes kTextNameTaken. An unlisted code gets the general failure text.
            switch (code) {
                case -14:
                    m_nMessage = kTextNameOfComputer;
                    break;
                case -23:
                    m_nMessage = kTextNameTaken;
                    break;
                case -29:
                    m_nMessage = kTextNameRefused;
                    break;
                case -35:
                    m_nMessage = kTextNameBanned;
                    break;
                default:
                    m_nMessage = kTextFailed;
                    break;
            }
            break;
        case API_JQ_SC_INFO_PLAYER:
            if (nothing) {
                m_nState = STATE_CREATING_PLAYERS;
                net.Send(API_JQ_CS_CREATE_PLAYER);
                return;
            }
            m_nMessage = kTextFailed;
            break;
        default:
            m_nMessage = kTextFailed;
            break;
    }
    // Reached only by the branches that break, each with m_nMessage set. From this state the
    // bottom button calls CreateClub again.
    m_nState = STATE_FAILED;
}
