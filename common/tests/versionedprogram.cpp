// A program that carries only its file version, for the installed-versions listing.
#include "fileversion.h"

TARVO_FILE_VERSION("5.0.1")

int main()
{
    return 0;
}
