// The settings screen's options and coupon tabs: the four on/off rows (push changed on the server first), the
// version line, the account and notice buttons, the coupon field with its cursor and checks, the coupon request
// and the mail refresh after it, and the state check that ends each request.
#include <cstdio>

#include "UiConventions.h"
#include "CConnectLoadingUI.h"
#include "CGameData.h"
#include "CPopupNoticeTopUI.h"
#include "CPopupNoticeUI.h"
#include "CScreenSeams.h"
#include "CSetting.h"
#include "CTesselSDK.h"
#include "CYvNet.h"
#include "GLVCrypto.h"
#include "GameStrings.h"
#include "JqHelpers.h"
#include "JqSound.h"
#include "PacketsIds.h"
#include "PlatformBridge.h"
#include "stage/Actions.h"
#include "stage/LevelLoader.h"
#include "stage/LevelSprite.h"
#include "stage/Settings.h"
#include "stage/Sound.h"
#include "stage/TextLabel.h"

namespace {

constexpr const char* kSheet = "Setting.pshs";
constexpr const char* kSheetImage = "Setting_Image0";
constexpr const char* kResultSheet = "Result.pshs";
constexpr const char* kCommonSheet = "Popup_Common.pshs";
// Shared by the input field, the hidden measuring label and the cursor; with different sizes the
// measured width would no longer match the typed text.
constexpr float kFieldSize = 20;
// Cursor position for text of zero width; draw adds half the measured width to it.
constexpr float kCursorX = 290;

// The settings key of each option.
constexpr const char* kOptionKeys[CSetting::OPTION_COUNT] = {"OP_BGM", "OP_FX", "OP_VOICE", "PushOn"};

// A refused coupon's toast by the server's result code.
struct CouponRefusal {
    int code;
    int text;
};
// Codes are matched exactly. One that isn't listed gives 0 in CouponRefusalText, which CheckState
// turns into the error notice.
constexpr CouponRefusal kCouponRefusals[] = {
    {-33, CSetting::kTextCouponCharacters},
    {-34, CSetting::kTextCouponExpired},
    {-36, CSetting::kTextCouponLimit},
    {-37, CSetting::kTextCouponUsed},
};

// Takes an unsigned char so that bytes from 0x80 up compare as large values and fall outside the
// three ASCII ranges.
bool IsAsciiAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Side 0 (on) or 1 (off) and the option of a button named "op_%d_%d"; false for another name.
bool OptionOf(const std::string& name, int& side, int& option) {
    // The name carries the side first, while the button arrays are indexed by option first:
    // "op_1_3" gives side 1, option 3, which is m_pOptionButton[3][1]. The range checks keep both
    // numbers valid as array indexes.
    return std::sscanf(name.c_str(), "op_%d_%d", &side, &option) == 2 && side >= 0 && side <= 1 && option >= 0 &&
           option < CSetting::OPTION_COUNT;
}

}  // namespace

// ---- rules ----

int CSetting::CouponRefusalText(int code) {
    for (const CouponRefusal& row : kCouponRefusals)
        if (row.code == code) return row.text;
    return 0;
}

// The checks run in a fixed order, so a code with several faults reports the first. The length is
// counted in bytes: four characters of three bytes each make 12 and pass it, then fail the
// character check.
int CSetting::CouponCheck(const std::string& code) {
    if (code.empty()) return kTextCouponEmpty;
    if (code.size() != static_cast<std::size_t>(kCouponLength)) return kTextCouponLength;
    for (unsigned char c : code)
        if (!IsAsciiAlnum(c)) return kTextCouponCharacters;
    return 0;
}

// ---- the options tab ----

