/*
 * Plays queued reward messages through one reusable popup body. AddMessage appends to m_Queue, and
 * StartShowing has the scheduler call ShowPopup, which fills the shared sprites and labels from
 * the front message, pops it and runs a scale sequence on m_pBody. That sequence, or a tap through
 * EventBodyUp, ends in ContinueShowPopup, which schedules the next message or goes idle.
 * m_bShowing keeps AddMessage from starting a second run, and m_bTouchReady decides whether a tap
 * counts. Nothing can be displayed until AttachGetItemPopup has built the content; until then
 * messages just wait in the queue.
 */
#include "CPopupGetItemUI.h"

#include "UiConventions.h"
#include "JqStaticInstance.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CPlayerCard.h"
#include "GameStrings.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "XBPushAndPurchaseManager.h"
#include "stage/Actions.h"
#include "stage/FileUtils.h"
#include "stage/GlyphLabel.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Menu.h"
#include "stage/TextLabel.h"
#include "stage/TimelineReader.h"

CPopupGetItemUI* CPopupGetItemUI::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_AutoGetItem.plhs";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kButtonFolder = "Images/Tutorial";
constexpr const char* kButtonImage = "FadeScreen.png";
constexpr const char* kSparkleFolder = "ccb/GetItem";
constexpr const char* kSparkleFile = "compensation_ani.ccbi";
constexpr const char* kSparkleSequence = "Default Timeline";
constexpr stage::Point kMenuPlace{285, 426};
constexpr float kButtonScale = 20;
constexpr int kSparkleZ = 1;

constexpr stage::Point kCountPlace{285, 573};
constexpr float kCountScale = 1.2f;
constexpr stage::Point kTextPlace{285, 414};
constexpr const char* kTextFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr float kTextSize = 18;

// The card's place inside the popup.
constexpr stage::Point kCardOffset{240, -363};
constexpr stage::Point kCardPlace{285, -425};
constexpr float kCardScale = 1.2f;
// The point the card's layer is scaled about, as a share of its size: on its left edge, a fifth of the way up.
constexpr stage::Point kCardPivot{0, 0.2f};

constexpr int kTextSkillFrame = 29;  // skill icon of a text message
constexpr int kShowSound = 2002;

constexpr int kGpItem = 101000;
constexpr int kDiamondItem = 102000;

// GP item icon by amount: the frame of the largest threshold reached.
struct GpIconStep {
    int from;
    int frame;
};
// Must stay in descending order of threshold, because GpIconFrameOf takes the first entry that the
// amount reaches.
constexpr GpIconStep kGpIcons[] = {{1000, 41}, {500, 40}, {300, 39}, {100, 38}, {0, 37}};

// Grade frames of a category-1 shop item's "Class": classes lo..hi show frames base..base + (hi - lo).
struct GradeClassRange {
    int lo, hi, base;
};
constexpr GradeClassRange kGradeClasses[] = {{0, 3, 0}, {16, 19, 0}, {20, 20, 0}, {38, 41, 0}};

}  // namespace

CPopupGetItemUI* CPopupGetItemUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupGetItemUI::CPopupGetItemUI() = default;

CPopupGetItemUI::~CPopupGetItemUI() {
    // The reader is normally gone already, since onExit releases it and nulls the pointer; the
    // card and the loader last as long as the popup.
    if (m_pSparkleReader) m_pSparkleReader->release();
    if (m_pCard) m_pCard->release();
    if (m_pLoader) m_pLoader->release();
}

// Walks the thresholds from the largest down: 650 fails 1000 but reaches 500, so it gives frame
// 40. A negative amount reaches none of them and falls back to the last entry, frame 37.
int CPopupGetItemUI::GpIconFrameOf(int count) {
    for (const GpIconStep& step : kGpIcons) {
        if (count >= step.from) return step.frame;
    }
    return kGpIcons[sizeof(kGpIcons) / sizeof(kGpIcons[0]) - 1].frame;
}

