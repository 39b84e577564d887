/*
 * Schedules local reminders and keeps two small tables, markers and pending purchases, mirrored in
 * memory. Push rows are read once from the balance database; the reminders built from them are
 * added and removed as a set. Marker and purchase changes go to the repository database first and
 * are then reloaded, so the cached members follow what was really stored. Purchase results arrive
 * as notifications: the handlers pass them to the remembered target, stop observing and, after a
 * failure, delete the stored purchase.
 */
#include "XBPushAndPurchaseManager.h"

#include <cstdlib>
#include <ctime>
#include <string>

#include "PlatformGameRole.h"
#include "GameStrings.h"
#include "PlatformBridge.h"
#include "ZKSQLiteHelper.h"
#include "stage/Clock.h"
#include "stage/Log.h"
#include "stage/NotificationCenter.h"
#include "stage/Text.h"

XBPushAndPurchaseManager* XBPushAndPurchaseManager::inst = nullptr;

namespace {
// The balance database is only read here; the repository database is also written, with markers
// and purchases in separate tables.
constexpr const char* kBalanceDb = "BallanceData.sqlite";
constexpr const char* kRepositoryDb = "TempReposit.sqlite";
constexpr const char* kPushTable = "PushData";
constexpr const char* kAlarmTable = "AlarmSet";
constexpr const char* kPurchaseTable = "Data";

// These names must match, letter for letter, the ones PlatformBridge's receivers queue; otherwise
// the observers never fire.
constexpr const char* kPurchaseSuccess = "RossaPlusPurchaseSuccess";
constexpr const char* kPurchaseFail = "RossaPlusPurchaseFail";
constexpr const char* kPurchaseTransaction = "RossaPlusPurchaseSaveTrasactionID";
constexpr const char* kPushOnRunning = "kLocalPushNotificationOnRunning";
constexpr const char* kPushAtBackground = "kLocalPushNotificationAtBackGround";

// Push row types that are scheduled (others are only cancelled).
constexpr int kTypeAfterTime = 1;   // a reminder "Time" seconds after leaving
constexpr int kTypeMatchBalls = 3;  // a reminder about match balls

// The two daily reminders, each scheduled for a week: local time of day, first id, string id.
struct DailyReminder {
    int hour, minute;
    // Day i uses firstId + i, so a week takes 5000 to 5006 and 6000 to 6006. The ranges must not
    // overlap, since an id is all that removal has to go by.
    int firstId;
    int stringId;
};
// AddLocalNotification sizes its arrays and inner loop for exactly two entries, while
// RemoveLocalNotification walks this whole table. A third entry needs both sides to agree.
constexpr DailyReminder kDaily[] = {
    {18, 0, 5000, 2120026},
    {19, 20, 6000, 2120025},
};
constexpr int kDailyDays = 7;
constexpr std::int64_t kDaySeconds = 86400;

// A kind missing from this list gets no marker list, so LoadAlarmSetData skips its rows even
// though they are in the table.
const char* const kMarkerKinds[] = {XBPushAndPurchaseManager::kItem, XBPushAndPurchaseManager::kPlayer,
                                    XBPushAndPurchaseManager::kTraining, XBPushAndPurchaseManager::kRankEmblem};
// Kinds counted by the home screen's badge ("RankEmblem" is not).
const char* const kBadgeKinds[] = {XBPushAndPurchaseManager::kPlayer, XBPushAndPurchaseManager::kItem,
                                   XBPushAndPurchaseManager::kTraining};

// The select answer for an empty table: one dictionary whose "query_result" is "OK".
bool isStatusAnswer(stage::Dict* row) {
    return row && row->getString("query_result") == "OK";
}

int intOf(const std::string& text) {
    return stage::Text(text).intValue();
}

bool nonEmpty(const stage::Array* list) {
    return list && list->count() > 0;
}

// Seconds from now to the next local hh:mm:00 (today when still ahead, else tomorrow).
std::int64_t delayUntil(std::int64_t now, int hour, int minute) {
    std::tm t = stage::Clock::localTime();
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = 0;
    t.tm_isdst = -1;  // the system decides about daylight-saving time
    const std::int64_t diff = static_cast<std::int64_t>(std::mktime(&t)) - now;
    // At 19:00:00 local time, 18:00 gives -3600 + 86400 = 82800 and 19:20 gives 1200. A difference
    // of exactly 0 also moves to tomorrow, so the result is above zero.
    return diff > 0 ? diff : diff + kDaySeconds;
}
}  // namespace

XBPushAndPurchaseManager* XBPushAndPurchaseManager::getInstance() {
    if (!inst) inst = new XBPushAndPurchaseManager();
    return inst;
}

