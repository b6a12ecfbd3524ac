#include "runtime/infra/Dispatcher.h"

#include <atomic>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace zavvo {
namespace {

struct PostedAction {
    std::function<void()> run;
    /// Releases a waiting caller by being dropped, so that no way out can forget to.
    std::unique_ptr<std::promise<void>> waiter;
};

std::mutex _lockObject;
std::deque<PostedAction> _actions;
const Dispatcher* _instance = nullptr;
std::atomic<bool> _instanceExists = false;
std::atomic<std::thread::id> _mainThread;

void Post(PostedAction action) {
    if (_instanceExists && Dispatcher::isMainThread())
        return action.run();
    const std::lock_guard lock(_lockObject);
    if (_instanceExists)
        _actions.push_back(std::move(action));
}

} // namespace

bool Dispatcher::isMainThread() {
    return std::this_thread::get_id() == _mainThread;
}

void Dispatcher::InvokeAsync(std::function<void()> action) {
    Post({std::move(action), nullptr});
}

void Dispatcher::Invoke(std::function<void()> action) {
    auto waiter = std::make_unique<std::promise<void>>();
    const std::future<void> released = waiter->get_future();
    Post({std::move(action), std::move(waiter)});
    released.wait();
}

void Dispatcher::OnCreate() {
    if (_instance)
        return Destroy();
    _instance = this;
    _mainThread = std::this_thread::get_id();
    _instanceExists = true;
}

void Dispatcher::OnFrame() {
    // The actions run outside the lock, since one of them may destroy the dispatcher. What is posted meanwhile, or
    // stands behind an action that fails, waits for the next frame.
    std::unique_lock lock(_lockObject);
    for (std::size_t due = _actions.size(); due > 0 && _instance == this; --due) {
        const PostedAction action = std::move(_actions.front());
        _actions.pop_front();
        lock.unlock();
        action.run();
        lock.lock();
    }
}

void Dispatcher::OnDestroy() {
    if (_instance != this)
        return;
    const std::lock_guard lock(_lockObject);
    _instance = nullptr;
    _instanceExists = false;
    std::erase_if(_actions, [](const PostedAction& action) { return action.waiter != nullptr; });
}

} // namespace zavvo
