#include "GameStrings.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "ZKSQLiteHelper.h"

namespace {

const char* const kGameDb = "GameData.sqlite";
const char* const kBalanceDb = "BallanceData.sqlite";
constexpr int kUnitWordId = 1170016;
constexpr int kCurrencyImage = 39;  // MainImage of items counted without a unit word

// The first row of `table` whose `key` equals `value`, in rowid order; null when the query failed.
stage::Dict* firstRow(const char* db, const char* table, const char* key, const std::string& value) {
    stage::Dict* where = stage::Dict::create();
    where->setString(key, value);
    stage::Array* rows = ZKSQLiteHelper::selectQuery(db, table, where, "rowid", true);
    return rows ? rows->at<stage::Dict>(0) : nullptr;
}

// Decimal with a comma before every further group of three digits.
std::string commaText(int value) {
    std::string digits = std::to_string(value);
    std::size_t lead = digits[0] == '-' ? 1 : 0;
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        out += digits[i];
        std::size_t left = digits.size() - 1 - i;
        if (i >= lead && left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Skill level costs by grade colour: the column of each output (null: the output becomes 0).
struct SkillCostColumns {
    const char* gp;
    const char* dia;
    const char* items;
};
constexpr SkillCostColumns kSkillCosts[5] = {
    {"Black_GP", nullptr, nullptr},   {"Silver_GP", nullptr, nullptr},        {nullptr, "Gold_Dia", "Gold_Item"},
    {nullptr, "Red_Dia", "Red_Item"}, {nullptr, "Orange_Dia", "Orange_Item"},
};

// Bonus of a real-money product by store (Market) and the store's product id.
struct ShopBonus {
    int market;
    const char* productKey;
    int bonus;
};
constexpr ShopBonus kShopBonus[] = {
    {0, "120110", 0},        {0, "120120", 30},      {0, "120130", 60},      {0, "120140", 200},
    {0, "120150", 600},      {0, "120160", 1300},    {1, "xb_a_1", 0},       {1, "xb_a_2", 20},
    {1, "xb_a_3", 100},      {1, "xb_a_4", 850},     {1, "xb_a_5", 2300},    {2, "4100000001", 0},
    {2, "4100000002", 20},   {2, "4100000003", 100}, {2, "4100000004", 850}, {2, "4100000005", 2300},
    {3, "4200000001", 0},    {3, "4200000002", 20},  {3, "4200000003", 100}, {3, "4200000004", 850},
    {3, "4200000005", 2300},
};

}  // namespace

void SetRemakeEnterLine(std::string& text) {
    std::size_t pos = 0;
    while ((pos = text.find("\\n", pos)) != std::string::npos) text.replace(pos, 2, "\n");
}

std::string GetStringData(int id) {
    // The select firstRow() runs, read without building its rows: screens and card records look up many strings.
    static const std::string kSql = "SELECT * FROM " + ZKSQLiteHelper::quoteName("StringData") + " WHERE " +
                                    ZKSQLiteHelper::quoteName("StringID") + " = ? ORDER BY " +
                                    ZKSQLiteHelper::quoteName("rowid") + " ASC";
    std::string text = ZKSQLiteHelper::firstValue(kSql, {std::to_string(id)}, kGameDb, "String");
    SetRemakeEnterLine(text);
    return text;
}

std::string StringThroughIdTableSql(const std::string& table, const std::string& idText) {
    // The first StringData row (by rowid) whose StringID equals the id table's StringID as the road in
    // GetStringDataThroughIdTables reads it -- the decimal prefix of its text (0 for none, clamped to 64 bits, as
    // strtol), cut to the 32 bits of an int, and compared as the bound text of that number is (`|| ''`: a text
    // without affinity, like a bound value).
    auto q = ZKSQLiteHelper::quoteName;
    const std::string stringId = "COALESCE((SELECT " + q("StringID") + " FROM " + q(table) + " WHERE " + q("ID") +
                                 " = " + idText + " ORDER BY " + q("rowid") + " ASC LIMIT 1), 0)";
    const std::string asInt = "(((CAST(CAST(" + stringId +
                              " AS TEXT) AS INTEGER) % 4294967296 + 6442450944) % "
                              "4294967296 - 2147483648) || '')";
    return "(SELECT " + q("String") + " FROM " + q("StringData") + " WHERE " + q("StringID") + " = " + asInt +
           " ORDER BY " + q("rowid") + " ASC LIMIT 1)";
}

namespace {

// The select behind GetStringDataThroughIdTables: one result column per id table, its id bound as parameter i.
std::string throughIdTablesSql(const std::vector<std::string>& tables) {
    std::string sql = "SELECT ";
    for (std::size_t i = 0; i < tables.size(); ++i) {
        if (i) sql += ", ";
        sql += StringThroughIdTableSql(tables[i], "?" + std::to_string(i + 1)) + " AS " +
               ZKSQLiteHelper::quoteName("t" + std::to_string(i));
    }
    return sql;
}

}  // namespace

std::vector<std::string> GetStringDataThroughIdTables(const std::vector<std::string>& tables,
                                                      const std::vector<std::string>& ids) {
    std::vector<std::string> texts;
    if (tables.size() != ids.size()) return texts;
    // Fast path: one statement instead of two per text (a card record reads four texts this way). Its SQL is
    // kept for the tables asked last, so the same tables reuse the same prepared statement.
    thread_local std::vector<std::string> lastTables;
    thread_local std::string lastSql;
    thread_local std::vector<std::string> columns;
    if (tables != lastTables) {
        lastTables = tables;
        lastSql = throughIdTablesSql(tables);
        columns.clear();
        for (std::size_t i = 0; i < tables.size(); ++i) columns.push_back("t" + std::to_string(i));
    }
    if (ZKSQLiteHelper::firstValues(lastSql, ids, kGameDb, columns, texts)) {
        for (std::string& text : texts) SetRemakeEnterLine(text);
        return texts;
    }
    // The statement failed (an id table or a column missing): each text by its own two lookups, which answer
    // what they can.
    texts.clear();
    for (std::size_t i = 0; i < tables.size(); ++i) {
        stage::Dict* row = firstRow(kGameDb, tables[i].c_str(), "ID", ids[i]);
        texts.push_back(GetStringData(row ? row->getInt("StringID") : 0));
    }
    return texts;
}

std::string ZKSQLiteHelper::GetStringDataWith(int id, std::initializer_list<const stage::Text*> texts) {
    std::string text = ::GetStringData(id);
    std::size_t pos = text.find("#[]");
    for (const stage::Text* arg : texts) {
        if (!arg || pos == std::string::npos) break;
        text.replace(pos, 3, arg->str());
        // From where the mark began, so a mark inside the inserted text takes the next argument.
        pos = text.find("#[]", pos);
    }
    return text;
}

std::string GetStringItemCount(int itemId, int count, int& mainImage) {
    stage::Dict* row = firstRow(kGameDb, "ItemData", "ItemID", std::to_string(itemId));
    mainImage = row ? row->getInt("MainImage") : 0;
    std::string text = commaText(count);
    if (mainImage != kCurrencyImage) text += GetStringData(kUnitWordId);
    return text;
}

int GetSkillLvEffectDataTabel(unsigned char level, bool captain) {
    stage::Dict* row = firstRow(kBalanceDb, "SkillLvEffectData", "Level", "LV" + std::to_string(level));
    if (!row) return 0;
    return row->getInt(captain ? "CaptainSkill_LvEff_Stat" : "Skill_LvEff_Rate");
}

bool GetSkillDataTable(int grade, int level, int& gp, int& dia, int& items) {
    stage::Dict* row = firstRow(kBalanceDb, "SkillData", "Count", std::to_string(level + 1));
    if (!row) return false;
    if (grade < 0 || grade > 4) return true;
    const SkillCostColumns& c = kSkillCosts[grade];
    gp = c.gp ? row->getInt(c.gp) : 0;
    dia = c.dia ? row->getInt(c.dia) : 0;
    items = c.items ? row->getInt(c.items) : 0;
    return true;
}

int ShopBonusCount(int productId) {
    stage::Dict* row = firstRow(kGameDb, "ShopItem", "ProductID", std::to_string(productId));
    if (!row) return 0;
    int market = row->getInt("Market");
    std::string key = row->getString(market == 0 ? "ProductID" : "App ID");
    for (const ShopBonus& b : kShopBonus)
        if (b.market == market && key == b.productKey) return b.bonus;
    return 0;
}

int CalcCharCount(const char* text) {
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); p && *p; ++p)
        if (*p < 0x80 || *p > 0xBF) ++n;
    return n;
}

