// Card catalogue reads, card images and the computer clubs of the catalogue.
#include "CClubInfoManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GameStrings.h"
#include "Rand.h"
#include "RecordText.h"
#include "ZKSQLiteHelper.h"
#include "stage/Array.h"
#include "stage/Dict.h"
#include "stage/Sprite.h"

namespace {

constexpr const char* kGameDb = "GameData.sqlite";

// Name texts of a card: (column of the card row, text table, key of the card dictionary).
struct CardText {
    const char* column;
    const char* table;
    const char* key;
};

constexpr CardText kCardTexts[] = {
    {"CardCategory", "CardInfo_Category", "Category"},
    {"Club", "CardInfo_Club", "Club_String"},
    {"League", "CardInfo_League", "League_String"},
    {"Country", "CardInfo_Country", "Country_String"},
};

// Conditions a computer club's starters draw from without putting back.
constexpr uint8_t kConditionPool[] = {4, 4, 4, 4, 3, 3, 3, 3, 1, 1, 1, 1, 0, 0, 0, 0};

constexpr int kKitColours = 9;
constexpr const char* kFallbackFace = "CardFace/tmp.png";
constexpr int kClubCards = 11;

// The first row of table whose key column equals value, ordered by rowid; null when the query fails.
stage::Dict* FirstRow(const char* table, const char* keyColumn, const std::string& value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(keyColumn, value);
    stage::Array* rows = ZKSQLiteHelper::selectQuery(kGameDb, table, where, "rowid", true);
    if (!rows || rows->empty()) return nullptr;
    return rows->at<stage::Dict>(0);
}

bool IsEmptyLookup(const stage::Dict* d) {
    return !d || d->getString("query_result") == "OK";
}

// The columns of a "ClubData" row a computer club is made from: its name, emblem and teamwork, then card n's id
// and level (n = 1..11) and location (n = 2..11).
enum ClubField { kClubName, kClubEmblem, kClubTeamWork, kClubCardIds, kClubLevels = kClubCardIds + kClubCards };
constexpr int kClubLocations = kClubLevels + kClubCards;
constexpr int kClubFieldCount = kClubLocations + kClubCards - 1;
constexpr int CardIdField(int n) {
    return kClubCardIds + n - 1;
}
constexpr int LevelField(int n) {
    return kClubLevels + n - 1;
}
constexpr int LocationField(int n) {
    return kClubLocations + n - 2;
}

using ClubRow = std::array<std::string, kClubFieldCount>;  // in ClubField order

constexpr std::size_t kCardTextCount = std::size(kCardTexts);
using CardTextList = std::array<std::string, kCardTextCount>;  // in kCardTexts order

// What was made from the catalogue: card records by card id text and strengthen level (a match's set-up and a
// squad rebuild make the same few cards again and again), the four texts of the text ids cards hold (a club's
// cards share a handful of clubs, leagues and countries) and the computer clubs' rows (every match against a
// club reads its row). Each is handed out only while the catalogue is the file it was read from (its path, and
// the file's identity, size and times: a patch or a fresh copy replaces the file, a write into it in place changes
// its times).
class CatalogueMemo {
public:
    static constexpr std::size_t kMaxRecords = 1024;  // more than the cards of a squad page and two clubs
    static constexpr std::size_t kMaxTexts = 4096;
    static constexpr std::size_t kMaxClubs = 256;

    static CatalogueMemo& shared() {
        static CatalogueMemo memo;
        return memo;
    }

    // The record kept for the card, or false after the memo has been cleared for a changed catalogue.
    bool Find(const std::string& cardId, int level, tagPlayerInfo& out) {
        const Stamp now = CatalogueStamp();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!Follow(now)) return false;
        auto it = m_records.find(Key{cardId, level});
        if (it == m_records.end()) return false;
        out = it->second;
        return true;
    }

    // The same for a club's row.
    bool FindClub(const std::string& clubId, ClubRow& out) {
        const Stamp now = CatalogueStamp();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!Follow(now)) return false;
        auto it = m_clubs.find(clubId);
        if (it == m_clubs.end()) return false;
        out = it->second;
        return true;
    }

    void KeepClub(const std::string& clubId, const ClubRow& row) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stamp.valid) return;
        if (m_clubs.size() >= kMaxClubs) m_clubs.clear();
        m_clubs.insert_or_assign(clubId, row);
    }

    // Keeps a record made from the catalogue as Find last saw it.
    void Keep(const std::string& cardId, int level, const tagPlayerInfo& record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stamp.valid) return;
        if (m_records.size() >= kMaxRecords) m_records.clear();
        m_records.insert_or_assign(Key{cardId, level}, record);
    }

    // The texts kept for the four ids (of the catalogue as Find last saw it); false unless all four are kept.
    bool FindTexts(const CardTextList& ids, CardTextList& texts) {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (std::size_t i = 0; i < kCardTextCount; ++i) {
            auto it = m_texts.find(TextKey{i, ids[i]});
            if (it == m_texts.end()) return false;
            texts[i] = it->second;
        }
        return true;
    }

    void KeepTexts(const CardTextList& ids, const CardTextList& texts) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stamp.valid) return;
        if (m_texts.size() + kCardTextCount > kMaxTexts) m_texts.clear();
        for (std::size_t i = 0; i < kCardTextCount; ++i) m_texts.insert_or_assign(TextKey{i, ids[i]}, texts[i]);
    }

