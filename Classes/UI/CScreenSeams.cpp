#include "CScreenSeams.h"

#include <utility>

CScreenSeams::Hooks& CScreenSeams::hooks() {
    static Hooks h;
    return h;
}

void CScreenSeams::Reset() {
    hooks() = Hooks();
}

void CScreenSeams::ReloadMailList() {
    if (hooks().ReloadMailList) hooks().ReloadMailList();
}

void CScreenSeams::TeamInfoMakePopup(stage::Node* parent, stage::TouchObserverFn handler) {
    if (hooks().TeamInfoMakePopup) hooks().TeamInfoMakePopup(parent, std::move(handler));
}

bool CScreenSeams::TeamInfoSetVisible(bool show, int number, bool withButtons) {
    return hooks().TeamInfoSetVisible ? hooks().TeamInfoSetVisible(show, number, withButtons) : false;
}
