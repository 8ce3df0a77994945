// Test access to the reports btlib sends to OvUtil's message log (never a blocking box).
#pragma once

#include <string>

// Text written to the message log since the last call.
std::string NewReports();
// A fresh temporary file path for tests that write files.
std::string TempPath(const char* name);
