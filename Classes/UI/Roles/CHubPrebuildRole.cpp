/*
 * Keeps the installed role pointer in a function-local static, null until Install sets it.
 */
#include "CHubPrebuildRole.h"

namespace {

CHubPrebuildRole*& Role() {
    static CHubPrebuildRole* role = nullptr;
    return role;
}

}  // namespace

CHubPrebuildRole* CHubPrebuildRole::Installed() {
    return Role();
}

void CHubPrebuildRole::Install(CHubPrebuildRole* role) {
    Role() = role;
}
