/*
 * Builds the text stored with a face result: none, a short form or a long one, depending on the
 * mode.
 */
#include "facestate.h"

QString FaceData::resultDescription(int mode, qint8 code, double confidence, bool match, int faces)
{
    if (mode == DescriptionNone)
        return QString();
    // Precision -1 gives the fewest digits that read back as the same double: 41.0625 stays
    // "41.0625".
    const QString distance = QString::number(confidence, 'g', -1);
    if (mode == DescriptionShort) {
        if (code == FS_NO_FACE)
            return QStringLiteral("no face detected");
        return QStringLiteral("confidence: %1").arg(distance);
    }
    if (code == FS_NO_FACE)
        return QStringLiteral("res: 0, no face detected");
    return QStringLiteral("res: %1, confidence: %2, predict ID %3, faces: %4")
        .arg(int(code))
        .arg(distance, match ? QStringLiteral("match") : QStringLiteral("NOT match"))
        .arg(faces);
}