void XBPushAndPurchaseManager::destroyInstance() {
    if (!inst) return;
    // The observers' lambdas capture the raw this pointer, so they must be gone before the
    // release; a later notification would otherwise call into a destroyed object.
    stage::NotificationCenter::shared().removeAllObservers(inst);
    inst->release();
    inst = nullptr;
}

XBPushAndPurchaseManager::XBPushAndPurchaseManager() {
    // The loaders run while inst is still unset, so nothing called from here may go through
    // getInstance, which would start a second construction.
    loadPushRows();
    LoadAlarmSetData();
    LoadPurchaseSetData();
}

XBPushAndPurchaseManager::~XBPushAndPurchaseManager() {
    if (m_pushRows) m_pushRows->release();
    if (m_markers) m_markers->release();
    if (m_pending) m_pending->release();
}

// ---- push reminders ----

void XBPushAndPurchaseManager::loadPushRows() {
    stage::Array* answer = ZKSQLiteHelper::selectQuery(kBalanceDb, kPushTable, nullptr);
    if (!answer) return;  // no table: nothing is scheduled or cancelled until a resource update brings it
    // An empty table answers a status dictionary, which is no push row.
    auto* rows = new stage::Array();
    // Callers must make sure that m_pushRows is null, because the assignment below does not
    // release an earlier array. An empty table still leaves a non-null, empty array, which
    // AddLocalNotification treats differently from a missing table.
    for (stage::Object* o : *answer) {
        auto* row = dynamic_cast<stage::Dict*>(o);
        if (row && !isStatusAnswer(row)) rows->add(row);
    }
    m_pushRows = rows;
}

void XBPushAndPurchaseManager::InitDataDownloadFinish() {
    // Rows already loaded are kept, even an empty set; only a table that was missing before is
    // read now. Markers are reread in either case.
    if (!m_pushRows) loadPushRows();
    LoadAlarmSetData();
}

void XBPushAndPurchaseManager::AddLocalNotification() {
    // A missing push table also holds back the daily reminders, though they don't use its rows. An
    // empty table does not: the loop is skipped and the daily ones are still scheduled.
    if (!PlatformGameRole::PushEnabled() || !m_pushRows) return;

    for (stage::Object* o : *m_pushRows) {
        auto* row = static_cast<stage::Dict*>(o);
        const int pushId = row->getInt("PUSHID");
        const int time = row->getInt("Time");
        const int type = row->getInt("Type");
        if (type != kTypeAfterTime && type != kTypeMatchBalls) continue;

        // Room for one id per column named in the loop below; the two must grow together.
        int alternatives[3];
        int count = 0;
        for (const char* column : {"StringID1", "StringID2", "StringID3"}) {
            const std::string id = row->getString(column);
            if (!id.empty()) alternatives[count++] = intOf(id);
        }
        // Must come before the random choice, where a count of 0 would be a division by zero.
        if (count == 0) continue;
        // Empty columns were left out above, so each filled one is about equally likely. With only
        // StringID1 and StringID3 filled, count is 2 and the index is 0 or 1.
        const int stringId = alternatives[lrand48() % count];
        if (time < 0) continue;

        if (type == kTypeAfterTime) {
            PlatformBridge::addLocalPush(pushId, time, ZKSQLiteHelper::GetStringData(stringId));
            continue;
        }
        // Match balls: only for a logged-in user who has none left.
        if (!PlatformGameRole::MatchBallReminderDue()) continue;
        // Time counts in steps of four seconds here, not in single seconds as for the other type.
        // With 300 seconds to the next ball and a Time of 900, the delay is 300 + 3600 = 3900.
        const double delay = static_cast<double>(PlatformGameRole::NextBallSeconds()) + 4.0 * time;
        PlatformBridge::addLocalPush(pushId, delay, ZKSQLiteHelper::GetStringData(stringId));
    }

    const std::int64_t now = stage::Clock::nowSeconds();
    const std::int64_t first[2] = {delayUntil(now, kDaily[0].hour, kDaily[0].minute),
                                   delayUntil(now, kDaily[1].hour, kDaily[1].minute)};
    const std::string texts[2] = {GetStringData(kDaily[0].stringId), GetStringData(kDaily[1].stringId)};
    // Schedules 14 reminders. If 19:20 is 1200 seconds away, id 6000 gets 1200, id 6001 gets
    // 87600, and so on in steps of 86400.
    for (int i = 0; i < kDailyDays; ++i)
        for (int k = 0; k < 2; ++k)
            PlatformBridge::addLocalPush(kDaily[k].firstId + i, static_cast<double>(first[k] + i * kDaySeconds),
                                         texts[k]);

    // A repeated registration of the same target and name is ignored, so each pause observes once.
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    nc.addObserver(
        this, [this](stage::Object* p) { NotificationOnRunning(p); }, kPushOnRunning);
    nc.addObserver(
        this, [this](stage::Object* p) { NotificationAtBackGround(p); }, kPushAtBackground);
}

