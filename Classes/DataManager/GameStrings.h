#pragma once
// Text lookup by string id and the shared one-row lookups of the item, skill and shop tables. Every text the
// player sees is a StringData row of "GameData.sqlite"; code holds ids only. Engine thread only.

#include <string>
#include <vector>

#include "stage/Geometry.h"
#include "stage/Node.h"
#include "stage/TextLabel.h"

// Text of a string id: "\n" escapes become line breaks, "#[]" marks stay; empty when the id has no row.
std::string GetStringData(int id);
// Texts whose string ids are kept in id tables (a card's category, club, league and country): for each table
// and id, GetStringData of the StringID of the table's first row (by rowid) with that ID, 0 without one.
// Empty when the two lists differ in length.
std::vector<std::string> GetStringDataThroughIdTables(const std::vector<std::string>& tables,
                                                      const std::vector<std::string>& ids);
// The SQL expression of the text GetStringDataThroughIdTables gives for `table` and the id `idText` evaluates to
// (an expression of text without affinity, as a bound value is: a parameter, or a column's `|| ''`), for
// statements that read such texts together with their rows (its backslash-n escapes still to be turned).
std::string StringThroughIdTableSql(const std::string& table, const std::string& idText);
// Turns every backslash-n pair into one line break, in place.
void SetRemakeEnterLine(std::string& text);
// The count with thousands commas, followed by the unit word (string 1170016) unless the item's MainImage is 39;
// the item's MainImage (0 when absent) goes to `mainImage`.
std::string GetStringItemCount(int itemId, int count, int& mainImage);
// Captain-skill stat bonus (captain) or skill rate of a skill level, from SkillLvEffectData.
int GetSkillLvEffectDataTabel(unsigned char level, bool captain);
// Costs of raising a skill from `level` to the next by grade colour 0 to 4; other grades leave the outputs as
// they are. True whenever the table answered.
bool GetSkillDataTable(int grade, int level, int& gp, int& dia, int& items);
// Bonus amount shown with a real-money product.
int ShopBonusCount(int productId);
// Characters of a UTF-8 text (bytes that are not continuation bytes).
int CalcCharCount(const char* text);
// One node of TTF labels laid out line by line from a text with colour marks: "*RRRGGGBBBtext*" colours the
// span (000000000 means the default colour), newlines start new lines. Labels are anchored at their left edge
// (top when `v` is Top, middle otherwise); the node is autoreleased.
stage::Node* Multi_Label_Create(stage::Point position, stage::Color3 color, const std::string& text,
                                const std::string& font, float size, stage::Size dimensions, stage::HAlign h,
                                stage::VAlign v);
