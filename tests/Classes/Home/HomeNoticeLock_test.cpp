// The home screen's message boxes over its other-club popup: the popup keeps the screen under it quiet by the touch
// lock alone, so a box closed over it must leave that lock set while the popup stays open.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../Leagues/SeenBeside.h"
#include "CGameData.h"
#include "CHome.h"
#include "CPopupNoticeUI.h"
#include "CPopupTeamInfo.h"
#include "CYvNet.h"
#include "HomeTestStage.h"
#include "LegendReplies.h"
#include "PacketsIds.h"
#include "stage/Layer.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"

namespace {

using HomeNoticeLock = HomeTestStage;

constexpr int kOtherSeq = 12;

bool NoticeUp() {
    return CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow;
}

// The exit question the back key asks over the open other-club popup, answered "Close": the question goes, the popup
// stays, and a tap on what is still seen of the home buttons beside its window reaches none of them, as before the
// question (Close cleared the touch lock, and a main button then left the screen, the mode button opened its panel
// under the popup). The popup's own Close still answers, and then the same tap acts.
TEST_F(HomeNoticeLock, TheExitQuestionClosedOverTheOtherClubPopupLeavesTheHomeButtonsQuiet) {
    Login();
    ASSERT_NE(EnterHome(), nullptr);
    ASSERT_TRUE(UntilIdle(3, true));
    // What a chat line's club name asks for, answered with that club.
    server->expect(API_JQ_CS_INFO_OTHER)
        .body(gameserver::Bytes().s32(kOtherSeq))
        .reply(API_JQ_CS_INFO_OTHER + 1, 0, gameserver::SlmOtherClubBody(12, "Tigers"));
    net->other_seq = kOtherSeq;
    net->recv_target = home;
    net->Send(API_JQ_CS_INFO_OTHER);
    ASSERT_TRUE(UntilIdle(3));
    d->seconds(0.5);
    CPopupTeamInfo* popup = view().TeamInfoPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->m_pMainLayer->isVisible());
    ASSERT_EQ(CGameData::sharedGameData()->touch_lock, 1);

    const int scene = CGameData::sharedGameData()->next_scene;
    std::vector<std::pair<std::string, stage::GlPt>> beside;
    for (const char* name : {"Mode", "Button0", "Button1", "Button2", "Menu", "VIP_Menu"}) {
        stage::LevelSprite* button =
            std::string(name) == "Mode" ? view().ModeButton() : view().HomeLoader()->findSprite(name);
        if (!button || !button->isVisible()) continue;
        if (const std::optional<stage::GlPt> at = seen::Beside(button->worldBoundingBox(), {popup->m_pMainLayer}))
            beside.push_back({name, *at});
    }
    ASSERT_FALSE(beside.empty()) << "a home button shows beside the popup's window";
    auto tapBeside = [&](const char* when) {
        SCOPED_TRACE(when);
        const size_t sent = Sent().size();
        for (const auto& [name, at] : beside) {
            seen::Tap(*d, at);
            ASSERT_EQ(CGameData::sharedGameData()->next_scene, scene) << name;
            ASSERT_EQ(home->m_bPopupOpen, 0) << name;
            ASSERT_EQ(home->m_strOpenPopup, "") << name;
            ASSERT_FALSE(NoticeUp()) << name;
            ASSERT_TRUE(popup->m_pMainLayer->isVisible()) << name;
            EXPECT_EQ(Sent().size(), sent) << name;
        }
    };
    ASSERT_NO_FATAL_FAILURE(tapBeside("with the popup's touch lock"));

    home->keyBackClicked();
    ASSERT_TRUE(NoticeUp()) << "the exit question";
    d->seconds(0.3);  // past the question's pop
    ASSERT_TRUE(d->tap(stage::TouchTarget(CPopupNoticeUI::m_Inst->m_pLoader->findSprite("Close"))));
    d->frames(2);
    ASSERT_FALSE(NoticeUp());
    EXPECT_TRUE(d->java().callsTo("appDestroy").empty());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 1) << "the popup under the question is still open";
    ASSERT_NO_FATAL_FAILURE(tapBeside("after the exit question's Close"));

    ASSERT_TRUE(d->tap(stage::TouchTarget(popup->GetLoader()->sprite("Close"))));
    d->seconds(0.5);
    EXPECT_FALSE(popup->m_pMainLayer->isVisible());
    EXPECT_EQ(CGameData::sharedGameData()->touch_lock, 0);
    seen::Tap(*d, beside.front().second);
    EXPECT_TRUE(CGameData::sharedGameData()->next_scene != scene || home->m_bPopupOpen == 1)
        << beside.front().first << " takes the tap once the popup is closed";
}

}  // namespace
