#pragma once

// Runs work on a WebRTC thread and waits for it with a time-out. Private to
// the media engine (includes libwebrtc).

#include "rtc_base/thread.h"

#include <QDebug>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace cwrtc {

namespace detail {

// Hand-over between the caller and the task: either the task starts before the
// caller gives up (the caller then waits for it to finish), or the caller gives
// up first and the task never runs. So a task may refer to the caller's state.
enum class TaskStage { Pending, Running, Abandoned };

template <typename Result>
struct PendingTask
{
    std::atomic<TaskStage> stage{TaskStage::Pending};
    std::promise<Result> promise;
};

} // namespace detail

// Runs task on thread and returns its result, or defaultValue when the thread
// is null or did not start the task within timeoutMs. Called from the thread
// itself, the task runs at once.
template <typename Task, typename Result = std::invoke_result_t<Task>>
std::enable_if_t<!std::is_void_v<Result>, Result>
asyncWithTimeout(rtc::Thread *thread, Task task, int timeoutMs, Result defaultValue)
{
    if (!thread) {
        qWarning() << "asyncWithTimeout with nullptr thread";
        return defaultValue;
    }
    if (thread->IsCurrent())
        return task();

    auto pending = std::make_shared<detail::PendingTask<Result>>();
    std::future<Result> future = pending->promise.get_future();
    thread->PostTask([pending, task = std::move(task)]() mutable {
        detail::TaskStage expected = detail::TaskStage::Pending;
        if (!pending->stage.compare_exchange_strong(expected, detail::TaskStage::Running))
            return;
        pending->promise.set_value(task());
    });

    if (future.wait_for(std::chrono::milliseconds(timeoutMs)) == std::future_status::ready)
        return future.get();
    detail::TaskStage expected = detail::TaskStage::Pending;
    if (pending->stage.compare_exchange_strong(expected, detail::TaskStage::Abandoned))
        return defaultValue;
    // The task began just as the time ran out; it may use the caller's state,
    // so wait until it is done.
    return future.get();
}

// The form for tasks without a result.
template <typename Task>
std::enable_if_t<std::is_void_v<std::invoke_result_t<Task>>>
asyncWithTimeout(rtc::Thread *thread, Task task, int timeoutMs)
{
    asyncWithTimeout(
        thread,
        [task = std::move(task)]() mutable {
            task();
            return true;
        },
        timeoutMs, false);
}

// Every wait on a WebRTC thread in the engine uses this limit.
constexpr int kWebRtcWaitMs = 5000;

} // namespace cwrtc
