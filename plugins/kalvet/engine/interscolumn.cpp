#include "engine/personcalccontext.h"
#include "engine/kalvet.h"
void Kalvet::calculateIntersColumn(PersonCalcContext &) {}
