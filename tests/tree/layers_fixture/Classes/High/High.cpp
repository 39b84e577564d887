#include "High.h"
#include "Hidden.h"
#include "../Low/Low.h"
