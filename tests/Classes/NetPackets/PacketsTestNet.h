#pragma once
// The packet singleton of these suites: a CYvNet that also builds and parses the rows of CPacketsTable, the way
// the singleton does once its table lookups fall back to that table. It binds itself as the connection the
// packets' instance-free operations use, and the data model's server clock reads it.

#include "CYvNet.h"

class CPacketsTestNet : public CYvNet {
public:
    CPacketsTestNet();
    ~CPacketsTestNet() override;

    void SendBody(uint16_t id) override;
    void OnRecvDone() override;
};
