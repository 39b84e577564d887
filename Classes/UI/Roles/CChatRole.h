#pragma once
// CChatRole: what the scene base and the top bar ask of the chat, which lives above the UI: the per-frame pump of
// the chat library and whether the chat window shows. The wiring installs the chat bridge; with none installed
// there is no chat (nothing pumped, no window).

class CChatRole {
public:
    virtual ~CChatRole() = default;
    // Once per drawn frame, from the scene base.
    virtual void OnFrame() = 0;
    // The chat window exists and is visible (screens ignore their own buttons meanwhile).
    virtual bool ChatWindowVisible() const = 0;

    static CChatRole* Installed();
    static void Install(CChatRole* role);
};
