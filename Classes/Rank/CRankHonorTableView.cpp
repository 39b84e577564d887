/*
 * Builds one row of three places under a season title and refills it from the legend page picked
 * by index. Entering the scene creates the row, with its labels stored under fixed tags. SetTitle
 * then records the page, rewrites the title and calls RefreshNode, which finds the labels again by
 * those tags. The records are read from the CYvNet singleton at each refresh and not kept
 * afterwards. Leaving the scene drops the loader and the row, and RefreshNode does nothing while
 * there is no row.
 */
#include "CRankHonorTableView.h"

#include <cstdio>

#include "CYvNet.h"
#include "JqHelpers.h"
#include "RankRules.h"
#include "ZKSQLiteHelper.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Text.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kRowLevel = "Levels/Ranking_Node1.plhs";
constexpr const char* kNameFont = "fonts/DFYuanW7-GBK.ttfBD";
constexpr const char* kNumFont = "fonts/arialbd.ttf";
constexpr int kTitleText = 2030000;
constexpr float kRowHeight = 264;

struct GradeLook {
    const char* name;
    stage::Color3 color;
};
// The position in the table is the grade number, so entry 3 is "Pro"; reordering entries changes
// what clubs are shown as.
constexpr GradeLook kGrades[rankrules::kGrades] = {
    {"Rookie", {170, 98, 252}}, {"Amateur", {0, 182, 215}},     {"Semi Pro", {182, 215, 0}},
    {"Pro", {255, 198, 0}},     {"World Class", {255, 114, 0}}, {"LEGEND", {255, 42, 0}},
};

// The places sit 156 points apart: x is 79, 235 and 391 for p = 0, 1 and 2.
float PlaceX(int p) {
    return 79 + 156.0f * static_cast<float>(p);
}

std::string Num(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%d", v);
    return buf;
}

}  // namespace

const char* CRankHonorTableView::GradeName(int grade) {
    return kGrades[rankrules::HasGrade(grade) ? grade : 0].name;
}

stage::Color3 CRankHonorTableView::GradeColor(int grade) {
    return kGrades[rankrules::HasGrade(grade) ? grade : 0].color;
}

CRankHonorTableView::CRankHonorTableView(int /*rows*/, stage::Point position, stage::Size size)
    : m_position(position), m_size(size) {
    // The constructor itself hands the object to the autorelease pool, so after a plain new a
    // parent must take it with addChild to keep it alive.
    autorelease();
}

CRankHonorTableView::~CRankHonorTableView() {
    // Covers destruction without a preceding onExit, which otherwise has already released the
    // loader and nulled the pointer.
    if (m_pLoader) m_pLoader->release();
}

std::string CRankHonorTableView::TitleText(int year, int season) const {
    return ZKSQLiteHelper::GetStringData(kTitleText, stage::Text::create(Num(year)), stage::Text::create(Num(season)));
}

void CRankHonorTableView::onEnter() {
    stage::Layer::onEnter();
    // The loader doubles as the "already built" mark.
    if (m_pLoader) return;
    // The one row, built with its placeholders; it takes no touches.
    m_pLoader = stage::LevelLoader::createFromCache(kRowLevel);
    m_pLoader->addObjects(this);
    m_pRow = m_pLoader->layer("MAIN_LAYER");
    m_pRow->setTag(0);
    // Aligns the row's top with the view's top: a view 270 high at y 252 puts the row at 252 + 270
    // - 264 = 258.
    m_pRow->setPosition(m_position.x, m_position.y + m_size.height - kRowHeight);
    for (int p = 0; p < 3; ++p) {
        char name[16];
        std::snprintf(name, sizeof name, "Emblem%d", p);
        m_pLoader->sprite(name)->setFrame(0);
        // The tag is a block base plus the place: names take 5-7, points 8-10 and grades 11-13, so
        // the blocks never overlap.
        auto add = [&](const std::string& text, const char* font, float size, float y, int tag) {
            stage::TextLabel* l = stage::TextLabel::create(text, font, size);
            l->setPosition(PlaceX(p), y);
            l->setTag(tag);
            m_pRow->addChild(l);
            return l;
        };
        add(p == 0 ? "----" : "-----", kNameFont, 14, 55, kNameTag + p);
        add("-----", kNumFont, 18, 35, kPointTag + p)->setColor({0, 240, 255});
        add("Rookie", kNumFont, 14, 12, kGradeTag + p)->setColor(GradeColor(0));
    }
    const CYvNet* net = CYvNet::getInstance();
    const rankrules::Season base = rankrules::BaseSeason(net->rank_main.season_year, net->rank_main.season_count,
                                                         net->rank_main.last_season_count);
    m_pTitle = stage::TextLabel::create(TitleText(base.year, base.season), kNameFont, 25);
    m_pTitle->setPosition(285, 544);
    addChild(m_pTitle);
}

