/*
 * Declares the items() entry points of several export targets, each in its own namespace because
 * they share one name and some share the same parameters too.
 */
#pragma once

#include <QString>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QStringList>
#include <QVariantMap>

// A forward declaration is enough, as the class is only passed by reference here.
class DeprecatedPamExportsExec;

// Computed items of targets whose writers come later, each in its target's folder.
namespace ProlmyExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid);
}
namespace NuggetExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid);
}
namespace DatacExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &fname);
}
namespace SapExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QString &allname);
}
namespace UlvetExport {
// The map is passed by non-const reference, so the callee can change the caller's data.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, QVariantMap &data);
}
namespace ElallExport {
// Same parameters as in VesslaExport and IfsExport: only the namespace tells these apart, so calls
// need it spelled out.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
namespace LumeraExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QDate &when, uchar closType);
}
namespace SotrakExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, uchar closType);
}
namespace QiExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, const QString &curPid, const QDate &when,
           const QHash<uint, QHash<QString, QDateTime>> &mapBeginEnd, const QMap<uint, uint> &fundMap);
}
namespace OptimalExport {
// Here curPid is a number, while the other targets that take it expect text.
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid, uint curPid, const QString &gsPatt);
}
namespace VesslaExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
}
namespace IfsExport {
void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);
// Lines "yyyy-MM-dd;code;value" of one month merged per day and code.
QStringList solveSameCodeInDay(const QStringList &lines);
}
