// The episode list on the shared screen stage: the rows for several open stage counts (emblem, progress, contract
// icon, the locked toast), the scroll rule for the current stage, choosing a stage, Back and the back key.
#include <gtest/gtest.h>

#include <string>

#include "CClubInfoManager.h"
#include "CEpisode.h"
#include "CEpisodeTableViewCell.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "ClubAccount.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "RestClock.h"
#include "ScreenReads.h"
#include "ScreenStage.h"
#include "ShownWords.h"
#include "stage/Engine.h"
#include "stage/GlyphLabel.h"
#include "stage/ListView.h"
#include "stage/Sprite.h"
#include "stage/TestDriver.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"

namespace {

constexpr double kToastDrop = 0.3;  // the top toast's three drop steps, before it waits in view

using Tag = CEpisodeTableViewCell;

tagCEpisodeInfo Stage(int seq, int trophies, bool contract) {
    tagCEpisodeInfo s;
    s.episode_seq = seq;
    s.trophy_sum = trophies;
    s.trophy_max = 12;
    s.contract_check = contract ? 1 : 0;
    return s;
}

class EpisodeTest : public ScreenStage {
protected:
    void SetUp() override {
        ScreenStage::SetUp();
        clubaccount::Fill();
        CGameData* data = CGameData::sharedGameData();
        data->tutorial_finished = 1;
        data->fx_on = 1;
        data->prev_scene = JQSCENE_HOME;
        data->next_scene = JQSCENE_EPISODE;
        club().episode_level = 1;
        club().match_mode = 0;
    }
    void TearDown() override {
        ScreenStage::TearDown();
        club().episode_list.clear();
    }
    static CClubInfoManager& club() { return *CClubInfoManager::sharedClubInfoManager(); }

    // `open` stages, each with a record (stage 2 flagged for the contract).
    void Progress(int open) {
        club().episode_list.clear();
        for (int i = 0; i < open; ++i) club().episode_list.push_back(Stage(i, i + 1, i == 1));
        club().episode_clear_count = open;
    }
    CEpisode* EnterList() {
        JQScene* scene = Enter(JQSCENE_EPISODE);
        return scene ? dynamic_cast<CEpisode*>(scene->GetScreenLayer()) : nullptr;
    }
    // The shown cell of a stage, scrolled into view first.
    stage::ListCell* CellOf(CEpisode* screen, int stage) {
        stage::ListView* list = screen->GetTableView();
        const unsigned idx = static_cast<unsigned>(screen->GetRowCount() - stage);
        list->setContentOffset({0, CEpisode::kViewHeight - (static_cast<float>(idx) + 1) * CEpisode::kCellHeight});
        return list->cellAtIndex(idx);
    }
    static stage::Node* CellChild(stage::ListCell* cell, int tag) {
        return cell->childByTag(Tag::TAG_PANEL)->childByTag(tag);
    }
    static std::string EmblemOf(stage::ListCell* cell) {
        auto* emblem = dynamic_cast<stage::Sprite*>(CellChild(cell, Tag::TAG_EMBLEM));
        return emblem && emblem->texture() ? emblem->texture()->key() : std::string();
    }
    int ClickCount() const {
        int n = 0;
        for (const stage::SoundRecord& r : d->soundLog()) n += r.op == "playEffect" && r.file == "sound/2000.ogg";
        return n;
    }
};

// Each row's title reads "Episode" whole, and the stage's number after it stands clear of it.
TEST_F(EpisodeTest, EachRowsTitleReadsEpisodeBesideItsNumber) {
    Progress(3);
    CEpisode* screen = EnterList();
    ASSERT_NE(screen, nullptr);
    CellOf(screen, 1);  // the top rows in view
    d->frames(1);
    const std::string shot = Screenshot("leagues", "episode_list_titles");
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        stage::ListCell* cell = screen->GetTableView()->cellAtIndex(static_cast<unsigned>(screen->GetRowCount() - n));
        ASSERT_NE(cell, nullptr);
        const stage::Rect words = screenpaint::FindWords(shot, CellChild(cell, Tag::TAG_TITLE), "Episode");
        EXPECT_GT(words.size.width, 0);
        EXPECT_FALSE(words.intersects(CellChild(cell, Tag::TAG_NUMBER)->worldBoundingBox()));
    }
}

