#pragma once

// The one place that knows where the coroutine support lives: libstdc++ and newer libc++ have
// <coroutine>, the browser toolchain's libc++ 13 still has it under experimental.
#if __has_include(<coroutine>) && !defined(SAGEWOOD_EXPERIMENTAL_COROUTINES)
#include <coroutine>
namespace sw::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
} // namespace sw::coro
#else
#include <experimental/coroutine>
namespace sw::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace sw::coro
#endif