void XBPushAndPurchaseManager::RemoveLocalNotification() {
    if (!m_pushRows) return;
    // The push option is not asked, so reminders scheduled earlier are still cancelled after the
    // player has turned it off. Rows of types that were never scheduled are cancelled too.
    for (stage::Object* o : *m_pushRows)
        PlatformBridge::removeLocalPush(static_cast<stage::Dict*>(o)->getInt("PUSHID"));
    for (int i = 0; i < kDailyDays; ++i)
        for (const DailyReminder& d : kDaily) PlatformBridge::removeLocalPush(d.firstId + i);
}

void XBPushAndPurchaseManager::NotificationOnRunning(stage::Object*) {
    // Only the success and fail observers go; the transaction observer and the two push observers
    // stay registered.
    stopPurchaseObservers(false);
}

void XBPushAndPurchaseManager::NotificationAtBackGround(stage::Object*) {
    stopPurchaseObservers(false);
}

// ---- markers ----

void XBPushAndPurchaseManager::LoadAlarmSetData() {
    if (m_markers) m_markers->release();
    m_markers = new stage::Dict();
    // Each known kind gets its list before the query, so a missing table leaves empty lists, not
    // missing ones. Pointers from markersOf are good only until the next reload, which replaces
    // the whole dictionary.
    for (const char* kind : kMarkerKinds)
        m_markers->set(kind, stage::Ref<stage::Array>::adopt(new stage::Array()).get());

    stage::Array* rows = ZKSQLiteHelper::selectQuery(kRepositoryDb, kAlarmTable, nullptr);
    if (!rows) return;
    for (stage::Object* o : *rows) {
        auto* row = dynamic_cast<stage::Dict*>(o);
        if (!row) continue;
        stage::Array* list = markersOf(row->getString("type").c_str());
        if (!list) continue;  // other kinds, and the status answer of an empty table
        list->add(stage::Ref<stage::Text>::adopt(new stage::Text(row->getString("seq"))).get());
    }
}

stage::Array* XBPushAndPurchaseManager::markersOf(const char* kind) const {
    return m_markers ? m_markers->objectForKey<stage::Array>(kind) : nullptr;
}

bool XBPushAndPurchaseManager::hasMarker(const char* kind, int number) const {
    stage::Array* list = markersOf(kind);
    if (!list) return false;
    // Numbers are compared as text, in the same std::to_string form AddDBAlarmSetData stores; a
    // stored "07" would not match 7.
    const std::string text = std::to_string(number);
    for (stage::Object* o : *list)
        if (auto* t = dynamic_cast<stage::Text*>(o); t && t->str() == text) return true;
    return false;
}

void XBPushAndPurchaseManager::AddDBAlarmSetData(const std::string& kind, int number) {
    stage::Ref<stage::Dict> row = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    row->setString("type", kind);
    row->setString("seq", std::to_string(number));
    ZKSQLiteHelper::insertQuery(kRepositoryDb, kAlarmTable, row.get());
    // The reload comes before the post, so observers that ask for markers already see the new one.
    LoadAlarmSetData();
    stage::NotificationCenter::shared().post(kAlarmMarkerStored);
}

void XBPushAndPurchaseManager::RemoveDBAlarmSetData(const std::string& kind) {
    stage::Ref<stage::Dict> where = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    where->setString("type", kind);
    ZKSQLiteHelper::deleteQuery(kRepositoryDb, kAlarmTable, where.get());
    // Every marker of the kind goes at once; unlike adding, removal posts no notification.
    LoadAlarmSetData();
}

// Counts kinds, not markers, so the result is 0 to 3: five player markers and one item marker give
// 2.
int XBPushAndPurchaseManager::GetAlarmSetData() {
    int n = 0;
    for (const char* kind : kBadgeKinds)
        if (nonEmpty(markersOf(kind))) ++n;
    return n;
}

