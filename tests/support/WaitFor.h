#pragma once
// Waiting in a GoogleTest test for something the event loop brings: events are handled until
// ready() holds or the time is up. It asserts nothing (Qt's QTRY_ macros would return from the
// test silently on a time-out): the check after it says what was expected and fails.

#include <QTest>

template <class TReady> void WaitFor(TReady ready, int timeoutMs = 5000)
{
    static_cast<void>(QTest::qWaitFor(ready, timeoutMs));
}
