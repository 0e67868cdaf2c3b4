/*
 * Real sleeps block the calling thread; zero or negative waits return at once.
 */
#include "app/Clock.h"
#include <QThread>

namespace zod {

void SystemClock::sleepMs(qint64 ms)
{
    if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

} // namespace zod
