// The build result popup on the strengthen screen's layer: which rows a result shows and at which y (level-up,
// potential and skill flags, the two players that never show a skill row), the card-change text, a failure, and
// the second MakePopup.

#include <map>
#include <string>

#include "CClubInfoManager.h"
#include "CPopupBuildResultUI.h"
#include "CaptionInk.h"
#include "CStengthen.h"
#include "PickerStage.h"
#include "CYvNet.h"
#include "stage/FileUtils.h"
#include "stage/LevelSprite.h"
#include "stage/TextLabel.h"

namespace {

// The tests reach the popup through screen, so EnterStrengthen must run before Popup(), which
// follows the pointer unchecked. A result is staged by writing the card and the CYvNet fields
// first and opening the popup with SetVisible afterwards.
class BuildResultPopupTest : public PickerStage {
public:
    CPopupBuildResultUI* Popup() { return screen->ResultPopup(); }
    // All three fields are written on each call because the singleton keeps its values between
    // cases. A skill of -1 means that no new skill was gained.
    void SetOutcome(bool levelUp, bool potentialUp, int skill) {
        CYvNet& s = *CYvNet::getInstance();
        s.strengthen_success = levelUp ? 1 : 0;
        s.latent_changed = potentialUp ? 1 : 0;
        s.new_skill_id = skill;
    }
    bool Shown(const char* sprite) { return Popup()->GetLHSprite(sprite)->isVisible(); }
};

TEST_F(BuildResultPopupTest, RowsByOutcome) {
    EnterStrengthen();
    const struct {
        const char* name;
        bool levelUp, potentialUp;
        int skill, playerId, level, potential;
        bool star, level_row, skill_row;
        int starFrame;
        // It is 13 where the level row shows without a skill row and 0 where both show. With y
        // growing upwards, a lift of 13 is expected at LevelRowY() - 13.
        float lift;  // how far the level and power rows sit below their markers
    } cases[] = {
        {"level 6 with a skill", true, false, 1101, 6005, 6, 3, false, true, true, 0, 0},
        {"level 7 without a skill", true, false, -1, 6005, 7, 3, false, true, false, 0, 13},
        {"31370 never shows a skill", true, false, 1101, 31370, 6, 3, false, true, false, 0, 13},
        {"31380 never shows a skill", true, false, 1101, 31380, 9, 3, false, true, false, 0, 13},
        {"potential reaching 5", false, true, -1, 6005, 3, 5, true, false, false, 1, 0},
        {"potential reaching 3", false, true, -1, 6005, 3, 3, true, false, false, 0, 0},
        {"both flags: only the star", true, true, 1101, 6005, 6, 4, true, false, false, 0, 0},
        {"neither flag", false, false, -1, 6005, 3, 3, false, false, false, 0, 0},
    };
    // One popup serves all the cases, so each pass closes it at the end, and a row left visible by
    // the previous case would fail the next one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card(5).player_id = c.playerId;
        Card(5).player_re_level = static_cast<uint8_t>(c.level);
        Card(5).player_potenial = static_cast<uint8_t>(c.potential);
        SetOutcome(c.levelUp, c.potentialUp, c.skill);
        // The 0 selects the success title (frame 0, where 1 gives the failure title), and 5 is the
        // squad index of the card prepared above.
        Popup()->SetVisible(true, 0, 5, false);
        EXPECT_TRUE(Popup()->IsVisible());
        EXPECT_EQ(Popup()->GetLHSprite("ResultTXT")->frame(), 0);
        EXPECT_EQ(Shown("TS_INFO_STAR"), c.star);
        if (c.star) {
            // The frame matters only while the star shows: potential 5 expects frame 1, potentials
            // 3 and 4 expect frame 0.
            EXPECT_EQ(Popup()->GetLHSprite("TS_INFO_STAR")->frame(), c.starFrame);
        }
        EXPECT_EQ(Popup()->LevelLabel()->isVisible(), c.level_row);
        EXPECT_EQ(Shown("TS_INFO_STREN_POWER"), c.level_row);
        EXPECT_EQ(Popup()->InfoLabel()->isVisible(), c.skill_row);
        if (c.level_row) {
            EXPECT_EQ(Popup()->LevelLabel()->string(), "Strengthened to +" + std::to_string(c.level));
            EXPECT_FLOAT_EQ(Popup()->LevelLabel()->positionY(), Popup()->LevelRowY() - c.lift);
            EXPECT_FLOAT_EQ(Popup()->OldPowerLabel()->positionY(), Popup()->PowerRowY() - c.lift);
            // The card's power before and after: every stat 55 plus the bonus of its strengthen level (7, 9, 11,
            // 14, 17 at levels 5 to 9), a forward in midfield (x 75 / 100).
            const std::map<int, std::string> power = {{5, "46"}, {6, "48"}, {7, "49"}, {8, "51"}, {9, "54"}};
            // The card already carries its new level when the popup opens, so the old power
            // belongs to level - 1: level 9 expects "51" and then "54". A case with a level row
            // must stay within levels 6 to 9, because at() throws for a key the map lacks.
            EXPECT_EQ(Popup()->OldPowerLabel()->string(), power.at(c.level - 1));
            EXPECT_EQ(Popup()->NewPowerLabel()->string(), power.at(c.level));
        }
        if (c.skill_row) {
            EXPECT_EQ(Popup()->InfoLabel()->string(), "New skill: Iron Header");
            EXPECT_FLOAT_EQ(Popup()->InfoLabel()->positionY(), Popup()->SkillRowY());
        }
        Popup()->SetVisible(false, 0, 0, false);
        EXPECT_FALSE(Popup()->IsVisible());
    }
}

