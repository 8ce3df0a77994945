// The common message output and the log file that can take its place.
#include "Messages.h"
#include <cstdio>
#include <ctime>
#include <string>
#include "OvUtil.h"
#include "UtilDll.h"

namespace {

void WriteLogLine(FILE* log, const std::string& text, const char* file, int line) {
    char date[128] = "";
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    if (!local || std::strftime(date, sizeof date, "%B %d, %Y, %H:%M", local) == 0) date[0] = '\0';
    std::fprintf(log, "%s :: %s in \"%s\" line %d\n", date, text.c_str(), file ? file : "", line);
    std::fflush(log);
}

bool LogIsOpen() {
    const COvUtilDll& app = TheUtilDll();
    return app.logToFile && app.logFile;
}

// Tries the path itself with commit-on-flush, then "<path>_1" to "<path>_20" from the start.
FILE* OpenLogFile(const char* path, bool append, std::string& usedName) {
    if (FILE* f = std::fopen(path, append ? "atc" : "wtc")) {
        usedName = path;
        return f;
    }
    for (long n = 1; n <= 20; ++n) {
        char name[MAX_PATH + 16];
        std::snprintf(name, sizeof name, "%s_%ld", path, n);
        if (FILE* f = std::fopen(name, "wt")) {
            usedName = name;
            return f;
        }
    }
    return nullptr;
}

}  // namespace

void ShowMessageBox(const char* text, const char* caption, UINT type) {
    if (LogIsOpen()) {
        WriteLogLine(TheUtilDll().logFile, text ? text : "", nullptr, 0);
        return;
    }
    ::MessageBoxA(::GetFocus(), text ? text : "", caption, type);
}

OVUTIL_CAPI void OvUtil_Message(const char* text1, const char* text2, const char* text3,
                                const char* file, int line) {
    try {
        std::string caption = "MESSAGE";
        if (file) {
            char buf[MAX_PATH + 64];
            std::snprintf(buf, sizeof buf, "MESSAGE in \"%s\" line %d:", file, line);
            caption = buf;
        }
        std::string text;
        for (const char* part : {text1, text2, text3})
            if (part) text += part;
        if (LogIsOpen()) {
            WriteLogLine(TheUtilDll().logFile, text, file, line);
            return;
        }
        ::MessageBoxA(::GetFocus(), text.c_str(), caption.c_str(), MB_OK);
    } catch (...) {
        // A message must never take its caller down.
    }
}

OVUTIL_CAPI void OvUtil_SetWriteToLogfile(int on, const char* path, int append) {
    COvUtilDll& app = TheUtilDll();
    app.logToFile = on != 0;
    if (!on) {
        if (app.logFile) std::fclose(app.logFile);
        app.logFile = nullptr;
        return;
    }
    if (app.logFile || !path) return;
    std::string used;
    app.logFile = OpenLogFile(path, append != 0, used);
    if (app.logFile && used == path) return;
    if (app.logFile) {
        std::string text = std::string("Die Datei ") + path +
                           " konnte nicht als aktuelle Logdatei ge\xF6" "ffnet werden. \n\n"
                           "Meldungen werden in der Datei " + used + " protokolliert!";
        ShowMessageBox(text.c_str(), nullptr, MB_OK);
        return;
    }
    app.logToFile = false;
    ShowMessageBox("Es konnte keine Logdatei im Ausf\xFChrungsverzeichnis angelegt oder "
                   "ge\xF6" "ffnet werden!", nullptr, MB_OK);
}

OVUTIL_CAPI int OvUtil_GetWriteToLogfile() { return TheUtilDll().logToFile ? 1 : 0; }
