#pragma once

#define VIRTO_VERSION "7.3.0.0"
#define VIRTO_VERSION_MAJOR 7
#define VIRTO_VERSION_MINOR 3
