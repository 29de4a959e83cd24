/* Preloaded before libfaketime by scripts/test-dates.sh. With the monotonic clock left real
 * (FAKETIME_DONT_FAKE_MONOTONIC=1), libfaketime 0.9.10 still moves the deadline of an absolute
 * clock_nanosleep on the monotonic clocks, so the sleep fails with EINVAL (Python's time.sleep, and
 * with it Selenium's waits). Those sleeps go to the kernel unchanged; the calendar clock's go on to
 * libfaketime. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

int clock_nanosleep(clockid_t clock, int flags, const struct timespec *request, struct timespec *remain)
{
    if (clock == CLOCK_MONOTONIC || clock == CLOCK_MONOTONIC_RAW || clock == CLOCK_BOOTTIME) {
        if (syscall(SYS_clock_nanosleep, clock, flags, request, remain) == -1)
            return errno;
        return 0;
    }
    static int (*next)(clockid_t, int, const struct timespec *, struct timespec *);
    if (!next)
        next = (int (*)(clockid_t, int, const struct timespec *, struct timespec *))dlsym(RTLD_NEXT, "clock_nanosleep");
    return next ? next(clock, flags, request, remain) : ENOSYS;
}
