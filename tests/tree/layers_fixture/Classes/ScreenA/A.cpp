#include "A.h"
#include "B.h"
#include "BScene.h"
#include "High.h"
