// Starting another program and waiting for it while the caller's thread keeps its messages.
#include <string>
#include "OvUtil.h"

namespace {

// The longest command line the callers have ever been allowed (without terminator).
constexpr size_t kMaxCommandLine = 259;

// Quotes one argument so that the started program's argument parser reads it back unchanged:
// backslashes before a quote are doubled and quotes escaped, so neither a blank nor a quote
// in the argument can add arguments of its own.
std::string QuoteArgument(const std::string& arg) {
    std::string out = "\"";
    size_t backslashes = 0;
    for (const char c : arg) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') out.append(backslashes * 2 + 1, '\\');
        else out.append(backslashes, '\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, '\\');
    out += '"';
    return out;
}

// Starts the program named by its path (never by the command line's first word, which a
// blank in the path could change); false when it cannot be started.
bool StartProcess(const char* program, std::string commandLine, PROCESS_INFORMATION& pi) {
    if (!program || !*program || std::string(program).find('"') != std::string::npos) return false;
    if (commandLine.size() > kMaxCommandLine) return false;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    return ::CreateProcessA(program, commandLine.data(), nullptr, nullptr, FALSE,
                            NORMAL_PRIORITY_CLASS, nullptr, nullptr, &si, &pi) != FALSE;
}

void CloseProcess(PROCESS_INFORMATION& pi) {
    ::CloseHandle(pi.hThread);
    ::CloseHandle(pi.hProcess);
}

// Waits until the started program ends (1) or the wait fails (0), then closes its handles.
// Each time input arrives for the caller's thread, onInput deals with it.
int WaitForExit(PROCESS_INFORMATION& pi, void (*onInput)()) {
    for (;;) {
        const DWORD r = ::MsgWaitForMultipleObjects(1, &pi.hProcess, FALSE, INFINITE, QS_ALLINPUT);
        if (r != WAIT_OBJECT_0 + 1) {
            CloseProcess(pi);
            return r == WAIT_OBJECT_0 ? 1 : 0;
        }
        onInput();
    }
}

// Input while waiting is taken off the queue and dropped: the caller stays blocked.
// A paint request stays queued until its area is validated, so it is validated here;
// otherwise the wait would return at once, over and over.
void DropInput() {
    MSG msg;
    if (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message == WM_PAINT && msg.hwnd)
        ::ValidateRect(msg.hwnd, nullptr);
}

void DispatchPending() {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessageA(&msg);
    }
}

}  // namespace

OVUTIL_CAPI int OvUtil_ExecuteProgram(const char* program, const char* argument) {
    try {
        PROCESS_INFORMATION pi{};
        const std::string line = QuoteArgument(program ? program : "") + " " +
                                 QuoteArgument(argument ? argument : "");
        if (!StartProcess(program, line, pi)) return 0;
        return WaitForExit(pi, DropInput);
    } catch (...) {
        return 0;
    }
}

OVUTIL_CAPI int OvUtil_ExecuteProgramEX(const char* program, const char* arguments) {
    try {
        PROCESS_INFORMATION pi{};
        // The argument string is the caller's own, composed for the program: it stays as given.
        const std::string line = QuoteArgument(program ? program : "") + " " +
                                 (arguments ? arguments : "");
        if (!StartProcess(program, line, pi)) return 0;
        DispatchPending();
        return WaitForExit(pi, DispatchPending);
    } catch (...) {
        return 0;
    }
}
