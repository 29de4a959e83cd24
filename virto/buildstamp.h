#pragma once

#include <QString>

// When this program was built, as "--version" prints it.
namespace BuildStamp {

// "yyMMddhhmm" of a compiler date ("MMM d yyyy", English month) and time ("hh:mm:ss"); empty
// when either cannot be read.
QString fromTexts(const char *dateText, const char *timeText);
// The stamp of this build (from buildtime.cpp); empty when it cannot be read.
QString current();

} // namespace BuildStamp
