/*
 * Drives four kinds of overlay panel with sprites from one level file and labels placed at its
 * marker sprites. onEnter builds the nodes, onExit gives them up, and m_pLoader doubles as the
 * sign that they exist. A goal panel clears the other panels, a substitution display closes the
 * goal and reserve panels, and the reserve panel ends the substitution display, while a side
 * notice leaves the other panels alone. Goal and substitution displays advance through callbacks
 * in their action sequences, so code that stops those actions must also tidy the state.
 */
#include "CResultLayer.h"

#include <cstdio>

#include "stage/Actions.h"
#include "stage/Ease.h"
#include "stage/Engine.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "tagPlayerInfo.h"
#include "tagRecordPlayer.h"
#include "tagTeamInfo.h"

namespace {
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttfBD";

// Goal panel timing: the streak fades in and out over 1.0 s each while it crosses the panel in 2.0 s.
constexpr double kStreakFade = 1.0;
constexpr double kStreakMove = 2.0;
constexpr double kStreakEaseRate = 0.8;
constexpr float kStreakScale = 0.5f;

// Side notice: slide in over 0.2 s, wait 2.0 s, slide back over 0.2 s, elastic period 1.0.
constexpr double kNoticeSlide = 0.2;
constexpr double kNoticeHold = 2.0;
// Substitution display: rise 100 points over 0.2 s, hold 1.0 s, sink over 0.2 s, elastic period 1.0.
constexpr double kChangeRise = 0.2;
constexpr double kChangeHold = 1.0;
constexpr float kChangeLift = 100;
constexpr double kElasticPeriod = 1.0;

// Notice kind -> event picture frame and strategy text frame (-1: hidden).
struct NoticeRow {
    int kind;
    int frame;
    int textFrame;
};
// Kinds missing here, such as 6 to 9, give -1 from both lookups. Kinds 1 to 5 use their own number
// as the picture frame and have no text; from 10 to 21 the frame is kind - 3 and the text frame
// kind - 9, so kind 12 gives 9 and 3.
constexpr NoticeRow kNoticeFrames[] = {
    {1, 1, -1},  {2, 2, -1},  {3, 3, -1},   {4, 4, -1},   {5, 5, -1},   {10, 7, 1},
    {11, 8, 2},  {12, 9, 3},  {13, 10, 4},  {14, 11, 5},  {15, 12, 6},  {16, 13, 7},
    {17, 14, 8}, {18, 15, 9}, {19, 16, 10}, {20, 17, 11}, {21, 18, 12},
};

// The goal panel's line label by ePosition: text and colour.
struct LineRow {
    const char* text;
    stage::Color3 colour;
};
constexpr LineRow kLines[] = {
    {"GK", {180, 72, 255}},
    {"DF", {255, 210, 0}},
    {"MF", {0, 255, 234}},
    {"FW", {255, 73, 1}},
};

// The goal panel's labels: marker, initial text, colour.
struct GoalLabelRow {
    const char* marker;
    const char* text;
    stage::Color3 colour;
};
// Rows follow the GoalLabel order, since Build stores row k in m_pGoalLabel[k] and ShowGoalPanel
// writes through the enum.
constexpr GoalLabelRow kGoalLabels[CResultLayer::GOAL_LABELS] = {
    {"goalpanel_teamname", "teamname", {255, 255, 255}}, {"goalpanel_playername", "playername", {255, 255, 255}},
    {"goalpanel_playernum", "playernum", {0, 144, 255}}, {"goalpanel_playerpos", "playerpos", {255, 255, 255}},
    {"goalpanel_playergoals", "0 Goal", {255, 156, 0}},
};

constexpr const char* kChangePictures[CResultLayer::CHANGE_PICTURES] = {"game_in_icon", "game_out_icon",
                                                                        "game_changepanel", "game_changepanel_1"};

std::string NameOf(const char* format, int n) {
    char text[48];
    std::snprintf(text, sizeof text, format, n);
    return text;
}

stage::FiniteAction* ElasticMove(double seconds, stage::Point delta) {
    return stage::act::easeElasticOut(stage::act::moveBy(seconds, delta), kElasticPeriod);
}
}  // namespace

CResultLayer* CResultLayer::create() {
    auto* layer = new CResultLayer();
    layer->autorelease();
    return layer;
}

CResultLayer::~CResultLayer() {
    for (Notice& n : m_Notice) ReleaseNoticeSlides(n);
    if (m_pLoader) m_pLoader->release();
}