bool XBPushAndPurchaseManager::IsAlarmPlayer() {
    return nonEmpty(markersOf(kPlayer));
}
bool XBPushAndPurchaseManager::IsAlarmItem() {
    return nonEmpty(markersOf(kItem));
}
bool XBPushAndPurchaseManager::IsAlarmTraining() {
    return nonEmpty(markersOf(kTraining));
}
bool XBPushAndPurchaseManager::IsAlarmRankEmbleData() {
    return nonEmpty(markersOf(kRankEmblem));
}
bool XBPushAndPurchaseManager::IsAlarmPlayerSeq(int number) {
    return hasMarker(kPlayer, number);
}
bool XBPushAndPurchaseManager::IsAlarmItemSeq(int number) {
    return hasMarker(kItem, number);
}
bool XBPushAndPurchaseManager::IsSameAlarmRankEmbleData(int number) {
    return hasMarker(kRankEmblem, number);
}

// ---- pending purchase ----

void XBPushAndPurchaseManager::LoadPurchaseSetData() {
    if (m_pending) m_pending->release();
    m_pending = nullptr;
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kRepositoryDb, kPurchaseTable, nullptr);
    // Only the first row becomes the pending purchase, even when several are stored;
    // StoredPurchases lists them all.
    auto* first = rows && rows->count() > 0 ? dynamic_cast<stage::Dict*>(rows->at(0)) : nullptr;
    if (!first || isStatusAnswer(first)) return;
    // m_pending holds its own reference, so the row outlives the query's array; the next load or
    // the destructor releases it.
    first->retain();
    m_pending = first;
}

bool XBPushAndPurchaseManager::AddDBPurchaseData(int productId, int purchaseSeq) {
    stage::Ref<stage::Dict> row = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    row->setString("ProductID", std::to_string(productId));
    row->setString("DBseq", std::to_string(purchaseSeq));
    // The placeholder marks a purchase without a transaction yet: IsDBPurchaseDataNotPPInfo is
    // true for such a pending row and IsDBPurchaseData false, until another Ts is written.
    row->setString("Ts", kNoTransaction);
    row->setString("ppmsg", "process");
    const bool stored = ZKSQLiteHelper::insertQuery(kRepositoryDb, kPurchaseTable, row.get());
    if (!stored) stage::log("purchase: the pending purchase of product %d could not be stored", productId);
    // Reloads after a failed insert too, so m_pending reflects the table. If an older row comes
    // first, that one stays pending, not the purchase just added.
    LoadPurchaseSetData();
    return stored;
}

void XBPushAndPurchaseManager::UpdateDBPurchaseData() {
    if (!m_pending) return;
    stage::Ref<stage::Dict> set = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    // The new values come from m_pending itself, so a caller changes that dictionary first and
    // then calls this. Only Ts and ppmsg are written; ProductID selects the row.
    set->setString("Ts", m_pending->getString("Ts"));
    set->setString("ppmsg", m_pending->getString("ppmsg"));
    stage::Ref<stage::Dict> where = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    where->setString("ProductID", m_pending->getString("ProductID"));
    ZKSQLiteHelper::updateQuery(kRepositoryDb, kPurchaseTable, set.get(), where.get());
    LoadPurchaseSetData();
}

void XBPushAndPurchaseManager::RemoveDBPurchaseData() {
    ZKSQLiteHelper::deleteQuery(kRepositoryDb, kPurchaseTable, nullptr);
    // If rows remain after a removal, the reload makes the first of them the pending purchase.
    LoadPurchaseSetData();
}

void XBPushAndPurchaseManager::RemoveDBPurchaseData(int purchaseSeq) {
    stage::Ref<stage::Dict> where = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    where->setString("DBseq", std::to_string(purchaseSeq));
    ZKSQLiteHelper::deleteQuery(kRepositoryDb, kPurchaseTable, where.get());
    LoadPurchaseSetData();
}

std::vector<std::pair<int, int>> XBPushAndPurchaseManager::StoredPurchases() {
    std::vector<std::pair<int, int>> stored;
    // Reads the table afresh and leaves m_pending alone. Each pair is the product id, then the
    // purchase number.
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kRepositoryDb, kPurchaseTable, nullptr);
    if (!rows) return stored;
    for (stage::Object* o : *rows) {
        auto* row = dynamic_cast<stage::Dict*>(o);
        if (!row || isStatusAnswer(row)) continue;
        stored.emplace_back(row->getInt("ProductID"), intOf(row->getString("DBseq")));
    }
    return stored;
}

bool XBPushAndPurchaseManager::IsDBPurchaseData() {
    return m_pending && m_pending->count() > 0 && m_pending->getInt("ProductID") != 0 &&
           m_pending->getString("Ts") != kNoTransaction;
}

bool XBPushAndPurchaseManager::IsDBPurchaseDataNotPPInfo() {
    return m_pending && m_pending->count() > 0 && m_pending->getInt("ProductID") != 0 &&
           m_pending->getString("Ts") == kNoTransaction;
}

