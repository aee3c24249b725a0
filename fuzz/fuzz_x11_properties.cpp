// Feeds arbitrary values to the decoders of window properties. The first byte
// picks the decoder; the rest are the property's 32-bit values (or its bytes).
// Whatever comes in, what comes out stays within the screen and the
// protocol's range.
#include "platform/x11/X11Properties.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace tw::x11;

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

bool within(const QRect &r, const QSize &screen) {
    return r.x() >= 0 && r.y() >= 0 && r.right() < screen.width() + 1 && r.bottom() < screen.height() + 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    ++data, --size;
    std::vector<quint32> v(size / 4);
    if (!v.empty()) std::memcpy(v.data(), data, v.size() * 4);
    const QSize screen(1 + (pick >> 3) * 97, 1 + (pick >> 3) * 61);

    switch (pick % 6) {
    case 0: {
        const QMargins m = frameExtentsFromValues(v, screen);
        check(m.left() >= 0 && m.left() <= screen.width() && m.top() >= 0 && m.top() <= screen.height());
        check(m.right() >= 0 && m.right() <= screen.width() && m.bottom() >= 0 && m.bottom() <= screen.height());
        const QPoint at(v.size() > 4 ? qint16(v[4]) : 0, v.size() > 5 ? qint16(v[5]) : 0);
        const QSize client(v.size() > 6 ? quint16(v[6]) : 0, v.size() > 7 ? quint16(v[7]) : 0);
        const QRect outer = outerFrameOf(at, client, m);
        check(outer.width() <= maxCoordinate && outer.height() <= maxCoordinate);
        check(outer.x() >= -maxCoordinate - 1 && outer.y() >= -maxCoordinate - 1);
        if (auto p = clientPosition(QPointF(outer.topLeft()), QPoint(), m)) check(qAbs(p->x()) <= maxCoordinate + 1);
        if (auto s = clientSize(QSizeF(outer.size()), m)) check(s->width() >= 1 && s->width() <= maxCoordinate);
        break;
    }
    case 1: {
        const SizeHints h = sizeHintsFromValues(v);
        for (const QSize &s : {h.minSize, h.maxSize, h.increment, h.base})
            check(s.width() <= maxCoordinate && s.height() <= maxCoordinate && (s.isEmpty() || s.isValid()));
        (void)h.fixedSize();
        (void)acceptsInputFromValues(v);
        break;
    }
    case 2: {
        if (auto s = Strut::fromValues(v, screen)) {
            check(s->left <= screen.width() && s->right <= screen.width());
            check(s->top <= screen.height() && s->bottom <= screen.height());
            const QRect monitor(QPoint(), screen);
            check(monitor.contains(visibleFrame(monitor, std::nullopt, {*s}, screen)));
        }
        break;
    }
    case 3: {
        if (auto r = workAreaFromValues(v, v.empty() ? 0 : v.front() % 8, screen)) check(within(*r, screen));
        break;
    }
    case 4: {
        QStringList names;
        for (quint32 atom : v)
            names.append(QString::fromLatin1(atom & 1 ? "_NET_WM_WINDOW_TYPE_" : "_KDE_") +
                         QString::number(atom >> 1, 36).toUpper());
        check(!subroleForTypes(names, pick & 8).isEmpty());
        break;
    }
    default: {
        const WindowClass c =
            windowClassFromBytes(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
        check(c.instance.size() <= qsizetype(size) && c.klass.size() <= qsizetype(size));
        break;
    }
    }
    return 0;
}