void CSetting::InitTab1() {
    // Each row fills both sides of the button and caption arrays before drawing itself, and
    // DrawOptionRow reads m_bOption, so the option copies must already hold their values here.
    stage::Node* tab = m_pTab[1];
    char name[32];
    for (int k = 0; k < OPTION_COUNT; ++k) {
        // Rows go downwards 115 apart: 628, 513, 398 and 283 for k from 0 to 3.
        const float y = 628 - 115 * static_cast<float>(k);
        // The picture names count from 01 while the options count from 0, hence k + 1.
        std::snprintf(name, sizeof name, "st_option_icon_%.2d", k + 1);
        m_pLoader->newSprite(name, kSheetImage, kSheet, tab)->setPosition(97, y + 11);
        std::snprintf(name, sizeof name, "st_option_txt_%.2d", k + 1);
        m_pLoader->newSprite(name, kSheetImage, kSheet, tab)->setPosition(97, y - 23);
        const float x[2] = {240, 414};
        const char* captions[2] = {"st_on_dis", "st_off_dis"};
        const char* captionAnims[2] = {"Setting_OnText", "Setting_OffText"};
        for (int side = 0; side < 2; ++side) {
            stage::LevelSprite* button = m_pLoader->newSprite("st_option_btn_dis", "Setting_Button", kSheet, tab);
            std::snprintf(name, sizeof name, "op_%d_%d", side, k);
            // The touch handlers learn the side and the option from this name alone, so its format
            // must stay in step with OptionOf.
            button->setUniqueName(name);
            button->setPosition(x[side], y);
            m_pOptionButton[k][side] = button;
            stage::LevelSprite* caption = m_pLoader->newSprite(captions[side], captionAnims[side], kSheet, tab);
            caption->setPosition(x[side], y);
            m_pOptionCaption[k][side] = caption;
        }
        DrawOptionRow(k);
        m_pLoader->newSprite("rs_expline", "Image0", kResultSheet, tab)->setPosition(285, y - 51);
    }
    m_pAccount = m_pLoader->newSprite("st_option_btn_account", "Setting_Account", kSheet, tab);
    m_pAccount->setPosition(176, 155);
    // Only hidden, not left out, so m_pAccount stays a valid pointer; EventBlueUp checks the
    // visibility again before it opens anything.
    m_pAccount->setVisible(tesselsdk::CTesselSDK::hasSwitchAccount());
    m_pNoticeButton = m_pLoader->newSprite("pop_btn04", "PU_COM_Button3", kCommonSheet, tab);
    m_pNoticeButton->setPosition(393, 155);
    m_pNoticeCaption = m_pLoader->newSprite("st_option_btn_txt01", "Setting_OP_Text0", kSheet, tab);
    m_pNoticeCaption->setPosition(393, 155);
    const std::string build = PlatformBridge::shared()->getBuildVersion();
    const std::string resources = stage::Settings::shared().getString("GLENVAR_RESOURCE_VERSION");
    char line[160];
    // A longer line is cut at 159 characters plus the terminator.
    std::snprintf(line, sizeof line, "Ver %s ( %s )", build.c_str(), resources.c_str());
    m_pVersion = stage::TextLabel::create(line, kVersionFont, 16);
    // Anchored at its right edge, so a longer version text grows to the left from x 495.
    m_pVersion->setAnchorPoint(stage::Point(1, 0.5f));
    m_pVersion->setPosition(495, 205);
    tab->addChild(m_pVersion);
}

void CSetting::DrawOptionRow(int option) {
    // The selected side gets frame 1 and the other frame 0. With the option on, selected is 0, so
    // the "on" button is lit and the "off" button is dark.
    const int selected = m_bOption[option] ? 0 : 1;
    for (int side = 0; side < 2; ++side) {
        const int frame = side == selected ? 1 : 0;
        m_pOptionButton[option][side]->setFrame(frame);
        m_pOptionCaption[option][side]->setFrame(frame);
    }
}

void CSetting::EventOptionDown(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    int side = 0, option = 0;
    if (!button || !OptionOf(button->uniqueName(), side, option)) return;
    // Only the pressed side is lit; the other keeps its frame, so both can be lit until the
    // release settles the row.
    m_pOptionButton[option][side]->setFrame(1);
    m_pOptionCaption[option][side]->setFrame(1);
}

