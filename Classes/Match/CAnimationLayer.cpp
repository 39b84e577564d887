/*
 * Runs the match cut-scenes as a small state machine over animation files that are all loaded in
 * onEnter. StartAnimationShoot plays the kick, whose end call starts the ball flight, whose end
 * call leaves the layer waiting for the keeper. Only in that state does StartAnimationKeeper act,
 * and the end of its animation returns the layer to idle. Play makes the layer the delegate of
 * each foreground animation, so sequenceCompleted drives these steps. The loaded nodes are reused:
 * they are hung in the two holders while playing and detached afterwards.
 */
#include "CAnimationLayer.h"

#include <cstdio>

#include "MatchSounds.h"
#include "Rand.h"
#include "stage/ClipArea.h"
#include "stage/FileUtils.h"
#include "stage/Particles.h"

namespace {

constexpr float kHolderX = -285.0f;
constexpr const char* kDefaultTimeline = "Default Timeline";
// Sound sinks of the cut-scenes: ball 4 + b, shot 6 + v, save 13 + w, goal 17 + w.
constexpr int kSinkBall = 4;
// The sink ranges lie side by side: ball 4-5, shot 6-12, save 13-16, goal 17-20. One more variant
// in a group would run into the next group.
constexpr int kSinkShoot = 6;
constexpr int kSinkSave = 13;
constexpr int kSinkGoal = 17;
// Random shots never play variant 2 (file 003): that one is the special shot's.
constexpr int kRandomShot[6] = {0, 1, 3, 4, 5, 6};
// A random dive plays file 001, 003 or 004; 002 is the keeper without a dive.
constexpr int kRandomDive[3] = {0, 2, 3};
constexpr int kNoDiveVariant = 1;

// The node is retained because it spends most of its time outside any holder. If the file gives no
// node, the reader is still kept and the node stays null.
void Load(CAnimationLayer::tagAni& ani, const char* file) {
    ani.reader = stage::TimelineReader::create();
    ani.reader->retain();
    ani.node = ani.reader->read(file);
    if (ani.node) ani.node->retain();
}

// The delegate is cleared before the reader goes, so its manager cannot call back into a layer
// being torn down. Nulling both fields makes a second call harmless, which matters as onExit and
// the destructor both release.
void Release(CAnimationLayer::tagAni& ani) {
    if (ani.node) {
        ani.node->stopAllActions();
        ani.node->release();
        ani.node = nullptr;
    }
    if (ani.reader) {
        if (stage::TimelineManager* m = ani.reader->animationManager()) m->clearDelegate();
        ani.reader->release();
        ani.reader = nullptr;
    }
}

}  // namespace

CAnimationLayer* CAnimationLayer::create() {
    auto* layer = new CAnimationLayer();
    layer->autorelease();
    return layer;
}

CAnimationLayer::~CAnimationLayer() {
    ReleaseAll();
}