// Gives back the references taken in ShowNoticePanel. Nulling the slots allows repeated calls and
// tells the next notice to build new slides.
void CResultLayer::ReleaseNoticeSlides(Notice& n) {
    for (stage::Action*& a : n.slide) {
        if (a) a->release();
        a = nullptr;
    }
}

int CResultLayer::NoticeFrame(int kind) {
    for (const NoticeRow& r : kNoticeFrames)
        if (r.kind == kind) return r.frame;
    return -1;
}

int CResultLayer::NoticeTextFrame(int kind) {
    for (const NoticeRow& r : kNoticeFrames)
        if (r.kind == kind) return r.textFrame;
    return -1;
}

stage::TextLabel* CResultLayer::GoalText(int which) const {
    return which >= 0 && which < GOAL_LABELS ? m_pGoalLabel[which] : nullptr;
}

stage::LevelSprite* CResultLayer::ChangePictureAt(int which) const {
    return which >= 0 && which < CHANGE_PICTURES ? m_pChangePicture[which] : nullptr;
}

stage::TextLabel* CResultLayer::ChangeText(int which) const {
    return which >= 0 && which < CHANGE_LABELS ? m_pChangeLabel[which] : nullptr;
}

void CResultLayer::onEnter() {
    stage::Layer::onEnter();
    if (!m_pLoader) Build();
}

void CResultLayer::onExit() {
    stopAllActions();
    Release();
    stage::Layer::onExit();
}

stage::TextLabel* CResultLayer::MakeLabel(const char* marker, const char* text, float size, int z) {
    stage::TextLabel* label = stage::TextLabel::create(text, kFont, size);
    label->setPosition(m_pLoader->sprite(marker)->position());
    m_pMain->addChild(label, z);
    return label;
}

// The order is fixed by dependencies: the loader before any sprite lookup, the main layer before
// MakeLabel, the nodes before their homes are read, and all of them before the Init calls that
// hide them.
void CResultLayer::Build() {
    m_pLoader = stage::LevelLoader::create(kLevelFile);
    m_pLoader->addObjects(this);
    m_pMain = m_pLoader->layer("MAIN_LAYER");
    m_pMain->setPositionX(0);

    // Goal panel: the panel, the club's emblem, five labels and the light streak between two markers.
    m_pGoalPanel = m_pLoader->sprite("game_goalpanel");
    m_pGoalEmblem = m_pLoader->sprite("teamemblem_001");
    for (int k = 0; k < GOAL_LABELS; ++k) {
        m_pGoalLabel[k] = MakeLabel(kGoalLabels[k].marker, kGoalLabels[k].text, 14, 2);
        m_pGoalLabel[k]->setColor(kGoalLabels[k].colour);
    }
    m_ptStreakStart = m_pLoader->sprite("goalpanel_eff_start")->position();
    m_ptStreakEnd = m_pLoader->sprite("goalpanel_eff_end")->position();
    m_pStreak = stage::Sprite::create(kStreakPicture);
    // An empty sprite stands in when the picture cannot be created, because the streak is used
    // without null checks below and its action sequence is what closes the goal panel.
    if (!m_pStreak) m_pStreak = stage::Sprite::create();
    m_pStreak->setName("goalpanel_streak");
    m_pStreak->setBlendFunc(stage::BlendFunc{stage::kGlSrcAlpha, stage::kGlOne});
    m_pStreak->setScale(kStreakScale);
    m_pStreak->setPosition(m_ptStreakStart);
    m_pMain->addChild(m_pStreak, 2);

    // Side notices: panel, event picture, strategy text and name label per side, each with its home.
    for (int s = 0; s < 2; ++s) {
        Notice& n = m_Notice[s];
        n.panel = m_pLoader->sprite(NameOf("notipanel_%d", s));
        n.picture = m_pLoader->sprite(NameOf("noti_icon_%d", s));
        n.text = m_pLoader->sprite(NameOf("notipanel_txt%d", s));
        n.name = MakeLabel(NameOf("notipanel_name_%d_0", s).c_str(), "name", 13, 3);
        // Homes are read while the elements still stand where the level put them, and NoticeNode
        // needs the four pointers above to be set.
        for (int k = 0; k < 4; ++k) n.home[k] = NoticeNode(s, k)->position();
    }
    m_pReserve = m_pLoader->sprite("notipanel_2");

    // Substitution panel: four pictures and the two name labels, each with its home.
    for (int k = 0; k < CHANGE_PICTURES; ++k) m_pChangePicture[k] = m_pLoader->sprite(kChangePictures[k]);
    m_pChangeLabel[CHANGE_IN] = MakeLabel("changein_name", "in", 14, 4);
    m_pChangeLabel[CHANGE_OUT] = MakeLabel("changeout_name", "out", 14, 4);
    for (int k = 0; k < CHANGE_PICTURES + CHANGE_LABELS; ++k) m_ptChangeHome[k] = ChangeNode(k)->position();

    InitGoalPanel(false);
    InitNoticePanel(false, true);
    InitNoticePanel(false, false);
    InitReservePanel(false);
    InitChangePanel(false);
    m_bGoalShown = m_bChangeShown = m_bReserveShown = false;
}

