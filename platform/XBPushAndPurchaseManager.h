#pragma once
// Three small jobs around the writable "TempReposit.sqlite": the local push reminders scheduled while the game
// is away (rows of "PushData" plus two daily reminders for a week), the markers of new things the player has
// not looked at ("AlarmSet", so badges survive a restart) and the pending real-money purchase ("Data").
// One instance for the whole run, engine thread only.

#include <string>
#include <utility>
#include <vector>

#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Object.h"

class XBPushAndPurchaseManager : public stage::Object {
public:
    // Posted (no payload) whenever a "new" marker is stored; the home screen refreshes its alarm marks on it.
    static constexpr const char* kAlarmMarkerStored = "AlarmMarkerStored";
    // A member operation of the callback target taking one object.
    typedef void (stage::Object::*SEL_CallFuncO)(stage::Object*);

    // Marker kinds.
    static constexpr const char* kItem = "Item";
    static constexpr const char* kPlayer = "Player";
    static constexpr const char* kTraining = "Training";
    static constexpr const char* kRankEmblem = "RankEmblem";
    // "Ts" of a pending purchase whose transaction number has not arrived.
    static constexpr const char* kNoTransaction = "transaction_id";

    static XBPushAndPurchaseManager* getInstance();
    static XBPushAndPurchaseManager* inst;
    // Releases the instance (tests: the next getInstance reads the databases again).
    static void destroyInstance();

    XBPushAndPurchaseManager();
    ~XBPushAndPurchaseManager() override;

    virtual stage::Object* getTarget() { return m_target; }
    virtual SEL_CallFuncO getSelector() { return m_selector; }

    // ---- push reminders ----
    // After a resource update: reads the push rows if still absent, then reloads the markers.
    void InitDataDownloadFinish();
    void AddLocalNotification();
    void RemoveLocalNotification();
    // Observers of the tapped-push notifications; they stop the observation of the purchase results.
    void NotificationOnRunning(stage::Object* payload);
    void NotificationAtBackGround(stage::Object* payload);

    // ---- markers ----
    void LoadAlarmSetData();
    // Duplicates are allowed. Refreshes the home screen's badges when it is showing.
    void AddDBAlarmSetData(const std::string& kind, int number);
    void RemoveDBAlarmSetData(const std::string& kind);
    // How many of "Player", "Item" and "Training" hold a marker (0..3).
    int GetAlarmSetData();
    bool IsAlarmPlayer();
    bool IsAlarmItem();
    bool IsAlarmTraining();
    bool IsAlarmRankEmbleData();
    // A marker of the kind whose text equals the number in decimal.
    bool IsAlarmPlayerSeq(int number);
    bool IsAlarmItemSeq(int number);
    bool IsSameAlarmRankEmbleData(int number);

    // ---- pending purchase ----
    void LoadPurchaseSetData();
    // False when the row could not be stored (logged): the purchase must not go on as if it were recorded.
    bool AddDBPurchaseData(int productId, int purchaseSeq);
    void UpdateDBPurchaseData();
    void RemoveDBPurchaseData();
    // Deletes only the rows of that purchase number ("DBseq"), then reloads.
    void RemoveDBPurchaseData(int purchaseSeq);
    // Every stored pending purchase, in row order: (product "ProductID", purchase number "DBseq").
    std::vector<std::pair<int, int>> StoredPurchases();
    // A pending purchase with a non-zero product whose transaction number has arrived.
    bool IsDBPurchaseData();
    // The same, still waiting for its transaction number.
    bool IsDBPurchaseDataNotPPInfo();
    int GetDBPurchaseDataProductID();
    int GetDBPurchaseDataDBSeq();
    std::string GetDBPurchaseDataPayCode();  // "Ts"; "" without a pending purchase
    // "DBseq" may read "<kind>+<friend uin>".
    int GetDBPurchaseDataBuyKind();
    int GetDBPurchaseDataFriendUin();
    void RunPurchaseItem(stage::Object* target, SEL_CallFuncO selector, int productId);
    // Re-arms the purchase-result observers for a pending purchase.
    void RunRePurchaseItem();
    // Ends that watch (a new payment starts: its answers are not the restored purchase's).
    void EndRePurchaseItem();
    void InAppPurchaseSuccess(stage::Object* payload);
    void InAppPurchaseFail(stage::Object* payload);
    void InAppPurchaseTrasaction(stage::Object* payload);

    // ---- state, for the badges and tests ----
    stage::Array* pushRows() const { return m_pushRows; }
    stage::Dict* markers() const { return m_markers; }
    stage::Dict* pendingPurchase() const { return m_pending; }

private:
    void loadPushRows();
    stage::Array* markersOf(const char* kind) const;
    bool hasMarker(const char* kind, int number) const;
    void stopPurchaseObservers(bool withTransaction);
    void callBack(stage::Dict* result);

    stage::Array* m_pushRows = nullptr;  // rows of "PushData" (one reference), null when not read
    stage::Dict* m_markers = nullptr;    // kind -> array of "seq" texts (one reference)
    stage::Dict* m_pending = nullptr;    // first row of "Data" (one reference), null when nothing is pending
    stage::Object* m_target = nullptr;   // callback target, not retained
    SEL_CallFuncO m_selector = nullptr;
};