// The frame is the class's offset within its range plus the range's base: class 18 lies in 16..19,
// so it gives 0 + 18 - 16 = 2. Classes between the ranges, such as 10, give -1.
int CPopupGetItemUI::GradeFrameOf(int shopClass) {
    for (const GradeClassRange& r : kGradeClasses) {
        if (shopClass >= r.lo && shopClass <= r.hi) return r.base + shopClass - r.lo;
    }
    return -1;
}

void CPopupGetItemUI::onEnter() {
    stage::Layer::onEnter();
    // Leaving a screen in the middle of a message can leave this flag true. Without the reset,
    // AddMessage would go on believing a message is up and would only queue.
    m_bShowing = false;
    stage::FileUtils& files = stage::FileUtils::shared();
    // The folder is on the search path only while the timeline is read, so its file names cannot
    // shadow others later.
    files.addSearchPath(kSparkleFolder);
    m_pSparkleReader = stage::TimelineReader::create();
    m_pSparkleReader->retain();
    m_pSparkle = m_pSparkleReader->read(kSparkleFile, this);
    files.removeSearchPath(kSparkleFolder);
    if (m_pSparkle) {
        m_pSparkle->setVisible(false);
        addChild(m_pSparkle, kSparkleZ);
    }
}

// Undoes what onEnter built, so that each stay on a screen gets its own sparkle. The delegate is
// cleared while the reader is still held, and both pointers are nulled because ShowPopup tests
// them before it plays the sparkle.
void CPopupGetItemUI::onExit() {
    if (m_pSparkleReader) {
        if (stage::TimelineManager* manager = m_pSparkleReader->animationManager()) manager->clearDelegate();
        m_pSparkleReader->release();
        m_pSparkleReader = nullptr;
    }
    if (m_pSparkle) {
        m_pSparkle->removeFromParent(true);
        m_pSparkle = nullptr;
    }
    stage::Layer::onExit();
}

void CPopupGetItemUI::draw() {
    stage::Layer::draw();
}

// Runs once, from the first attach; a non-null m_pLoader marks the content as built. Later
// messages reuse these nodes, so whatever one message changes, the next has to set again.
void CPopupGetItemUI::InitPopup() {
    m_pBody = stage::Layer::create();
    addChild(m_pBody);
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(m_pBody);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pBody->setScale(0);

    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kButtonFolder);
    stage::ImageItem* button =
        stage::ImageItem::create(kButtonImage, kButtonImage, "", this, &CPopupGetItemUI::EventBodyUp);
    files.removeSearchPath(kButtonFolder);
    m_pTouchMenu = stage::Menu::create();
    if (button) {
        // Opacity 0 keeps the button unseen, and the large scale stretches it over the screen. Its
        // menu is a child of the popup, not of m_pBody, so the body's scale animation does not
        // shrink the touch area.
        button->setOpacity(0);
        button->setScale(kButtonScale);
        m_pTouchMenu->addItem(button);
    }
    m_pFullButton = button;
    m_pTouchMenu->setPosition(kMenuPlace);
    m_pTouchMenu->setEnabled(false);
    addChild(m_pTouchMenu);

    m_pItemIcon = m_pLoader->sprite("ItemIcon");
    m_pSkillIcon = m_pLoader->sprite("SkillIcon");
    m_pEquipInfo[0] = m_pLoader->sprite("EquipInfo0");
    m_pEquipInfo[1] = m_pLoader->sprite("EquipInfo1");
    m_pGrade = m_pLoader->sprite("Grade");
    m_pTitle = m_pLoader->sprite("Title");
    m_pTitleSkill = m_pLoader->sprite("Title_Skill");
    m_pRibbon = m_pLoader->sprite("Ribbon");

    m_pCountLabel = stage::GlyphLabel::create("X0", "fonts/shopnumfont.fnt");
    m_pCountLabel->setPosition(kCountPlace);
    m_pCountLabel->setScale(kCountScale);
    m_pMainLayer->addChild(m_pCountLabel);
    m_pTextLabel = stage::TextLabel::create("", kTextFont, kTextSize);
    m_pTextLabel->setPosition(kTextPlace);
    m_pMainLayer->addChild(m_pTextLabel);

    // Made once with placeholder values; ShowCard fills in the real player through RefreshCard.
    m_pCard = new CPlayerCard();
    m_pCard->MakePlayerCard(m_pMainLayer, 0, 0, 0, 1, "NoName", "00", 0, kCardOffset, 0, nullptr, 0, 1.0f);
    m_pCard->GetLHSprite("Shadow")->setVisible(false);
    stage::Layer* cardLayer = m_pCard->GetMainLayer();
    // Scaled about a point on its left edge (a layer's own pivot is its centre): at 1.2 the card then stands centred
    // across the popup between the count above it and the name below it, so that neither is under it.
    cardLayer->setAnchorPoint(kCardPivot);
    cardLayer->setPosition(kCardPlace);
    cardLayer->setScale(kCardScale);
    m_pMainLayer->reorderChild(cardLayer, kCardZ);
}

