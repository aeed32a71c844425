#pragma once

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"

#include <atomic>

namespace QOR::OGL::internal {

/// Stores an object made with QOR_NEW in an empty slot and returns what the slot holds afterwards.
///
/// Of several threads that found the slot empty, the first wins; the others' objects are freed.
template <class Base, class Object>
Base* publishOnce(std::atomic<Base*>& slot, Object* candidate)
{
    Base* winner = nullptr;
    if (slot.compare_exchange_strong(winner, candidate, std::memory_order_acq_rel))
        return candidate;
    QOR_DELETE(candidate);
    return winner;
}

/// The rules of an interception chain, as a view of its head: decorators stacked on one terminal.
///
/// The chain owns the terminal and none of the decorators. Only instance() may run on several threads at
/// once.
template <class Interceptor, class Decorator, class Terminal>
class Chain {
public:
    explicit constexpr Chain(std::atomic<Interceptor*>& head) : head_(head) {}

    /// The head, which is a new terminal if the chain was empty.
    Interceptor* instance() const
    {
        if (Interceptor* head = load())
            return head;
        return publishOnce(head_, QOR_NEW_OR_THROW(Terminal));
    }

    /// Makes the decorator the head, above a new terminal if the chain was empty.
    void push(Decorator* decorator) const
    {
        QOR_ASSERT(decorator != nullptr);
        decorator->setInterceptor(instance());
        head_.store(decorator, std::memory_order_release);
    }

    /// Unlinks and returns the head if it is a decorator; otherwise null.
    Decorator* pop() const
    {
        auto* decorator = dynamic_cast<Decorator*>(load());
        if (decorator)
            head_.store(decorator->interceptor(), std::memory_order_release);
        return decorator;
    }

    /// Frees the terminal and leaves the chain empty. False, with nothing changed, while a decorator is
    /// pushed.
    [[nodiscard]] bool destroy() const
    {
        Interceptor* head = load();
        if (!head)
            return true;
        auto* terminal = dynamic_cast<Terminal*>(head);
        if (!terminal)
            return false;
        head_.store(nullptr, std::memory_order_release);
        QOR_DELETE(terminal);
        return true;
    }

private:
    Interceptor* load() const { return head_.load(std::memory_order_acquire); }

    std::atomic<Interceptor*>& head_;
};

} // namespace QOR::OGL::internal
