// The library's application object: COM on the loading thread, the calculator connection and
// the log-file switch, one per process.
#pragma once
#include <windows.h>
#include <cstdio>
#include "afxwin.h"

struct IOvCalculator;

class COvUtilDll : public CWinApp {
public:
    COvUtilDll();
    BOOL InitInstance() override;
    int ExitInstance() override;

    IOvCalculator* calculator = nullptr;  // kept from the first successful connection
    bool logToFile = false;
    FILE* logFile = nullptr;

private:
    bool comStarted_ = false;
};

// The process's one application object of this library.
COvUtilDll& TheUtilDll();

// Forgets the calculator connection (releasing it); the next call connects anew.
void ReleaseCalculatorConnection();
