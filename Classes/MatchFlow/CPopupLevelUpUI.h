#pragma once
// ---------------------------------------------------------------------------------------------------------------
// CPopupLevelUpUI: the level-up celebration over the result screen. The level number rolls from the old level to
// the next on a one-row reel, the missing match balls pop in, the teamwork gauge counts up to 100; then the
// result screen is called back and the popup closes by itself. No buttons; while it is open the touch lock of the
// match data keeps the screens below still. Not a singleton: the result screen makes one when a level was crossed
// and releases it when it leaves.
// ---------------------------------------------------------------------------------------------------------------

#include <string>

#include "stage/Layer.h"
#include "stage/ListView.h"
#include "stage/TimelineReader.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

// Where the popup stands in its timeline.
enum eLevelUpStep {
    LEVELUP_NONE = 0,      // not made
    LEVELUP_OPENING = 1,   // popped in; the roll follows 1.5 s later
    LEVELUP_ROLLED = 2,    // the reel moved to the new level
    LEVELUP_BALLS = 3,     // the missing balls pop in
    LEVELUP_COUNTING = 4,  // the teamwork counts up
    LEVELUP_FULL = 5,      // teamwork 100; the close follows
    LEVELUP_CLOSED = 6,    // removed from its parent
};

class CPopupLevelUpUI : public stage::Layer,
                        public stage::ListViewDataSource,
                        public stage::ListViewDelegate,
                        public stage::TimelineDelegate {
public:
    static constexpr int kLevels = 60;
    static constexpr float kRowWidth = 150;
    static constexpr float kRowHeight = 80;
    static constexpr float kGaugeWidth = 136;
    static constexpr int kBalls = 5;
    static constexpr int kOpenSound = 2005;
    static constexpr int kRollSound = 2003;

    // Called on the popup's parent once the teamwork reaches 100.
    using Callback = void (stage::Node::*)(float);

    CPopupLevelUpUI();
    ~CPopupLevelUpUI() override;
    // Autoreleased.
    static CPopupLevelUpUI* create();

    void onEnter() override;
    void onExit() override;
    void draw() override;

    // Builds and shows the popup on the parent; false (and nothing done) when it has been made already.
    bool MakePopup(stage::Node* parent, void* world, int oldLevel, int balls, int teamwork, Callback callback);
    template <class T>
    bool MakePopup(T* parent, void* world, int oldLevel, int balls, int teamwork, void (T::*callback)(float)) {
        return MakePopup(static_cast<stage::Node*>(parent), world, oldLevel, balls, teamwork,
                         static_cast<Callback>(callback));
    }

    void LevelUpNumberAni(float dt);
    void BallAni(float dt);
    void TeamWorkAni(float dt);
    void ClosePopupAni(float dt);
    void SetTeamwork(int value);

    // The reel's content offset that shows a level.
    static float OffsetForLevel(int level) { return kRowHeight * static_cast<float>(level) - kRowHeight * kLevels; }

    // ListViewDataSource / ListViewDelegate
    stage::Size cellSizeForTable(stage::ListView* list) override;
    stage::ListCell* tableCellAtIndex(stage::ListView* list, unsigned idx) override;
    unsigned numberOfCellsInTableView(stage::ListView* list) override;
    void tableCellTouched(stage::ListView*, stage::ListCell*) override {}
    void scrollViewDidScroll(stage::ScrollPane*) override {}
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    // TimelineDelegate
    void sequenceCompleted(const std::string&) override {}

    stage::LevelLoader* m_pLoader = nullptr;  // owned; present once the popup is made
    stage::Layer* m_pContentLayer = nullptr;  // pops in and pulses
    stage::Layer* m_pMainLayer = nullptr;
    stage::ListView* m_pLevelReel = nullptr;
    stage::LevelSprite* m_pGauge = nullptr;
    stage::LevelSprite* m_pBall[kBalls] = {};
    stage::TextLabel* m_pTeamworkLabel = nullptr;
    int m_nOldLevel = 0;
    int m_nBallCount = 0;
    int m_nTeamwork = 0;
    Callback m_pCallback = nullptr;
    stage::TimelineReader* m_pBackgroundReader = nullptr;  // owned; present once the roll started
    stage::Node* m_pBackground = nullptr;                  // retained with the reader
    eLevelUpStep m_eStep = LEVELUP_NONE;
};
