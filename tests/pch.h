// The headers nearly every test includes, precompiled once for all tests.
#pragma once

// Not QtTest itself: its headers read macros that name each test's own folders.
#include <QtCore>
#include <QtGui>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