void CPopupGetItemUI::AddMessage(int kind, int content, int value, int count) {
    // The message on screen has already been popped, so the limit counts only those still waiting.
    if (m_Queue.size() >= kMaxQueued) return;
    m_Queue.push_back(stGetItem{kind, content, value, count});
    if (!m_bShowing) StartShowing();
}

void CPopupGetItemUI::AttachGetItemPopup(stage::Node* parent, int z) {
    if (!parent) {
        stage::log("CPopupGetItemUI: AttachGetItemPopup without a parent layer");
        return;
    }
    if (!m_pLoader) InitPopup();
    // A node can have only one parent, so the old screen is left before addChild. The explicit
    // this-> is needed because the parameter hides the method parent().
    if (this->parent()) DisablePopUp();
    parent->addChild(this, z);
    if (!m_Queue.empty()) StartShowing();
}

// Leaves m_Queue alone, so the next attach goes on with the messages that wait. The one on screen
// was popped when it appeared and is not shown again.
void CPopupGetItemUI::DisablePopUp() {
    if (m_pTouchMenu) m_pTouchMenu->setEnabled(false);
    if (m_pBody) m_pBody->setScale(0);
    if (parent()) removeFromParent(true);
}

// The scheduler calls ShowPopup later instead of it running here, so messages added back to back
// are all queued before the first is drawn. The menu is tested for null because AddMessage may
// come before the first attach.
void CPopupGetItemUI::StartShowing() {
    m_bShowing = true;
    m_bTouchReady = false;
    if (m_pTouchMenu) m_pTouchMenu->setEnabled(true);
    scheduleOnce(&CPopupGetItemUI::ShowPopup, 0);
}

void CPopupGetItemUI::ShowCard(const tagPlayerInfo* player) {
    stage::Layer* cardLayer = m_pCard->GetMainLayer();
    m_pItemIcon->setVisible(false);
    if (!player) {
        cardLayer->setVisible(false);
        return;
    }
    cardLayer->setVisible(true);
    m_pCard->RefreshCard(player->player_position, player->player_card_class, player->player_condition,
                         player->player_potenial, player->Tran_CN, uikit::Decimal(player->GetPowerCmp(false)),
                         player->player_re_level, player->CardCategory, player->face_image, 0, 1.0f);
    // Set again after the refresh, which is passed a scale of 1.0, so the card ends at its popup
    // size either way.
    cardLayer->setScale(kCardScale);
}

