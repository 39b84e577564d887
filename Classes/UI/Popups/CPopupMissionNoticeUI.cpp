/*
 * Queues mission messages and plays them one at a time through three preloaded timeline
 * animations. AddMessage fills the deque, ScheduleShow arms ShowPopup, and the end of a timeline
 * comes back through sequenceCompleted, which arms the next display or goes idle. m_bShowPending
 * stays true while a display is armed or playing, which keeps a single chain running. Nodes,
 * readers and labels are built in onEnter and dropped in onExit, while the deque stays in the
 * object, so unshown messages carry over to the next screen.
 */
#include "CPopupMissionNoticeUI.h"

#include <cstdio>

#include "JqSound.h"
#include "JqStaticInstance.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/FileUtils.h"
#include "stage/Settings.h"
#include "stage/TextLabel.h"

CPopupMissionNoticeUI* CPopupMissionNoticeUI::m_Inst = nullptr;

namespace {

constexpr const char* kGameDb = "GameData.sqlite";
constexpr const char* kFolder = "ccb/Mission";
constexpr const char* kSequence = "Default Timeline";
constexpr const char* kFiles[CPopupMissionNoticeUI::ANI_COUNT] = {"mission_new.ccbi", "mission_complete.ccbi",
                                                                  "mission_complete_daily.ccbi"};
constexpr int kAnimationZ = 100;
constexpr const char* kTitleFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kContentFont = "fonts/DFYuanW7-GBK.ttf";

// Markers "MS_%d" of a normal mission: the parsers write new = 1, open daily = 2, cleared = 3; the banner writes 4
// once a clear has been announced.
constexpr int kMarkNew = 1;
constexpr int kMarkCleared = 3;
constexpr int kMarkAnnounced = 4;

// Conditions whose text takes the target value: every multiple of ten from 10 to 230, then these.
constexpr int kLastTenStep = 230;
constexpr int kMoreTargetConditions[] = {250, 270, 280, 290};

// The id goes into the filter as a string. A null query result becomes a null row, which IntOf and
// StoredText accept.
stage::Dict* FirstRow(const char* table, const char* key, int value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, std::to_string(value));
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, table, where);
    return rows ? rows->at<stage::Dict>(0) : nullptr;
}

// A null row or a missing column counts as 0, so lookups can be chained without checks: if no
// mission row is found, the condition id is 0 and the later queries run with id 0.
int IntOf(const stage::Dict* row, const char* column) {
    return row && row->has(column) ? row->getInt(column) : 0;
}

// The text of a string id as stored ("\n" escapes and "#[]" marks kept).
std::string StoredText(int stringId) {
    const stage::Dict* row = FirstRow("StringData", "StringID", stringId);
    return row && row->has("String") ? row->getString("String") : std::string();
}

}  // namespace

CPopupMissionNoticeUI* CPopupMissionNoticeUI::GetInstance() {
    return JqStaticInstance(m_Inst);
}

CPopupMissionNoticeUI::~CPopupMissionNoticeUI() {
    DestroyAnimations();
}

// For example 230 passes the range test, 250 is found in the list, 240 and 260 fail both, and 15
// fails because it is no multiple of ten.
bool CPopupMissionNoticeUI::ConditionTakesTarget(int conditionId) {
    if (conditionId >= 10 && conditionId <= kLastTenStep && conditionId % 10 == 0) return true;
    for (int id : kMoreTargetConditions)
        if (conditionId == id) return true;
    return false;
}

CPopupMissionNoticeUI::MissionTexts CPopupMissionNoticeUI::TextsOf(int missionId) {
    const stage::Dict* mission = FirstRow("MissionData", "MissionID", missionId);
    const int conditionId = IntOf(mission, "ConditionID");
    const stage::Dict* condition = FirstRow("MissionCondition", "ConditionID", conditionId);
    MissionTexts texts;
    texts.title = StoredText(IntOf(mission, "TitleStringID"));
    texts.condition = StoredText(IntOf(condition, "StringID"));
    if (ConditionTakesTarget(conditionId)) {
        // The mark is three characters long, hence the 3 in the replace. With a TargetValue of 5,
        // "Win #[] of #[]" becomes "Win 5 of #[]"; a text without the mark stays as stored.
        const std::size_t at = texts.condition.find("#[]");
        if (at != std::string::npos) texts.condition.replace(at, 3, std::to_string(IntOf(mission, "TargetValue")));
    }
    return texts;
}

