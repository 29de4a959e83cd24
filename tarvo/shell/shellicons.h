#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's icons, drawn as vector shapes so they stay sharp at every size.
namespace ShellIcons {
// Names: "home", "atten", "access", "overview", "list", "settings", "info", "catering",
// "employees", "groups", "interruptions", "admins", "terminals", "holidays", "funds", "plan",
// "closure", "passages", "timezones", "branches", "toggle", "logo", "quit", "nopermission".
QIcon icon(const QString &name);
QPixmap pixmap(const QString &name, int size, const QColor &color = QColor());
// The service state image 0 (unknown) to 4 (active), 16 x 16.
QPixmap serviceState(int state);
}
