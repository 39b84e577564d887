/*
 * Shows a player's card as a popup: picture, flag, stars, power, stats and two skill slots, with
 * management buttons where the screen allows them. The first InitPopup loads the layout and
 * creates the labels, and later calls reuse both and attach the popup to the new parent. A
 * SetPopupInfo overload then picks the card, either a private copy or a card inside a club's
 * squad, and runs SetPopup for the card's data followed by SetCategory for the tab. That order
 * matters because SetCategory reads the captain mark that SetPopup has set. Touches arrive in
 * EventButtonDown and EventButtonUp, which switch tabs, close the popup or start an action. The
 * shared touch lock is raised on show and written again by DisablePopup.
 */
#include "CPopupPlayerInfo.h"

#include "UiConventions.h"
#include "JqStaticInstance.h"

#include <cstdio>

#include "CClubInfoManager.h"
#include "CGameData.h"
#include "CManagementScreenRole.h"
#include "CTopUI.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "UIKitHelpers.h"
#include "ZKSQLiteHelper.h"
#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Log.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"

CPopupPlayerInfo* CPopupPlayerInfo::m_Inst = nullptr;

namespace {

constexpr const char* kLevelFile = "Levels/Popup_PlayerInfo.plhs";
constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kFlagFolder = "Images/Flag";
constexpr const char* kDefaultFace = "CardFace/tmp.png";
constexpr int kLabelZ = 10;
constexpr int kFaceZ = 10;
constexpr int kFlagZ = 10;

// Real players whose cards carry fixed skills.
constexpr int kPlayerSkill180 = 31370;
constexpr int kPlayerSkill190 = 31380;
// On the skills tab this card gets skill code -1 in both slots with unlocked false, so both read
// as locked whatever its strengthen level.
constexpr int kPlayerNoSkill = 31400;

// Skill slot texts and icon frames.
constexpr int kTextUnlockAt = 1010012;
constexpr int kTextLocked = 1010013;
constexpr int kTextEmpty = 1010014;
// Frames of the slot icon sprites for a slot without a skill; a real skill takes its frame from
// the ImageID column instead.
constexpr int kIconLocked = 29;
constexpr int kIconEmpty = 30;
// At these levels the level-up button and the level text disappear, because SetCategory stops
// passing the slot as raisable.
constexpr int kMaxSkillLevel = 10;
constexpr int kMaxCaptainLevel = 5;

constexpr stage::Color3 kWhite{255, 255, 255};
constexpr stage::Color3 kBlue{85, 193, 255};
constexpr stage::Color3 kSeason15{53, 180, 148};

constexpr const char* kArial = "fonts/arialbd.ttf";
constexpr const char* kYuanBold = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kYuan = "fonts/DFYuanW7-GBK.ttf";

// One row per text of the panel. InitLabel creates the label from the row and stores it under
// slot, so each slot that later code writes to needs a row here.
struct InfoLabelSpec {
    int slot;
    const char* font;
    float size;
    stage::Size box;  // 0 x 0: fit the text
    stage::HAlign align;
    stage::Color3 color;
    stage::Point anchor;
    stage::Point place;
};
constexpr stage::Point kTopLeft{0, 1};
constexpr stage::Point kCentre{0.5f, 0.5f};
constexpr stage::Point kLeftMiddle{0, 0.5f};
// Some rows share a place on purpose. The skill level labels start on their titles and
// FillSkillSlot moves them behind the title text. LABEL_UNLOCK_6 and LABEL_UNLOCK_10 both belong
// to the upper slot, which shows at most one of them at a time.
constexpr InfoLabelSpec kInfoLabels[] = {
    {CPopupPlayerInfo::LABEL_SEASON, kArial, 18, {}, stage::HAlign::Left, kWhite, kTopLeft, {80, 721}},
    {CPopupPlayerInfo::LABEL_UNIFORM, kArial, 30, {}, stage::HAlign::Center, kBlue, kCentre, {264, 710}},
    {CPopupPlayerInfo::LABEL_NAME, kYuanBold, 30, {}, stage::HAlign::Left, kWhite, kTopLeft, {198, 687}},
    {CPopupPlayerInfo::LABEL_LEAGUE, kYuanBold, 14, {}, stage::HAlign::Left, kBlue, kTopLeft, {198, 648}},
    {CPopupPlayerInfo::LABEL_STRENGTHEN, kArial, 50, {}, stage::HAlign::Center, {255, 204, 0}, kCentre, {124, 572}},
    {CPopupPlayerInfo::LABEL_POWER, kArial, 32, {}, stage::HAlign::Center, kWhite, kCentre, {126, 480}},
    {CPopupPlayerInfo::LABEL_STAT_MAIN, kArial, 26, {}, stage::HAlign::Center, kWhite, kCentre, {217, 480}},
    {CPopupPlayerInfo::LABEL_STAT_SPEED, kArial, 26, {}, stage::HAlign::Center, kWhite, kCentre, {298, 480}},
    {CPopupPlayerInfo::LABEL_STAT_PHYSICAL, kArial, 26, {}, stage::HAlign::Center, kWhite, kCentre, {379, 480}},
    {CPopupPlayerInfo::LABEL_STAT_PASS, kArial, 26, {}, stage::HAlign::Center, kWhite, kCentre, {460, 480}},
    {CPopupPlayerInfo::LABEL_SKILL_TITLE_1, kYuanBold, 20, {}, stage::HAlign::Left, kWhite, kTopLeft, {198, 355}},
    {CPopupPlayerInfo::LABEL_SKILL_TITLE_2, kYuanBold, 20, {}, stage::HAlign::Left, kWhite, kTopLeft, {198, 253}},
    {CPopupPlayerInfo::LABEL_SKILL_LEVEL_1, kArial, 20, {}, stage::HAlign::Left, {255, 168, 0}, kTopLeft, {198, 355}},
    {CPopupPlayerInfo::LABEL_SKILL_LEVEL_2, kArial, 20, {}, stage::HAlign::Left, {255, 168, 0}, kTopLeft, {198, 253}},
    {CPopupPlayerInfo::LABEL_SKILL_TEXT_1, kYuanBold, 14, {290, 40}, stage::HAlign::Left, kBlue, kTopLeft, {198, 331}},
    {CPopupPlayerInfo::LABEL_SKILL_TEXT_2, kYuanBold, 14, {290, 40}, stage::HAlign::Left, kBlue, kTopLeft, {198, 229}},
    {CPopupPlayerInfo::LABEL_EMPTY_1, kYuan, 20, {}, stage::HAlign::Left, {46, 106, 150}, kLeftMiddle, {187, 327}},
    {CPopupPlayerInfo::LABEL_EMPTY_2, kYuan, 20, {}, stage::HAlign::Left, {46, 106, 150}, kLeftMiddle, {187, 236}},
    {CPopupPlayerInfo::LABEL_UNLOCK_6, kYuan, 16, {}, stage::HAlign::Center, {114, 187, 255}, kCentre, {125, 300}},
    {CPopupPlayerInfo::LABEL_UNLOCK_9, kYuan, 16, {}, stage::HAlign::Center, {114, 187, 255}, kCentre, {125, 209}},
    {CPopupPlayerInfo::LABEL_UNLOCK_10, kYuan, 16, {}, stage::HAlign::Center, {114, 187, 255}, kCentre, {125, 300}},
    {CPopupPlayerInfo::LABEL_COUNTRY, kYuanBold, 14, {}, stage::HAlign::Left, kBlue, kLeftMiddle, {331, 711}},
};

// The sprites of each skill slot.
struct SkillSlotSprites {
    // Sprite names in the layout, followed by the label slots, so that FillSkillSlot can run the
    // same code for both slots.
    const char* arrow;
    const char* icon;
    const char* useItem;
    const char* levelUp;
    int title, level, text, empty;
};
// The index is the slot number of FillSkillSlot. The layout counts most sprites from 0 but the
// level-up buttons from 1, so slot 0 goes with "LevelupBtn1".
constexpr SkillSlotSprites kSlots[2] = {
    {"Arrow0", "pi_skillicon0", "UseSkillItem0", "LevelupBtn1", CPopupPlayerInfo::LABEL_SKILL_TITLE_1,
     CPopupPlayerInfo::LABEL_SKILL_LEVEL_1, CPopupPlayerInfo::LABEL_SKILL_TEXT_1, CPopupPlayerInfo::LABEL_EMPTY_1},
    {"Arrow1", "pi_skillicon1", "UseSkillItem1", "LevelupBtn2", CPopupPlayerInfo::LABEL_SKILL_TITLE_2,
     CPopupPlayerInfo::LABEL_SKILL_LEVEL_2, CPopupPlayerInfo::LABEL_SKILL_TEXT_2, CPopupPlayerInfo::LABEL_EMPTY_2},
};

// Where every fill puts the panel's parts (y; BodyMid1 is also stretched).
struct PlaceY {
    const char* sprite;
    float y;
};
// Only y is set, so x stays as the layout has it. SetPopup applies the whole table on every fill,
// which undoes any vertical shift made since the last one.
constexpr PlaceY kPlaces[] = {
    {"BodyTop", 739},     {"BodyMid0", 666},      {"BodyMid1", 424},      {"BodyMid2", 169},
    {"BodyBottom", 89},   {"Button1", 139},       {"Button2", 139},       {"Button1Text", 136},
    {"Button2Text", 136}, {"UseSkillItem0", 360}, {"UseSkillItem1", 268},
};
constexpr float kBodyMid1ScaleY = 57;

// The light streaks: start, then a move across the panel.
constexpr stage::Point kELineStart[2] = {{700, 745}, {-150, 84}};
// Each move ends at the x where the other streak starts: 700 - 850 = -150 and -150 + 850 = 700.
// Change starts and moves together, or a streak stops short of the far side.
constexpr stage::Point kELineMove[2] = {{-850, 0}, {850, 0}};

// True for 240, 250 and so on up to 290; 245 fails the test on the last digit. FillSkillSlot puts
// a computed effect figure into the text of these skills.
bool IsCaptainSkill(int skill) {
    return skill >= 240 && skill <= 290 && skill % 10 == 0;
}

// The format must take exactly one int. Results longer than 63 characters are cut off, which the
// short sprite names and level texts here do not reach.
std::string Format(const char* format, int value) {
    char buffer[64];
    std::snprintf(buffer, sizeof(buffer), format, value);
    return buffer;
}

}  // namespace