private:
    using Key = std::pair<std::string, int>;
    using TextKey = std::pair<std::size_t, std::string>;  // the text's place in kCardTexts, the id
    struct Stamp {
        bool valid = false;
        std::string path;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& o) const {
            return valid == o.valid && path == o.path && device == o.device && inode == o.inode && size == o.size &&
                   modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
                   changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
        }
    };

    static Stamp CatalogueStamp() {
        Stamp s;
        s.path = resourcePath(kGameDb);
        struct stat st {};
        if (s.path.empty() || ::stat(s.path.c_str(), &st) != 0) return s;
        s.valid = true;
        s.device = st.st_dev;
        s.inode = st.st_ino;
        s.size = st.st_size;
        s.modified = st.st_mtim;
        s.changed = st.st_ctim;
        return s;
    }

    // Clears what was kept when the catalogue is not the file it was read from; false while there is none.
    bool Follow(const Stamp& now) {
        if (!(now == m_stamp)) {
            m_records.clear();
            m_texts.clear();
            m_clubs.clear();
            m_stamp = now;
        }
        return now.valid;
    }

    std::mutex m_mutex;
    Stamp m_stamp;
    std::map<Key, tagPlayerInfo> m_records;
    std::map<TextKey, std::string> m_texts;
    std::map<std::string, ClubRow> m_clubs;  // by club id text
};

// What a card record takes from the catalogue, as texts: the card row's columns, its footballer's name and its
// four texts (in kCardTexts order).
enum CardField {
    kFieldCardCategory,
    kFieldPlayerID,
    kFieldClass,
    kFieldMain,
    kFieldSpeed,
    kFieldPhysical,
    kFieldPass,
    kFieldCountry,
    kFieldLeague,
    kFieldClub,
    kFieldUniformNum,
    kFieldPosition,
    kFieldImageCode,
    kFieldImage2,
    kFieldLevel,
    kFieldPotential,
    kFieldColumnCount,  // the fields above are columns of the card's row
    kFieldTranCN = kFieldColumnCount,
    kFieldCategoryText,  // the four texts, in kCardTexts order
    kFieldClubText,
    kFieldLeagueText,
    kFieldCountryText,
    kFieldCount,
};
constexpr std::size_t kFieldTexts = kFieldCategoryText;
constexpr const char* kCardColumns[kFieldColumnCount] = {
    "CardCategory", "PlayerID", "Class",      "Ab1_Main", "Ab2_Speed", "Ab3_Physical", "Ab4_Pass", "Country",
    "League",       "Club",     "UniformNum", "Position", "ImageCode", "Image2",       "Level",    "Potential",
};
static_assert(kCardTextCount == kFieldCount - kFieldTexts);
using CardFields = std::array<std::string, kFieldCount>;
// The field of each text's id column, in kCardTexts order.
constexpr CardField kTextIdFields[kCardTextCount] = {kFieldCardCategory, kFieldClub, kFieldLeague, kFieldCountry};
constexpr bool TextIdFieldsMatch() {
    for (std::size_t i = 0; i < kCardTextCount; ++i)
        if (std::string_view(kCardColumns[kTextIdFields[i]]) != kCardTexts[i].column) return false;
    return true;
}
static_assert(TextIdFieldsMatch());

// The text tables, in kCardTexts order.
const std::vector<std::string>& CardTextTables() {
    static const std::vector<std::string> tables = [] {
        std::vector<std::string> t;
        for (const CardText& text : kCardTexts) t.push_back(text.table);
        return t;
    }();
    return tables;
}

