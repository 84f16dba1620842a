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

#include <utility>

template <class TAction> class [[nodiscard]] TScopeExit {
public:
    explicit TScopeExit(TAction action)
        : FAction(std::move(action))
    {
    }
    TScopeExit(const TScopeExit&) = delete;
    TScopeExit& operator=(const TScopeExit&) = delete;
    ~TScopeExit()
    {
        if (FArmed)
            FAction();
    }

    void Release() { FArmed = false; }

private:
    TAction FAction;
    bool FArmed = true;
};