CPopupPlayerInfo* CPopupPlayerInfo::GetInstance() {
    return JqStaticInstance(m_Inst);
}

// The blank card gives ShownPlayer-style fallbacks something to read before a card has been set;
// SetPopup falls back to m_Player when no squad card is chosen.
CPopupPlayerInfo::CPopupPlayerInfo() : m_Player(tagPlayerInfo::MakeBlank()) {}

CPopupPlayerInfo::~CPopupPlayerInfo() {
    if (m_pLoader) m_pLoader->release();
}

// Null until InitPopup has loaded the layout, so callers must check the result.
stage::LevelSprite* CPopupPlayerInfo::GetLHSprite(const std::string& name) const {
    return m_pLoader ? m_pLoader->sprite(name) : nullptr;
}

stage::TextLabel* CPopupPlayerInfo::GetLabel(int slot) const {
    return slot >= 0 && slot < LABEL_COUNT ? m_pLabel[slot] : nullptr;
}

// The selected tab has no field of its own: SetCategory stores it as the frame of "Category1",
// where 1 means selected. Before the layout is loaded the answer is 1.
int CPopupPlayerInfo::SelectedTab() const {
    stage::LevelSprite* skills = GetLHSprite("Category1");
    return skills && skills->frame() == 1 ? 0 : 1;
}

