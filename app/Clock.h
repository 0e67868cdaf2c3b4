#pragma once
#include <QDateTime>
#include <QElapsedTimer>

namespace zod {

// Every fixed wait of the program goes through a clock so tests can run them at once.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    // Milliseconds on a monotonic scale: survives midnight and clock changes.
    virtual qint64 monotonicMs() const = 0;
    virtual void sleepMs(qint64 ms) = 0;
};

class SystemClock : public Clock {
public:
    SystemClock() { started.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return started.elapsed(); }
    void sleepMs(qint64 ms) override;

private:
    QElapsedTimer started;
};

// Virtual time: a sleep only moves the hands.
class InstantClock : public Clock {
public:
    explicit InstantClock(QDateTime start = QDateTime(QDate(2026, 1, 5), QTime(10, 0)))
        : base(start) {}
    QDateTime now() const override { return base.addMSecs(elapsed); }
    qint64 monotonicMs() const override { return elapsed; }
    void sleepMs(qint64 ms) override
    {
        if (ms > 0) {
            elapsed += ms;
            slept += ms;
        }
    }
    void advance(qint64 ms) { elapsed += ms; }

    qint64 slept = 0;

private:
    QDateTime base;
    qint64 elapsed = 0;
};

} // namespace zod
