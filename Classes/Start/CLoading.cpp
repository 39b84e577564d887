/*
 * Shows a picture with a text while the next scene's pictures load, then switches to that scene.
 * Entering builds the screen and schedules two jobs: LoadTexture starts the asynchronous load
 * once, and ChangeText keeps checking the flag that EventTextureLoadFinish sets. A scene with
 * nothing to preload is switched to straight from LoadTexture. The next scene must be set in
 * CGameData before this layer is entered, since the picture, the preload list and the target all
 * come from it.
 */
#include "CLoading.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "CGameData.h"
#include "CYvNet.h"
#include "GameStrings.h"
#include "JQScene.h"
#include "JQSceneState.h"
#include "PlatformBridge.h"
#include "Rand.h"
#include "ZKAsyncHelper.h"
#include "findParent.h"
#include "stage/Actions.h"
#include "stage/Clock.h"
#include "stage/Engine.h"
#include "stage/Log.h"
#include "stage/Sprite.h"
#include "stage/ResetRegistry.h"
#include "stage/TextLabel.h"
#include "stage/Texture.h"
#include "stage/View.h"

std::vector<std::string> CLoading::s_vStringList;
// Set once the tips are read, so later loading screens reuse them; the reset hook clears it
// together with the list.
bool CLoading::s_InitString = false;

namespace {

// Order matters here: with low memory only the first kLowMemoryHomePictures entries are loaded.
// The full list has 25 entries, which is also the size of the batch in LoadTexture, so a longer
// list needs a larger batch.
constexpr const char* kHome[] = {"Common_Com0.png",
                                 "common_background.png",
                                 "Common_Under0.png",
                                 "Emblem_em_Image0.png",
                                 "home_background.png",
                                 "Home_Home_Img0.png",
                                 "TopUI_TopUI_Back1.png",
                                 "Popup_Attendance_pa0.png",
                                 "ItemIcon_Icon_Image0.png",
                                 "Card_Card_Back.png",
                                 "RankingQZ_RK_Back1.png",
                                 "Popup_Common_pc0.png",
                                 "fonts/shopnumfont_0.png",
                                 "Management_Image0.png",
                                 "Management_Formation.png",
                                 "TeamManager_Squad0.png",
                                 "PlayerManagement_PM_Image0.png",
                                 "PlayerManagement_PM_List.png",
                                 "ItemEquip_IV_Image0.png",
                                 "Popup_Enchance_pe0.png",
                                 "ItemCard_IC_Image0.png",
                                 "Training_TR_Back3.png",
                                 "Training_TR_Back.png",
                                 "Gameplay_GP_GAMEPLAY.png",
                                 "Strategy_ST_Back0.png"};
constexpr const char* kChallenge[] = {"ChallengeLeague_CL_Image0.png"};
constexpr const char* kRanking[] = {"RankingQZ_RK_Back0.png", "RankingQZ_RK_Back1.png", "RankingQZ_RK_Block.png"};
constexpr const char* kManagement[] = {"Card_Card_Back.png",           "Management_Image0.png",
                                       "Management_Formation.png",     "PlayerManagement_PM_Image0.png",
                                       "PlayerManagement_PM_List.png", "Popup_Popup_1.png",
                                       "Popup_Enchance_pe0.png",       "Popup_Popup_TeamInfo.png",
                                       "Strategy_ST_Back0.png",        "TeamManager_Squad0.png",
                                       "ItemEquip_IV_Image0.png",      "Gameplay_GP_GAMEPLAY.png",
                                       "Training_TR_Back3.png",        "Training_TR_Back.png",
                                       "Training_TR_Back2.png"};
constexpr const char* kShop[] = {"ItemCard_IC_Image0.png", "ItemIcon_Icon_Image0.png", "Shop_S_Image0.png"};
constexpr const char* kLogin[] = {"Emblem_em_Image0.png", "log_background.png", "Login_L_Image0.png"};
constexpr const char* kSetting[] = {"Setting_Setting_Image0.png"};

// The preload table: scene id and its pictures in order.
struct PreloadRow {
    int scene;
    const char* const* pictures;
    int count;
};
// Takes the count from the array's type, so adding a picture to a list needs no second change.
template <std::size_t N>
constexpr PreloadRow Row(int scene, const char* const (&pictures)[N]) {
    return PreloadRow{scene, pictures, static_cast<int>(N)};
}
// Strengthen shares the management list. A scene without a row gets an empty list and is entered
// without preloading.
constexpr PreloadRow kPreload[] = {
    Row(JQSCENE_HOME, kHome),
    Row(JQSCENE_CHALLENGE, kChallenge),
    Row(JQSCENE_RANKING, kRanking),
    Row(JQSCENE_MANAGEMENT, kManagement),
    Row(JQSCENE_STRENGTHEN, kManagement),
    Row(JQSCENE_SHOP, kShop),
    Row(JQSCENE_LOGIN, kLogin),
    Row(JQSCENE_SETTING, kSetting),
};

// The bool exists to run the registration during static initialisation. The tip list is defined
// above it in this file and is therefore constructed first.
const bool kResetHooked = [] {
    stage::ResetRegistry::onReset([] {
        CLoading::s_vStringList.clear();
        CLoading::s_InitString = false;
    });
    return true;
}();

}  // namespace

