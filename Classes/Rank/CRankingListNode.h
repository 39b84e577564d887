#pragma once
// One rank row of the rank league screen: the club just above the user, the user, or the club just below. The
// user's row counts its rank up from 0 with rolling digits in a clip window and then pops its grade badge with a
// flash; a neighbour row fades in when it shows the same club and grade as at the previous visit and slides in
// otherwise; a row without a club shows only its placeholder panel. The nodes are built when the row enters the
// stage, from the values given to initListNode. Engine thread only.

#include <cstdint>
#include <string>

#include "stage/Layer.h"

namespace stage {
class GlyphLabel;
class LevelLoader;
class ScrollPane;
class TextLabel;
}  // namespace stage

class CRankingListNode : public stage::Layer {
public:
    enum Kind : int8_t { KIND_OWN = 0, KIND_ABOVE = 1, KIND_BELOW = 2 };
    static constexpr int kCellTag = 10000;
    static constexpr int kNewDigitTag = 2000;
    static constexpr int kOldDigitTag = 3000;
    static constexpr int kFlashTag = 100;
    static constexpr float kTick = 0.05f;  // the counting step
    static constexpr float kRoll = 30;     // a digit's travel
    static constexpr float kSlideX = 569;  // the neighbour slides
    static constexpr float kSlideY = 72;

    // Autoreleased; null when the layer cannot be initialised.
    static CRankingListNode* create();
    static CRankingListNode* create(int rank, int point, int grade, const std::string& name, int emblem, int8_t kind,
                                    bool gradeChanged);
    ~CRankingListNode() override;

    void initListNode(int rank, int point, int grade, const std::string& name, int emblem, int8_t kind,
                      bool gradeChanged);
    void onEnter() override;
    void onExit() override;

    void RefreshNowPanel();
    void ShowOnlyPanel();
    void animationFadeIn();
    void animationRanking();
    void animationMoveLeft();
    void animationMoveRight();
    void animationMoveUp();
    void animationMoveDown();
    void effectGrade();
    void ScheduleRanking(float dt);
    void effectGradeFadeIn();
    void RemoveEffectGradeFadeIn();

    // Read by tests.
    stage::Layer* MainLayer() const { return m_pMain; }
    stage::GlyphLabel* RankLabel() const { return m_pRankLabel; }
    stage::TextLabel* NameLabel() const { return m_pNameLabel; }
    stage::TextLabel* PointLabel() const { return m_pPointLabel; }
    stage::ScrollPane* DigitClip() const { return m_pClip; }
    stage::LevelLoader* Loader() const { return m_pLoader; }
    float Counter() const { return m_fCounter; }
    bool Counting() const;
    int8_t kind() const { return m_nKind; }

private:
    void Slide(float dx, float dy);
    void PlaceCell(stage::Node* cell, int index);
    std::string PointText() const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pMain = nullptr;
    stage::ScrollPane* m_pClip = nullptr;
    stage::GlyphLabel* m_pRankLabel = nullptr;
    stage::TextLabel* m_pNameLabel = nullptr;
    stage::TextLabel* m_pPointLabel = nullptr;
    std::string m_strName;
    bool m_bGradeChanged = false;
    int8_t m_nKind = KIND_OWN;
    float m_fCounter = 0;
    int m_nRank = 0;
    int m_nPoint = 0;
    int m_nGrade = 0;
    int m_nEmblem = 0;
    int m_nStep = 0;
};
