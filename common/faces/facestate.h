#pragma once

#include <QString>
#include <QtGlobal>

// Face state of a passage photo, column `inters_data.face`; FS_UNVERIFIED is NULL there.
enum FaceState : qint8 {
    FS_UNVERIFIED = -128, // not stored: the column is NULL
    FS_ERROR = -1,        // the photo could not be decoded, or the detector failed
    FS_NO_FACE = 0,
    FS_FACE = 1,          // a face was found (detection mode)
    FS_MISMATCH = 2,      // the recogniser named another person than the passage's
    FS_MATCH = 3,         // the recogniser named the passage's own person
    FS_UNRECOGNIZED = 4   // a face was found and the recogniser named nobody
};

namespace FaceData {

// Description modes of face results written into `inters_data.description`.
enum DescriptionMode { DescriptionNone = 0, DescriptionShort = 1 /* any other: long */ };

// The text written with a face state; null for DescriptionNone (only the state is written).
// `confidence` is the recogniser's distance (0 when no recognition ran), `match` whether the
// predicted person is the passage's, `faces` the person's training faces at the last training.
QString resultDescription(int mode, qint8 code, double confidence, bool match, int faces);

} // namespace FaceData