CLoading* CLoading::create() {
    (void)kResetHooked;
    auto* layer = new CLoading();
    layer->autorelease();
    return layer;
}

CLoading::~CLoading() {
    if (g_pJqScene) JQScene::dumpTexture();
}

// Home gives 25 names, or the first kLowMemoryHomePictures with low memory, a number that must not
// exceed the row's count. Other scenes give their full row whatever the memory.
std::vector<std::string> CLoading::PreloadList(int sceneId, bool lowMemory) {
    for (const PreloadRow& row : kPreload) {
        if (row.scene != sceneId) continue;
        int n = row.count;
        if (sceneId == JQSCENE_HOME && lowMemory) n = kLowMemoryHomePictures;
        return std::vector<std::string>(row.pictures, row.pictures + n);
    }
    return {};
}

void CLoading::onEnter() {
    stage::Layer::onEnter();
    // Detaches the previous reply target, so network replies are not handed to the screen that was
    // set before.
    CYvNet::getInstance()->recv_target = nullptr;
    if (!s_InitString) {
        s_InitString = true;
        s_vStringList.clear();
        for (int i = 0; i < kTipCount; ++i) s_vStringList.push_back(GetStringData(kFirstTipId + i));
    }
    // Both the seed and the tip list must be ready before InitGUI, which draws the picture and the
    // tip at random.
    SeedRand(static_cast<long>(stage::Clock::nowSeconds()));
    InitGUI();
    // Put off by a moment so that onEnter finishes, with the picture and text in place, before
    // loading begins.
    scheduleOnce(&CLoading::LoadTexture, 0.01);
    if (stage::View* view = stage::Engine::shared().view()) view->setKeyboardShown(false);
    schedule(&CLoading::ChangeText, 0.02);
}

void CLoading::onExit() {
    stage::Layer::onExit();
}

void CLoading::draw() {
    stage::Layer::draw();
}

