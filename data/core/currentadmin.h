#pragma once

#include <QSet>
#include <QString>
#include <QtGlobal>

// One row of `admins` as the desktop program keeps it in memory.
struct AdminRecord
{
    quint32 aid = 0;
    QString login;
    QString name;
    QString mail;
    QString pass; // the stored hash, never shown or logged
    quint8 status = 0;
    quint32 perms = 0;
    // uids of the people the administrator may see, joined with ","
    QString peopleUids;
    // those of them whose requests the administrator decides (loaded by the web interface)
    QSet<quint32> requestUids;

    // Any bit of `mask` set in perms; a mask of 0 asks whether perms is 0.
    bool hasAdminPerm(quint32 mask) const;
    // "name (login)", or the login alone without a name.
    QString adminDisplayName() const;
    // aid 1 or the login "system" (any case).
    bool isSystemAdmin() const;
    bool isSystemLogin() const;
    // Bits 8 and 9 of perms: the month-closure right, 0 to 3.
    quint8 closureRightLevel() const;
};

// The logged-in administrator and its id (set by the login). Main thread only.
extern AdminRecord curAdmin;
extern quint32 curAdminId;

// Whether the current administrator may open a screen of the main window. Administrators 0
// and 1 may open every screen.
bool adminHasAccess(uint screen);

// Fills curAdmin.peopleUids: every active person for administrators 0 and 1, else the people
// assigned in `admins_people`. Runs on the default connection; false (uids unchanged) on error.
bool loadAdminPeopleIds();
