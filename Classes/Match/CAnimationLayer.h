#pragma once
// The shot and goalkeeper cut-scene layer of the match scene: the shooter's kick, the ball in flight, and after
// the board has played on to the keeper's moment, his save or the goal. The board runs no logic step while a
// cut-scene plays (IsIdle false); the end-of-sequence calls of the animation files move the layer on, so the end of
// the ball animation (CUTSCENE_WAIT_KEEPER) and of the keeper animation (CUTSCENE_IDLE) resume the match.

#include <string>

#include "stage/Layer.h"
#include "stage/TimelineReader.h"

class CAnimationLayer : public stage::Layer, public stage::TimelineDelegate {
public:
    // Values of m_nAniState: what plays, and whether the board may step meanwhile.
    enum eCutSceneState {
        CUTSCENE_IDLE = -1,        // nothing plays; the board steps
        CUTSCENE_SHOT = 0,         // the shooter's kick plays
        CUTSCENE_BALL = 1,         // the ball in flight plays
        CUTSCENE_KEEPER = 3,       // the keeper's save or the goal plays
        CUTSCENE_OTHER_FIRST = 4,  // 4..7: cut-scenes this layer never starts; their end goes idle
        CUTSCENE_OTHER_LAST = 7,
        CUTSCENE_OTHER_IDLE = 8,    // never entered here; the board steps through it as through idle
        CUTSCENE_WAIT_KEEPER = 20,  // the shot has played; the board steps on to the keeper's moment
    };

    static CAnimationLayer* create();
    ~CAnimationLayer() override;

    // Engine hooks: every animation file is read on entering, everything released on leaving.
    void onEnter() override;
    void onExit() override;
    // End of a sequence (the name is not used).
    void sequenceCompleted(const std::string& name) override;

    // A shot cut-scene: the side's attack direction (0/1), the opponent's kit, a special shot, the variant
    // 0-6 (-1 = random; a special shot always plays variant 2).
    void StartAnimationShoot(int side, bool kitB, bool special, int variant);
    // The keeper's answer after a shot cut-scene: side, a dive, a save, the variant 0-3 (-1 = by the dive).
    void StartAnimationKeeper(int side, bool dive, bool save, int variant);
    void StartAnimationJudge(int, int) {}
    void StartAnimationKickOff() {}
    void StartAnimationSimulation() {}
    void StartAnimationTest() {}
    void ResumeAnimation() {}
    void PauseAnimation() {}
    void PlaySoundShoot();
    void PlaySoundMoveBall();
    void PlaySoundBlock();
    void PlaySoundNoBlock();

    // The board may step: idle, waiting for the keeper, or the other idle value.
    bool IsIdle() const {
        return m_nAniState == CUTSCENE_WAIT_KEEPER || m_nAniState == CUTSCENE_IDLE ||
               m_nAniState == CUTSCENE_OTHER_IDLE;
    }

    // One read animation file: its reader (owning the animation manager) and its root node, both retained.
    struct tagAni {
        stage::TimelineReader* reader = nullptr;
        stage::Node* node = nullptr;
    };

    stage::Node* m_pBackHolder = nullptr;  // holder of the background, inside a 569 x 290 clip; child of the layer
    stage::Node* m_pAniHolder = nullptr;   // holder of the shot, ball and keeper animations
    tagAni m_Background;                   // ani_background.ccbi
    tagAni m_Ball[2][2];                   // [side][variant] ballani_00N(_reverse)
    tagAni m_Shoot[2][2][7];               // [side][kit][variant] shootingani_00N(_b)(_reverse)(_reverse_b)
    tagAni m_Keeper[2][2][4];              // [side][0 goal, 1 save][variant] keeperani_(no)goal00N(_reverse)
    int m_nAniState = CUTSCENE_IDLE;       // eCutSceneState
    int m_nShotSide = 0;                   // side of the last shot cut-scene
    bool m_bGoalAni = false;               // the keeper cut-scene shows a goal
    bool m_bKeeperDive = false;            // dive flag of the last keeper cut-scene
    int m_nShootRequests = 0;              // shot cut-scenes asked for
    int m_nKeeperRequests = 0;             // keeper cut-scenes started

private:
    void EmptyHolders();
    void ShowBackground();
    // Adds the animation to the holder, runs the sequence and takes its end call.
    void Play(tagAni& ani, const char* sequence);
    void ReleaseAll();
};