// Name, category and grade come from the ShopItem row, the icon from ItemData. The GP and diamond
// items take their name from ItemData instead, and GP picks its icon by amount, even when its
// ItemData row is missing. With no ShopItem row, other items show an empty name.
void CPopupGetItemUI::ShowItem(const stGetItem& message, std::string& text) {
    m_pCard->GetMainLayer()->setVisible(false);
    m_pItemIcon->setVisible(true);
    const std::string id = uikit::Decimal(message.value);
    stage::Dict* shop = uikit::FirstRow(kGameDb, "ShopItem", "ItemID", id);
    text = shop ? GetStringData(shop->getInt("NameStringID")) : std::string();
    stage::Dict* item = uikit::FirstRow(kGameDb, "ItemData", "ItemID", id);

    int frame = item ? item->getInt("MainImage") : -1;
    if (message.value == kGpItem || message.value == kDiamondItem) {
        if (item) text = item->getString("ItemName");
        if (message.value == kGpItem) frame = GpIconFrameOf(message.count);
    }
    // An image number the icon does not hold shows no icon rather than the last message's.
    if (!uikit::SetFrameIfValid(m_pItemIcon, frame)) m_pItemIcon->setVisible(false);

    if (!shop) return;
    const int category = shop->getInt("Category");
    if (category == 1) {
        const int grade = GradeFrameOf(shop->getInt("Class"));
        // ShowPopup hid the grade before this call, so only a valid frame has to turn it back on.
        if (uikit::SetFrameIfValid(m_pGrade, grade)) m_pGrade->setVisible(true);
    }
    if (category >= 1 && category <= 3)
        XBPushAndPurchaseManager::getInstance()->AddDBAlarmSetData(XBPushAndPurchaseManager::kItem, message.value);
}

// Each branch sets the visibility of all three sprites, since they still carry the previous
// message's state. Any kind other than received, text or skill gets the bought layout: title frame
// 1 and no ribbon.
void CPopupGetItemUI::ShowTitle(int kind) {
    if (kind == KIND_RECEIVED) {
        m_pTitle->setVisible(true);
        m_pTitle->setFrame(0);
        m_pRibbon->setVisible(true);
        m_pTitleSkill->setVisible(false);
    } else if (kind == KIND_TEXT || kind == KIND_SKILL) {
        m_pTitle->setVisible(false);
        m_pRibbon->setVisible(false);
        m_pTitleSkill->setVisible(true);
        m_pTitleSkill->setFrame(kind == KIND_TEXT ? 1 : 0);
    } else {
        m_pTitle->setVisible(true);
        m_pTitle->setFrame(1);
        m_pTitleSkill->setVisible(false);
        m_pRibbon->setVisible(false);
    }
}

