#pragma once

#include <QtGlobal>

// Element tokens of the simulated desk: the kind sits in the high bits so an
// application element never equals a window element.
namespace tw::sim::token {
constexpr quint64 systemWide = 1;
constexpr quint64 appKind = 1ull << 40;
constexpr quint64 windowKind = 2ull << 40;
constexpr quint64 extraKind = 3ull << 40;
constexpr quint64 kindMask = 0xFFull << 40;

constexpr quint64 app(qint32 pid) { return appKind | quint32(pid); }
constexpr quint64 window(quint64 n) { return windowKind | n; }
constexpr quint64 extra(quint64 n) { return extraKind | n; }
constexpr bool isApp(quint64 t) { return (t & kindMask) == appKind; }
constexpr bool isWindow(quint64 t) { return (t & kindMask) == windowKind; }
constexpr qint32 pidOf(quint64 t) { return qint32(quint32(t & 0xFFFFFFFFu)); }
} // namespace tw::sim::token
