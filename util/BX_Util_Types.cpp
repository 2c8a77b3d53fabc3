#include "BX_Util_Types.h"
