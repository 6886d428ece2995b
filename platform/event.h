#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Reports an error that escaped an event handler; the program goes on.
void reportUnhandledError(const char *what);

// Runs f, catching anything it throws so that no error crosses Qt's event
// loop. Returns f's result, or a value-initialised one after an error.
template <typename F> auto guarded(F &&f) -> decltype(f())
{
    using Result = decltype(f());
    try {
        return f();
    } catch (const std::exception &error) {
        reportUnhandledError(error.what());
    } catch (...) {
        reportUnhandledError("unknown error");
    }
    if constexpr (!std::is_void_v<Result>)
        return Result{};
}

// Raises `on` or `off` when `state` changes to `now`; nothing when it stays.
template <typename On, typename Off> void raiseOnChange(bool &state, bool now, On &&on, Off &&off)
{
    if (now == state)
        return;
    state = now;
    if (now)
        guarded(on);
    else
        guarded(off);
}

template <typename Signature> class Event;

// An event of a control: at most one handler, attached once by the owner.
// Raising an event with no handler does nothing and gives a default result.
template <typename R, typename... Args> class Event<R(Args...)>
{
public:
    using Handler = std::function<R(Args...)>;

    void attach(Handler handler) { m_handler = std::move(handler); }
    bool isAttached() const { return bool(m_handler); }

    R raise(Args... args) const
    {
        if (!m_handler) {
            if constexpr (!std::is_void_v<R>)
                return R{};
            else
                return;
        }
        // Keep a copy: a handler may replace itself while it runs.
        Handler handler = m_handler;
        return guarded([&]() -> R { return handler(args...); });
    }

private:
    Handler m_handler;
};

} // namespace platform
