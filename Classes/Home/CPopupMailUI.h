#pragma once
// The mailbox popup of the home screen: the club's post list (notices and gift mails) with one row button per
// mail. One instance for the run (m_Inst, null until first use); the home screen builds it hidden on its first
// entry and shows it from its side menu. The row and Close buttons report their touch-up to the caller's handler.

#include <string>

#include "CPopupHandler.h"
#include "stage/Layer.h"

namespace stage {
class LevelSprite;
class Node;
}  // namespace stage

class CPopupMailUI : public stage::Layer {
public:
    static CPopupMailUI* m_Inst;
    // The post list must be rebuilt at the next home entry.
    static bool m_bReloadMail;
    // The instance, made on first use.
    static CPopupMailUI* GetInstance();

    CPopupMailUI();
    ~CPopupMailUI() override;

    // Opens the popup on the parent at z; `lock` is written to the input-busy flag.
    void ShowPopup(stage::Node* parent, const CPopupHandler& handler, bool lock, int z);
    // As ShowPopup for a popup built before, without the opening animation; nothing when never built.
    void ShowPopupNoAni(stage::Node* parent, const CPopupHandler& handler, bool lock, int z);
    // Removes the popup from its parent and writes `lock` to the input-busy flag; nothing without a parent.
    void DisablePopUp(bool lock);
    bool IsShow() const;
    // Rows that still need the user.
    int GetNewMailCount() const;
    // Rebuilds the list from the club's post list.
    void ReloadMailList();
    // Acts on the read reply of the selected row.
    void DeleteMail();
    // The sprite of that unique name in the popup's level, null when none.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;

    // A read request or a row removal is under way.
    bool m_bBusy = false;
};