// Looks upward from the current parent, so the result can change with each show. The popup has to
// be attached before SetCategory runs, since the captain controls and the slot buttons depend on
// this.
bool CPopupPlayerInfo::OnManagement() const {
    return CManagementScreenRole::FindFrom(parent()) != nullptr;
}

// Leaving the scene stops the endless streak actions, which the next SetPopup starts again.
// Setting m_bRestartAnim lets that fill restart the potential animation too.
void CPopupPlayerInfo::onExit() {
    if (CTopUI::m_Inst) CTopUI::m_Inst->SetPower999(CTopUI::OwnTeamPower(), false);
    for (stage::LevelSprite* line : m_pELine) {
        if (line) line->stopAllActions();
    }
    m_bRestartAnim = true;
    stage::Layer::onExit();
}

// The two flags are stored before the parent is checked, so a call with a null parent still
// changes them, though it shows nothing. After a successful call the panel still needs
// SetPopupInfo to fill it for the wanted card.
void CPopupPlayerInfo::InitPopup(stage::Node* parent, bool showManage, bool keepFlag, int z) {
    m_bShowManage = showManage;
    m_bKeepFlag = keepFlag;
    if (!parent) {
        stage::log("CPopupPlayerInfo: InitPopup without a parent");
        return;
    }
    CGameData* data = CGameData::sharedGameData();
    if (m_pLoader) {
        // The popup must leave its old parent before it can be added to a new one. DisablePopup
        // also writes the touch lock, often to 0, so the lock has to be raised after this call and
        // not before.
        DisablePopup();
        data->touch_lock = 1;
        parent->addChild(this, z);
        InitEvent();
        m_bFirstShow = false;
        return;
    }
    data->touch_lock = 1;

    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pFadeScreen = m_pLoader->sprite("FadeScreen");
    // The extra reference keeps the sprite alive between leaving its layout parent and joining the
    // popup; the release below gives it back once addChild holds the sprite.
    m_pFadeScreen->retain();
    m_pFadeScreen->removeFromParent(false);
    m_pFadeScreen->setAnchorPoint(stage::Point(0.5f, 0.5f));
    const stage::Size window = stage::Engine::shared().windowSize();
    m_pFadeScreen->setPosition(window.width / 2, window.height / 2);
    // At z -1 the screen cover is drawn behind siblings of z 0 and above, so it does not hide the
    // panel.
    addChild(m_pFadeScreen, -1);
    m_pFadeScreen->release();

    parent->addChild(this, z);
    m_pMainLayer = m_pLoader->layer("MAIN_LAYER");
    m_pGrade = m_pLoader->sprite("Grade");
    m_pPotential = m_pLoader->sprite("Potential");
    m_pCaptain = m_pLoader->sprite("Captain");
    m_pMsgBox = m_pLoader->sprite("MsgBox");
    m_pCaptainBtn = m_pLoader->sprite("iv_btn");
    m_pCaptainBtnText = m_pLoader->sprite("pi_setcaptain_txt");

    stage::FileUtils& files = stage::FileUtils::shared();
    // The flag folder is on the search path only while the file is looked up, so its file names
    // cannot shadow those of other lookups.
    files.addSearchPath(kFlagFolder);
    m_pFlag = stage::Sprite::create("flag012.png");
    files.removeSearchPath(kFlagFolder);
    // An empty sprite stands in when the picture fails to load, because SetPopup later calls
    // setTexture on m_pFlag without a null check.
    if (!m_pFlag) m_pFlag = stage::Sprite::create();
    m_pFlag->setPosition(307, 711);
    m_pMainLayer->addChild(m_pFlag, kFlagZ);

    m_pELine[0] = m_pLoader->sprite("ELine0");
    m_pELine[1] = m_pLoader->sprite("ELine1");
    m_pHelp[0] = m_pLoader->sprite("Help0");
    m_pHelp[1] = m_pLoader->sprite("Help1");
    m_pHelp[0]->setVisible(false);
    m_pHelp[1]->setVisible(false);

    // The labels are added to m_pMainLayer, so this has to come after that layer has been fetched.
    InitLabel();
    InitEvent();
}

