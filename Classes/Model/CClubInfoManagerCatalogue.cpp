// Card catalogue reads, card images and the computer clubs of the catalogue.
#include "CClubInfoManager.h"

#include <sys/stat.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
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

// The card records made from the catalogue, by card id text and strengthen level: a match's set-up and a squad
// rebuild make the same few cards again and again, each from three statements. A record is handed out only while
// the catalogue is the file it was read from (its path, and the file's identity, size and times: a patch or a
// fresh copy replaces the file, a write into it in place changes its times).
class CardRecordMemo {
public:
    static constexpr std::size_t kMaxRecords = 1024;  // more than the cards of a squad page and two clubs

    static CardRecordMemo& shared() {
        static CardRecordMemo memo;
        return memo;
    }

    // The record kept for the card, or false after the memo has been cleared for a changed catalogue.
    bool Find(const std::string& cardId, int level, tagPlayerInfo& out) {
        const Stamp now = CatalogueStamp();
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!(now == m_stamp)) {
            m_records.clear();
            m_stamp = now;
        }
        if (!now.valid) return false;
        auto it = m_records.find(Key{cardId, level});
        if (it == m_records.end()) return false;
        out = it->second;
        return true;
    }

    // Keeps a record made from the catalogue as Find last saw it.
    void Keep(const std::string& cardId, int level, const tagPlayerInfo& record) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_stamp.valid) return;
        if (m_records.size() >= kMaxRecords) m_records.clear();
        m_records.insert_or_assign(Key{cardId, level}, record);
    }

private:
    using Key = std::pair<std::string, int>;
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

    std::mutex m_mutex;
    Stamp m_stamp;
    std::map<Key, tagPlayerInfo> m_records;
};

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
    static const std::vector<std::string> kTables = [] {
        std::vector<std::string> tables;
        for (const CardText& t : kCardTexts) tables.push_back(t.table);
        return tables;
    }();
    std::vector<std::string> ids;
    for (const CardText& t : kCardTexts) ids.push_back(d->getString(t.column));
    const std::vector<std::string> texts = GetStringDataThroughIdTables(kTables, ids);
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
    std::string path;
    const std::string code = card ? card->getString("ImageCode") : std::string();
    if (code != "-1")
        path = "CardFace/" + code + ".png";
    else
        path = "Uniform/" + card->getString("Club") + ".png";
    SetRecordText(buffer, size, path);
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
    CardRecordMemo& memo = CardRecordMemo::shared();
    const std::string id = cardId ? cardId : "";
    tagPlayerInfo c;
    if (memo.Find(id, level, c)) return c;
    c = tagPlayerInfo::MakeBlank();
    stage::Dict* d = GetCardInfo(cardId);
    if (IsEmptyLookup(d)) return c;

    c.CardCategory = d->getInt("CardCategory");
    if (auto* name = d->objectForKey<stage::Dict>("Tran_CN")) SetRecordText(c.Tran_CN, name->getString("Tran_CN"));
    c.player_id = d->getInt("PlayerID");
    c.player_card_class = static_cast<uint8_t>(d->getInt("Class"));
    c.base_stat[STAT_MAIN] = static_cast<uint16_t>(d->getInt("Ab1_Main"));
    c.base_stat[STAT_SPEED] = static_cast<uint16_t>(d->getInt("Ab2_Speed"));
    c.base_stat[STAT_PHYSICAL] = static_cast<uint16_t>(d->getInt("Ab3_Physical"));
    c.base_stat[STAT_PASS] = static_cast<uint16_t>(d->getInt("Ab4_Pass"));
    c.Country = static_cast<uint8_t>(d->getInt("Country"));
    SetRecordText(c.Country_String, d->getString("Country_String"));
    c.League = static_cast<uint8_t>(d->getInt("League"));
    c.Club = static_cast<uint8_t>(d->getInt("Club"));
    c.UniformNum = static_cast<uint8_t>(d->getInt("UniformNum"));
    c.player_position = d->getInt("Position");
    c.ImageCode = d->getInt("ImageCode");
    c.Image2 = d->getInt("Image2");

    c.player_cardId = stage::Text(cardId ? cardId : "").intValue();
    c.player_re_level = static_cast<uint8_t>(level != 0 ? level : d->getInt("Level"));
    // Potential at least what the strengthen level needs: levels 1..3 need 1, 4..6 need 2, and so on.
    const int needed = (static_cast<int>(c.player_re_level) - 1) / 3 + 1;
    c.player_potenial = static_cast<uint8_t>(std::max(d->getInt("Potential"), needed));
    c.player_condition = CONDITION_NORMAL;
    c.player_re_point = 0;
    c.player_key = 2;

    GetPlayerSpriteName(d, c.face_image, sizeof(c.face_image));
    SetRecordText(c.Category, d->getString("Category"));
    SetRecordText(c.League_String, d->getString("League_String"));
    SetRecordText(c.Club_String, d->getString("Club_String"));
    memo.Keep(id, level, c);
    return c;
}

void CClubInfoManager::MakeOppClubInfo(const char* clubId, bool randomConditions) {
    opp_team.ClearPlainPart();
    opp_team.squad.clear();
    opp_team.boost_list.clear();

    // The club's row and its cards' rows (about a hundred statements) in one read of the catalogue.
    ZKSQLiteReadBatch batch(kGameDb);
    const std::string id = clubId ? clubId : "";
    opp_team.club_id = stage::Text(id).intValue();
    opp_team.rank_league_emblem = -1;

    stage::Dict* row = GetClubData(id.c_str());
    if (!row) row = stage::Dict::create();
    SetRecordText(opp_team.team_name, row->getString("ClubName"));
    opp_team.team_emblem = static_cast<uint8_t>(row->getInt("EmblemID") % 64);
    opp_team.team_work = static_cast<uint8_t>(row->getInt("TeamWork"));

    // The keeper first, then cards 11 down to 2, each standing on its own location.
    auto card = [row, this](int n) {
        const std::string cardId = row->getString("CardID" + std::to_string(n));
        return MakePlayerInfo(cardId.c_str(), row->getInt("Lev" + std::to_string(n)));
    };
    opp_team.squad.push_back(card(1));
    for (int n = kClubCards; n >= 2; --n) opp_team.squad.push_back(card(n));
    for (int n = kClubCards; n >= 2; --n)
        opp_team.spot[kClubCards - n] = SpotOfCode(row->getInt("Loc" + std::to_string(n)));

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
