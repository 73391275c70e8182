#pragma once

// Where the tests find the NVML stand-in: built beside them.

#include "support/fixture_path.h"

inline const char* nvml_stand_in_path()
{
    static const QByteArray path = built_beside_test(NVML_STAND_IN_NAME);
    return path.constData();
}