void CPopupPlayerInfo::InitLabel() {
    for (const InfoLabelSpec& spec : kInfoLabels) {
        stage::TextLabel* label =
            stage::TextLabel::create("", spec.font, spec.size, spec.box, spec.align, stage::VAlign::Top);
        label->setColor(spec.color);
        label->setAnchorPoint(spec.anchor);
        label->setPosition(spec.place);
        m_pMainLayer->addChild(label, kLabelZ);
        m_pLabel[spec.slot] = label;
    }
    // These three captions do not depend on the card, so they are written once here and
    // FillSkillSlot only shows or hides them.
    const std::string unlockAt = GetStringData(kTextUnlockAt);
    m_pLabel[LABEL_UNLOCK_6]->setString(unlockAt + "6");
    m_pLabel[LABEL_UNLOCK_9]->setString(unlockAt + "9");
    m_pLabel[LABEL_UNLOCK_10]->setString(unlockAt + "10");
}

// Runs on every show, not just the first, because the management buttons depend on the scene and
// on the showManage value of that call.
void CPopupPlayerInfo::InitEvent() {
    m_pFadeScreen->setSwallow(true);
    for (const char* name : {"FadeScreen", "Close", "Category1", "Category2", "iv_btn", "LevelupBtn1", "LevelupBtn2"}) {
        // "FadeScreen" is the one name in the list that begins with F and is taken from the
        // member. Another name with that letter would wrongly get the fade screen, so widen the
        // test before adding one.
        stage::LevelSprite* sprite = name[0] == 'F' ? m_pFadeScreen : m_pLoader->sprite(name);
        sprite->onTouchBegan(this, &CPopupPlayerInfo::EventButtonDown);
        sprite->onTouchEnded(this, &CPopupPlayerInfo::EventButtonUp);
    }
    const CGameData* data = CGameData::sharedGameData();
    // All three conditions must hold: the management scene is the next scene, the player did not
    // come from the elite world cup, and the caller asked for the buttons.
    const bool manage =
        data->next_scene == JQSCENE_MANAGEMENT && data->prev_scene != JQSCENE_ELITE_WORLDCUP && m_bShowManage;
    for (const char* name : {"Button1", "Button2", "UseSkillItem0", "UseSkillItem1"}) {
        stage::LevelSprite* sprite = m_pLoader->sprite(name);
        if (manage) {
            sprite->onTouchBegan(this, &CPopupPlayerInfo::EventButtonDown);
            sprite->onTouchEnded(this, &CPopupPlayerInfo::EventButtonUp);
        }
    }
    for (const char* name : {"Button1", "Button2", "Button1Text", "Button2Text", "UseSkillItem0", "UseSkillItem1"})
        m_pLoader->sprite(name)->setVisible(manage);
    // A previous card may have left the button disabled for want of a second copy. SetPopup
    // decides again for the new card.
    if (manage) m_pLoader->sprite("Button2")->setTouchDisabled(false);
    m_pHelp[0]->setVisible(false);
    m_pHelp[1]->setVisible(false);
}

// Takes a copy, so the caller's object may go away afterwards. Clearing m_pTeam makes SetPopup use
// the card's own power and stats, and clearing m_pPlayer makes SetCategory offer no skill actions.
void CPopupPlayerInfo::SetPopupInfo(const tagPlayerInfo& player) {
    if (!m_pLoader) return;
    m_pTeam = nullptr;
    m_pPlayer = nullptr;
    m_Player = player;
    SetPopup(&m_Player);
    SetCategory(0);
}