void CPopupGetItemUI::ShowPopup(float) {
    // A message added before the first attach ends here: it stays queued, and clearing m_bShowing
    // lets a later call start again.
    if (m_Queue.empty() || !m_pLoader) {
        m_bShowing = false;
        if (m_pTouchMenu) m_pTouchMenu->setEnabled(false);
        return;
    }
    const stGetItem message = m_Queue.front();
    // Taken while the front message is still in the queue, so a size of 1 means nothing follows. A
    // message that arrives during the show is still picked up by ContinueShowPopup, just after the
    // closing bounce.
    const bool last = m_Queue.size() == 1;

    // Cleared for every message; the branches below turn on only what their kind needs. A skill
    // with no database row therefore shows neither icon nor text.
    for (stage::LevelSprite* hidden : {m_pEquipInfo[0], m_pEquipInfo[1], m_pGrade, m_pSkillIcon})
        hidden->setVisible(false);
    m_pCountLabel->setVisible(true);

    std::string text;
    if (message.kind == KIND_TEXT || message.kind == KIND_SKILL) {
        m_pCard->GetMainLayer()->setVisible(false);
        m_pItemIcon->setVisible(false);
        m_pCountLabel->setVisible(false);
        if (message.kind == KIND_TEXT) {
            m_pSkillIcon->setVisible(true);
            m_pSkillIcon->setFrame(kTextSkillFrame);
            text = GetStringData(message.content);
        } else if (stage::Dict* skill =
                       uikit::FirstRow(kGameDb, "DataSet_Skill", "SkillID", uikit::Decimal(message.value))) {
            m_pSkillIcon->setVisible(uikit::SetFrameIfValid(m_pSkillIcon, skill->getInt("ImageID")));
            text = GetStringData(skill->getInt("TitleID"));
        }
    } else if (message.content == kContentNewCard) {
        const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
        // A reward of "the newest card" with an empty squad has no card to show.
        const tagPlayerInfo* player = club && !club->my_team.squad.empty() ? &club->my_team.squad.back() : nullptr;
        ShowCard(player);
        if (player) text = player->Tran_CN;
    } else if (message.content == kContentCatalogueCard) {
        const tagPlayerInfo player =
            CClubInfoManager::sharedClubInfoManager()->MakePlayerInfo(uikit::Decimal(message.value).c_str(), 0);
        ShowCard(&player);
        text = player.Tran_CN;
    } else {
        ShowItem(message, text);
    }

    char count[24];
    std::snprintf(count, sizeof(count), "X%d", message.count);
    m_pCountLabel->setString(count);
    m_pTextLabel->setString(text);

    using namespace stage::act;
    // Taps are enabled after 0.1 + 0.1 + 0.8 = 1.0 s, and the second delay ends at 1.8 s. The last
    // message adds a 0.2 s closing bounce, 2.0 s in all.
    std::vector<stage::FiniteAction*> steps = {scaleTo(0.1, 1.1f), scaleTo(0.1, 1.0f), delay(0.8),
                                               callFunc(this, &CPopupGetItemUI::TouchEnable), delay(0.8)};
    if (last) {
        steps.push_back(scaleTo(0.1, 1.1f));
        steps.push_back(scaleTo(0.1, 0.5f));
    }
    // The body is at scale 0 before the next message is prepared, so the change of content is not
    // seen.
    steps.push_back(scaleTo(0, 0.0f));
    steps.push_back(callFunc(this, &CPopupGetItemUI::ContinueShowPopup));
    // An earlier sequence still running would call ContinueShowPopup a second time and cut this
    // message short.
    m_pBody->stopAllActions();
    m_pBody->setScale(0.5f);
    m_pBody->runAction(sequence(steps));

    ShowTitle(message.kind);

    if (m_pSparkle && m_pSparkleReader) {
        m_pSparkle->setVisible(true);
        if (stage::TimelineManager* manager = m_pSparkleReader->animationManager()) manager->run(kSparkleSequence);
    }

    // Popped here so that ContinueShowPopup sees only the messages that still wait.
    m_Queue.pop_front();
    JqPlaySound(kShowSound, false, SOUND_TYPE_EFFECT);
}

void CPopupGetItemUI::TouchEnable() {
    m_bTouchReady = true;
}

// Reached from the end of the body's sequence or from a tap. ShowPopup stops and replaces the
// body's actions, so it is scheduled instead of being called from inside that sequence. Clearing
// m_bTouchReady makes further taps do nothing until the next message has been up long enough.
void CPopupGetItemUI::ContinueShowPopup() {
    if (parent() && !m_Queue.empty()) {
        m_bTouchReady = false;
        scheduleOnce(&CPopupGetItemUI::ShowPopup, 0);
    } else {
        m_bShowing = false;
        if (m_pTouchMenu) m_pTouchMenu->setEnabled(false);
    }
}

void CPopupGetItemUI::EventBodyUp(stage::Object*) {
    if (!m_bTouchReady) return;
    // Stopping the sequence first keeps its own ContinueShowPopup from also firing after this one.
    m_pBody->stopAllActions();
    m_pBody->setScale(0);
    // The sparkle is a child of the popup, not of the body, so scaling the body to 0 does not hide
    // it.
    if (m_pSparkle) m_pSparkle->setVisible(false);
    ContinueShowPopup();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
