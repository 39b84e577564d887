#pragma once
// CChattingUI: the chat window over the home screen. Two views, the world view (the room's public lines, system
// lines and notices) and the whisper view (lines to and from one club), an input bar whose text field follows the
// soft keyboard, a button that links one of the user's cards to the chat, and tabs between the views. The chat
// bridge makes the one window on the first room entry, attaches it to the home screen, shows it and feeds it the
// received lines; the window sends what the user types through the chat library and never adds its own line: a
// sent line shows when the room relays it back. Each list keeps the newest 150 lines.
//
// Line composition (body kinds, names, VIP emblems, card links, notices) is in CChattingUILines.cpp.

#include <string>
#include <vector>

#include "DisplayInfo.h"
#include "r4x/ChatTypes.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"
#include "stage/TextInput.h"
#include "stage/TouchObservers.h"

namespace stage {
class LevelLoader;
class LevelSprite;
class Sprite;
class TextLabel;
}  // namespace stage

class CPopupSelectCardUI;

class CChattingUI : public stage::Layer, public stage::ScrollPaneDelegate, public stage::TextInputDelegate {
public:
    using User = r4x::client::ver_01::User;

    // The kind of a line and of a view.
    enum eChatting { kChatSystem = 0, kChatWorld = 1, kChatWhisper = 2 };

    static constexpr const char* kLevelFile = "Levels/Chatting.plhs";
    static constexpr const char* kInputFont = "fonts/DFYuanW7-GBK.ttfBD";
    static constexpr const char* kNoticeFont = "fonts/DFYuanW7-GBK.ttf";
    static constexpr float kLineFontSize = 15;
    static constexpr float kViewWidth = 459;
    static constexpr float kWorldHeight = 490;
    static constexpr float kWhisperHeight = 460;
    static constexpr float kRow = 30;
    static constexpr int kMaxLines = 150;
    static constexpr float kLineWidth = 445;
    static constexpr float kWrapLimit = 476;
    static constexpr float kKeyPadBase = 111;
    static constexpr float kPanelScale = 49;
    static constexpr float kHiddenX = -5000;
    static constexpr int kCardCooldown = 30;
    static constexpr int kCardTagBase = 100000;
    static constexpr int kStarTagBase = 10000;
    static constexpr int kPlayerPopupZ = 30000;
    static constexpr int kConnectZ = 1000;
    // Texts.
    static constexpr int kTextPlaceholder = 1990000;
    static constexpr int kTextKindLabel = 1990001;  // + eChatting
    static constexpr int kTextWhisperLabel = 1990003;
    static constexpr int kTextTargetLine = 1990005;  // also the whisper name the user sent
    static constexpr int kTextReceivedName = 1990006;
    static constexpr int kTextCardCooldown = 1990007;
    static constexpr int kTextNoTarget = 1990008;

    CChattingUI();
    ~CChattingUI() override;

