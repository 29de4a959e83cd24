#include "brenvo.h"
