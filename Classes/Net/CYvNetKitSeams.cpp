/*
 * Fills the kit's hook table with capture-free lambdas that look up the network object, the packet
 * states and the loading layer when they are called, not when they are installed. Widgets
 * therefore read the live connection state and receive target. One hook goes the other way and
 * stores a widget's request in three packet states, where it stays until the next one overwrites
 * it.
 */
#include "CYvNet.h"

#include <vector>

#include "CConnectLoadingUI.h"
#include "CUIKitSeams.h"
#include "Packets2Host.h"
#include "PacketsGrowth.h"
#include "PacketsManage.h"
#include "PacketsSquad.h"
#include "PacketsTraining.h"

// The shared UI kit's widgets reach the packet singleton and its packet groups through these hooks (the kit sits
// below the network layer).
void CYvNet::InstallKitSeams() {
    CUIKitSeams::Hooks& h = CUIKitSeams::hooks();
    h.ConnectState = [] { return CYvNet::getInstance()->m_nState; };
    h.SetRecvTarget = [](CYkRecvTarget* t) { CYvNet::getInstance()->recv_target = t; };
    h.RecvTarget = [] { return CYvNet::getInstance()->recv_target; };
    h.GetBlockTimeTeamwork = [] { return static_cast<int>(CPacketsTraining::GetBlockTimeTeamwork()); };
    // Only stores the inputs and sends nothing, so it has to run before the request that uses
    // them. The skill target and the used item each go into two states.
    h.HandPlayerInfoRequest = [](const tagPlayerInfoRequest& r) {
        CPacketsSquad::state().player_seq = static_cast<int32_t>(r.target_player_seq);
        CPacketsGrowth::State& growth = CPacketsGrowth::state();
        growth.level_up_kind = r.level_up_kind;
        growth.level_up_player = r.skill_target;
        growth.level_up_card_item = r.used_item;
        Packets2Host& item = Packets2Host::get();
        item.skill_player = r.skill_target;
        item.is_first_skill = r.skill_slot_flag == 1;
        item.use_item_kind = static_cast<int8_t>(r.use_kind);
        item.use_inven_item = r.used_item;
    };
    h.CardCountOf = [](int playerId) {
        const auto& counts = CYvNet::getInstance()->player_id_count;
        const auto it = counts.find(playerId);
        return it == counts.end() ? -1 : it->second;
    };
    // Both variants share one static table: the returned reference shows the other variant's rows
    // after the next call, so copy what must outlast it.
    h.SkillUpTable = [](bool captain) -> const std::vector<tagSkillUpCost>& {
        static std::vector<tagSkillUpCost> table;
        table.clear();
        const auto& state = CPacketsManage::state();
        for (const tagSkillUpData& row : captain ? state.captain_skill_up_data : state.skill_up_data)
            table.push_back({row.gp, row.lv_up_card});
        return table;
    };
    h.ConnectLayerShowing = [] { return CConnectLoadingUI::m_Inst && CConnectLoadingUI::m_Inst->m_bShown; };
    h.EnableConnectLayer = [](stage::Node* parent, bool back, int z) {
        CConnectLoadingUI::GetInstance()->EnableConnectLayer(parent, back, z);
    };
    // Hiding tests the instance pointer first, so a layer that does not exist is left alone.
    h.DisableConnectLayer = [] {
        if (CConnectLoadingUI::m_Inst) CConnectLoadingUI::m_Inst->DisableConnectLayer();
    };
}
