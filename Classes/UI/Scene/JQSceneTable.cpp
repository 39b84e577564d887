/*
 * Answers questions about a scene id from two arrays that share the id as index: a constant one
 * with names, analytics events and purchase-result rules, and a mutable one filled at run time
 * with factories and class types. Find holds the range check that Register, IsRegistered and
 * Create rely on, so an id outside the table never reaches the mutable array. Create goes from an
 * id to a new scene and IdOf from a scene back to its id; both need Register to have run first and
 * give null or -1 until then.
 */
#include "JQSceneTable.h"

#include <typeindex>

#include "JQScene.h"

namespace {

using R = JQSceneTable;

constexpr JQSceneTable::Row kRows[JQSCENE_COUNT] = {
    {JQSCENE_TITLE, "JQSCENE_TITLE", "JQSCENE_TITLE", R::ITEM_RESULT_NO},
    {JQSCENE_PLAYERMANAGE, "JQSCENE_PLAYERMANAGE", "JQSCENE_PLAYERMANAGE", R::ITEM_RESULT_YES},
    {JQSCENE_TRAINING, "JQSCENE_TRAINING", "JQSCENE_TRAINING", R::ITEM_RESULT_YES},
    {JQSCENE_ITEMEQUIP, "JQSCENE_ITEMEQUIP", "JQSCENE_ITEMEQUIP", R::ITEM_RESULT_NO},
    {JQSCENE_ENTERANCE, "JQSCENE_ENTERANCE", "JQSCENE_ENTERANCE", R::ITEM_RESULT_RANK_ONLY},
    {JQSCENE_LOADING, "JQSCENE_LOADING", nullptr, R::ITEM_RESULT_YES},
    {JQSCENE_HOME, "JQSCENE_HOME", "JQSCENE_HOME", R::ITEM_RESULT_YES},
    {JQSCENE_FRIEND, "JQSCENE_FRIEND", "JQSCENE_FRIEND", R::ITEM_RESULT_YES},
    {JQSCENE_CHALLENGE, "JQSCENE_CHALLENGE", "JQSCENE_CHALLENGE", R::ITEM_RESULT_YES},
    {JQSCENE_STRATEGY, "JQSCENE_STRATEGY", "JQSCENE_STRATEGY", R::ITEM_RESULT_NO},
    {JQSCENE_RANKING, "JQSCENE_RANKING", "JQSCENE_RANKING", R::ITEM_RESULT_YES},
    {JQSCENE_MANAGEMENT, "JQSCENE_MANAGEMENT", "JQSCENE_MANAGEMENT", R::ITEM_RESULT_YES},
    {JQSCENE_RESULT, "JQSCENE_RESULT", "JQSCENE_RESULT", R::ITEM_RESULT_NO},
    {JQSCENE_SHOP, "JQSCENE_SHOP", "JQSCENE_SHOP", R::ITEM_RESULT_YES},
    {JQSCENE_LOGIN, "JQSCENE_LOGIN", "JQSCENE_LOGIN", R::ITEM_RESULT_NO},
    {JQSCENE_CARDOPEN, "JQSCENE_CARDOPEN", "JQSCENE_CARDOPEN", R::ITEM_RESULT_NO},
    {JQSCENE_EPISODE, "JQSCENE_EPISODE", "JQSCENE_EPISODE", R::ITEM_RESULT_NO},
    {JQSCENE_ENTERANCE_SQUARD, "JQSCENE_ENTERANCE_SQUARD", "JQSCENE_ENTERANCE_SQUARD", R::ITEM_RESULT_YES},
    {JQSCENE_MANAGER_HOME, "JQSCENE_MANAGER_HOME", "JQSCENE_MANAGER_HOME", R::ITEM_RESULT_NO},
    {JQSCENE_SETTING, "JQSCENE_SETTING", "JQSCENE_SETTING", R::ITEM_RESULT_YES},
    {JQSCENE_STRENGTHEN, "JQSCENE_STRENGTHEN", "JQSCENE_STRENGTHEN", R::ITEM_RESULT_NO},
    {JQSCENE_SIMUL, "JQSCENE_SIMUL", "JQSCENE_SIMUL", R::ITEM_RESULT_NO},
    {JQSCENE_CHANGECARD, "JQSCENE_CHANGECARD", "JQSCENE_CHANGECARD", R::ITEM_RESULT_YES},
    {JQSCENE_MARKET, "JQSCENE_MARKET", "JQSCENE_MARKET", R::ITEM_RESULT_YES},
    {JQSCENE_SLM, "JQSCENE_SLM", "JQSCENE_SLM", R::ITEM_RESULT_YES},
    {JQSCENE_SLP_SHOP, "JQSCENE_SLP_SHOP", "JQSCENE_SLP_SHOP", R::ITEM_RESULT_YES},
    {JQSCENE_VIP_SHOP, "JQSCENE_VIP_SHOP", "JQSCENE_VIP_SHOP", R::ITEM_RESULT_YES},
    {JQSCENE_TOTO, "JQSCENE_TOTO", "JQSCENE_TOTO", R::ITEM_RESULT_YES},
    {JQSCENE_TOTO_SHOP, "JQSCENE_TOTO_SHOP", "JQSCENE_TOTO_SHOP", R::ITEM_RESULT_YES},
    {JQSCENE_CONTRACT_SHOP, "JQSCENE_CONTRACT_SHOP", "JQSCENE_CONTRACT_SHOP", R::ITEM_RESULT_YES},
    {JQSCENE_ELITE_WORLDCUP, "JQSCENE_ELITE_WORLDCUP", "JQSCENE_ELITE_WORLDCUP", R::ITEM_RESULT_YES},
};

// Compares each row's id with its index at compile time, so a row out of order stops the build. A
// row left out at the end is caught too: it would be zero-filled, and its id 0 differs from its
// index.
constexpr bool RowsInIdOrder() {
    for (int i = 0; i < JQSCENE_COUNT; ++i) {
        if (kRows[i].id != i) return false;
    }
    return true;
}
static_assert(RowsInIdOrder(), "the scene table is indexed by id");

struct Registration {
    JQSceneTable::Factory make = nullptr;
    const std::type_info* type = nullptr;
};

Registration g_Classes[JQSCENE_COUNT];

}  // namespace