// A null team means the player's own club. An index outside the squad is logged and leaves the
// previous card on display; with 18 cards the valid range is 0 to 17.
void CPopupPlayerInfo::SetPopupInfo(int squadIndex, tagTeamInfo* team) {
    if (!m_pLoader) return;
    tagTeamInfo* club = team ? team : &CClubInfoManager::sharedClubInfoManager()->my_team;
    if (squadIndex < 0 || squadIndex >= static_cast<int>(club->squad.size())) {
        stage::log("CPopupPlayerInfo: squad index %d outside the club's %d cards", squadIndex,
                   static_cast<int>(club->squad.size()));
        return;
    }
    m_nPlayerIdx = squadIndex;
    m_pTeam = club;
    // Points at the card inside the squad and is no copy, so changes to that card appear on the
    // next fill. After cards are added, removed or reordered, the card has to be chosen again.
    m_pPlayer = &club->squad[static_cast<std::size_t>(squadIndex)];
    SetPopup(nullptr);
    SetCategory(0);
}

// May be called when the popup is not attached, as the reuse path of InitPopup does; the touch
// lock is written in either case.
void CPopupPlayerInfo::DisablePopup() {
    if (parent()) removeFromParent(true);
    CGameData* data = CGameData::sharedGameData();
    const int next = data->next_scene;
    // Over another popup on these screens: the lock stays with it.
    data->touch_lock = next == JQSCENE_SLM || next == JQSCENE_SLP_SHOP || next == JQSCENE_CONTRACT_SHOP ? 1 : 0;
}

// One round lasts 6.5 seconds: 1 second waiting, 1.5 seconds of sweep and 4 seconds of pause.
void CPopupPlayerInfo::StartLightStreaks() {
    using namespace stage::act;
    for (int i = 0; i < 2; ++i) {
        stage::LevelSprite* line = m_pELine[i];
        // SetPopup calls this on every fill. Without the stop, each refill would add another
        // endless action to the same sprite.
        line->stopAllActions();
        line->setOpacity(0);
        // The move and the fades run side by side and both last 1.5 seconds (0.5 in, 1.0 out), so
        // the streak is invisible again when it arrives and the jump back to its start is not
        // seen.
        stage::FiniteAction* sweep =
            spawn({stage::act::easeExponentialIn(moveBy(1.5, kELineMove[i])), sequence({fadeIn(0.5), fadeOut(1.0)})});
        line->runAction(repeatForever(sequence({place(kELineStart[i]), delay(1.0), sweep, delay(4.0)})));
    }
}