void CLoading::InitGUI() {
    CGameData* data = CGameData::sharedGameData();
    const bool low = data->low_memory != 0;
    // With low memory the loading picture alone is made at 32 bits per pixel; the end of this
    // method goes back to 16 bits for the textures that follow.
    if (low) stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA8888);
    if (data->next_scene == JQSCENE_SIMUL) {
        m_picture = "loading_match.png";
        m_label = stage::TextLabel::create(GetStringData(kMatchTextId), kFont, 16);
        m_label->setAnchorPoint(stage::Point(0.5f, 0.5f));
        m_label->setPosition(285, 93);
    } else {
        const int n = Random(0, 3);
        m_picture = "loading_sam" + std::to_string(n) + ".png";
        const int tip = Rand(kTipCount);
        // An index past the end of the list gives an empty text instead of a read outside it.
        const std::string text =
            tip < static_cast<int>(s_vStringList.size()) ? s_vStringList[static_cast<std::size_t>(tip)] : "";
        // The text's place depends on the picture: numbers 0 and 3 have it centred, the others
        // left-aligned and anchored at the left edge of its box.
        const bool centred = n == 0 || n == 3;
        m_label =
            stage::TextLabel::create(text, kFont, 20, stage::Size(440, 100),
                                     centred ? stage::HAlign::Center : stage::HAlign::Left, stage::VAlign::Center);
        if (centred) {
            m_label->setAnchorPoint(stage::Point(0.5f, 0.5f));
            m_label->setPosition(285, 105);
        } else {
            m_label->setAnchorPoint(stage::Point(0, 0.5f));
            m_label->setPosition(71, 698);
        }
    }
    // Depth 10 keeps the text above the picture, which is added later but at depth 0.
    addChild(m_label, 10);
    stage::Sprite* picture = stage::Sprite::create(m_picture);
    if (!picture) picture = stage::Sprite::create();  // an unreadable picture leaves the text alone
    const stage::Size win = stage::Engine::shared().windowSize();
    picture->setPosition(win.width / 2, win.height / 2);
    addChild(picture, 0);
    if (low) stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA4444);
}

namespace {
template <std::size_t... I>
void RunBatch(const std::vector<std::string>& list, std::index_sequence<I...>) {
    // Expands to one entry per index, a name or null once the list has ended: the shop's 3
    // pictures give 3 names and 22 nulls. The pointers lead into the list's own strings and hold
    // only as long as it lives.
    ZKAsyncHelper::sharedZKAsyncHelper()->runAsyncImageList({(I < list.size() ? list[I].c_str() : nullptr)...});
}
}  // namespace

void CLoading::LoadTexture(float) {
    PlatformBridge::hideWidget();
    ZKAsyncHelper* helper = ZKAsyncHelper::sharedZKAsyncHelper();
    // Set before the batch starts, so that its end cannot come without a callback in place.
    helper->setAsyncImageCallback(stage::act::callFunc(this, &CLoading::EventTextureLoadFinish), nullptr);
    CGameData* data = CGameData::sharedGameData();
    const int next = data->next_scene;
    const bool low = data->low_memory != 0;
    const std::vector<std::string> list = PreloadList(next, low);
    if (list.empty()) {
        // Nothing will be loaded, so the callback is taken back and the switch made here. The
        // finished flag stays false, which keeps ChangeText from switching a second time.
        helper->setAsyncImageCallback(nullptr, nullptr);
        LoadScene();
        return;
    }
    // The widget was hidden at the top of this method and comes back only for these two scenes.
    if (next == JQSCENE_HOME || next == JQSCENE_SETTING) PlatformBridge::showWidget();
    // Home pictures get the 32-bit format even with low memory; EventTextureLoadFinish sets the
    // 16-bit one again when the batch is done.
    if (next == JQSCENE_HOME && low) stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA8888);
    m_state = State::Preloading;
    // The longest list has 25 pictures; the batch ends at the first null.
    RunBatch(list, std::make_index_sequence<25>{});
}

// Only records the end of loading. The switch waits for the next ChangeText tick, so the scene is
// not replaced from inside the loader's callback.
void CLoading::EventTextureLoadFinish() {
    m_loadFinished = true;
    m_state = State::Loaded;
    if (CGameData::sharedGameData()->low_memory) stage::Texture::setDefaultPixelFormat(stage::PixelFormat::RGBA4444);
}

void CLoading::ChangeText(float) {
    if (!m_loadFinished) return;
    // Stopped before the switch, so that LoadScene runs once per load.
    unschedule(&CLoading::ChangeText);
    LoadScene();
}

void CLoading::LoadScene() {
    m_state = State::Switched;
    // The target is read again here, so a next scene changed during loading is the one entered.
    // Without a JQScene among the parents no switch happens.
    if (JQScene* scene = findParent<JQScene>(this)) scene->SetState(CGameData::sharedGameData()->next_scene);
}