namespace {

constexpr int kLineBreak = -1;  // code of a line-break piece

struct Piece {
    std::string text;
    int code;  // RRRGGGBBB, 0 the default colour, kLineBreak a line break
};

// Pieces of one segment: its text lines with line breaks between them; empty texts make no piece.
void splitLines(const std::string& text, int code, std::vector<Piece>& out) {
    std::size_t start = 0;
    while (true) {
        std::size_t nl = text.find('\n', start);
        std::string part = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!part.empty()) out.push_back({part, code});
        if (nl == std::string::npos) break;
        out.push_back({std::string(), kLineBreak});
        start = nl + 1;
    }
}

// The nine digits after a span's opening star (fewer when the span is shorter).
int spanCode(const std::string& text, std::size_t star, std::size_t close) {
    int code = 0;
    for (std::size_t i = star + 1; i < close && i <= star + 9; ++i) {
        if (text[i] < '0' || text[i] > '9') break;
        code = code * 10 + (text[i] - '0');
    }
    return code;
}

std::uint8_t channel(int v) {
    return static_cast<std::uint8_t>(std::min(v, 255));
}

}  // namespace

stage::Node* Multi_Label_Create(stage::Point position, stage::Color3 color, const std::string& text,
                                const std::string& font, float size, stage::Size dimensions, stage::HAlign h,
                                stage::VAlign v) {
    std::vector<std::size_t> stars;
    for (std::size_t i = text.find('*'); i != std::string::npos; i = text.find('*', i + 1)) stars.push_back(i);

    std::vector<Piece> pieces;
    if (stars.empty()) {
        pieces.push_back({text, 0});  // one label, which shows its own line breaks
    } else {
        std::size_t from = 0;
        // An odd last star opens no span: it stays in the plain tail.
        for (std::size_t p = 0; p + 1 < stars.size(); p += 2) {
            std::size_t open = stars[p], close = stars[p + 1];
            splitLines(text.substr(from, open - from), 0, pieces);
            std::size_t body = std::min(open + 10, close);
            splitLines(text.substr(body, close - body), spanCode(text, open, close), pieces);
            from = close + 1;
        }
        splitLines(text.substr(from), 0, pieces);
    }

    stage::Node* node = stage::Node::create();
    int offset = 0, line = 0, lineHeight = 0;  // pixels, line number
    for (const Piece& piece : pieces) {
        if (piece.code == kLineBreak) {
            offset = 0;
            ++line;
            continue;
        }
        stage::TextLabel* label = stage::TextLabel::create(piece.text, font, size, dimensions, h, v);
        node->addChild(label);
        if (piece.code == 0)
            label->setColor(color);
        else
            label->setColor(stage::Color3{channel(piece.code / 1000000), channel(piece.code / 1000 % 1000),
                                          channel(piece.code % 1000)});
        label->setPosition(position.x + offset, position.y - static_cast<float>(lineHeight * line));
        label->setAnchorPoint(stage::Point(0, v == stage::VAlign::Top ? 1.0f : 0.5f));
        offset += static_cast<int>(label->contentSize().width);
        lineHeight = static_cast<int>(label->contentSize().height);
    }
    return node;
}