void CSetting::EventOptionUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    int side = 0, option = 0;
    if (!button || !OptionOf(button->uniqueName(), side, option)) return;
    if (!IsTouchInside(touch)) {
        // A release outside cancels the press: m_bOption hasn't changed yet, so redrawing from it
        // restores the row.
        DrawOptionRow(option);
        return;
    }
    m_pOptionButton[option][side]->setFrame(1);
    m_pOptionCaption[option][side]->setFrame(1);
    const bool on = side == 0;
    // Leaving here also keeps a tap on the active push side from sending a request.
    if (m_bOption[option] == on) return;  // the side already shown: nothing changes
    m_pOptionButton[option][1 - side]->setFrame(0);
    m_pOptionCaption[option][1 - side]->setFrame(0);
    SetOption(option, on);
    // Writes out the key SetOption has just set. For push no key is set yet; CheckState stores and
    // flushes that one after the server accepts.
    stage::Settings::shared().flush();
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
}

void CSetting::SetOption(int option, bool on) {
    // The local copy and the shared flag change together, before any request goes out. For push,
    // CheckState later reads the shared flag to learn which value was asked for.
    m_bOption[option] = on;
    *m_pSharedOption[option] = on ? 1 : 0;
    stage::Settings& settings = stage::Settings::shared();
    switch (option) {
        case OPTION_MUSIC:
            settings.setBool(kOptionKeys[option], on);
            if (on) {
                // The volume is restored before the track starts, so the music is audible from its
                // beginning.
                stage::Sound::shared().setMusicVolume(1.0f);
                JqPlaySound(kMusic, true, SOUND_TYPE_BGM);
            } else {
                stage::Sound::shared().stopMusic();
            }
            break;
        case OPTION_EFFECTS:
        case OPTION_VOICE:
            settings.setBool(kOptionKeys[option], on);
            break;
        case OPTION_PUSH:
            // Stored only once the server has taken it.
            m_nScreenState = SCREEN_PUSH_SENT;
            // The state is set and the check started before Send, so an answer that moves the
            // state can't be overwritten by the "sent" value.
            StartCheckState();
            CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, false, UI_Z_OVERLAY);
            CYvNet::getInstance()->Send(API_JQ_CS_SET_PUSH, true);
            break;
        default:
            break;
    }
}

void CSetting::EventBlueDown(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    if (!button) return;
    button->setFrame(1);
    // The notice and coupon buttons have their caption as a separate sprite, which must change
    // frame with them; the account button has none here.
    if (button == m_pNoticeButton) m_pNoticeCaption->setFrame(1);
    if (button == m_pCouponButton) m_pCouponCaption->setFrame(1);
}

void CSetting::EventBlueUp(stage::TouchRecord* touch) {
    if (Blocked()) return;
    stage::LevelSprite* button = touch ? touch->levelSprite() : nullptr;
    if (!button) return;
    // The frames are reset before the inside test, so a finger lifted elsewhere doesn't leave the
    // button looking pressed.
    button->setFrame(0);
    if (button == m_pNoticeButton) m_pNoticeCaption->setFrame(0);
    if (button == m_pCouponButton) m_pCouponCaption->setFrame(0);
    if (!IsTouchInside(touch)) return;
    JqPlaySound(UI_SOUND_CLICK, false, SOUND_TYPE_EFFECT);
    if (button == m_pAccount) {
        if (m_pAccount->isVisible()) PlatformBridge::openDashboard(1);
    } else if (button == m_pNoticeButton) {
        CPopupNoticeUI::GetInstance()->ShowOKPopup(this, kTextNoticeButton, nullptr, nullptr, true, 100, true);
    } else if (button == m_pCouponButton) {
        SendCoupon();
    }
}

// ---- the coupon tab ----

