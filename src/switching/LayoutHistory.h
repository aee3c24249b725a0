#pragma once

#include <QList>

#include <optional>

namespace tw {

// The newest `limit` recorded desks, oldest first.
template <typename T> class LayoutHistory {
public:
    explicit LayoutHistory(qsizetype limit) : limit_(limit) {}

    void push(T item) {
        items_.append(std::move(item));
        if (items_.size() > limit_) items_.remove(0, items_.size() - limit_);
    }
    std::optional<T> pop() {
        if (items_.isEmpty()) return std::nullopt;
        return items_.takeLast();
    }
    const QList<T> &items() const { return items_; }
    bool isEmpty() const { return items_.isEmpty(); }
    qsizetype limit() const { return limit_; }

private:
    qsizetype limit_;
    QList<T> items_;
};

} // namespace tw