void CAnimationLayer::onEnter() {
    stage::Layer::onEnter();
    m_nAniState = CUTSCENE_IDLE;
    // ReleaseAll nulls the holders and readers, so entering again after an exit builds and loads
    // everything afresh.
    if (!m_pBackHolder) {
        m_pBackHolder = stage::Node::create();
        m_pBackHolder->setPosition(kHolderX, 0);
        stage::ClipArea* clip = stage::ClipArea::create(stage::Rect(0, 0, 569, 290));
        clip->setPosition(kHolderX, 0);
        clip->addChild(m_pBackHolder);
        addChild(clip, 1);
        m_pAniHolder = stage::Node::create();
        m_pAniHolder->setPosition(kHolderX, 0);
        addChild(m_pAniHolder, 1);
    }
    if (!m_Background.reader) {
        stage::FileUtils& files = stage::FileUtils::shared();
        // The folder is on the search path only while these files load; it is removed again below.
        files.addSearchPath("ccb");
        // The longest name built, keeperani_nogoal004_reverse.ccbi, has 32 characters and fits
        // easily.
        char name[64];
        Load(m_Background, "ani_background.ccbi");
        if (m_Background.node) {
            m_pBackHolder->addChild(m_Background.node);
            EmptyHolders();
        }
        // File numbers start at 1 and array indexes at 0, so index 1 holds file 002. The first
        // index picks the plain or the reverse file.
        for (int b = 0; b < 2; ++b) {
            std::snprintf(name, sizeof(name), "ballani_%03d.ccbi", b + 1);
            Load(m_Ball[0][b], name);
            std::snprintf(name, sizeof(name), "ballani_%03d_reverse.ccbi", b + 1);
            Load(m_Ball[1][b], name);
        }
        // Indexed by side, then kit, in the same order as m_Shoot.
        static constexpr const char* kShootFiles[2][2] = {
            {"shootingani_%03d.ccbi", "shootingani_%03d_b.ccbi"},
            {"shootingani_%03d_reverse.ccbi", "shootingani_%03d_reverse_b.ccbi"}};
        for (int v = 0; v < 7; ++v) {
            for (int s = 0; s < 2; ++s) {
                for (int k = 0; k < 2; ++k) {
                    std::snprintf(name, sizeof(name), kShootFiles[s][k], v + 1);
                    Load(m_Shoot[s][k][v], name);
                }
            }
        }
        // Indexed by side, then outcome: "goal" files at 0 and "nogoal" files, the saves, at 1, as
        // StartAnimationKeeper expects.
        static constexpr const char* kKeeperFiles[2][2] = {
            {"keeperani_goal%03d.ccbi", "keeperani_nogoal%03d.ccbi"},
            {"keeperani_goal%03d_reverse.ccbi", "keeperani_nogoal%03d_reverse.ccbi"}};
        for (int w = 0; w < 4; ++w) {
            for (int s = 0; s < 2; ++s) {
                for (int o = 0; o < 2; ++o) {
                    std::snprintf(name, sizeof(name), kKeeperFiles[s][o], w + 1);
                    Load(m_Keeper[s][o][w], name);
                }
            }
        }
        files.removeSearchPath("ccb");
    }
    setTouchEnabled(true);
    m_nShotSide = 0;
}

void CAnimationLayer::onExit() {
    stopAllActions();
    ReleaseAll();
    stage::TimelineLibrary::shared().purge();
    stage::Layer::onExit();
}

// Children are detached before the references are dropped. The holders belong to the node tree, so
// their pointers are only nulled.
void CAnimationLayer::ReleaseAll() {
    if (m_pBackHolder) m_pBackHolder->removeAllChildren(true);
    if (m_pAniHolder) m_pAniHolder->removeAllChildren(true);
    if (m_pBackHolder || m_pAniHolder) removeAllChildren(true);
    m_pBackHolder = m_pAniHolder = nullptr;
    Release(m_Background);
    for (auto& side : m_Ball)
        for (tagAni& a : side) Release(a);
    for (auto& side : m_Shoot)
        for (auto& kit : side)
            for (tagAni& a : kit) Release(a);
    for (auto& side : m_Keeper)
        for (auto& outcome : side)
            for (tagAni& a : outcome) Release(a);
}

void CAnimationLayer::EmptyHolders() {
    // Detached without cleanup: cleanup would drop an animation's step timer while its manager still counts it
    // as running, and the next run of that file would then never end (the board would wait for ever).
    if (m_pBackHolder) m_pBackHolder->removeAllChildren(false);
    if (m_pAniHolder) m_pAniHolder->removeAllChildren(false);
}

// Call it after EmptyHolders, since the background node must have no parent when it is added. Its
// particle systems are restarted because the node is reused and not loaded again.
void CAnimationLayer::ShowBackground() {
    if (!m_pBackHolder || !m_Background.node) return;
    m_pBackHolder->addChild(m_Background.node);
    for (stage::Node* child : m_Background.node->children())
        if (auto* particles = dynamic_cast<stage::ParticleSystem*>(child)) particles->restart();
}

void CAnimationLayer::Play(tagAni& ani, const char* sequence) {
    if (m_pAniHolder && ani.node) m_pAniHolder->addChild(ani.node);
    if (stage::TimelineManager* m = ani.reader ? ani.reader->animationManager() : nullptr) {
        m->run(sequence);
        m->setDelegate(this);
    }
}

