#pragma once

// Argument checks of the benchmark programs: a benchmark refuses what it cannot run and says
// how to run it.

#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace BenchArgs {

// A whole number of at least 1, or -1.
inline int positive(const char *text)
{
    bool ok = false;
    const int n = QString::fromLocal8Bit(text).toInt(&ok);
    return ok && n > 0 ? n : -1;
}

inline int usage(const char *program, const char *arguments)
{
    std::fprintf(stderr, "usage: %s %s\n", program, arguments);
    return 64;
}

// The private MariaDB named by TARVO_TEST_DB_ENV; false, with a message saying how to start
// one, when it is not named or its file is missing.
inline bool haveDatabase(const char *program)
{
    const QString env = qEnvironmentVariable("TARVO_TEST_DB_ENV");
    if (!env.isEmpty() && QFileInfo(env).isFile())
        return true;
    std::fprintf(stderr,
                 "%s: needs a private MariaDB named by TARVO_TEST_DB_ENV%s%s.\n"
                 "Start one in a folder of its own (not build/testdb, which belongs to a running test suite):\n"
                 "  scripts/mariadb.sh start /tmp/tarvo-bench\n"
                 "  TARVO_TEST_DB_ENV=/tmp/tarvo-bench/server.env %s ...\n"
                 "  scripts/mariadb.sh stop /tmp/tarvo-bench\n",
                 program, env.isEmpty() ? "" : " (no file ", env.isEmpty() ? "" : qPrintable(env + QLatin1Char(')')),
                 program);
    return false;
}

} // namespace BenchArgs
