// The VIP shop's grade panel: the user's grade as digits and emblem, the total paid, the counters of the limited
// benefits, and for the browsed grade (arrows, 1 to 15 wrapping) its requirement, package price and state and the
// benefits it allows.
#include <cstdio>

#include "UiConventions.h"
#include "CClubInfoManager.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CVIPShop.h"
#include "CVIPShopRows.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "stage/FileUtils.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Sprite.h"
#include "stage/TextLabel.h"
#include "stage/TextureStore.h"
#include "stage/TouchObservers.h"

namespace {

constexpr const char* kBoldFont = "fonts/arialbd.ttf";
constexpr const char* kFont = "fonts/DFYuanW7-GBK.ttf";
constexpr int kLabelZ = 12;
constexpr int kEmblemZ = 13;
constexpr int kTotalPaidText = 1330001;
constexpr int kConditionText = 1330007;
constexpr int kCaptionText = 1330013;
constexpr stage::Color3 kGold{240, 226, 123};
constexpr stage::Color3 kGrey{166, 166, 166};
constexpr stage::Color3 kWhite{255, 255, 255};
constexpr const char* kEmblemPath = "ccb/VIPEmblem";
constexpr float kEmblemScale = 0.45f;

// The precision pads the grade to two digits: 7 gives vipicon_07_big.png, 12 gives
// vipicon_12_big.png.
std::string EmblemFile(int grade) {
    char file[40];
    std::snprintf(file, sizeof file, "vipicon_%.2d_big.png", grade);
    return file;
}

// Makes an empty label and hands it to the parent at once; the caller sets its text and, where
// needed, its colour.
stage::TextLabel* MakeLabel(stage::Node* parent, const char* font, float size, stage::Point anchor, stage::Point pos) {
    stage::TextLabel* label = stage::TextLabel::create("", font, size);
    label->setAnchorPoint(anchor);
    label->setPosition(pos.x, pos.y);
    parent->addChild(label, kLabelZ);
    return label;
}

// Money in hundredths as whole units, 0 for nothing or less.
int Units(int32_t hundredths) {
    return hundredths > 0 ? hundredths / 100 : 0;
}

}  // namespace

std::string CVIPShop::TotalPaidText(int32_t chargeMoney) {
    return vipshop::FillFirst(GetStringData(kTotalPaidText), std::to_string(Units(chargeMoney)));
}

// FillFirst uses up one mark per call, so the order of the two calls decides which number lands
// where: first what is left, then the limit. A benefit without texts has a single mark, so it
// shows just the number left.
std::string CVIPShop::CounterText(int32_t benefitId, int32_t left, int32_t limit) {
    const vipshop::BenefitTexts* texts = vipshop::TextsOf(benefitId);
    std::string text = texts ? GetStringData(texts->counterText) : std::string("#[]");
    text = vipshop::FillFirst(text, std::to_string(left));
    return vipshop::FillFirst(text, std::to_string(limit));
}

// Below 10 the grade itself is the frame of the first digit. From 10 on the first digit is a fixed
// 1 and the second takes the remainder, so 12 sets frames 1 and 2; this holds up to 19.
void CVIPShop::ShowGradeDigits() {
    const int grade = m_pUser->my_team.vip_grade;
    stage::LevelSprite* first = m_pLoader->sprite("VIPNum0");
    if (grade < 10) {
        first->setFrame(grade);
        return;
    }
    first->setPositionX(296);
    first->setFrame(1);
    stage::LevelSprite* second = m_pLoader->sprite("VIPNum1");
    second->setFrame(grade % 10);
    second->setVisible(true);
}

