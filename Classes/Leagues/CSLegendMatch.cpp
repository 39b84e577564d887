#include "CSLegendMatch.h"

CSLegendMatch* CSLegendMatch::create() {
    auto* layer = new CSLegendMatch();
    layer->autorelease();
    return layer;
}
