// Routes btlib's reports to OvUtil's common message box (or its log file when logging is on).
#include "GeoReport.h"

#include "OvUtil.h"

void GeoReport(const char* text, const char* sourcePath, int line) {
    OvUtil_Message(text, nullptr, nullptr, sourcePath, line);
}