void CSetting::InitTab2() {
    stage::Node* tab = m_pTab[2];
    m_pLoader->newSprite("st_coupon_title", kSheetImage, kSheet, tab)->setPosition(285, 612);
    m_pCouponBox = m_pLoader->newSprite("st_coupon_txtbox", kSheetImage, kSheet, tab);
    m_pCouponBox->setPosition(285, 494);
    m_pCouponField = stage::TextInput::create(GetStringData(kTextCouponPlaceholder), stage::Size(400, 26),
                                              stage::HAlign::Center, kFont, kFieldSize);
    m_pCouponField->setColor(stage::Color3{0, 0, 0});
    m_pCouponField->setDelegate(this);
    m_pCouponField->setPosition(285, 494);
    m_pCouponField->setAutoScroll(true, tab, kFont, kFieldSize);
    tab->addChild(m_pCouponField, 3);
    // Never shown; it exists so that draw can measure the typed text in the field's own font and
    // size.
    m_pCouponMeasure = stage::TextLabel::create("", kFont, kFieldSize);
    m_pCouponMeasure->setPosition(kHiddenX, 0);
    m_pCouponMeasure->setVisible(false);
    tab->addChild(m_pCouponMeasure, 100);
    m_pCouponCursor = stage::TextLabel::create("|", kFont, kFieldSize);
    // Takes its height from the field, which must therefore be placed first: 494 + 2 gives 496.
    m_pCouponCursor->setPosition(kCursorX, m_pCouponField->position().y + 2);
    m_pCouponCursor->setColor(stage::Color3{0, 162, 255});
    m_pCouponCursor->setVisible(false);
    tab->addChild(m_pCouponCursor, 100);
    m_pCouponButton = m_pLoader->newSprite("pop_btn04", "PU_COM_Button3", kCommonSheet, tab);
    m_pCouponButton->setPosition(285, 387);
    m_pCouponCaption = m_pLoader->newSprite("st_coupon_btntxt", "Setting_CP_Text0", kSheet, tab);
    m_pCouponCaption->setPosition(285, 387);
    m_pLoader->newSprite("rs_expline", "Image0", kResultSheet, tab)->setPosition(285, 307);
    m_pLoader->newSprite("rs_expline", "Image0", kResultSheet, tab)->setPosition(285, 137);
}

void CSetting::EventCouponInputDown(stage::TouchRecord*) {}

void CSetting::EventCouponInputUp(stage::TouchRecord* touch) {
    if (Blocked() || !IsTouchInside(touch)) return;
    // Attaching the field leads to onTextInputAttach, which shows the cursor and turns editing on.
    m_pCouponField->attach();
}

bool CSetting::onTextInputAttach(stage::TextInput* input) {
    m_pCouponCursor->setPositionY(input->position().y + 2);
    m_pCouponCursor->setVisible(true);
    // Clears an earlier blink first, so attaching again doesn't leave two of them running on the
    // cursor.
    m_pCouponCursor->stopAllActions();
    m_pCouponCursor->runAction(stage::act::repeatForever(stage::act::blink(1.0, 1)));
    m_bEditing = true;
    return false;
}

bool CSetting::onTextInputDetach(stage::TextInput*) {
    // Stopped before hiding, since a blink still running could make the cursor visible again.
    m_pCouponCursor->stopAllActions();
    m_pCouponCursor->setVisible(false);
    m_bEditing = false;
    return false;
}

bool CSetting::onTextInputInsert(stage::TextInput* input, const char* text, int length) {
    // With the notice popup up, the input is answered before the newline test, so a return key
    // doesn't end the editing.
    if (CPopupNoticeUI::m_Inst && CPopupNoticeUI::m_Inst->m_bShow) return true;
    // Only the first byte is tested, so a newline ends the editing when it leads the inserted
    // text, not when it follows other characters.
    if (length > 0 && text && text[0] == '\n') input->detach();
    return false;
}

bool CSetting::onTextInputDelete(stage::TextInput*, const char*, int) {
    return false;
}

void CSetting::draw() {
    stage::Layer::draw();
    // The field is null until the coupon tab is built, and the text is measured only while it is
    // being edited.
    if (!m_bEditing || !m_pCouponField) return;
    const std::string& text = m_pCouponField->text();
    m_pCouponMeasure->setString(text);
    // The text is centred, so its right end lies half its width from the middle: a width of 80
    // puts the cursor at 290 + 40 = 330.
    float x = kCursorX + m_pCouponMeasure->contentSize().width / 2;
    // With nothing typed the cursor is moved far off to the right, out of the way of the
    // placeholder.
    if (text.empty()) x += kHiddenX;
    m_pCouponCursor->setPositionX(x);
}