// A text read as a dictionary's getInt reads it.
int IntOf(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::string SpriteNameOf(const std::string& imageCode, const std::string& club) {
    return imageCode != "-1" ? "CardFace/" + imageCode + ".png" : "Uniform/" + club + ".png";
}

// One statement for the card's row and its footballer's name: what GetCardInfo reads with two (the card's first
// row by rowid, the first name row of its footballer), the name row keyed, as there, by the text a dictionary of
// the card's row holds: a NULL as "" and no affinity (`|| ''`), as the bound value of that statement is.
const std::string& CardSql() {
    static const std::string sql = [] {
        auto q = ZKSQLiteHelper::quoteName;
        std::string s = "SELECT ";
        for (const char* column : kCardColumns) s += q(column) + ", ";
        s += "(SELECT " + q("Tran_CN") + " FROM " + q("PlayerList") + " WHERE " + q("PlayerID") + " = COALESCE(" +
             q("Player") + "." + q("PlayerID") + " || '', '') ORDER BY " + q("rowid") + " ASC LIMIT 1)";
        return s + " FROM " + q("Player") + " WHERE " + q("CardID") + " = ? ORDER BY " + q("rowid") + " ASC LIMIT 1";
    }();
    return sql;
}

// The card's four texts, for the ids its row's text columns hold: kept ones, or all four in one statement.
void ReadCardTexts(CardFields& fields) {
    CardTextList ids;
    for (std::size_t i = 0; i < kCardTextCount; ++i) ids[i] = fields[kTextIdFields[i]];
    CatalogueMemo& memo = CatalogueMemo::shared();
    CardTextList texts;
    if (!memo.FindTexts(ids, texts)) {
        const std::vector<std::string> read = GetStringDataThroughIdTables(CardTextTables(), {ids.begin(), ids.end()});
        std::copy(read.begin(), read.end(), texts.begin());
        memo.KeepTexts(ids, texts);
    }
    std::copy(texts.begin(), texts.end(), fields.begin() + kFieldTexts);
}

// The card's fields by its statement and its texts: false when the statement failed (a catalogue without one of
// the columns or tables, say), and then `found` says nothing.
bool ReadCardFields(const std::string& cardId, CardFields& fields, bool& found) {
    ZKSQLiteHelper::TextRows rows;
    if (!ZKSQLiteHelper::selectTexts(CardSql(), {cardId}, kGameDb, rows, 1)) return false;
    found = rows.count() == 1 && rows.columns == kFieldTexts;
    if (!found) return true;
    for (std::size_t i = 0; i < kFieldTexts; ++i) fields[i] = rows.text(0, i);
    ReadCardTexts(fields);
    return true;
}

// The same fields from the card's dictionary (GetCardInfo's).
CardFields FieldsOf(const stage::Dict* d) {
    CardFields fields;
    for (std::size_t i = 0; i < kFieldColumnCount; ++i) fields[i] = d->getString(kCardColumns[i]);
    if (auto* name = d->objectForKey<stage::Dict>("Tran_CN")) fields[kFieldTranCN] = name->getString("Tran_CN");
    for (std::size_t i = 0; i < std::size(kCardTexts); ++i) fields[kFieldTexts + i] = d->getString(kCardTexts[i].key);
    return fields;
}

const std::vector<std::string>& ClubColumns() {
    static const std::vector<std::string> columns = [] {
        std::vector<std::string> c(kClubFieldCount);
        c[kClubName] = "ClubName";
        c[kClubEmblem] = "EmblemID";
        c[kClubTeamWork] = "TeamWork";
        for (int n = 1; n <= kClubCards; ++n) {
            c[CardIdField(n)] = "CardID" + std::to_string(n);
            c[LevelField(n)] = "Lev" + std::to_string(n);
            if (n >= 2) c[LocationField(n)] = "Loc" + std::to_string(n);
        }
        return c;
    }();
    return columns;
}

// The club's fields as the texts its first row (by rowid) holds, "" for a NULL or without a row: kept ones, by
// one statement of the columns alone, or, when that fails, from the row's dictionary (GetClubData's).
ClubRow ClubFieldsOf(const CClubInfoManager& club, const std::string& clubId) {
    static const std::string sql = [] {
        auto q = ZKSQLiteHelper::quoteName;
        std::string list;
        for (const std::string& column : ClubColumns()) list += (list.empty() ? "" : ", ") + q(column);
        return "SELECT " + list + " FROM " + q("ClubData") + " WHERE " + q("ClubID") + " = ? ORDER BY " + q("rowid") +
               " ASC LIMIT 1";
    }();
    CatalogueMemo& memo = CatalogueMemo::shared();
    ClubRow fields;
    if (memo.FindClub(clubId, fields)) return fields;
    ZKSQLiteHelper::TextRows rows;
    if (ZKSQLiteHelper::selectTexts(sql, {clubId}, kGameDb, rows, 1)) {
        if (rows.count() == 1 && rows.columns == fields.size()) {
            for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = rows.text(0, i);
            memo.KeepClub(clubId, fields);
        }
    } else if (stage::Dict* row = club.GetClubData(clubId.c_str())) {
        for (std::size_t i = 0; i < fields.size(); ++i) fields[i] = row->getString(ClubColumns()[i]);
    }
    return fields;
}

// A "ClubData" spot code: the two low digits give x, the next two y, both offset by 3.
tagPoint SpotOfCode(int v) {
    return tagPoint{static_cast<float>(v % 100 + 3), static_cast<float>((v / 100) % 100 + 3)};
}

}  // namespace