void CPopupMissionNoticeUI::onEnter() {
    stage::Layer::onEnter();
    // A display armed before this entry no longer counts. AttachMissionPopup arms a new one after
    // its addChild, so the flag set there is not cleared here.
    m_bShowPending = false;
    stage::FileUtils& files = stage::FileUtils::shared();
    // The names in kFiles carry no folder, so this path must stay in place until the loop has read
    // all three; it is taken out again afterwards to leave other file lookups alone.
    files.addSearchPath(kFolder);
    for (int i = 0; i < ANI_COUNT; ++i) {
        m_pAniReader[i] = stage::TimelineReader::create();
        // Matched by the release in DestroyAnimations. ShowPopup needs the reader later to reach
        // the animation manager.
        m_pAniReader[i]->retain();
        stage::Node* root = m_pAniReader[i]->read(kFiles[i], this);
        // Brings the end of a timeline to sequenceCompleted. Without it the chain would stop after
        // one message with m_bShowPending still true.
        if (stage::TimelineManager* manager = m_pAniReader[i]->animationManager()) manager->setDelegate(this);
        m_pAniNode[i] = root;
        addChild(root, kAnimationZ);
        root->setPosition(root->position().x + 1, root->position().y);
        root->setVisible(false);

        // The labels go two levels down, under tag 0 of tag 0, so they follow whatever moves that
        // inner node. If either level is absent they hang on the root instead.
        stage::Node* holder = root->childByTag(0);
        holder = holder ? holder->childByTag(0) : nullptr;
        if (!holder) holder = root;
        m_pTitleLabel[i] = stage::TextLabel::create("Title", kTitleFont, 18);
        m_pTitleLabel[i]->setAnchorPoint({0, 0.5f});
        m_pTitleLabel[i]->setColor({0, 33, 64});
        m_pTitleLabel[i]->setPosition(66, 50);
        holder->addChild(m_pTitleLabel[i]);
        m_pContentLabel[i] = stage::TextLabel::create("Content", kContentFont, 20);
        m_pContentLabel[i]->setAnchorPoint({0, 0.5f});
        m_pContentLabel[i]->setPosition(66, 20);
        holder->addChild(m_pContentLabel[i]);
    }
    files.removeSearchPath(kFolder);
}

void CPopupMissionNoticeUI::onExit() {
    DestroyAnimations();
    stage::Layer::onExit();
}

// Runs from both onExit and the destructor. Each pointer is nulled after use, so a second run does
// nothing. The labels need no release of their own, as they sit below the animation nodes removed
// here.
void CPopupMissionNoticeUI::DestroyAnimations() {
    for (int i = 0; i < ANI_COUNT; ++i) {
        if (m_pAniNode[i]) m_pAniNode[i]->removeFromParent(true);
        if (m_pAniReader[i]) {
            // The manager must forget this object before the reader is let go, or it could still
            // report to it.
            if (stage::TimelineManager* manager = m_pAniReader[i]->animationManager()) manager->clearDelegate();
            m_pAniReader[i]->release();
        }
        m_pAniNode[i] = nullptr;
        m_pAniReader[i] = nullptr;
        m_pTitleLabel[i] = nullptr;
        m_pContentLabel[i] = nullptr;
    }
}

void CPopupMissionNoticeUI::draw() {
    stage::Layer::draw();
}

void CPopupMissionNoticeUI::ScheduleShow() {
    m_bShowPending = true;
    scheduleOnce(&CPopupMissionNoticeUI::ShowPopup, kDelay);
}

void CPopupMissionNoticeUI::AddMessage(bool complete, int missionId, bool daily) {
    // With 30 waiting, the new message is the one lost; those already queued keep their places.
    if (m_dequeMessage.size() >= kMaxQueued) return;
    m_dequeMessage.push_back({complete, missionId, daily});
    // While a display is armed or an animation plays, sequenceCompleted will reach this message,
    // so arming another would cut into the running one.
    if (!m_bShowPending) ScheduleShow();
}

void CPopupMissionNoticeUI::AttachMissionPopup(stage::Node* layer, int z) {
    // Leaves the old screen first, since a node can have only one parent. This happens for a null
    // layer too, which leaves the banner detached with its queue intact.
    DisablePopUp();
    if (!layer) return;
    layer->addChild(this, z);
    if (!m_dequeMessage.empty()) ScheduleShow();
}

void CPopupMissionNoticeUI::DisablePopUp() {
    if (parent()) removeFromParent(true);
}

void CPopupMissionNoticeUI::ShowPopup(float) {
    if (m_dequeMessage.empty()) {
        m_bShowPending = false;
        return;
    }
    const stMissionNoti message = m_dequeMessage.front();
    const MissionTexts texts = TextsOf(message.nMissionID);
    // The daily flag matters only for a cleared mission; a new daily mission uses the ANI_NEW
    // banner.
    const int shown = !message.bComplete ? ANI_NEW : message.bDaily ? ANI_COMPLETE_DAILY : ANI_COMPLETE;
    if (m_pAniReader[shown])
        if (stage::TimelineManager* manager = m_pAniReader[shown]->animationManager()) manager->run(kSequence);
    for (int i = 0; i < ANI_COUNT; ++i)
        if (m_pAniNode[i]) m_pAniNode[i]->setVisible(i == shown);
    if (m_pTitleLabel[shown]) m_pTitleLabel[shown]->setString(texts.title);
    if (m_pContentLabel[shown]) m_pContentLabel[shown]->setString(texts.condition);

    // Daily missions never touch the marker. For the others, a mark of 0 or 1 becomes 1, 3 or more
    // becomes 4, and 2 is left unchanged.
    if (!message.bDaily) {
        stage::Settings& settings = stage::Settings::shared();
        char key[32];
        std::snprintf(key, sizeof key, "MS_%d", message.nMissionID);
        const int mark = settings.getInt(key);
        if (mark <= kMarkNew)
            settings.setInt(key, kMarkNew);
        else if (mark >= kMarkCleared)
            settings.setInt(key, kMarkAnnounced);
        settings.flush();
    }
    // Removed only now that it has been shown; the code above works on a copy, not on the queue's
    // element.
    m_dequeMessage.pop_front();
    JqPlaySound(kSound, false, SOUND_TYPE_EFFECT);
}

void CPopupMissionNoticeUI::sequenceCompleted(const std::string&) {
    // The flag is left true when another display is armed, so an AddMessage during the 0.5 s gap
    // only queues.
    if (parent() && !m_dequeMessage.empty())
        scheduleOnce(&CPopupMissionNoticeUI::ShowPopup, kDelay);
    else
        m_bShowPending = false;
}