// Fills everything except the tab-dependent part. The card is the argument if given, else the
// squad card, else the private copy. With m_pTeam set, power and stats are computed from
// m_nPlayerIdx and not from the argument, so a card passed in must be the one at that index.
void CPopupPlayerInfo::SetPopup(tagPlayerInfo* player) {
    if (!m_pLoader) return;
    tagPlayerInfo* p = player ? player : (m_pPlayer ? m_pPlayer : &m_Player);
    const tagTeamInfo* team = m_pTeam;
    const int index = m_nPlayerIdx;

    MakeLvUpData();

    for (const PlaceY& place : kPlaces) m_pLoader->sprite(place.sprite)->setPositionY(place.y);
    m_pLoader->sprite("BodyMid1")->setScaleY(kBodyMid1ScaleY);
    m_pMainLayer->setPositionY(0);

    StartLightStreaks();

    m_pLabel[LABEL_SEASON]->setString(p->Category);
    m_pLabel[LABEL_SEASON]->setColor(p->CardCategory == 15 ? kSeason15 : kWhite);
    m_pLabel[LABEL_UNIFORM]->setString(uikit::Decimal(p->UniformNum));
    m_pLabel[LABEL_COUNTRY]->setString(p->Country_String);
    m_pLabel[LABEL_NAME]->setString(p->Tran_CN);
    m_pLabel[LABEL_LEAGUE]->setString(std::string(p->League_String) + " " + p->Club_String);
    m_pLabel[LABEL_STRENGTHEN]->setString(Format("+%d", p->player_re_level));

    char flagName[32];
    // The country number is padded to three digits: 12 gives "flag012.png".
    std::snprintf(flagName, sizeof(flagName), "flag%.3d.png", p->Country);
    stage::FileUtils& files = stage::FileUtils::shared();
    files.addSearchPath(kFlagFolder);
    stage::Texture* flag = stage::TextureStore::shared().add(flagName);
    files.removeSearchPath(kFlagFolder);
    if (flag) {
        m_pFlag->setTexture(flag);
        // A new texture does not have to be the size of the old one, so the visible area is reset
        // to the whole picture.
        m_pFlag->setTextureRect(
            stage::Rect(0, 0, static_cast<float>(flag->pixelWidth()), static_cast<float>(flag->pixelHeight())));
    }

    uikit::SetFrameClamped(m_pLoader->sprite("Position"), p->player_position);
    uikit::SetFrameClamped(m_pGrade, p->player_card_class);

    // The face is created anew on each fill and found by its tag; without this removal the faces
    // of successive cards would pile up.
    m_pMainLayer->removeChildByTag(kFaceTag);
    stage::Sprite* face = p->face_image[0] ? stage::Sprite::create(p->face_image) : nullptr;
    if (!face) face = stage::Sprite::create(kDefaultFace);
    if (face) {
        // Pictures of card category 13 are drawn at full size and slightly lower, the others at
        // half size.
        const bool portrait = p->CardCategory == 13;
        face->setPosition(portrait ? stage::Point(128, 659) : stage::Point(128, 663));
        face->setScale(portrait ? 1.0f : 0.5f);
        m_pMainLayer->addChild(face, kFaceZ, kFaceTag);
    }

    // Shows the first stars up to the potential: a value of 3 shows Star0 to Star2 and hides Star3
    // and Star4.
    for (int k = 0; k < 5; ++k) m_pLoader->sprite(Format("Star%d", k))->setVisible(k < p->player_potenial);
    uikit::SetFrameClamped(m_pLoader->sprite("Condition"), p->player_condition);

    // Within a club the power is worked out by the team for that squad index; a card without a
    // team reports its own value.
    const int power = team ? team->GetPlayerPower(index, STAT_TYPE_POSITION, -1) : p->GetPowerCmp(false);
    m_pLabel[LABEL_POWER]->setString(uikit::Decimal(power));
    uikit::SetFrameIfValid(m_pLoader->sprite("Text4"), team ? team->GetPlayerEntryPos(index) : p->player_position);
    for (int stat = 0; stat < STAT_COUNT; ++stat) {
        const int value = team ? team->GetPlayerStat(index, stat, STAT_TYPE_POSITION, -1) : p->GetStat(stat, -1);
        // The label is found by adding the stat number to LABEL_STAT_MAIN, so the four stat labels
        // must stay consecutive and in the order of the stat numbers.
        m_pLabel[LABEL_STAT_MAIN + stat]->setString(uikit::Decimal(value));
    }

    m_pPotential->setVisible(false);
    if (m_bShowManage) {
        stage::LevelSprite* strengthen = m_pLoader->sprite("Button2");
        stage::LevelSprite* caption = m_pLoader->sprite("Button2Text");
        // Strengthening needs at least two cards of the same player id. With fewer, the button is
        // disabled and it and its caption switch to frame 2.
        if (CYvNet::getInstance()->CardCountOf(p->player_id) < 2) {
            strengthen->setTouchDisabled(true);
            strengthen->setFrame(2);
            caption->setFrame(2);
        } else {
            m_pPotential->setVisible(true);
            // Restarts the animation once per time on screen, so a refill while the popup is open
            // does not make it jump back to the beginning. onExit sets the flag again.
            if (m_bRestartAnim) {
                m_pPotential->setAnimationLoop(true);
                m_pPotential->restartAnimation();
                m_pPotential->scheduleUpdate();
                m_bRestartAnim = false;
            }
            strengthen->setTouchDisabled(false);
            strengthen->setFrame(0);
            caption->setFrame(0);
        }
    }

    // The team and the index are both checked before the squad is read. The mark compares
    // player_seq and not player_id, and SetCategory uses its visibility to tell whether this card
    // is already captain.
    const bool inSquad = team && index >= 0 && index < static_cast<int>(team->squad.size());
    m_pCaptain->setVisible(inSquad &&
                           team->squad[static_cast<std::size_t>(index)].player_seq == team->captain_player_seq);
}

