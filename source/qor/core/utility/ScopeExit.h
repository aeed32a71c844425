#pragma once

#include <utility>

namespace QOR {

/// Runs one step of a clean-up and drops whatever it throws, so that the next step still runs.
template <typename Action>
void ignoreFailure(Action&& action) noexcept
{
    try {
        action();
    } catch (...) {
    }
}

/// Runs an action when the scope is left, unless dismissed. What the action throws is dropped.
template <typename Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit()
    {
        if (armed_)
            ignoreFailure(action_);
    }

    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    /// Cancels the action.
    void dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

} // namespace QOR
