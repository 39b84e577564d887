#include "CScreenSeams.h"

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
