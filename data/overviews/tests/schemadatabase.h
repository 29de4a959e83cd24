#pragma once

#include "schemasetup.h"
#include "testdatabase.h"

// Opens `db` on a fresh database `name` with the current schema; without a server the test fails
// in CI and is skipped elsewhere.
#define OPEN_SCHEMA_DATABASE(db, name)                                                        \
    do {                                                                                      \
        db = TestDb::create(QStringLiteral(name));                                            \
        if (!db.isOpen()) {                                                                   \
            if (TestDb::mustHaveDatabase())                                                   \
                QFAIL(qPrintable(TestDb::lastError()));                                       \
            QSKIP(qPrintable(TestDb::lastError()));                                           \
        }                                                                                     \
        QString schemaError;                                                                  \
        QVERIFY2(SchemaSetup::createCurrent(db, &schemaError), qPrintable(schemaError));      \
    } while (0)