void CResultLayer::Release() {
    if (!m_pLoader) return;
    if (m_pStreak) m_pStreak->stopAllActions();
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k)
            if (stage::Node* n = NoticeNode(s, k)) n->stopAllActions();
    for (int k = 0; k < CHANGE_PICTURES + CHANGE_LABELS; ++k)
        if (stage::Node* n = ChangeNode(k)) n->stopAllActions();
    // The loader moves to a local and the node pointers are cleared before the final release, so
    // code that runs during it finds m_pLoader null and treats the panels as not built.
    stage::LevelLoader* loader = m_pLoader;
    m_pLoader = nullptr;
    m_pMain = nullptr;
    m_pGoalPanel = m_pGoalEmblem = m_pReserve = nullptr;
    for (stage::TextLabel*& l : m_pGoalLabel) l = nullptr;
    for (stage::LevelSprite*& p : m_pChangePicture) p = nullptr;
    for (stage::TextLabel*& l : m_pChangeLabel) l = nullptr;
    for (Notice& n : m_Notice) {
        // The slides must go before the reset below, which would overwrite the retained pointers
        // and leak the actions.
        ReleaseNoticeSlides(n);
        n = Notice{};
    }
    m_pStreak = nullptr;
    m_Queue.clear();
    m_bGoalShown = m_bChangeShown = m_bReserveShown = false;
    loader->release();  // the labels and the streak go with "MAIN_LAYER"
}

// The order panel, picture, text, name is shared with Notice::home and Notice::slide, so one k
// addresses a node, its home and its action. A k outside 0 to 2 gives the name label; side is not
// checked and must be 0 or 1.
stage::Node* CResultLayer::NoticeNode(int side, int k) const {
    const Notice& n = m_Notice[side];
    switch (k) {
        case 0:
            return n.panel;
        case 1:
            return n.picture;
        case 2:
            return n.text;
        default:
            return n.name;
    }
}

stage::Node* CResultLayer::ChangeNode(int k) const {
    // One list of the panel's pictures then its labels (indexing the two arrays by one running number in a loop
    // makes the optimiser see an index past the pictures that the test never lets through).
    static_assert(CHANGE_PICTURES == 4 && CHANGE_LABELS == 2, "the list below names every node of the panel");
    stage::Node* const nodes[CHANGE_PICTURES + CHANGE_LABELS] = {m_pChangePicture[0], m_pChangePicture[1],
                                                                 m_pChangePicture[2], m_pChangePicture[3],
                                                                 m_pChangeLabel[0],   m_pChangeLabel[1]};
    return k >= 0 && k < CHANGE_PICTURES + CHANGE_LABELS ? nodes[k] : nullptr;
}

void CResultLayer::InitGoalPanel(bool show) {
    if (!m_pLoader) return;
    m_pGoalPanel->setVisible(show);
    m_pGoalEmblem->setVisible(show);
    for (stage::TextLabel* l : m_pGoalLabel) l->setVisible(show);
    m_pStreak->setVisible(show);
}

void CResultLayer::InitNoticePanel(bool show, bool left) {
    if (!m_pLoader) return;
    const int s = left ? 0 : 1;
    for (int k = 0; k < 4; ++k) NoticeNode(s, k)->setVisible(show);
}

void CResultLayer::InitReservePanel(bool show) {
    if (m_pReserve) m_pReserve->setVisible(show);
}

void CResultLayer::InitChangePanel(bool show) {
    if (!m_pLoader) return;
    for (int k = 0; k < CHANGE_PICTURES + CHANGE_LABELS; ++k) ChangeNode(k)->setVisible(show);
}

// Stopping the streak also drops the pending closeGoalPanel callback, so hiding the panel and
// clearing the flag have to happen here.
void CResultLayer::StopGoal() {
    if (m_pStreak) m_pStreak->stopAllActions();
    InitGoalPanel(false);
    m_bGoalShown = false;
}