const JQSceneTable::Row* JQSceneTable::Find(int id) {
    if (id < 0 || id >= JQSCENE_COUNT) return nullptr;
    return &kRows[id];
}

const JQSceneTable::Row* JQSceneTable::Rows() {
    return kRows;
}

void JQSceneTable::Register(int id, Factory make, const std::type_info& type) {
    if (!Find(id)) return;
    g_Classes[id].make = make;
    // The address may be kept because the object a typeid expression refers to lives until the
    // program ends.
    g_Classes[id].type = &type;
}

void JQSceneTable::Clear() {
    for (Registration& r : g_Classes) r = Registration{};
}

bool JQSceneTable::IsRegistered(int id) {
    // The order matters: && skips the array access when Find gives null.
    return Find(id) && g_Classes[id].make;
}

JQScene* JQSceneTable::Create(int id) {
    if (!IsRegistered(id)) return nullptr;
    return g_Classes[id].make();
}

int JQSceneTable::IdOf(const JQScene& scene) {
    // typeid through the reference yields the class the object was created as, so a subclass of a
    // registered class does not match.
    const std::type_index type(typeid(scene));
    for (int id = 0; id < JQSCENE_COUNT; ++id) {
        // Ids without a class hold a null type and are skipped. If one class is registered for two
        // ids, the lower id is returned.
        if (g_Classes[id].type && std::type_index(*g_Classes[id].type) == type) return id;
    }
    return -1;
}