stage::Dict* CClubInfoManager::GetPlayerNameList(const char* playerId) const {
    stage::Dict* row = FirstRow("PlayerList", "PlayerID", playerId ? playerId : "");
    return row ? row->copy() : nullptr;
}

stage::Dict* CClubInfoManager::GetCardInfo(const char* cardId) const {
    // The card's three statements (its row, its footballer's name, its four texts) in one read of the catalogue
    // (part of the caller's read when it holds one).
    ZKSQLiteReadBatch batch(kGameDb);
    stage::Dict* d = FirstRow("Player", "CardID", cardId ? cardId : "");
    if (!d) return nullptr;
    // The rows are the caller's own already (fresh autoreleased dictionaries of fresh answers): the card's row is
    // filled in place and holds its name row itself, where GetPlayerNameList would hand out a copy.
    if (stage::Dict* name = FirstRow("PlayerList", "PlayerID", d->getString("PlayerID"))) d->set("Tran_CN", name);
    // The four texts in one statement (each the text of the string id its text table holds for the card's value).
    std::vector<std::string> ids;
    for (const CardText& t : kCardTexts) ids.push_back(d->getString(t.column));
    const std::vector<std::string> texts = GetStringDataThroughIdTables(CardTextTables(), ids);
    for (std::size_t i = 0; i < std::size(kCardTexts); ++i) d->setString(kCardTexts[i].key, texts[i]);
    return d;
}

stage::Dict* CClubInfoManager::GetCardInfoByPlayerID(const char* playerId) const {
    stage::Dict* row = FirstRow("Player", "PlayerID", playerId ? playerId : "");
    if (!row) return nullptr;
    stage::Dict* d = row->copy();
    if (stage::Dict* name = GetPlayerNameList(d->getString("PlayerID").c_str())) d->set("Tran_CN", name);
    return d;
}

stage::Dict* CClubInfoManager::GetClubData(const char* clubId) const {
    stage::Dict* row = FirstRow("ClubData", "ClubID", clubId ? clubId : "");
    return row ? row->copy() : nullptr;
}

void CClubInfoManager::GetPlayerSpriteName(stage::Dict* card, char* buffer, std::size_t size) const {
    if (!buffer || size == 0) return;
    const std::string code = card ? card->getString("ImageCode") : std::string();
    SetRecordText(buffer, size, SpriteNameOf(code, code != "-1" ? std::string() : card->getString("Club")));
}

stage::Sprite* CClubInfoManager::GetPlayerSprite(stage::Dict* card) const {
    char path[sizeof(tagPlayerInfo::face_image)];
    GetPlayerSpriteName(card, path, sizeof(path));
    stage::Sprite* sprite = stage::Sprite::create(path);
    if (!sprite) sprite = stage::Sprite::create(kFallbackFace);
    if (sprite) sprite->retain();
    return sprite;
}

