#pragma once
// What the chat area asks of the screens above it.
//
// CChatHostRole: the screen that hosts the chat window (the home screen). The window shows the last chat line in
// the host's chat label while it is hidden, and clears the host's pressed-button record when it leaves or when a
// chat room cannot be entered.
//
// CTickerMatchHost: the in-match layer. The notice ticker stands higher there (y 730) and takes no touches.

#include <string>

class CChatHostRole {
public:
    virtual ~CChatHostRole() = default;
    // The host's chat label: the text of the newest world line or whisper; empty shows the label's own look.
    virtual void SetChatLabel(const std::string& text) = 0;
    // Forgets the name of the pressed button and the pressed flag.
    virtual void ClearPressedButton() = 0;
};

class CTickerMatchHost {
public:
    virtual ~CTickerMatchHost() = default;
    virtual bool IsMatchLayer() const = 0;
};