void CSetting::Toast(int textId) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup(this, textId, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CSetting::Toast(const std::string& text) {
    CPopupNoticeTopUI::GetInstance()->ShowPopup(this, text, 0, nullptr, UI_Z_TOAST, kToastSeconds);
}

void CSetting::SendCoupon() {
    // Editing ends first, whatever the check then decides, so the cursor is gone before a toast or
    // the loading layer appears.
    if (m_bEditing) m_pCouponField->detach();
    std::string code = m_pCouponField->text();
    const int refused = CouponCheck(code);
    // This text alone has a "#[]" mark to fill in, here with 12; without the mark it is shown as
    // it stands.
    if (refused == kTextCouponLength) {
        std::string text = GetStringData(kTextCouponLength);
        const std::size_t mark = text.find("#[]");
        if (mark != std::string::npos) text.replace(mark, 3, std::to_string(kCouponLength));
        Toast(text);
        return;
    }
    if (refused != 0) {
        Toast(refused);
        return;
    }
    // Runs after the check, so the code holds only ASCII letters and digits. Lower case is folded
    // before encryption, so both spellings of a code give the same input: 'b' becomes 'B'.
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    CYvNet* net = CYvNet::getInstance();
    // The coupon id has to be in place before Send, since the request call itself carries no code.
    net->SetEventCouponID(GLVCrypto::encryptCoupon(code).c_str());
    m_nScreenState = SCREEN_COUPON_SENT;
    StartCheckState();
    CConnectLoadingUI::GetInstance()->EnableConnectLayer(this, true, UI_Z_OVERLAY);
    net->Send(API_JQ_CS_INVITE_COUPON, true);
}

// ---- the state check ----

void CSetting::CheckState(float) {
    CYvNet& net = *CYvNet::getInstance();
    CGameData* data = CGameData::sharedGameData();
    // Each finished state stops the check, removes the loading layer and returns to idle before
    // acting on the result. SCREEN_COUPON_ACCEPTED isn't handled here: it keeps waiting until the
    // mail refresh is reported.
    switch (m_nScreenState) {
        case SCREEN_FAILED: {
            StopCheckState();
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            m_nScreenState = SCREEN_IDLE;
            if (m_nFailedReply == API_JQ_SC_INVITE_COUPON || m_nFailedReply == API_JQ_SC_EVENT_INVITE_COUPON) {
                // A result of -34 gives the "expired" toast; a code outside the table gives 0 and
                // so the error notice.
                const int text = CouponRefusalText(m_nFailedCode);
                if (text != 0)
                    Toast(text);
                else
                    ShowErrorNotice();
                // A failed coupon leaves here, so the push option below isn't touched.
                break;
            }
            if (m_nFailedReply == API_JQ_SC_SET_PUSH) {
                // The row, the copy and the shared flag go back to what the server still holds.
                const bool asked = data->push_on != 0;
                // The shared flag still holds the value asked for, and its opposite is the old
                // one: a failed switch-on has push_on 1, so the copy becomes false, the flag 0 and
                // the row "off". The stored key needs no undoing, as it is written only on
                // acceptance.
                m_bOption[OPTION_PUSH] = !asked;
                data->push_on = asked ? 0 : 1;
                DrawOptionRow(OPTION_PUSH);
            }
            ShowErrorNotice();
            break;
        }
        case SCREEN_PUSH_ACCEPTED:
            StopCheckState();
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            m_nScreenState = SCREEN_IDLE;
            PlatformBridge::unregistNotification(net.member_no, data->push_on != 0);
            // First point at which the push choice reaches the settings, so a failed or unanswered
            // request leaves the old value stored.
            stage::Settings::shared().setInt(kOptionKeys[OPTION_PUSH], data->push_on ? 1 : 0);
            stage::Settings::shared().flush();
            break;
        case SCREEN_MAIL_REFRESHED:
            StopCheckState();
            if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
            m_nScreenState = SCREEN_IDLE;
            // The used code is cleared only on success; after a refusal it stays in the field and
            // can be corrected.
            m_pCouponField->clearAndRefresh();
            if (m_bEditing) m_pCouponField->detach();
            CScreenSeams::ReloadMailList();
            Toast(kTextCouponDone);
            break;
        default:
            break;  // a request is still in flight
    }
}