// The first call creates the emblem and its glow; a later call, with the emblem present, just
// swaps the texture for the user's current grade. The search path is added around the load and
// removed on both ways out, so that later file lookups do not go through it.
void CVIPShop::MakeEmblem() {
    stage::FileUtils& files = stage::FileUtils::shared();
    const std::string file = EmblemFile(m_pUser->my_team.vip_grade);
    files.addSearchPath(kEmblemPath);
    if (m_pEmblem) {
        // When the texture cannot be loaded, the emblem keeps its former picture.
        if (stage::Texture* texture = stage::TextureStore::shared().add(file)) m_pEmblem->setTexture(texture);
        files.removeSearchPath(kEmblemPath);
        return;
    }
    stage::Layer* main = m_pLoader->layer("MAIN_LAYER");
    m_pEmblem = stage::Sprite::create(file);
    files.removeSearchPath(kEmblemPath);
    if (m_pEmblem) {
        m_pEmblem->setPosition(454, 601);
        m_pEmblem->setScale(kEmblemScale);
        main->addChild(m_pEmblem, kEmblemZ);
    }
    files.addSearchPath("Images");
    m_pEmblemGlow = stage::Sprite::create("vipicon_effect.png");
    files.removeSearchPath("Images");
    if (m_pEmblemGlow) {
        m_pEmblemGlow->setBlendFunc({770, 1});
        m_pEmblemGlow->setPosition(450, 641);
        main->addChild(m_pEmblemGlow, kEmblemZ);
    }
}

// Creates the labels and fills the texts that do not depend on the browsed grade; ShowCurVIPInfo
// writes the condition, price and benefit labels afterwards. The user, the VIP data and the loader
// must be set before the call, and each call adds a new set of labels.
void CVIPShop::InitPlayerVIPInfo() {
    ShowGradeDigits();
    // A user of grade 0 starts browsing at grade 1, the lowest the arrows reach.
    m_nBrowsedGrade = std::max(1, m_pUser->my_team.vip_grade);
    m_pTotalChargeLabel = MakeLabel(this, kBoldFont, 14, {1, 0.5f}, {502, 654});
    m_pTotalChargeLabel->setColor(kGold);
    m_pTotalChargeLabel->setString(TotalPaidText(m_pVIPData->charge_money));
    const std::vector<tagVItem>& limits = m_pVIPData->vip_limit_list;
    // Room for four entries in each column: later entries get no label.
    const int rows = std::min<int>(kPanelRows, static_cast<int>(limits.size()));
    // Each row is 20 below the one before: y is 632, 612, 592 and 572.
    for (int i = 0; i < rows; ++i)
        m_pLimitLabel[i] = MakeLabel(this, kFont, 14, {0, 0.5f}, {67, 632 - 20.0f * static_cast<float>(i)});
    m_pConditionLabel = MakeLabel(this, kFont, 16, {0.5f, 0.5f}, {284.5f, 532});
    for (int i = 0; i < rows; ++i) {
        // MakeLabel is not used here because these labels need a fixed box and left alignment.
        stage::TextLabel* label = stage::TextLabel::create("", kFont, 14, {190, 14}, stage::HAlign::Left);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(67, 495 - 20.0f * static_cast<float>(i));
        addChild(label, kLabelZ);
        m_pBenefitLabel[i] = label;
    }
    m_pPackPriceLabel = MakeLabel(this, kBoldFont, 14, {1, 0.5f}, {467, 485});
    m_pCaptionLabel = MakeLabel(this, kFont, 14, {0.5f, 0.5f}, {339, 435});
    m_pCaptionLabel->setString(GetStringData(kCaptionText));
    MakeEmblem();
}