// Tab 1 is the captain skill, anything else the two ordinary skills. The frames set here are also
// what SelectedTab reads back.
void CPopupPlayerInfo::SetCategory(int tab) {
    if (!m_pLoader) return;
    m_pLoader->sprite("Category1")->setFrame(tab == 0 ? 1 : 0);
    m_pLoader->sprite("Category2")->setFrame(tab == 0 ? 0 : 1);
    const tagPlayerInfo* p = ShownPlayer();
    const int level = p->player_re_level;
    const int id = p->player_id;

    if (tab == 1) {
        if (OnManagement()) {
            m_pMsgBox->setVisible(true);
            // Starts from the state in which the button cannot be used, frame 2. Only a squad card
            // without the captain mark gets frame 0 and keeps the touch; a copied card or the
            // present captain ends up disabled.
            m_pMsgBox->setFrame(1);
            m_pCaptainBtn->setVisible(true);
            m_pCaptainBtn->setFrame(2);
            m_pCaptainBtn->setTouchDisabled(false);
            m_pCaptainBtnText->setVisible(true);
            m_pCaptainBtnText->setFrame(2);
            if (m_pPlayer && !m_pCaptain->isVisible()) {
                m_pMsgBox->setFrame(0);
                m_pCaptainBtn->setFrame(0);
                m_pCaptainBtnText->setFrame(0);
            } else {
                m_pCaptainBtn->setTouchDisabled(true);
            }
        }
        const int captain = p->player_captain_skill;
        const int captainLevel = p->player_captain_skill_lv;
        if (m_pPlayer) {
            // The two cards with fixed skills cannot be raised, nor can a negative code, which
            // stands for no skill, nor a skill already at level 5.
            const bool raisable =
                id != kPlayerSkill180 && id != kPlayerSkill190 && captain >= 0 && captainLevel != kMaxCaptainLevel;
            SetFirstSkillSlot(captain, captainLevel, level > 10, true, false, false, raisable, false);
        } else {
            SetFirstSkillSlot(captain, captainLevel, false, true, false, false, false, false);
        }
        // Code -3 blanks the slot: it is neither of the two codes that show a locked or empty
        // slot, and FillSkillSlot returns for other negative values after hiding everything.
        SetSecondSkillSlot(-3, 0, false, false, false, false, false);
        return;
    }

    m_pMsgBox->setVisible(false);
    m_pCaptainBtn->setVisible(false);
    m_pCaptainBtn->setTouchDisabled(true);
    m_pCaptainBtnText->setVisible(false);

    const int first = p->player_first_skill;
    const int second = p->player_second_skill;
    const int firstLevel = p->player_first_skill_lv;
    const int secondLevel = p->player_second_skill_lv;
    // Strengthen level 6 opens the first slot and level 9 the second, matching the numbers in the
    // unlock captions.
    const bool firstOpen = level > 5;
    const bool secondOpen = level > 8;
    if (id == kPlayerSkill180 || id == kPlayerSkill190) {
        // The skill number comes from the player id and the card's own first skill is ignored;
        // only its level is used.
        SetFirstSkillSlot(id == kPlayerSkill180 ? 180 : 190, firstLevel, firstOpen, false, false, false, false, false);
        SetSecondSkillSlot(-1, 0, false, false, false, false, false);
    } else if (id == kPlayerNoSkill) {
        SetFirstSkillSlot(-1, 0, false, false, false, false, false, false);
        SetSecondSkillSlot(-1, 0, false, false, false, false, false);
    } else if (m_pPlayer) {
        // An open slot offers either restore, when its skill is -1, or change, when it holds one.
        // For example, strengthen level 7 with skill 180 at level 10 gives a change button but no
        // level-up button, as 10 is the maximum.
        SetFirstSkillSlot(first, firstLevel, firstOpen, false, firstOpen && first == -1, firstOpen && first != -1,
                          first >= 0 && firstLevel != kMaxSkillLevel, false);
        SetSecondSkillSlot(second, secondLevel, secondOpen, secondOpen && second == -1, secondOpen && second != -1,
                           second >= 0 && secondLevel != kMaxSkillLevel, false);
    } else {
        // Without a squad card the skills are shown for reading only, with every action off.
        SetFirstSkillSlot(first, firstLevel, firstOpen, false, false, false, false, false);
        SetSecondSkillSlot(second, secondLevel, secondOpen, false, false, false, false);
    }
}

void CPopupPlayerInfo::SetFirstSkillSlot(int skill, int level, bool unlocked, bool captainForm, bool restorable,
                                         bool changeable, bool raisable, bool showHelp) {
    FillSkillSlot(0, skill, level, unlocked, captainForm, restorable, changeable, raisable, showHelp);
}

void CPopupPlayerInfo::SetSecondSkillSlot(int skill, int level, bool unlocked, bool restorable, bool changeable,
                                          bool raisable, bool showHelp) {
    FillSkillSlot(1, skill, level, unlocked, false, restorable, changeable, raisable, showHelp);
}