void CRankHonorTableView::onExit() {
    if (m_pLoader) {
        m_pLoader->release();
        // Nulling both pointers makes RefreshNode return early and lets the next onEnter build
        // again.
        m_pLoader = nullptr;
        m_pRow = nullptr;
    }
    stage::Layer::onExit();
}

void CRankHonorTableView::SetTitle(int page) {
    const CYvNet* net = CYvNet::getInstance();
    const tagRankMain& m = net->rank_main;
    const rankrules::Season s = rankrules::PageSeason(m.season_year, m.season_count, m.last_season_count, page);
    // Must be stored before RefreshNode, which takes the page from this member.
    m_nShownPage = page;
    if (m_pTitle) m_pTitle->setString(TitleText(s.year, s.season));
    RefreshNode();
}

void CRankHonorTableView::SetTableOffset(float y) {
    m_fOffset = y;
}

void CRankHonorTableView::RefreshNode() {
    if (!m_pRow) return;
    const auto& pages = CYvNet::getInstance()->m_vRankLeagueLegend;
    std::vector<tagRankLeagueLegend> shown;
    if (pages.empty()) {
        shown.resize(3);
        for (tagRankLeagueLegend& r : shown) std::snprintf(r.teamname, sizeof r.teamname, "----");
    } else {
        // The first refresh that finds pages turns "no page" into page 0; while the list is empty
        // the index is left alone.
        if (m_nShownPage == kNoPage) m_nShownPage = 0;
        if (m_nShownPage >= 0 && m_nShownPage < static_cast<int>(pages.size()))
            shown = pages[static_cast<std::size_t>(m_nShownPage)];
        else {
            shown.resize(3);
            for (tagRankLeagueLegend& r : shown) std::snprintf(r.teamname, sizeof r.teamname, "----");
        }
    }
    for (int p = 0; p < 3; ++p) {
        // A page may hold fewer than three records; the places beyond its end are hidden and r is
        // null for them.
        const bool has = p < static_cast<int>(shown.size());
        const tagRankLeagueLegend* r = has ? &shown[static_cast<std::size_t>(p)] : nullptr;
        char name[16];
        std::snprintf(name, sizeof name, "Emblem%d", p);
        stage::LevelSprite* emblem = m_pLoader->sprite(name);
        // A record with seq 0 keeps its labels but shows no emblem.
        emblem->setVisible(has && r->seq != 0);
        if (has) emblem->setFrame(r->emblem);
        auto* nameLabel = m_pRow->childByTag<stage::TextLabel>(kNameTag + p);
        auto* pointLabel = m_pRow->childByTag<stage::TextLabel>(kPointTag + p);
        auto* gradeLabel = m_pRow->childByTag<stage::TextLabel>(kGradeTag + p);
        for (stage::TextLabel* l : {nameLabel, pointLabel, gradeLabel})
            if (l) l->setVisible(has);
        if (!has) continue;
        if (nameLabel) nameLabel->setString(r->teamname);
        char buf[50];
        NumToCommaString(r->point, buf, sizeof buf);
        if (pointLabel) pointLabel->setString(buf);
        // The byte is read as signed, so a stored 255 becomes -1 and is shown as grade 0.
        const int grade = static_cast<int8_t>(r->grade);
        if (gradeLabel) {
            gradeLabel->setString(GradeName(grade));
            gradeLabel->setColor(GradeColor(grade));
        }
    }
}
