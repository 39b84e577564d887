#include "Low.h"
#include "High.h"
#include "stage/Node.h"
#include <vector>