// Hides everything in the slot first and then shows what the skill code calls for, so nothing is
// left from the previous card or tab. Code -1 is an empty slot if unlocked and a locked one
// otherwise, -2 is locked, other negatives show nothing, and 0 upward is looked up in the skill
// table.
void CPopupPlayerInfo::FillSkillSlot(int slot, int skill, int level, bool unlocked, bool captainForm, bool restorable,
                                     bool changeable, bool raisable, bool showHelp) {
    if (!m_pLoader) return;
    // Outside the management screen no button may appear, whatever the caller passed. Clearing
    // raisable also drops the level text further down.
    if (!OnManagement()) restorable = changeable = raisable = false;
    const SkillSlotSprites& s = kSlots[slot];
    stage::TextLabel* title = m_pLabel[s.title];
    stage::TextLabel* levelLabel = m_pLabel[s.level];
    stage::TextLabel* text = m_pLabel[s.text];
    stage::TextLabel* empty = m_pLabel[s.empty];
    for (stage::TextLabel* label : {title, levelLabel, text, empty}) label->setVisible(false);
    if (slot == 0) {
        m_pLabel[LABEL_UNLOCK_6]->setVisible(false);
        m_pLabel[LABEL_UNLOCK_10]->setVisible(false);
    } else {
        m_pLabel[LABEL_UNLOCK_9]->setVisible(false);
    }
    m_pLoader->sprite(s.arrow)->setVisible(false);
    stage::LevelSprite* icon = m_pLoader->sprite(s.icon);
    icon->setVisible(false);
    stage::LevelSprite* useItem = m_pLoader->sprite(s.useItem);
    useItem->setVisible(false);
    useItem->setTouchDisabled(true);

    if (restorable || changeable) {
        useItem->setVisible(true);
        // Frames come in pairs of normal and pressed, since EventButtonDown moves one frame on: 0
        // to 1 for restore, 2 to 3 for change. If both flags are set, restore wins.
        useItem->setFrame(restorable ? 0 : 2);
        useItem->setTouchDisabled(false);
    }
    stage::LevelSprite* levelUp = m_pLoader->sprite(s.levelUp);
    levelUp->setVisible(raisable);
    levelUp->setTouchDisabled(!raisable);
    m_pHelp[slot]->setVisible(showHelp);

    if (skill == -1 || skill == -2) {
        const bool open = skill == -1 && unlocked;
        empty->setString(GetStringData(open ? kTextEmpty : kTextLocked));
        empty->setVisible(true);
        icon->setFrame(open ? kIconEmpty : kIconLocked);
        icon->setVisible(true);
        const int unlock = slot == 1 ? LABEL_UNLOCK_9 : (captainForm ? LABEL_UNLOCK_10 : LABEL_UNLOCK_6);
        m_pLabel[unlock]->setVisible(true);
        return;
    }
    if (skill < 0) return;

    // A skill the table does not know shows nothing rather than another skill's picture.
    stage::Dict* row = uikit::FirstRow(kGameDb, "DataSet_Skill", "SkillID", uikit::Decimal(skill));
    if (!row) return;
    // The icon stays hidden when ImageID is not a valid frame, while the title and text still
    // appear.
    icon->setVisible(uikit::SetFrameIfValid(icon, row->getInt("ImageID")));
    title->setString(GetStringData(row->getInt("TitleID")));
    title->setVisible(true);
    if (raisable) {
        levelLabel->setString(Format(" Lv.%d", level));
        // The level goes right behind the title, so the title text must be set first: a title 60
        // wide at x 198 puts the level at 258.
        levelLabel->setPosition(title->positionX() + title->contentSize().width, title->positionY());
        levelLabel->setVisible(true);
    }
    if (IsCaptainSkill(skill)) {
        // The stored text of a captain skill takes a value, and the skill level is turned into its
        // effect figure to be inserted there.
        const stage::Text effect(uikit::Decimal(GetSkillLvEffectDataTabel(static_cast<unsigned char>(level), true)));
        text->setString(ZKSQLiteHelper::GetStringData(row->getInt("TextID"), &effect));
    } else {
        text->setString(GetStringData(row->getInt("TextID")));
    }
    text->setVisible(true);
}

// The next frame is the pressed look. The two tabs are left out because their frame records which
// tab is selected, and stepping it would falsify SelectedTab.
void CPopupPlayerInfo::EventButtonDown(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    const std::string& name = sprite->name();
    if (name != "Category1" && name != "Category2") sprite->nextFrame();
    if (name == "Button1" || name == "Button2")
        m_pLoader->sprite(name + "Text")->setFrame(1);
    else if (name == "iv_btn")
        m_pCaptainBtnText->setFrame(1);
}

void CPopupPlayerInfo::EventButtonUp(stage::TouchRecord* record) {
    stage::LevelSprite* sprite = record ? record->levelSprite() : nullptr;
    if (!sprite) return;
    // A copy, so the comparisons below do not depend on the sprite once an action has started.
    const std::string name = sprite->name();
    // The picture is restored before the inside test, so a finger that slides off the button also
    // brings back the normal look. It must also precede the action, which may set a frame of its
    // own.
    if (name != "Category1" && name != "Category2") sprite->prevFrame();
    if (name == "Button1" || name == "Button2")
        m_pLoader->sprite(name + "Text")->setFrame(0);
    else if (name == "iv_btn")
        m_pCaptainBtnText->setFrame(0);
    // The fade screen takes part only to swallow touches; tapping beside the panel does not close
    // it.
    if (!IsTouchInside(record) || name == "FadeScreen") return;

    bool click = true;
    if (name == "Close") {
        DisablePopup();
    } else if (name == "Category1") {
        SetCategory(0);
    } else if (name == "Category2") {
        SetCategory(1);
    } else if (name == "Button1" || name == "Button2") {
        // The management screen's own road to the next scene plays no click.
        click = CGameData::sharedGameData()->next_scene != JQSCENE_MANAGEMENT;
        if (name == "Button1")
            ActConditionItem();
        else
            ActStrengthen();
    } else if (name == "UseSkillItem0" || name == "UseSkillItem1") {
        ActUseSkillItem(sprite, name == "UseSkillItem0");
    } else if (name == "LevelupBtn1" || name == "LevelupBtn2") {
        ActLevelUp(name == "LevelupBtn1");
    } else if (name == "iv_btn") {
        ActSetCaptain();
    }
    if (click) JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

// The scene change needs the parent, and DisablePopup detaches the popup from it, so the two calls
// cannot be swapped.
void CPopupPlayerInfo::GoThroughLoading(int sceneId) {
    JQScene::GoThroughLoading(parent(), sceneId);
    DisablePopup();
}