    // ---- engine ----
    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool touchBegan(stage::Touch* touch) override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane*) override {}
    bool onTextInputAttach(stage::TextInput* input) override;
    bool onTextInputDetach(stage::TextInput* input) override;
    bool onTextInputInsert(stage::TextInput* input, const char* text, int length) override;
    bool onTextInputDelete(stage::TextInput*, const char*, int) override { return false; }

    // ---- called by the chat bridge ----
    void InitChatting();
    void ShowChat();
    void ChangeChatView(int kind, const std::string& name, int value = 0);
    void CloseChattingLayer();
    void MakeChattingString(User user, std::string body, stage::Color3 colour, int kind, const User* target);
    void MakeSecretChattingString(User user, std::string body, stage::Color3 colour, int kind, const User* target);

    // ---- line composition ----
    // Adds the VIP emblem of a kind-1 or kind-4 body at x (two decimal digits after the kind; no grade or no image
    // draws nothing and leaves x) and returns the body from its fourth character.
    std::string MakeVipLevelImg(const std::string& body, stage::Node* line, int& x);
    // The byte index where the text must break: the shortest prefix, at a character boundary, already wider than
    // the width; -1 when it fits.
    static int NextLineCharCount(const char* text, stage::TextLabel* label, int width);
    void ChatitingDown(stage::TouchRecord* record);
    void ChatitingUp(stage::TouchRecord* record);

    // ---- buttons, keyboard, card picker ----
    void EventChattingInputDown(stage::TouchRecord* record);
    void EventChattingInputUp(stage::TouchRecord* record);
    void EventPopupButtonUp(stage::TouchRecord* record);
    void CheckKeyPadHeight(float dt);
    void UpdateViewSize(float dt);
    void EndMove();

    // ---- inspection ----
    stage::Node* ChatList() const { return m_pChatList; }
    stage::Node* SecretList() const { return m_pSecretList; }
    stage::ScrollPane* ChatView() const { return m_pChatView; }
    stage::ScrollPane* SecretView() const { return m_pSecretView; }
    stage::Sprite* Separator() const { return m_pSeparator; }
    stage::TextInput* InputField() const { return m_pInputField; }
    stage::Layer* MainLayer() const { return m_pMainLayer; }
    stage::Node* Header() const { return m_pHeader; }
    stage::TextLabel* SecretTarget() const { return m_pSecretTarget; }
    stage::TextLabel* Caret() const { return m_pCaret; }
    stage::LevelSprite* Sprite(const std::string& name) const;
    CPopupSelectCardUI* CardPicker() const { return m_pCardPicker; }
    const std::vector<Display_Info>& DisplayInfos() const { return m_vecDisplayInfo; }
    const User& SecretUser() const { return m_SecretUser; }
    float ChatListHeight() const { return m_fChatListHeight; }
    float SecretListHeight() const { return m_fSecretListHeight; }
    float KeyPadHeight() const { return m_fKeyPadHeight; }
    bool KeyPadMoving() const { return m_bKeyPadMoving; }
    bool SendPressed() const { return m_bSendPressed; }
    bool AttachIME() const { return m_bAttachIME; }
    int ChatLineCount() const { return m_nChatLineCount; }
    int SecretLineCount() const { return m_nSecretLineCount; }
    stage::Point MainLayerRest() const { return m_ptMainLayerRest; }
    stage::Point PanelMidRest() const { return m_ptPanelMidRest; }

private:
    struct ListState {
        stage::Node* list;
        stage::ScrollPane* view;
        int* counter;
        float* height;
    };
    bool Ignored() const;
    // the first build, in its order
    void BuildWindow();
    void BuildInputBar();
    void BuildViews();
    void BuildWhisperMarks();
    void EmptyViews();
    void SetTabs(bool world);
    void Send();
    void ResetInputBar();
    void HideWindow();
    void AttachCard();
    void ShowCardPicker();
    void MakeRoom(const ListState& s);
    void AppendLine(const ListState& s, stage::Node* line);
    void RestoreInputBar();
    // Composition helpers.
    stage::TextLabel* Label(const std::string& text, stage::Color3 colour, float size = kLineFontSize);
    void AddNameLabel(stage::Node* line, const std::string& name, int tag, stage::Color3 colour, int& x);
    void PlainContent(stage::Node* line, const std::string& body, stage::Color3 colour, int x, float* height);
    void NoticeContent(stage::Node* line, const std::string& record, int& x, float* height);
    stage::TextLabel* CardLabel(int recordIndex, stage::Color3 colour);
    void WhisperName(const User& user, const User* target, std::string& name, int& tag) const;
    void SetHostLabel(const std::string& text);

    std::vector<Display_Info> m_vecDisplayInfo;
    bool m_bButtonPressed = false;
    bool m_bSendPressed = false;
    bool m_bKeyPadMoving = false;
    int m_nChatLineCount = 0;
    int m_nSecretLineCount = 0;
    float m_fKeyPadHeight = 0;
    float m_fChatListHeight = 0;
    float m_fSecretListHeight = 0;
    int64_t m_nLastCardSendTime = 0;
    bool m_bAttachIME = false;
    std::string m_strPressedButton;
    stage::Node* m_pChatList = nullptr;
    stage::Node* m_pSecretList = nullptr;
    stage::Layer* m_pMainLayer = nullptr;
    stage::Node* m_pHeader = nullptr;
    stage::ScrollPane* m_pChatView = nullptr;
    stage::ScrollPane* m_pSecretView = nullptr;
    stage::TextInput* m_pInputField = nullptr;
    stage::TextLabel* m_pInputMirror = nullptr;
    stage::TextLabel* m_pCaret = nullptr;
    stage::TextLabel* m_pSecretTarget = nullptr;
    stage::Sprite* m_pSeparator = nullptr;
    stage::Point m_ptMainLayerRest;
    stage::Point m_ptPanelMidRest;
    stage::LevelLoader* m_pLoader = nullptr;      // owned
    CPopupSelectCardUI* m_pCardPicker = nullptr;  // owned reference
    User m_SecretUser{"-1", "Guest"};
};
