#include "klemta.h"