tagPlayerInfo CClubInfoManager::MakePlayerInfo(const char* cardId, int level) const {
    CatalogueMemo& memo = CatalogueMemo::shared();
    const std::string id = cardId ? cardId : "";
    tagPlayerInfo c;
    if (memo.Find(id, level, c)) return c;
    c = tagPlayerInfo::MakeBlank();
    CardFields f;
    bool found = false;
    {
        // The card's row and its texts in one read of the catalogue (part of the caller's read when it holds one).
        ZKSQLiteReadBatch batch(kGameDb);
        if (!ReadCardFields(id, f, found)) {
            // The statement failed: the card's dictionary, whose lookups answer what they can.
            stage::Dict* d = GetCardInfo(cardId);
            found = !IsEmptyLookup(d);
            if (found) f = FieldsOf(d);
        }
    }
    if (!found) return c;

    c.CardCategory = IntOf(f[kFieldCardCategory]);
    SetRecordText(c.Tran_CN, f[kFieldTranCN]);
    c.player_id = IntOf(f[kFieldPlayerID]);
    c.player_card_class = static_cast<uint8_t>(IntOf(f[kFieldClass]));
    c.base_stat[STAT_MAIN] = static_cast<uint16_t>(IntOf(f[kFieldMain]));
    c.base_stat[STAT_SPEED] = static_cast<uint16_t>(IntOf(f[kFieldSpeed]));
    c.base_stat[STAT_PHYSICAL] = static_cast<uint16_t>(IntOf(f[kFieldPhysical]));
    c.base_stat[STAT_PASS] = static_cast<uint16_t>(IntOf(f[kFieldPass]));
    c.Country = static_cast<uint8_t>(IntOf(f[kFieldCountry]));
    SetRecordText(c.Country_String, f[kFieldCountryText]);
    c.League = static_cast<uint8_t>(IntOf(f[kFieldLeague]));
    c.Club = static_cast<uint8_t>(IntOf(f[kFieldClub]));
    c.UniformNum = static_cast<uint8_t>(IntOf(f[kFieldUniformNum]));
    c.player_position = IntOf(f[kFieldPosition]);
    c.ImageCode = IntOf(f[kFieldImageCode]);
    c.Image2 = IntOf(f[kFieldImage2]);

    c.player_cardId = stage::Text(id).intValue();
    c.player_re_level = static_cast<uint8_t>(level != 0 ? level : IntOf(f[kFieldLevel]));
    // Potential at least what the strengthen level needs: levels 1..3 need 1, 4..6 need 2, and so on.
    const int needed = (static_cast<int>(c.player_re_level) - 1) / 3 + 1;
    c.player_potenial = static_cast<uint8_t>(std::max(IntOf(f[kFieldPotential]), needed));
    c.player_condition = CONDITION_NORMAL;
    c.player_re_point = 0;
    c.player_key = 2;

    SetRecordText(c.face_image, SpriteNameOf(f[kFieldImageCode], f[kFieldClub]));
    SetRecordText(c.Category, f[kFieldCategoryText]);
    SetRecordText(c.League_String, f[kFieldLeagueText]);
    SetRecordText(c.Club_String, f[kFieldClubText]);
    memo.Keep(id, level, c);
    return c;
}

void CClubInfoManager::MakeOppClubInfo(const char* clubId, bool randomConditions) {
    opp_team.ClearPlainPart();
    opp_team.squad.clear();
    opp_team.squad.reserve(kClubCards);
    opp_team.boost_list.clear();

    // The club's row and its cards' rows in one read of the catalogue.
    ZKSQLiteReadBatch batch(kGameDb);
    const std::string id = clubId ? clubId : "";
    opp_team.club_id = stage::Text(id).intValue();
    opp_team.rank_league_emblem = -1;

    const ClubRow row = ClubFieldsOf(*this, id);
    SetRecordText(opp_team.team_name, row[kClubName]);
    opp_team.team_emblem = static_cast<uint8_t>(IntOf(row[kClubEmblem]) % 64);
    opp_team.team_work = static_cast<uint8_t>(IntOf(row[kClubTeamWork]));

    // The keeper first, then cards 11 down to 2, each standing on its own location.
    auto card = [&row, this](int n) { return MakePlayerInfo(row[CardIdField(n)].c_str(), IntOf(row[LevelField(n)])); };
    opp_team.squad.push_back(card(1));
    for (int n = kClubCards; n >= 2; --n) opp_team.squad.push_back(card(n));
    for (int n = kClubCards; n >= 2; --n) opp_team.spot[kClubCards - n] = SpotOfCode(IntOf(row[LocationField(n)]));

    opp_team.SortFormationPos(true);
    opp_team.MakeFormation();
    opp_team.MakeBoost();

    for (int8_t& k : opp_team.kicker_index) k = -1;
    opp_team.take_long_free_player_seq = opp_team.take_free_player_seq = 0xFFFFFFFFu;
    opp_team.take_corner_player_seq = opp_team.take_penalty_player_seq = 0xFFFFFFFFu;
    opp_team.CheckKicker();

    // A kit colour other than the user's.
    std::vector<uint8_t> colours;
    for (int c = 0; c < kKitColours; ++c) {
        if (c != my_team.uniform_color) colours.push_back(static_cast<uint8_t>(c));
    }
    opp_team.uniform_color = colours[Rand(static_cast<int>(colours.size()))];

    if (randomConditions) {
        std::vector<uint8_t> pool(std::begin(kConditionPool), std::end(kConditionPool));
        for (int i = 0; i < SQUAD_STARTERS && i < static_cast<int>(opp_team.squad.size()); ++i) {
            const int k = Rand(static_cast<int>(pool.size()));
            opp_team.squad[i].player_condition = pool[k];
            pool.erase(pool.begin() + k);
        }
    }
}
