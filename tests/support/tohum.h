#pragma once

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

// The seed of a test's random data: KOVIMARO_TOHUM when set (to run a failed
// case again), else a fresh one.
inline quint32 tohum() {
    const QByteArray ortam = qgetenv("KOVIMARO_TOHUM");
    return ortam.isEmpty() ? QRandomGenerator::global()->generate() : ortam.toUInt();
}

// Says the seed when the test fails, so that the same data can be made again.
#define TOHUMLA(t)                                                                 \
    auto tohumYaz = qScopeGuard([&] {                                              \
        if (QTest::currentTestFailed()) qWarning("tohum (KOVIMARO_TOHUM): %u", t); \
    })