int XBPushAndPurchaseManager::GetDBPurchaseDataProductID() {
    return m_pending ? m_pending->getInt("ProductID") : 0;
}

int XBPushAndPurchaseManager::GetDBPurchaseDataDBSeq() {
    return m_pending ? m_pending->getInt("DBseq") : 0;
}

std::string XBPushAndPurchaseManager::GetDBPurchaseDataPayCode() {
    return m_pending ? m_pending->getString("Ts") : std::string();
}

int XBPushAndPurchaseManager::GetDBPurchaseDataBuyKind() {
    if (!m_pending) return 0;
    const std::string seq = m_pending->getString("DBseq");
    const std::size_t plus = seq.rfind('+');
    // DBseq may hold two numbers joined by "+": "12+345" gives 12 here and 345 in
    // GetDBPurchaseDataFriendUin. A plain "57" gives 57 here and 0 there.
    return intOf(plus == std::string::npos ? seq : seq.substr(0, plus));
}

int XBPushAndPurchaseManager::GetDBPurchaseDataFriendUin() {
    if (!m_pending) return 0;
    const std::string seq = m_pending->getString("DBseq");
    const std::size_t plus = seq.rfind('+');
    return plus == std::string::npos ? 0 : intOf(seq.substr(plus + 1));  // no "+": no friend
}

void XBPushAndPurchaseManager::RunPurchaseItem(stage::Object* target, SEL_CallFuncO selector, int) {
    // callBack uses this pair for the result, until RunRePurchaseItem or EndRePurchaseItem clears
    // it.
    m_target = target;
    m_selector = selector;
}

void XBPushAndPurchaseManager::RunRePurchaseItem() {
    // With the pair cleared, callBack does nothing, so a resumed purchase is handled without
    // telling an earlier caller. Observers are added only when a purchase is pending.
    m_target = nullptr;
    m_selector = nullptr;
    if (!m_pending) return;
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    nc.addObserver(
        this, [this](stage::Object* p) { InAppPurchaseSuccess(p); }, kPurchaseSuccess);
    nc.addObserver(
        this, [this](stage::Object* p) { InAppPurchaseFail(p); }, kPurchaseFail);
}

void XBPushAndPurchaseManager::EndRePurchaseItem() {
    m_target = nullptr;
    m_selector = nullptr;
    stopPurchaseObservers(false);
}

void XBPushAndPurchaseManager::callBack(stage::Dict* result) {
    if (m_target && m_selector) (m_target->*m_selector)(result);
}

void XBPushAndPurchaseManager::stopPurchaseObservers(bool withTransaction) {
    stage::NotificationCenter& nc = stage::NotificationCenter::shared();
    nc.removeObserver(this, kPurchaseSuccess);
    nc.removeObserver(this, kPurchaseFail);
    if (withTransaction) nc.removeObserver(this, kPurchaseTransaction);
}

void XBPushAndPurchaseManager::InAppPurchaseSuccess(stage::Object* payload) {
    if (payload) {
        stage::messageBox("not support this market build", "error xbpushandpurchasemanager");
        stage::Ref<stage::Dict> result = stage::Ref<stage::Dict>::adopt(new stage::Dict());
        result->setString("ret", "Success");
        result->set("msg", payload);
        callBack(result.get());
    }
    // Runs for a null payload as well, which is what a missing JSON text becomes; no result is
    // delivered then. The stored purchase is not deleted here, in contrast to a failure.
    stopPurchaseObservers(false);
}

void XBPushAndPurchaseManager::InAppPurchaseFail(stage::Object* payload) {
    stage::Ref<stage::Dict> result = stage::Ref<stage::Dict>::adopt(new stage::Dict());
    result->setString("ret", "Fail");
    if (payload) result->set("msg", payload);
    // The receiver runs while m_pending is still loaded and may change it, which is why the
    // pointer is tested again only afterwards.
    callBack(result.get());
    stopPurchaseObservers(true);
    // Only the purchase watched here: other stored numbers may be paid and still waiting for their delivery.
    if (m_pending) RemoveDBPurchaseData(intOf(m_pending->getString("DBseq")));
}

void XBPushAndPurchaseManager::InAppPurchaseTrasaction(stage::Object* payload) {
    auto* dict = dynamic_cast<stage::Dict*>(payload);
    if (dict && m_pending) {
        // Set in memory first, because UpdateDBPurchaseData copies Ts from m_pending into the
        // table and then reloads, replacing this dictionary.
        m_pending->setString("Ts", dict->getString("paymentSeq"));
        UpdateDBPurchaseData();
    }
    stage::NotificationCenter::shared().removeObserver(this, kPurchaseTransaction);
}
