#pragma once
// A folder that answers slowly or not at all, as on a network mount whose server has gone
// away: while the guard lives, whichever thread reads the folder waits there, for `delay` or,
// without one, until the guard ends. Other folders read as usual. The reading thread holds its
// own share of the state, so a thread abandoned by the walk may come back after the test.

#include "folders/FileSearch.h"

#include <QByteArray>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

class HungFolder {
public:
    // `folder` as the walk reads it (ending in "/"); `walkTimeout` replaces the walks' own.
    HungFolder(const QByteArray& folder, std::chrono::milliseconds walkTimeout,
        std::chrono::milliseconds delay = std::chrono::milliseconds::zero())
        : FState(std::make_shared<State>())
    {
        FState->folder = folder;
        FState->delay = delay;
        TFileSearch::SetFolderReadHookForTesting(
            [state = FState](const QByteArray& read) {
                if (read != state->folder)
                    return;
                state->entered.fetch_add(1);
                std::unique_lock lock(state->mutex);
                if (state->delay > std::chrono::milliseconds::zero())
                    state->wake.wait_for(lock, state->delay, [&] { return state->released; });
                else
                    state->wake.wait(lock, [&] { return state->released; });
            },
            walkTimeout);
    }
    ~HungFolder()
    {
        TFileSearch::SetFolderReadHookForTesting({});
        Release();
    }
    HungFolder(const HungFolder&) = delete;
    HungFolder& operator=(const HungFolder&) = delete;

    // How many times a thread began to read the folder.
    int Entered() const { return FState->entered.load(); }
    // Lets every waiting and later reader through.
    void Release()
    {
        {
            const std::lock_guard lock(FState->mutex);
            FState->released = true;
        }
        FState->wake.notify_all();
    }

private:
    struct State {
        QByteArray folder;
        std::chrono::milliseconds delay {0};
        std::atomic<int> entered {0};
        std::mutex mutex;
        std::condition_variable wake;
        bool released = false;
    };
    std::shared_ptr<State> FState;
};
