#pragma once

// Settings in QtTest tables and comparisons. Qt for Windows declares a
// QDebug stream operator for the Win32 MSG struct without defining it; the
// JSON library's conversion checks then meet an incomplete type whenever
// QtTest asks whether a setting can be streamed. The full definition
// settles that.
#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
#endif

#include "settings/setting_value.h"

#include <QtTest>

// QCOMPARE shows a setting as its JSON text when a comparison fails.
namespace QTest {
template <>
inline char* toString(const SettingValue& value)
{
    return qstrdup(value.dump().c_str());
}
} // namespace QTest