void CResultLayer::StopNotice(int side) {
    if (m_pLoader)
        for (int k = 0; k < 4; ++k) NoticeNode(side, k)->stopAllActions();
    InitNoticePanel(false, side == 0);
}

void CResultLayer::StopChange() {
    if (m_pLoader)
        for (int k = 0; k < CHANGE_PICTURES + CHANGE_LABELS; ++k) ChangeNode(k)->stopAllActions();
    InitChangePanel(false);
    // The queue has to be emptied along with the actions: EndChangePanel will no longer arrive,
    // and a pair left behind would make ShowChangePanel believe a display is running and merely
    // append to it.
    m_Queue.clear();
    m_bChangeShown = false;
}

void CResultLayer::ShowGoalPanel(tagTeamInfo* club, tagPlayerInfo* scorer, int line, tagRecordPlayer* record) {
    if (!isVisible()) return;
    // Everything else goes; the queued substitution displays are forgotten.
    m_nNoticeSide = -1;
    m_strNoticeName.clear();
    StopNotice(0);
    StopNotice(1);
    closeReservePanel();
    StopChange();
    m_nLastScorer = scorer ? scorer->player_seq : 0;
    ++m_nGoalPanels;
    m_bGoalShown = true;
    if (!m_pLoader) return;
    m_pStreak->stopAllActions();
    InitGoalPanel(true);

    char text[64];
    if (club) {
        // The low byte selects the frame, so an emblem value of 0x0105 shows frame 5. Without a
        // club, emblem and name keep what they last showed.
        m_pGoalEmblem->setFrame(club->team_emblem & 0xFF);
        m_pGoalLabel[GOAL_CLUB]->setString(club->team_name);
    }
    if (scorer) {
        m_pGoalLabel[GOAL_PLAYER]->setString(scorer->Tran_CN);
        std::snprintf(text, sizeof text, "%d", scorer->UniformNum);
        m_pGoalLabel[GOAL_NUMBER]->setString(text);
    }
    // One word for every count: a second goal reads "2 Goal".
    std::snprintf(text, sizeof text, "%d Goal", record ? record->m_nGoal : 0);
    m_pGoalLabel[GOAL_COUNT]->setString(text);
    // A line of 1 gives "DF" in its colour, while -1 or 4 fails the range test and leaves the
    // label as it was.
    if (line >= 0 && line < static_cast<int>(sizeof kLines / sizeof kLines[0])) {
        m_pGoalLabel[GOAL_LINE]->setString(kLines[line].text);
        m_pGoalLabel[GOAL_LINE]->setColor(kLines[line].colour);
    }

    // The streak crosses the panel while it fades in and out; its end closes the panel.
    m_pStreak->setPosition(m_ptStreakStart);
    m_pStreak->setOpacity(0);
    // Both branches of the spawn last 2.0 s: 1.0 s in plus 1.0 s out against kStreakMove.
    // closeGoalPanel therefore runs as the streak arrives; changing one constant alone would hide
    // the panel while the streak still travels or leave it waiting at the end.
    m_pStreak->runAction(
        stage::act::spawn({stage::act::sequence({stage::act::fadeIn(kStreakFade), stage::act::fadeOut(kStreakFade),
                                                 stage::act::callFunc(this, &CResultLayer::closeGoalPanel)}),
                           stage::act::easeIn(stage::act::moveTo(kStreakMove, m_ptStreakEnd), kStreakEaseRate)}));
}

void CResultLayer::closeGoalPanel() {
    InitGoalPanel(false);
    m_bGoalShown = false;
}

