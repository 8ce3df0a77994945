// The connection to the outside calculator object.
#pragma once
#include <windows.h>

// Uses another class id for the calculator from now on and drops the current connection
// (the library itself always uses the calculator's own class id).
void UseCalculatorClass(const CLSID& clsid);