// Redraws all that depends on m_nBrowsedGrade. The condition label stands for the whole set made
// by InitPlayerVIPInfo, so without it the call does nothing.
void CVIPShop::ShowCurVIPInfo() {
    if (!m_pVIPData || !m_pConditionLabel) return;
    const int b = m_nBrowsedGrade;
    const vipshop::GradeRow row = vipshop::GradeRow::Of(b);
    const int32_t paid = m_pVIPData->charge_money;
    std::string text = vipshop::FillFirst(GetStringData(kConditionText), std::to_string(b));
    // The marks are filled in order: the grade, the amount paid, the amount required. Once the
    // requirement is met the paid figure stops at it. With 10000 required, 2550 paid shows 25 and
    // 100, while 20000 paid shows 100 and 100.
    if (paid < row.Qualification) {
        text = vipshop::FillFirst(text, std::to_string(Units(paid)));
        text = vipshop::FillFirst(text, std::to_string(row.Qualification / 100));
    } else {
        text = vipshop::FillFirst(text, std::to_string(row.Qualification / 100));
        text = vipshop::FillFirst(text, std::to_string(row.Qualification / 100));
    }
    m_pConditionLabel->setString(text);
    m_nPackPrice = row.Dia;
    m_pPackPriceLabel->setString(CommaString(row.Dia));

    stage::LevelSprite* buy = m_pLoader->sprite("Buy");
    stage::LevelSprite* caption = m_pLoader->sprite("BuyTxt");
    // The states are stored from index 0, so grade 1 reads entry 0. The range test comes first and
    // keeps the index inside the list.
    const bool bought = b >= 1 && b <= kGrades && m_pVIPData->vip_grade_limit_item_status[b - 1] != 0;
    // Touch, frames and colour are set for both outcomes, because the same sprites serve every
    // grade and would otherwise keep the look of the one browsed before.
    buy->setTouchDisabled(bought);
    buy->setFrame(bought ? 2 : 0);
    caption->setFrame(bought ? 1 : 0);
    caption->setColor(bought ? kGrey : kWhite);

    const std::vector<tagVItem>& limits = m_pVIPData->vip_limit_list;
    for (int i = 0; i < kPanelRows && i < static_cast<int>(limits.size()); ++i) {
        const int benefit = limits[static_cast<std::size_t>(i)].vip_limit_item_id;
        const vipshop::BenefitTexts* texts = vipshop::TextsOf(benefit);
        // A benefit without texts falls back to the bare mark, which then becomes the allowance
        // alone.
        const std::string base = texts ? GetStringData(texts->allowanceText) : std::string("#[]");
        // Labels were made for the list as it was at that time, so a row may have none.
        if (m_pBenefitLabel[i])
            m_pBenefitLabel[i]->setString(vipshop::FillFirst(base, std::to_string(vipshop::AllowanceOf(benefit, b))));
    }
}

// Asks the server for the list again and redraws nothing itself. The state and the receiver are
// set before the request is sent, and CheckState is then scheduled to follow it up.
void CVIPShop::RefreshPlayerVIPInfo() {
    if (!m_pVIPData) return;
    m_nState = STATE_LIST_AGAIN;
    CYvNet* net = CYvNet::getInstance();
    net->recv_target = this;
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(PopupParent(), false, UI_Z_OVERLAY);
    net->Send(API_JQ_CS_INFO_VIP_SHOP_LIST, false);
    schedule(&CVIPShop::CheckState);
}

void CVIPShop::RefreshTotalBuyCashLabel() {
    if (!m_pVIPData || !m_pTotalChargeLabel) return;
    m_pTotalChargeLabel->setString(TotalPaidText(m_pVIPData->charge_money));
}

// Pressing just tints the arrow; the grade changes on release.
void CVIPShop::EventArrowDown(stage::TouchRecord* record) {
    if (Locked() || OverlayShown()) return;
    if (stage::LevelSprite* arrow = record->levelSprite()) arrow->setColor(kGrey);
}

void CVIPShop::EventArrowUp(stage::TouchRecord* record) {
    if (Locked() || OverlayShown()) return;
    stage::LevelSprite* arrow = record->levelSprite();
    if (!arrow) return;
    // The colour comes back before the inside test, so a finger that slid off the arrow does not
    // leave it grey.
    arrow->setColor(kWhite);
    if (!IsTouchInside(record)) return;
    // Any arrow not named "Left" steps forward.
    if (arrow->uniqueName() == "Left")
        m_nBrowsedGrade = m_nBrowsedGrade <= 1 ? kGrades : m_nBrowsedGrade - 1;
    else
        m_nBrowsedGrade = m_nBrowsedGrade >= kGrades ? 1 : m_nBrowsedGrade + 1;
    ShowCurVIPInfo();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}
