#pragma once
// The mailbox popup of the home screen: the club's posts, the last one on top, each row with one button. A notice
// is read; a gift mail's attachment (an item, a package, player cards or currency) is taken, its row fades out,
// the rows above close the gap and the received things are announced by the received-item popup. One instance
// for the run (m_Inst, null until first use) whose constructor does not touch the engine; the home screen builds
// it hidden on its first entry, opens it from its side menu, sends the read request through its reply states and
// calls DeleteMail on the reply. The Close and row buttons report their touch-up to the caller's handler.

#include <map>
#include <string>

#include "CPopupHandler.h"
#include "stage/Geometry.h"
#include "stage/Layer.h"
#include "stage/ScrollPane.h"

class CPlayerCard;
struct tabMailListInfo;

namespace stage {
class LevelLoader;
class LevelSprite;
class Node;
class TextLabel;
}  // namespace stage

class CPopupMailUI : public stage::Layer, public stage::ScrollPaneDelegate {
public:
    // Row layout: rows are kRowHeight apart in a container kListWidth wide; the view shows kViewHeight.
    static constexpr float kRowHeight = 210;
    static constexpr float kListWidth = 480;
    static constexpr float kViewHeight = 511;
    static constexpr float kTopOffset = 510;  // offset y of the top row at the top: kTopOffset - kRowHeight * n
    static constexpr int kFixedRows = 2;      // a list of this many rows or fewer does not scroll
    // Tags inside a row.
    static constexpr int kButtonTag = 10;
    static constexpr int kButtonTextTag = 11;
    static constexpr int kPictureTag = 12;
    // The band of view y (from the top of the screen) where a row button takes touches, and a tap's drag limit.
    static constexpr float kBandTop = 190;
    static constexpr float kBandBottom = 700;
    static constexpr int kTapLimit = 9;
    static constexpr double kFadeSeconds = 0.3;  // a taken gift row fades out before the list closes the gap

    static CPopupMailUI* m_Inst;
    // The post list must be rebuilt at the next home entry.
    static bool m_bReloadMail;
    // The instance, made on first use.
    static CPopupMailUI* GetInstance();

    CPopupMailUI();
    ~CPopupMailUI() override;

    void onExit() override;
    void draw() override;
    void scrollViewDidScroll(stage::ScrollPane* view) override;
    void scrollViewDidZoom(stage::ScrollPane* view) override;

    // Opens the popup on the parent at z; `lock` is written to the input-busy flag.
    void ShowPopup(stage::Node* parent, const CPopupHandler& handler, bool lock, int z);
    // As ShowPopup for a popup built before, without the opening animation, on the saved scroll offset; nothing
    // when never built.
    void ShowPopupNoAni(stage::Node* parent, const CPopupHandler& handler, bool lock, int z);
    void InitPopUp(stage::Node* parent, int z);
    void InitMailList();
    // Removes the popup from its parent and writes `lock` to the input-busy flag; nothing without a parent.
    void DisablePopUp(bool lock);
    bool IsShow() const;
    // Rows that still need the user: every gift mail and every notice not yet read.
    int GetNewMailCount() const;
    // Rebuilds the list from the club's post list (nothing when it was never built).
    void ReloadMailList();
    // Acts on the read reply of the selected row: a notice takes its read look, a gift row fades out.
    void DeleteMail();
    // Removes the selected gift row (scheduled 0.3 s after DeleteMail) and announces what it carried.
    void ResetMailList(float dt);
    // The sprite of that unique name in the popup's level, null when none.
    stage::LevelSprite* GetLHSprite(const std::string& name) const;
    // The body text of a row: a notice's contents, or a template text filled by the post's mail id.
    void EditContentText(stage::Node* row, int index, int textId, const std::string& name);
    void EditContentText(stage::Node* row, int index);
    // Touch-began of Close and of every row button.
    void EventButtonDown(stage::TouchRecord* record);

    // The touch-up of a row button the caller hands on: whether it is a tap on the button (it was pressed, the
    // release lies in the band and on the button, and the finger moved at most 9 points); restores the button's
    // look either way. The row's index goes to `index`.
    bool RowButtonReleased(stage::TouchRecord* record, int& index);
    bool IsCloseButton(const stage::Node* sprite) const;

    // The template text of a gift mail filled by its mail id (first "#[]" the name, the sender, the amount).
    static std::string FillMailText(std::string text, const tabMailListInfo& post, const std::string& name);

    // For tests and the home screen.
    stage::ScrollPane* GetScrollView() const { return m_pScrollView; }
    stage::Node* RowAt(int index) const;
    int GetMailCount() const { return m_nMailCount; }
    int GetSelectIndex() const { return m_nSelectIndex; }
    void SetSelectIndex(int index) { m_nSelectIndex = index; }

    // A read request or a row removal is under way.
    bool m_bBusy = false;

private:
    void WireButtons();
    void RunEffectLines();
    void ShowNoticeRead(stage::Node* row);
    // The labels of a row's common frame that its kind fills.
    struct RowLabels {
        stage::TextLabel* title = nullptr;
        stage::TextLabel* days = nullptr;
    };
    void BuildRow(stage::Node* row, int index);
    stage::LevelSprite* AddRowSprite(stage::Node* row, const char* name, const char* image, const char* sheet, float x,
                                     float y);
    RowLabels AddRowFrame(stage::Node* row, const tabMailListInfo& post);
    void AddButtonText(stage::Node* row, int frame);
    void FillNoticeRow(stage::Node* row, int index, const tabMailListInfo& post, stage::TextLabel* title);
    void FillGiftRow(stage::Node* row, int index, const tabMailListInfo& post, const RowLabels& labels);
    void AddManagerPicture(stage::Node* row);
    std::string AddGiftCard(stage::Node* row, const tabMailListInfo& post);
    std::string AddGiftBox(stage::Node* row, const tabMailListInfo& post);
    void PlaceList(bool animated, bool removedBottom);
    void DestroyCards();

    stage::LevelLoader* m_pLoader = nullptr;  // owned, made by the first ShowPopup
    stage::Layer* m_pMainLayer = nullptr;
    stage::Layer* m_pRootLayer = nullptr;
    stage::Layer* m_pContainer = nullptr;
    stage::ScrollPane* m_pScrollView = nullptr;
    stage::LevelSprite* m_pCloseButton = nullptr;
    stage::LevelSprite* m_pEffectLine[2] = {};
    CPopupHandler m_handler;
    stage::Point m_ptTouchStart;
    int m_nSelectIndex = -1;
    int m_nMailCount = 0;
    std::string m_strDays;
    stage::Point m_ptSavedOffset;
    std::map<stage::Node*, CPlayerCard*> m_mapPlayerCard;  // the card widgets of card rows, owned
};
