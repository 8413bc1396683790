#pragma once

// <windows.h> as the Windows twins want it: without its rarely used parts and
// without its min and max macros (MinGW's C++ library may define NOMINMAX already).
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