TEST_F(EpisodeTest, RowsShowOpenAndLockedStagesForEachOpenCount) {
    struct Case {
        int open, rows;
    } cases[] = {{3, 10}, {0, 10}, {14, 14}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.open);
        Progress(c.open);
        CEpisode* screen = EnterList();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(club().match_mode, MATCH_CHALLENGE_LEAGUE);
        EXPECT_EQ(screen->GetRowCount(), c.rows);
        if (c.open == 3) Screenshot("leagues", "episode_list_three_open");
        // Index 0 is the bottom row, the last stage; stage 1 is the top row.
        EXPECT_EQ(screen->StageOfIndex(0), c.rows);
        EXPECT_EQ(screen->StageOfIndex(static_cast<unsigned>(c.rows - 1)), 1);
        for (int n = 1; n <= c.rows; ++n) {
            SCOPED_TRACE(n);
            stage::ListCell* cell = CellOf(screen, n);
            ASSERT_NE(cell, nullptr);
            const bool open = n <= c.open;
            const std::string emblem = EmblemOf(cell);
            char number[16];
            std::snprintf(number, sizeof number, "%.3d", n);
            EXPECT_NE(emblem.find(std::string("emblem") + number), std::string::npos) << emblem;
            EXPECT_EQ(emblem.find("Disable/") != std::string::npos, !open) << emblem;
            EXPECT_EQ(d->text(CellChild(cell, Tag::TAG_NUMBER)), std::to_string(n));
            // Open: the record's trophies and maximum; locked: 0 of 3 x "ClubCount" (stage 1 has four clubs).
            const std::string progress = d->text(CellChild(cell, Tag::TAG_PROGRESS));
            if (open) {
                EXPECT_EQ(progress, std::to_string(n) + " / 12");
            } else if (n == 1) {
                EXPECT_EQ(progress, "0 / 12");
            }
            EXPECT_EQ(CellChild(cell, Tag::TAG_CONTRACT)->isVisible(), open && n == 2);
        }
    }
}

TEST_F(EpisodeTest, ALockedStageOnlyShowsTheToastAnOpenOneLeadsToItsLeague) {
    Progress(3);
    CEpisode* screen = EnterList();
    ASSERT_NE(screen, nullptr);
    stage::ListView* list = screen->GetTableView();

    shots::RunToRest(*d);  // the list at rest before the touch
    d->clearSoundLog();
    screen->tableCellTouched(list, CellOf(screen, 4));
    ASSERT_NE(CPopupNoticeTopUI::m_Inst, nullptr);
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->parent(), screen);
    EXPECT_EQ(club().episode_level, 1);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_EPISODE);
    EXPECT_EQ(ClickCount(), 0);
    // The toast has dropped to its place and waits there (it leaves after its two seconds).
    d->seconds(kToastDrop);
    EXPECT_EQ(CPopupNoticeTopUI::m_Inst->parent(), screen);
    EXPECT_EQ(ShownToastText(), "This stage is not open yet.");
    Screenshot("leagues", "episode_list_locked_toast");

    screen->tableCellTouched(list, CellOf(screen, 3));
    EXPECT_EQ(club().episode_level, 3);
    EXPECT_EQ(CGameData::sharedGameData()->prev_scene, JQSCENE_EPISODE);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHALLENGE);
    EXPECT_EQ(ClickCount(), 1);
}

TEST_F(EpisodeTest, ATapOnARowChoosesItsStage) {
    Progress(3);
    CEpisode* screen = EnterList();
    ASSERT_NE(screen, nullptr);
    stage::ListCell* cell = CellOf(screen, 2);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(d->tap(CellChild(cell, Tag::TAG_PROGRESS)));
    EXPECT_EQ(club().episode_level, 2);
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_CHALLENGE);
}

// The current stage becomes the top row past the first four, unless it is among the last three rows: then the list
// shows its end.
TEST_F(EpisodeTest, TheListOpensAtTheCurrentStage) {
    struct Case {
        int current;
        float offset;
    } cases[] = {{3, CEpisode::kViewHeight - 10 * CEpisode::kCellHeight},
                 {5, CEpisode::kViewHeight - 10 * CEpisode::kCellHeight + 4 * CEpisode::kCellHeight},
                 {7, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        Progress(3);
        club().episode_level = c.current;
        CEpisode* screen = EnterList();
        ASSERT_NE(screen, nullptr);
        EXPECT_FLOAT_EQ(screen->GetTableView()->contentOffset().y, c.offset);
        if (c.current == 5) {
            // Stage 5's row stands at the top of the view.
            const unsigned idx = static_cast<unsigned>(screen->GetRowCount() - 5);
            stage::ListCell* top = screen->GetTableView()->cellAtIndex(idx);
            ASSERT_NE(top, nullptr);
            EXPECT_FLOAT_EQ(top->position().y + c.offset + CEpisode::kCellHeight, CEpisode::kViewHeight);
        }
    }
}

TEST_F(EpisodeTest, BackAndTheBackKeyGoHomeExceptDuringTheTutorial) {
    Progress(3);
    ASSERT_NE(EnterList(), nullptr);
    d->clearSoundLog();
    ASSERT_TRUE(Tap("Back"));
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(ClickCount(), 1);
    d->settle(200);

    CGameData::sharedGameData()->next_scene = JQSCENE_EPISODE;
    ASSERT_NE(EnterList(), nullptr);
    CGameData::sharedGameData()->tutorial_finished = 0;
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_EPISODE);
    CGameData::sharedGameData()->tutorial_finished = 1;
    d->back();
    EXPECT_EQ(CGameData::sharedGameData()->next_scene, JQSCENE_HOME);
    EXPECT_EQ(ClickCount(), 1);  // the key plays no sound
}

}  // namespace
