#pragma once

// The file version of a program, kept in its file so that fileVersionText() reads it the way
// it reads a plug-in's metadata. Put one TARVO_FILE_VERSION("1.2.3.4") into a source file of
// the program (not of a library it links).
#define TARVO_FILE_VERSION(version)                                                              \
    extern "C" [[gnu::used]] const char tarvoFileVersion[] = "TARVO_FILE_VERSION=" version;
