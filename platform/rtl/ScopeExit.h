#pragma once
// TScopeExit: runs an action when the scope it was made in ends, by return or by exception.
// For state that a block sets and must put back whatever happens (a flag, an update count, a
// control's enabled state), so the putting back is written once, next to the setting:
//
//     FSearching = true;
//     TScopeExit searching([this] { FSearching = false; });
//     SearchFiles(...); // may throw
//
// Release() drops the action, for state that is only put back when the block fails: call it
// at the end of the block's successful path.
//
// The action may fail too (ending an update tells a change handler, which may raise). When the
// block ends normally, that failure goes on to the caller as if the action had been written at
// the end of the block. When the block is already failing, the action's failure is dropped: the
// block's own failure is the one the caller gets, and the program does not end (an exception
// leaving a destructor during unwinding would end it).

#include <exception>
#include <utility>

namespace rtl {

template <class TAction> class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(TAction action)
        : FAction(std::move(action))
    {
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit() noexcept(false)
    {
        if (!FArmed)
            return;
        if (std::uncaught_exceptions() == FUncaught) {
            FAction();
            return;
        }
        try {
            FAction();
        } catch (...) {
            // the block's own failure is already on its way out
        }
    }

    void Release() { FArmed = false; }

private:
    TAction FAction;
    // Exceptions in flight when the block began: more at its end means the block is failing.
    int FUncaught = std::uncaught_exceptions();
    bool FArmed = true;
};

} // namespace rtl
