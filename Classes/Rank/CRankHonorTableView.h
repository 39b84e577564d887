#pragma once
// The hall of fame of one past rank-league season, inside the rank league screen's hall-of-fame window: the
// title with the season's year and number, and one row of three places (emblem, club name, points, grade in its
// colour). The row cannot be scrolled. The shown page is an index into the packet singleton's legend pages,
// resolved at every refresh, so appending a page or dropping the pages never leaves it pointing at freed records;
// an index with no page shows the placeholder row. Sends no request. Engine thread only.

#include <string>

#include "stage/Geometry.h"
#include "stage/Layer.h"

namespace stage {
class LevelLoader;
class TextLabel;
}  // namespace stage

class CRankHonorTableView : public stage::Layer {
public:
    static constexpr int kNameTag = 5;    // + place
    static constexpr int kPointTag = 8;   // + place
    static constexpr int kGradeTag = 11;  // + place
    static constexpr int kNoPage = -1;

    // Autoreleased when added; the caller adds it to the window's layer. The table shows one row whatever `rows`
    // asks for: a season's three places fit in it.
    CRankHonorTableView(int rows, stage::Point position, stage::Size size);
    ~CRankHonorTableView() override;

    void onEnter() override;
    void onExit() override;

    // Shows page n (0 = the season before the current one) and refreshes the row.
    void SetTitle(int page);
    void SetTableOffset(float y);
    void RefreshNode();

    // Grade names and colours (a grade outside 0-5 reads as grade 0).
    static const char* GradeName(int grade);
    static stage::Color3 GradeColor(int grade);

    int ShownPage() const { return m_nShownPage; }
    stage::TextLabel* Title() const { return m_pTitle; }
    stage::Layer* Row() const { return m_pRow; }
    stage::LevelLoader* RowLoader() const { return m_pLoader; }

private:
    std::string TitleText(int year, int season) const;

    stage::LevelLoader* m_pLoader = nullptr;
    stage::Layer* m_pRow = nullptr;
    stage::Point m_position;
    stage::Size m_size;
    stage::TextLabel* m_pTitle = nullptr;
    int m_nShownPage = kNoPage;
    float m_fOffset = 0;
};
