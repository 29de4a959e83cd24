#pragma once

#include <QStringList>

// Employment-type names indexed by `people`.`type` (0 is the empty text), translated.
QStringList peopleTypeNames();
