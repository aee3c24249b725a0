#pragma once

#include <cstdlib>
#include <memory>

namespace tw::x11 {

// xcb hands out replies and lists allocated with malloc: they are freed, not deleted.
struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using Reply = std::unique_ptr<T, FreeDeleter>;

} // namespace tw::x11
