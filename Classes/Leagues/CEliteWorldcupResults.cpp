// The elite world cup's results page: the date of a cup day with the podium of its first three clubs, or a notice
// for a day without results; the match-info button switches to that day's bracket of 16 drawn from the history
// with each club's progress and the trophies of places 1 to 4. Two arrows step through the last 30 days; each day
// is asked from the server once and kept in the packet singleton's history list (record d is day d).
#include <cstdio>
#include <ctime>
#include <string>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CEliteWorldcup.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/Actions.h"
#include "stage/Layer.h"
#include "stage/LevelBatch.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"
#include "stage/Touch.h"
#include "tagEliteRecords.h"

namespace {

constexpr const char* kSheet = "Tournament.pshs";
constexpr const char* kCommon = "CUP_COMMONM";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttf";
constexpr const char* kDateFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr stage::Color3 kBlue{100, 184, 255};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr float kFadeSeconds = 1.0f;
constexpr float kOffScreen = 2000;
constexpr int kLateHour = 18;
constexpr int kDay = 86400;
constexpr int kDateText = 2120017;
constexpr int kPlaceText = 2050023;
constexpr int kNoResultsText = 2120004;
// The date label and the first club emblem can both use tag 10 because they are looked up under
// different parents: the date in m_pResultLayer, the emblems in m_pBracketLayer. Tags need to
// differ only within one parent.
constexpr int kDateTag = 10;
constexpr int kEmblemTag = 10;
constexpr int kNameTag = 50;
constexpr int kOwnMarkTag = 100;
constexpr int kTrophyTag = 500;
constexpr int kNoticeIconTag = 2;
constexpr int kClubs = 16;

std::string Numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

// Text `id` with its marks filled in order.
std::string Filled(int id, std::initializer_list<std::string> fills) {
    std::string text = GetStringData(id);
    std::size_t from = 0;
    for (const std::string& fill : fills) {
        const std::size_t mark = text.find("#[]", from);
        // When the text has fewer marks than there are fills, the remaining fills are dropped and
        // the text is returned as far as it got.
        if (mark == std::string::npos) break;
        text.replace(mark, 3, fill);
        // The search goes on behind the inserted text, so a fill that itself contains "#[]" is not
        // taken for the next mark. With "#[]-#[]" and the fills "7" and "12", the first mark is
        // found at 0, the second search starts at 1, and the result is "7-12".
        from = mark + fill.size();
    }
    return text;
}

std::string Format(const char* format, int n) {
    char text[16];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

// Nodes start invisible here so that they do not flash up at full strength before the fade-in. A
// node that is not tintable is left as it is.
void Transparent(stage::Node* node) {
    if (auto* tint = dynamic_cast<stage::Tintable*>(node)) tint->setOpacity(0);
}

// Reaches direct children only and skips those that are not sprites, such as nested layers. That
// is why FadeInResult calls it separately for the result, podium and notice layers.
void FadeChildrenIn(stage::Node* layer) {
    for (stage::Node* child : layer->children()) {
        auto* sprite = dynamic_cast<stage::Sprite*>(child);
        if (!sprite) continue;
        // A fade still running from an earlier call is stopped first, so two fades do not work on
        // the same opacity. This also stops endless actions such as the turning effects, which
        // FadeInResult has to start again afterwards.
        sprite->stopAllActions();
        sprite->setOpacity(0);
        sprite->runAction(stage::act::fadeIn(kFadeSeconds));
    }
}

void Show(stage::LevelSprite* sprite) {
    if (sprite) sprite->setVisible(true);
}

// Decides which day counts as the newest: from 18:00 it is today, before that yesterday. The
// server's time is read in the device's time zone, so 17:59 local time gives false and 18:00 gives
// true. RefreshResult and EventArrowUp both rely on it and have to agree, or the date shown would
// not match the day requested.
bool LateInTheDay(int64_t serverTime) {
    const std::time_t t = static_cast<std::time_t>(serverTime);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_hour >= kLateHour;
}

stage::TextLabel* Label(const std::string& text, float size, stage::Point at, stage::Node* parent, int tag = -1) {
    stage::TextLabel* label = stage::TextLabel::create(text, kNameFont, size);
    label->setPosition(at);
    Transparent(label);
    parent->addChild(label, 0, tag);
    return label;
}

}  // namespace

void CEliteWorldcup::SetArrowsTouchable(bool touchable) {
    // The arrows exist only once BuildDayPicker has run, hence the null checks. Visibility is not
    // touched here; ShowArrowsOfDay sets both.
    if (m_pLeftArrow) m_pLeftArrow->setTouchDisabled(!touchable);
    if (m_pRightArrow) m_pRightArrow->setTouchDisabled(!touchable);
}

// Builds the page on the first call; later calls only schedule the fade. The first call needs
// m_pCupData to be filled, because BuildPodium reads the emblems and names from it.
void CEliteWorldcup::InitResult(bool fade) {
    if (m_bResultsBuilt) {
        if (fade) scheduleOnce(&CEliteWorldcup::FadeInResult, 0);
        return;
    }
    m_pResultLayer = stage::Layer::create();
    m_pMainLayer->addChild(m_pResultLayer);
    m_pPodiumLayer = stage::Layer::create();
    // The podium and the notice hang under the result layer, so hiding that layer or moving it
    // aside takes both along while each keeps its own visible flag.
    m_pResultLayer->addChild(m_pPodiumLayer);
    m_pResultNoticeLayer = stage::Layer::create();
    m_pResultLayer->addChild(m_pResultNoticeLayer);

    // The match info button, the shown day with its arrows, the podium of status 9 and the notice of status 10.
    BuildMatchInfoButton();
    BuildDayPicker();
    BuildPodium();
    BuildResultNotice();

    m_bResultsBuilt = true;
    if (fade) scheduleOnce(&CEliteWorldcup::FadeInResult, 0);
}

// The match info button over the results, its caption hidden until a day's results are shown.
void CEliteWorldcup::BuildMatchInfoButton() {
    // The button and its caption go on the main layer, not the result layer, so they stay in place
    // when EventMatchInfoUp moves the results off the screen and can switch back.
    m_pMatchInfo = m_pLoader->newSprite("gs_small_btn", kCommon, kSheet, m_pMainLayer);
    m_pMatchInfo->onTouchBegan(this, &CEliteWorldcup::EventMatchInfoDown);
    m_pMatchInfo->onTouchEnded(this, &CEliteWorldcup::EventMatchInfoUp);
    m_pMatchInfo->prepareAnimation("CUP_ResultInfo", kSheet);
    m_pMatchInfo->setPosition({268, 668});
    m_pMatchInfoTxt = m_pLoader->newSprite("sg_resultbtn_txt01", kCommon, kSheet, m_pMainLayer);
    // The caption has two pairs of frames: 0 and 1 (released, pressed) while the results are
    // shown, 2 and 3 while the bracket is shown.
    m_pMatchInfoTxt->prepareAnimation("CUP_ResultInfoTxt", kSheet);
    m_pMatchInfoTxt->setPosition({268, 668});
    m_pMatchInfoTxt->setVisible(false);
}

// The date of the shown day between its two arrows; the right one starts off, as the newest day shows first.
void CEliteWorldcup::BuildDayPicker() {
    stage::LevelSprite* dateBack = m_pLoader->newSprite("sg_result_dateback", kCommon, kSheet, m_pResultLayer);
    dateBack->setPosition({285, 542});
    Transparent(dateBack);
    stage::TextLabel* date = stage::TextLabel::create("NoDate", kDateFont, 26);
    // "NoDate" is a placeholder until RefreshResult finds the label by kDateTag and sets the real
    // date.
    date->setPosition(285, 542);
    Transparent(date);
    m_pResultLayer->addChild(date, 0, kDateTag);

    // Both arrows use the same picture, the left one mirrored. The unique name is what tells
    // EventArrowUp the direction, as they share their handlers: "Left" goes to an older day, the
    // other one to a newer day.
    for (int side = 0; side < 2; ++side) {
        stage::LevelSprite* arrow = m_pLoader->newSprite("rs_nextarrow", "Image0", "Result.pshs", m_pResultLayer);
        arrow->onTouchBegan(this, &CEliteWorldcup::EventArrowDown);
        arrow->onTouchEnded(this, &CEliteWorldcup::EventArrowUp);
        arrow->prepareAnimation("Result_Next", "Result.pshs");
        Transparent(arrow);
        if (side == 0) {
            arrow->setUniqueName("Left");
            arrow->setPosition({89, 542});
            arrow->setFlipX(true);
            m_pLeftArrow = arrow;
        } else {
            arrow->setUniqueName("Right");
            arrow->setPosition({481, 542});
            arrow->setTouchDisabled(true);
            arrow->setVisible(false);
            m_pRightArrow = arrow;
        }
    }
}

// The podium: effects and ribbon behind the winner's large emblem and name, the second and third places smaller
// under their place captions.
void CEliteWorldcup::BuildPodium() {
    for (int tag = 11; tag <= 12; ++tag) {
        // Created without a parent, because the tag by which FadeInResult finds the effect is
        // given in addChild below.
        stage::LevelSprite* effect = m_pLoader->newSprite("sg_result_effect", kCommon, kSheet, nullptr);
        effect->setPosition({285, 364});
        Transparent(effect);
        m_pPodiumLayer->addChild(effect, 0, tag);
    }
    stage::LevelSprite* ribbon = m_pLoader->newSprite("sg_result_ribon", kCommon, kSheet, nullptr);
    ribbon->setPosition({285, 460});
    Transparent(ribbon);
    m_pPodiumLayer->addChild(ribbon, 0, 13);
    struct Step {
        int entry;
        stage::Point emblem, name;
        float scale, size;
        int tag;
    };
    // Each step's tag belongs to its emblem and tag + 1 to its name: 14/15, 18/19 and 22/23.
    // RefreshResult repeats the numbers 14, 18 and 22, so both places have to change together.
    const Step steps[3] = {{0, {285, 364}, {285, 282}, 1.0f, 16, 14},
                           {1, {194, 209}, {194, 168}, 0.35f, 14, 18},
                           {2, {373, 209}, {373, 168}, 0.35f, 14, 22}};
    for (int s = 0; s < 3; ++s) {
        const Step& step = steps[s];
        // These emblems and names come from the current cup data and are only the first filling;
        // RefreshResult replaces them with those of the history record of the shown day.
        stage::LevelSprite* emblem = Emblem(m_pCupData->emblem[step.entry], nullptr);
        emblem->setPosition(step.emblem);
        emblem->setScale(step.scale);
        m_pPodiumLayer->addChild(emblem, 0, step.tag);
        Label(m_pCupData->team_name[step.entry], step.size, step.name, m_pPodiumLayer, step.tag + 1);
    }
    stage::LevelSprite* line = m_pLoader->newSprite("rm_line01", kCommon, kSheet, m_pPodiumLayer);
    line->setPosition({285, 211});
    line->setScaleX(0.8f);
    Transparent(line);
    for (int place = 2; place <= 3; ++place) {
        stage::TextLabel* label = Label(Filled(kPlaceText, {Format("%d", place)}), 22,
                                        place == 2 ? stage::Point{194, 255} : stage::Point{373, 255}, m_pPodiumLayer);
        label->setColor(kBlue);
    }
}

// The notice that no results are there yet, between its two boxes.
void CEliteWorldcup::BuildResultNotice() {
    stage::LevelSprite* left = m_pLoader->newSprite("sg_noticebox", kCommon, kSheet, m_pResultNoticeLayer);
    left->setPosition({96, 311});
    Transparent(left);
    stage::LevelSprite* right = m_pLoader->newSprite("sg_noticebox", kCommon, kSheet, m_pResultNoticeLayer);
    right->setPosition({476, 311});
    right->setFlipX(true);
    Transparent(right);
    stage::LevelSprite* icon = m_pLoader->newSprite("sg_noticeicon", kCommon, kSheet, nullptr);
    icon->setPosition({285, 346});
    Transparent(icon);
    // The tag lets FadeInResult find the icon again and start its up-and-down movement.
    m_pResultNoticeLayer->addChild(icon, 0, kNoticeIconTag);
    Label(GetStringData(kNoResultsText), 20, {285, 260}, m_pResultNoticeLayer);
}

void CEliteWorldcup::FadeInResult(float) {
    if (!m_pResultLayer) return;
    // Brings the layer back from kOffScreen, where EventMatchInfoUp puts it while the bracket is
    // shown.
    m_pResultLayer->setPositionX(0);
    FadeChildrenIn(m_pResultLayer);
    FadeChildrenIn(m_pPodiumLayer);
    // FadeChildrenIn has just made the two effects transparent and given them a fade. That fade is
    // replaced by full opacity and an endless turn, one round in three seconds, with tags 11 and
    // 12 turning opposite ways. Stopping the old actions keeps repeated calls from piling up
    // turns.
    for (int tag = 11; tag <= 12; ++tag) {
        auto* effect = m_pPodiumLayer->childByTag<stage::Sprite>(tag);
        if (!effect) continue;
        effect->setOpacity(255);
        effect->stopAllActions();
        effect->runAction(stage::act::repeatForever(stage::act::rotateBy(3.0, tag == 11 ? -360.0f : 360.0f)));
    }
    FadeChildrenIn(m_pResultNoticeLayer);
    if (auto* icon = m_pResultNoticeLayer->childByTag<stage::Sprite>(kNoticeIconTag)) {
        // As with the effects, the fade is dropped for an endless action, so the opacity has to be
        // set to full by hand.
        icon->stopAllActions();
        icon->setOpacity(255);
        icon->runAction(stage::act::repeatForever(stage::act::sequence(
            {stage::act::moveTo(1.0, stage::Point{285, 351}), stage::act::moveTo(1.0, stage::Point{285, 355})})));
    }
    // After a switch with the match info button m_bSkipTitle is set, and PlayTitleCCB then sets
    // the title image without running its animation again.
    PlayTitleCCB();
}

void CEliteWorldcup::RefreshResult(int day, bool noData) {
    if (!m_bResultsBuilt) return;
    const int64_t now = m_pCupData->NowServerTime;
    // Day 0 is today from 18:00 and yesterday before that; each further day goes back 86400
    // seconds. For day 2 at noon on the 10th, one day and then two more are taken off, giving the
    // 7th; at 19:00 the same day gives the 8th.
    const std::time_t t = static_cast<std::time_t>(now - (LateInTheDay(now) ? 0 : kDay) - int64_t{day} * kDay);
    std::tm local{};
    localtime_r(&t, &local);
    // The date is set before the history is looked at, so it is also right above the notice.
    // tm_year counts from 1900 and tm_mon from 0, so May is stored as 4 and filled in as 05.
    if (auto* date = m_pResultLayer->childByTag<stage::TextLabel>(kDateTag))
        date->setString(Filled(kDateText, {Format("%d", local.tm_year + 1900), Format("%.2d", local.tm_mon + 1),
                                           Format("%.2d", local.tm_mday)}));
    // Remembered as the day on screen; RestoreShownDay returns to it when a request for another
    // day fails.
    m_nShownDay = day;
    const auto& history = CYvNet::getInstance()->elite_history;
    const bool loaded = day >= 0 && day < static_cast<int>(history.size());
    // A day kept as empty shows its notice whoever asks.
    if (noData || (loaded && history[static_cast<std::size_t>(day)].empty != 0)) {
        m_pPodiumLayer->setVisible(false);
        m_pResultNoticeLayer->setVisible(true);
        // A day without results has no bracket to switch to, so the button goes away together with
        // its caption.
        m_pMatchInfo->setTouchDisabled(true);
        m_pMatchInfo->setVisible(false);
        m_pMatchInfoTxt->setVisible(false);
        return;
    }
    // Without a record only the date and the shown day have changed; the podium, notice and button
    // stay as they were.
    if (!loaded) return;
    const tagEliteCupHistoryInfo& record = history[static_cast<std::size_t>(day)];
    const int tags[3] = {14, 18, 22};
    for (int k = 0; k < 3; ++k) {
        if (auto* emblem = m_pPodiumLayer->childByTag<stage::LevelSprite>(tags[k])) emblem->setFrame(record.emblem8[k]);
        if (auto* name = m_pPodiumLayer->childByTag<stage::TextLabel>(tags[k] + 1)) name->setString(record.name8[k]);
    }
    m_pPodiumLayer->setVisible(true);
    m_pResultNoticeLayer->setVisible(false);
    m_pMatchInfo->setTouchDisabled(false);
    m_pMatchInfo->setVisible(true);
    m_pMatchInfoTxt->setVisible(true);
}

// Writes the record of m_nHistoryDay over the bracket of 16. Init16Match has to come first, since
// the layer and the batch are used here without a check. A day that has no record leaves the
// bracket unchanged.
void CEliteWorldcup::RefreshHistoryMatch() {
    const auto& history = CYvNet::getInstance()->elite_history;
    if (m_nHistoryDay < 0 || m_nHistoryDay >= static_cast<int>(history.size())) return;
    const tagEliteCupHistoryInfo& record = history[static_cast<std::size_t>(m_nHistoryDay)];
    // The same nodes serve each day, so the marks of the day drawn before are cleared first: names
    // back to blue, the tag 2 sprites of the batch and the own-club mark hidden.
    for (int i = 0; i < kClubs; ++i)
        if (auto* name = m_pBracketLayer->childByTag<stage::TextLabel>(i + kNameTag)) name->setColor(kBlue);
    for (stage::LevelSprite* sprite : m_pTableBatch->sprites())
        if (sprite->tag() == 2) sprite->setVisible(false);
    auto* own = m_pBracketLayer->childByTag<stage::LevelSprite>(kOwnMarkTag);
    if (own) own->setVisible(false);

    for (int i = 0; i < kClubs; ++i) {
        if (auto* emblem = m_pBracketLayer->childByTag<stage::LevelSprite>(i + kEmblemTag))
            emblem->setFrame(record.emblem16[i]);
        auto* name = m_pBracketLayer->childByTag<stage::TextLabel>(i + kNameTag);
        if (name) name->setString(record.name16[i]);
        // If my_index lies outside 0 to 15, no slot matches, the own-club mark stays hidden and no
        // name turns white.
        if (i != record.my_index) continue;
        const stage::Point panel = m_pLoader->sprite(Numbered("tm_teampanel_%d", i))->position();
        if (own) {
            own->setPosition({panel.x - 0.5f, panel.y + 1});
            own->setVisible(true);
            own->restartAnimation();
        }
        if (name) name->setColor(kWhite);
    }

    // Looks for the club whose stage16 equals the place and moves that place's trophy, tags 500 to
    // 503, beside its panel. Slots 0 to 7 get it 64 to the right, slots 8 to 15 at 64 to the left.
    // A place that no club holds is skipped.
    for (int place = 1; place <= 4; ++place) {
        int k = 0;
        while (k < kClubs && record.stage16[k] != place) ++k;
        if (k == kClubs) continue;
        const stage::Point panel = m_pLoader->sprite(Numbered("tm_teampanel_%d", k))->position();
        if (stage::Node* trophy = m_pBracketLayer->childByTag(kTrophyTag + place - 1)) {
            trophy->setPosition({k > 7 ? panel.x - 64 : panel.x + 64, panel.y});
            trophy->setVisible(true);
        }
    }

    auto line = [this](const char* format, int n) { Show(m_pLoader->sprite(Numbered(format, n))); };
    for (int j = 0; j < kClubs; ++j) {
        const int reached = record.stage16[j];
        const int m = j / 2;
        const int q = j / 4;
        const int h = j > 7 ? 1 : 0;
        // A club with another value won no round, so nothing is lit for it.
        if (reached != 1 && reached != 2 && reached != 3 && reached != 4 && reached != 8) continue;
        line("tm_backline_white_1st_%d", j);
        line("tm_backline_whitecircle_%d", m);
        if (reached == 8) continue;
        line("tm_backline_white_2nd_%d", m);
        line("tm_backline_whitecircle_%d", 8 + q);
        // Places 3 and 4 both lost their semi-final, so their paths end at the same round.
        if (reached > 2) continue;
        line("tm_backline_white_3rd_%d", q);
        line("tm_backline_whitecircle_%d", 12 + h);
        if (reached != 1) continue;
        line("tm_backline_white_4th_%d", h);
        line("tm_backline_whitecircle_%d", 14);
    }
}

// ---- the match-info button -------------------------------------------------------------------------------------

void CEliteWorldcup::EventMatchInfoDown(stage::TouchRecord*) {
    if (Blocked()) return;
    m_pMatchInfo->setFrame(1);
    m_pMatchInfoTxt->setFrame(m_bBracketView ? 3 : 1);
}

void CEliteWorldcup::EventMatchInfoUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    // The released frames are set before the inside check, so a finger that slides off the button
    // leaves it unpressed without switching the view.
    m_pMatchInfo->setFrame(0);
    m_pMatchInfoTxt->setFrame(m_bBracketView ? 2 : 0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (!m_bBracketView) {
        // The results are moved aside instead of hidden, which leaves their visible flags alone;
        // FadeInResult moves them back.
        m_pResultLayer->setPositionX(kOffScreen);
        m_pMatchInfoTxt->setFrame(2);
        // Has to be set before the page is put up, as PlayTitleCCB reads the flag and clears it at
        // its next call.
        m_bSkipTitle = true;
        Init16Match();
        // Comes after Init16Match because it finds the emblems, names and trophies by tag in the
        // bracket layer and overwrites them with the past day's.
        RefreshHistoryMatch();
    } else {
        m_pBracketLayer->setVisible(false);
        m_pTableBatch->setVisible(false);
        m_pMatchInfoTxt->setFrame(0);
        m_bSkipTitle = true;
        // The page is already built at this point, so this only schedules the fade-in, which also
        // moves the layer back.
        InitResult(true);
    }
    // Flipped last, since the branches above and the frame choice depend on the view being left.
    m_bBracketView = !m_bBracketView;
}

// ---- the day arrows --------------------------------------------------------------------------------------------

void CEliteWorldcup::EventArrowDown(stage::TouchRecord* record) {
    if (Blocked()) return;
    if (stage::LevelSprite* arrow = record->levelSprite()) arrow->setFrame(1);
}

void CEliteWorldcup::EventArrowUp(stage::TouchRecord* record) {
    if (Blocked()) return;
    stage::LevelSprite* arrow = record->levelSprite();
    if (!arrow) return;
    arrow->setFrame(0);
    if (!IsTouchInside(record)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    // Both arrows are switched on first and the one at its limit is switched off again below. So a
    // step away from the newest or oldest day brings the missing arrow back.
    for (stage::LevelSprite* one : {m_pLeftArrow, m_pRightArrow}) {
        one->setTouchDisabled(false);
        one->setVisible(true);
    }
    if (arrow->uniqueName() == "Left") {
        // A higher number is an older day. If the last day is 29, a press on day 28 reaches 29 and
        // removes the left arrow; the day cannot run past the limit.
        if (++m_nHistoryDay >= m_nLastHistoryDay) {
            m_nHistoryDay = m_nLastHistoryDay;
            m_pLeftArrow->setTouchDisabled(true);
            m_pLeftArrow->setVisible(false);
        }
    } else if (--m_nHistoryDay <= 0) {
        m_nHistoryDay = 0;
        m_pRightArrow->setTouchDisabled(true);
        m_pRightArrow->setVisible(false);
    }
    CYvNet* net = CYvNet::getInstance();
    // A day already in the history is shown at once without asking the server, including one kept
    // as empty, which gets the notice.
    if (m_nHistoryDay < static_cast<int>(net->elite_history.size())) {
        RefreshResult(m_nHistoryDay, net->elite_history[static_cast<std::size_t>(m_nHistoryDay)].empty != 0);
        return;
    }
    // The server is asked in days before today, while day 0 here is yesterday until 18:00. Day 3
    // is therefore requested as 4 at noon and as 3 in the evening, matching the date RefreshResult
    // works out.
    net->RecvDay = LateInTheDay(m_pCupData->NowServerTime) ? m_nHistoryDay : m_nHistoryDay + 1;
    // m_nHistoryDay already holds the new day while m_nShownDay still holds the old one until
    // RefreshResult runs; RestoreShownDay needs that difference if the request fails.
    m_nState = STATE_DAY_SENT;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
    schedule(&CEliteWorldcup::CheckState, 0);
    net->Send(API_JQ_CS_INFO_HISTORY_ELITE_CUP, false);
}

// A day request that failed with an error: the day and the arrows go back to the day shown before, so record d
// stays day d and the next press asks again.
void CEliteWorldcup::RestoreShownDay() {
    // Equal days mean that no step is pending, so there is nothing to take back.
    if (!m_bResultsBuilt || m_nHistoryDay == m_nShownDay) return;
    m_nHistoryDay = m_nShownDay;
    ShowArrowsOfDay();
}

// The arrows as the history day asks: none forward from the newest day, none back from the oldest.
void CEliteWorldcup::ShowArrowsOfDay() {
    // Needs the arrows to exist, so the callers check m_bResultsBuilt first. With a last day of 0
    // both conditions hold and neither arrow is shown.
    const bool newest = m_nHistoryDay <= 0;
    const bool oldest = m_nHistoryDay >= m_nLastHistoryDay;
    m_pRightArrow->setTouchDisabled(newest);
    m_pRightArrow->setVisible(!newest);
    m_pLeftArrow->setTouchDisabled(oldest);
    m_pLeftArrow->setVisible(!oldest);
}
