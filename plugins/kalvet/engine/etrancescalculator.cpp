#include "engine/etrancescalculator.h"
void EtrancesCalculator::calculate(PersonCalcContext &) {}