void CAnimationLayer::StartAnimationShoot(int side, bool kitB, bool special, int variant) {
    // Counts requests, including those that return below without playing.
    ++m_nShootRequests;
    // A layer that never entered the stage has no animation whose end could resume the board.
    if (!m_Background.reader) return;
    // Masked to 0 or 1 for use as an index, and kept because the ball and usually the keeper
    // follow the same side.
    m_nShotSide = side & 1;
    EmptyHolders();
    ShowBackground();
    // The background's manager gets no delegate here, so the end of this sequence does not advance
    // the state.
    if (m_Background.reader && m_Background.reader->animationManager())
        m_Background.reader->animationManager()->run("test");
    // Special wins over the variant, a negative variant draws at random, and any other wraps: 9 %
    // 7 = 2. A random draw of index 2 gives variant 3, file 004.
    int v;
    if (special)
        v = 2;
    else if (variant < 0)
        v = kRandomShot[Rand(6)];
    else
        v = variant % 7;
    Play(m_Shoot[m_nShotSide][kitB ? 1 : 0][v], kDefaultTimeline);
    JqReserveSound(kSinkShoot + v);
    m_nAniState = CUTSCENE_SHOT;
}

void CAnimationLayer::StartAnimationKeeper(int side, bool dive, bool save, int variant) {
    // A call in any other state is ignored and not counted.
    if (m_nAniState != CUTSCENE_WAIT_KEEPER || !m_Background.reader) return;
    ++m_nKeeperRequests;
    m_bKeeperDive = dive;
    EmptyHolders();
    ShowBackground();
    m_bGoalAni = !save;
    const int outcome = save ? 1 : 0;
    int w;
    // The shot's side is the default; the side argument counts only with a dive and an explicit
    // variant. Without a dive the variant is ignored as well.
    int s = m_nShotSide;
    if (!dive) {
        w = kNoDiveVariant;
    } else if (variant < 0) {
        w = kRandomDive[Rand(3)];
    } else {
        w = variant % 4;
        s = side & 1;
    }
    Play(m_Keeper[s][outcome][w], kDefaultTimeline);
    // For w = 2 this is sink 15 for a save and 19 for a goal.
    JqReserveSound((save ? kSinkSave : kSinkGoal) + w);
    m_nAniState = CUTSCENE_KEEPER;
}

void CAnimationLayer::sequenceCompleted(const std::string& name) {
    (void)name;
    // Done first in each state, so the finished animation is detached before the next one is
    // added.
    EmptyHolders();
    switch (m_nAniState) {
        case CUTSCENE_SHOT: {
            ShowBackground();
            const int b = Rand(2);
            // The side only selects the file; both sides run the sequence named "reverse".
            Play(m_Ball[m_nShotSide][b], "reverse");
            JqReserveSound(kSinkBall + b);
            m_nAniState = CUTSCENE_BALL;
            break;
        }
        case CUTSCENE_BALL:
            // The holders stay empty from here, and IsIdle is true again, so the board can step on
            // to the keeper's moment.
            m_nAniState = CUTSCENE_WAIT_KEEPER;
            break;
        case CUTSCENE_KEEPER:
            // A save adds one of three consecutive voice clips; a goal adds none here.
            if (!m_bGoalAni) JqPlaySound(MATCH_CLIP_SAVE + Rand(3), false, SOUND_TYPE_VOICE);
            m_nAniState = CUTSCENE_IDLE;
            break;
        default:
            // An end call that arrives while idle or waiting for the keeper changes no state.
            if (m_nAniState >= CUTSCENE_OTHER_FIRST && m_nAniState <= CUTSCENE_OTHER_LAST) m_nAniState = CUTSCENE_IDLE;
            break;
    }
}

// The four PlaySound methods neither read nor change the cut-scene state, so calling one cannot
// move a sequence on.
void CAnimationLayer::PlaySoundShoot() {
    JqPlaySound(MATCH_SOUND_CUT_SHOT, false, SOUND_TYPE_EFFECT);
}

void CAnimationLayer::PlaySoundMoveBall() {
    JqPlaySound(MATCH_SOUND_CUT_BALL, false, SOUND_TYPE_EFFECT);
}

void CAnimationLayer::PlaySoundBlock() {
    JqPlaySound(MATCH_SOUND_CUT_SAVE, false, SOUND_TYPE_EFFECT);
}

void CAnimationLayer::PlaySoundNoBlock() {
    JqPlaySound(MATCH_SOUND_CUT_GOAL, false, SOUND_TYPE_EFFECT);
}
