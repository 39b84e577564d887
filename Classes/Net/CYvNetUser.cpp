// Group 0x02, user: the session check the reconnect overlay sends after a new connection.
#include "CClubInfoManager.h"
#include "CPacketTable.h"
#include "CPacketWriter.h"
#include "CYvNet.h"

namespace {

const tagPacketRow kUserRows[] = {
    {API_JQ_CS_GET_USER_UIN, "GET_USER_UIN", &CYvNet::RowBuild<&CYvNet::API_JQ_CS_GET_USER_UIN>,
     &CPacketTable::ParseNotify, kPacketTraced},
};

}  // namespace

extern const tagPacketGroup kPacketGroupUser = {kUserRows, sizeof(kUserRows) / sizeof(kUserRows[0])};

void CYvNet::API_JQ_CS_GET_USER_UIN(CPacketWriter& w) {
    const CClubInfoManager* club = CClubInfoManager::sharedClubInfoManager();
    w.s32("user_uin", club ? club->user_seq : 0);
}
