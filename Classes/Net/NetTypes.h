#pragma once
// Names shared by the socket core, the packet singleton, the error policy and the screens: connection states,
// connection kinds and the network error codes.

// Connection state of the socket core (CYkNetCore::m_nState).
enum {
    NET_STATE_CLOSED = 0,
    NET_STATE_NETWORK = 1,  // the platform reports a network; the TCP connect is next
    NET_STATE_IDLE = 2,     // connected and free for a request
    NET_STATE_WAITING = 3,  // a request is out and its reply is awaited
};

// Codes the socket core and the packet singleton report upward.
enum {
    NETERR_SEND_FAILED = -91,
    NETERR_SEND_CALLBACK = -92,
    NETERR_RECV_FAILED = -93,
    NETERR_RECV_CALLBACK = -94,
    NETERR_NO_NETWORK = -99,
    NETERR_CONNECT_FAILED = -100,
    NETERR_SESSION_EXPIRED = -101,
};

// What a socket core connects to; the game connection is 1.
enum EnumConnectType {
    CONNECT_TYPE_NONE = 0,
    CONNECT_TYPE_GAME = 1,
};

// Which road a connection was opened for; stored by CYvNet::Connect. The overlays and screens pass -1; club
// creation marks the road of the starting squad with 3.
enum EnumNetLinkType : int {
    NET_LINK_NONE = -1,
    NET_LINK_LOGIN = 0,
    NET_LINK_CREATE_TEAM = 3,
};
