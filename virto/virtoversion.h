#pragma once

#include "tarvoversions.h"
