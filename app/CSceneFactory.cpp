/*
 * Maps each scene id to a function that builds the scene and to the class it builds, in one
 * constant table. Install copies the rows into JQSceneTable, while TypeOf answers from the local
 * table and so works without Install having run. A new scene needs its include and a row here,
 * together with its id.
 */
#include "CSceneFactory.h"

#include <typeinfo>

#include "JQSceneTable.h"
#include "CCardOpenScene.h"
#include "CChallengeLeagueScene.h"
#include "CChangeCardScene.h"
#include "CContractShopScene.h"
#include "CEliteWorldcupScene.h"
#include "CEnteranceScene.h"
#include "CEnteranceSquardScene.h"
#include "CEpisodeScene.h"
#include "CFriendScene.h"
#include "CGameResultScene.h"
#include "CHomeScene.h"
#include "CItemEquipScene.h"
#include "CLoadingScene.h"
#include "CLoginScene.h"
#include "CManagementScene.h"
#include "CManagerHomeScene.h"
#include "CMarketScene.h"
#include "CPlayerManagementScene.h"
#include "CRankingScene.h"
#include "CSLPShopScene.h"
#include "CSLegendMatchScene.h"
#include "CSettingScene.h"
#include "CShopScene.h"
#include "CSimulScene.h"
#include "CStengthenScene.h"
#include "CStrategyScene.h"
#include "CTOTOScene.h"
#include "CTOTOShopScene.h"
#include "CTitleScene.h"
#include "CTrainingScene.h"
#include "CVIPShopScene.h"
namespace {

struct Entry {
    int id;
    JQSceneTable::Factory make;
    const std::type_info* type;

    // Derives the factory and the type from the same S, so a row cannot pair one class's
    // constructor with another's type. The lambda captures nothing and can therefore act as a
    // plain function; the cast gives every factory the common JQScene* result. The type_info
    // object lives until the program ends, so keeping its address is fine.
    template <class S>
    static Entry Of(int id) {
        return Entry{id, [] { return static_cast<JQScene*>(new S()); }, &typeid(S)};
    }
};

// Rows are found by their id, not by position, so their order is free.
const Entry kScenes[] = {
    Entry::Of<CTitleScene>(JQSCENE_TITLE),
    Entry::Of<CPlayerManagementScene>(JQSCENE_PLAYERMANAGE),
    Entry::Of<CTrainingScene>(JQSCENE_TRAINING),
    Entry::Of<CItemEquipScene>(JQSCENE_ITEMEQUIP),
    Entry::Of<CEnteranceScene>(JQSCENE_ENTERANCE),
    Entry::Of<CLoadingScene>(JQSCENE_LOADING),
    Entry::Of<CHomeScene>(JQSCENE_HOME),
    Entry::Of<CFriendScene>(JQSCENE_FRIEND),
    Entry::Of<CChallengeLeagueScene>(JQSCENE_CHALLENGE),
    Entry::Of<CStrategyScene>(JQSCENE_STRATEGY),
    Entry::Of<CRankingScene>(JQSCENE_RANKING),
    Entry::Of<CManagementScene>(JQSCENE_MANAGEMENT),
    Entry::Of<CGameResultScene>(JQSCENE_RESULT),
    Entry::Of<CShopScene>(JQSCENE_SHOP),
    Entry::Of<CLoginScene>(JQSCENE_LOGIN),
    Entry::Of<CCardOpenScene>(JQSCENE_CARDOPEN),
    Entry::Of<CEpisodeScene>(JQSCENE_EPISODE),
    Entry::Of<CEnteranceSquardScene>(JQSCENE_ENTERANCE_SQUARD),
    Entry::Of<CManagerHomeScene>(JQSCENE_MANAGER_HOME),
    Entry::Of<CSettingScene>(JQSCENE_SETTING),
    Entry::Of<CStengthenScene>(JQSCENE_STRENGTHEN),
    Entry::Of<CSimulScene>(JQSCENE_SIMUL),
    Entry::Of<CChangeCardScene>(JQSCENE_CHANGECARD),
    Entry::Of<CMarketScene>(JQSCENE_MARKET),
    Entry::Of<CSLegendMatchScene>(JQSCENE_SLM),
    Entry::Of<CSLPShopScene>(JQSCENE_SLP_SHOP),
    Entry::Of<CVIPShopScene>(JQSCENE_VIP_SHOP),
    Entry::Of<CTOTOScene>(JQSCENE_TOTO),
    Entry::Of<CTOTOShopScene>(JQSCENE_TOTO_SHOP),
    Entry::Of<CContractShopScene>(JQSCENE_CONTRACT_SHOP),
    Entry::Of<CEliteWorldcupScene>(JQSCENE_ELITE_WORLDCUP),
};

// Adding an id that raises JQSCENE_COUNT without adding a row stops the build. Only the number of
// rows is compared, so each row must carry an id of its own.
static_assert(sizeof(kScenes) / sizeof(kScenes[0]) == JQSCENE_COUNT, "every scene id has its class");

}  // namespace

// Builds no scene; it hands over only the means to make one later.
void CSceneFactory::Install() {
    for (const Entry& e : kScenes) JQSceneTable::Register(e.id, e.make, *e.type);
}

// Scans the rows in order and creates nothing, so a scene's class can be checked before any such
// scene exists.
const std::type_info* CSceneFactory::TypeOf(int id) {
    for (const Entry& e : kScenes)
        if (e.id == id) return e.type;
    return nullptr;
}
