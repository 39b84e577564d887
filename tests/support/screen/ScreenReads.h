#pragma once
// What the screen suites read off the popups every screen shares (the top toast, the loading overlay), and the
// check that the scripted game server's script was used up with nothing it did not expect.

#include <gtest/gtest.h>

#include <string>

#include "CConnectLoadingUI.h"
#include "CPopupNoticeTopUI.h"
#include "ScriptedGameServer.h"
#include "stage/TextLabel.h"

// The top toast's text while it shows, "" otherwise.
inline std::string ShownToastText() {
    CPopupNoticeTopUI* toast = CPopupNoticeTopUI::m_Inst;
    if (!toast || !toast->m_bShow || !toast->m_pLabel) return "";
    return toast->m_pLabel->string();
}

// Takes the top toast off while it shows.
inline void ClearShownToast() {
    if (CPopupNoticeTopUI::m_Inst && CPopupNoticeTopUI::m_Inst->m_bShow) CPopupNoticeTopUI::m_Inst->DisablePopUp();
}

// Whether the loading overlay (a request waiting for its reply) shows.
inline bool LoadingOverlayShown() {
    return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown;
}

// Every step of the script answered, and no failure on the server's side.
inline void ExpectScriptDone(const gameserver::ScriptedGameServer& server) {
    EXPECT_EQ(server.stepsLeft(), 0u);
    EXPECT_TRUE(server.failures().empty()) << ::testing::PrintToString(server.failures());
}