TEST_F(BuildResultPopupTest, PowerRowsPopInOneAfterTheOther) {
    EnterStrengthen();
    Card(5).player_re_level = 6;
    SetOutcome(true, false, 1101);
    Popup()->SetVisible(true, 0, 5, false);
    // The waits add up from the opening: at 0.6 s the old power is still transparent, at 1.4 s it
    // has begun to show while the new one has not, and at 2.0 s the new one is fully opaque.
    d->seconds(0.6);
    EXPECT_EQ(Popup()->OldPowerLabel()->opacity(), 0);
    d->seconds(0.8);
    EXPECT_GT(Popup()->OldPowerLabel()->opacity(), 0);
    EXPECT_EQ(Popup()->NewPowerLabel()->opacity(), 0);
    d->seconds(0.6);
    EXPECT_EQ(Popup()->NewPowerLabel()->opacity(), 255);
    const std::string shot = Screenshot("result_popup_success");
    const std::string title = stage::FileUtils::shared().resourceRoot() + "Captions/ResultTXT#";
    stage::LevelSprite* result = Popup()->GetLHSprite("ResultTXT");
    ASSERT_TRUE(result->isVisible());
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, result, title + "0.png")) << "the title reads success";
    EXPECT_FALSE(screenpaint::ShowsCaption(shot, result, title + "1.png"));
}

TEST_F(BuildResultPopupTest, FailureAndCardChange) {
    EnterStrengthen();
    SetOutcome(true, false, 1101);
    // The stored outcome still announces a level-up with a skill, so the hidden rows below depend
    // on the failure kind taking precedence over those flags.
    Popup()->SetVisible(true, 1, 5, true);
    EXPECT_EQ(Popup()->GetLHSprite("ResultTXT")->frame(), 1);
    EXPECT_FALSE(Popup()->LevelLabel()->isVisible());
    EXPECT_FALSE(Shown("TS_INFO_STAR"));
    EXPECT_FALSE(Shown("TS_INFO_STREN_POWER"));
    EXPECT_FLOAT_EQ(Popup()->GetLHSprite("OKButton")->positionY(), 260);  // its layout y 250, raised by 10
    const std::string shot = Screenshot("result_popup_failure");
    const std::string title = stage::FileUtils::shared().resourceRoot() + "Captions/ResultTXT#";
    EXPECT_TRUE(screenpaint::ShowsCaption(shot, Popup()->GetLHSprite("ResultTXT"), title + "1.png"))
        << "the title reads failure";
    EXPECT_FALSE(screenpaint::ShowsCaption(shot, Popup()->GetLHSprite("ResultTXT"), title + "0.png"));

    // Both names are set before the popup opens, as the text is checked right after SetVisible. A
    // change reuses the info label of the skill row but places it at the power row's height, and
    // the result title left from the failure above has to disappear.
    Popup()->m_strOldName = "Old Boy";
    Popup()->m_strNewName = "New Star";
    Popup()->SetVisible(true, CPopupBuildResultUI::KIND_CHANGE, 0, false);
    EXPECT_FALSE(Shown("ResultTXT"));
    EXPECT_TRUE(Popup()->InfoLabel()->isVisible());
    EXPECT_EQ(Popup()->InfoLabel()->string(), "Old Boy became New Star.");
    EXPECT_FLOAT_EQ(Popup()->InfoLabel()->positionY(), Popup()->PowerRowY());
}

TEST_F(BuildResultPopupTest, ASecondMakePopupChangesNothing) {
    EnterStrengthen();
    // The screen made its popup while it was being entered, so this call must be refused and must
    // not open anything.
    EXPECT_FALSE(Popup()->MakePopup<CStengthen>(screen, &CStengthen::EventResultPopupButtonUp));
    EXPECT_FALSE(Popup()->IsVisible());
}

}  // namespace