void CResultLayer::ShowNoticePanel(bool side, int kind, const char* name) {
    if (!isVisible()) return;
    const int s = side ? 0 : 1;
    m_nLastNotice = kind;
    m_nNoticeSide = s;
    // Only the foul and card notices carry a name; any other kind hides the label (no name left from before).
    const bool named = kind >= 2 && kind <= 4 && name;
    m_strNoticeName = named ? name : "";
    ++m_nNotices;
    if (!m_pLoader) return;

    // The other side's notice goes at once; this side's restarts from home.
    StopNotice(1 - s);
    StopNotice(s);
    // Shows all four elements; the lines below then hide the text and the name when this notice
    // has none, so this call has to come before them.
    InitNoticePanel(true, side);
    Notice& n = m_Notice[s];
    const int frame = NoticeFrame(kind);
    if (frame >= 0) n.picture->setFrame(frame);
    const int textFrame = NoticeTextFrame(kind);
    n.text->setVisible(textFrame >= 0);
    if (textFrame >= 0) n.text->setFrame(textFrame);
    n.name->setVisible(named);
    if (named) n.name->setString(name);

    // In from the side's own edge by the picture's width, past the letterbox margin.
    const stage::Engine& engine = stage::Engine::shared();
    const float sign = s == 0 ? 1.0f : -1.0f;
    const float margin = (engine.windowSize().width - engine.visibleSize().width) * 0.5f;
    // The left side moves right and the right side left: with a picture 100 wide and a margin of
    // 20, dx is 124 or -124. The inner cast drops the fraction towards zero, so equal pictures
    // travel the same whole distance on both sides.
    const float dx = static_cast<float>(static_cast<int>(sign * (n.picture->contentSize().width + 4 + margin)));
    // An empty slot means no slides exist yet; a different dx, from another picture width or
    // window size, makes the old ones unusable. Otherwise the four retained actions run again.
    if (!n.slide[0] || n.dx != dx) {
        ReleaseNoticeSlides(n);
        n.dx = dx;
        for (stage::Action*& a : n.slide) {
            a = stage::act::sequence({ElasticMove(kNoticeSlide, stage::Point(dx, 0)), stage::act::delay(kNoticeHold),
                                      ElasticMove(kNoticeSlide, stage::Point(-dx, 0))});
            a->retain();
        }
    }
    for (int k = 0; k < 4; ++k) {
        stage::Node* node = NoticeNode(s, k);
        // StopNotice may have cut a slide off halfway, and a relative move from there would end
        // off by that much. After the slide back the element rests at home; no callback hides it.
        node->setPosition(n.home[k]);
        node->rerunAction(n.slide[k]);
    }
}

// The queue must not be empty. The pair being shown stays at the front until EndChangePanel, which
// is how ShowChangePanel can tell that a display is running.
void CResultLayer::StartChangeDisplay() {
    m_strChangeOut = m_Queue.front().first;
    m_strChangeIn = m_Queue.front().second;
    ++m_nChangeDisplays;
    if (!m_pLoader) return;
    m_pChangeLabel[CHANGE_IN]->setString(m_strChangeIn);
    m_pChangeLabel[CHANGE_OUT]->setString(m_strChangeOut);
    // Up from 100 points below home, held, and down again; the first picture's end moves the queue on.
    for (int k = 0; k < CHANGE_PICTURES + CHANGE_LABELS; ++k) {
        stage::Node* node = ChangeNode(k);
        node->stopAllActions();
        // With a home y of 300 the element starts at 200, rises to 300, waits, and sinks to 200
        // again. Starting from the stored home keeps repeated displays from drifting.
        node->setPosition(m_ptChangeHome[k].x, m_ptChangeHome[k].y - kChangeLift);
        std::vector<stage::FiniteAction*> steps = {ElasticMove(kChangeRise, stage::Point(0, kChangeLift)),
                                                   stage::act::delay(kChangeHold),
                                                   ElasticMove(kChangeRise, stage::Point(0, -kChangeLift))};
        // One element carries the callback, because the queue must advance by a single pair per
        // display.
        if (k == 0) steps.push_back(stage::act::callFunc(this, &CResultLayer::EndChangePanel));
        node->runAction(stage::act::sequence(steps));
    }
}

void CResultLayer::ShowChangePanel(const char* outgoing, const char* incoming) {
    if (!isVisible()) return;
    m_bChangeShown = true;
    InitChangePanel(true);
    closeReservePanel();
    StopGoal();
    // Emptiness is read before the new pair goes in. The first call starts a display at once; a
    // second call during it finds one pair queued and appends, and EndChangePanel plays it next.
    const bool start = m_Queue.empty();
    m_Queue.emplace_back(outgoing ? outgoing : "", incoming ? incoming : "");
    if (start) StartChangeDisplay();
}

// Drops the pair just shown and starts the next. With nothing queued no action starts, and the
// elements stay 100 points below home.
void CResultLayer::EndChangePanel() {
    if (!m_Queue.empty()) m_Queue.pop_front();
    if (!m_Queue.empty()) StartChangeDisplay();
}

// The substitution display and whatever it had queued are dropped first. No timer runs here: the
// panel stays until closeReservePanel, which the goal and substitution displays also call, or
// until the layer leaves the stage.
void CResultLayer::ShowReservePanel() {
    if (!isVisible()) return;
    StopChange();
    m_bReserveShown = true;
    InitReservePanel(true);
}

void CResultLayer::closeReservePanel() {
    m_bReserveShown = false;
    InitReservePanel(false);
}
