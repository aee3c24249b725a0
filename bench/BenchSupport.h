#pragma once

// Small pieces the benchmarks share.

#include "platform/WindowElements.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <ctime>

namespace tw {

// CPU time of the calling thread: the figure to hold to a goal, untouched by
// what other processes (the X server, the window manager) do meanwhile.
inline double threadCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Passes every call on to other elements; a benchmark overrides the calls it
// wants to watch.
class ForwardingElements : public WindowElements {
public:
    explicit ForwardingElements(WindowElements &inner) : inner_(inner) {}

    AXElement applicationElement(Pid pid) override { return inner_.applicationElement(pid); }
    AXElement systemWideElement() override { return inner_.systemWideElement(); }
    Pid pidOf(const AXElement &e) override { return inner_.pidOf(e); }
    AXResult copyAttribute(const AXElement &e, const QString &a) override { return inner_.copyAttribute(e, a); }
    AXError setAttribute(const AXElement &e, const QString &a, const AXValue &v) override {
        return inner_.setAttribute(e, a, v);
    }
    std::variant<bool, AXError> isSettable(const AXElement &e, const QString &a) override {
        return inner_.isSettable(e, a);
    }
    AXError performAction(const AXElement &e, const QString &a) override { return inner_.performAction(e, a); }
    WindowNumber windowNumber(const AXElement &e) override { return inner_.windowNumber(e); }
    void setMessagingTimeout(const AXElement &e, double s) override { inner_.setMessagingTimeout(e, s); }
    bool isProcessTrusted(bool prompt) override { return inner_.isProcessTrusted(prompt); }
    std::unique_ptr<AXObserver> createObserver(Pid pid, AXCallback cb) override {
        return inner_.createObserver(pid, std::move(cb));
    }

protected:
    WindowElements &inner_;
};

// The body of a benchmark's main(): the engine's coroutines and signals want
// an application object.
inline int runBenchmarks(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace tw
