// Precompiled once for every library and program of ours: the Windows API and the parts of the
// standard library that most files include. Compiling these headers costs more than most of our
// files themselves, so they are parsed once per build instead of once per object.
// Only system headers belong here: our own headers change often and would rebuild everything.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>
