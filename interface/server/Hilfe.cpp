// The help call shared by the deliverables (compiled HTML help when it lies beside the plain help
// file), the forwarders of an HTML view that a macro supplies, and moving openings.
#include <windows.h>

#include <cstring>
#include <string>

#include "Hilfe.h"
#include "MakroHost.h"
#include "MakroTabelle.h"
#include "Orvan.h"

namespace {

HtmlHilfeFunktion gHtmlHilfe = nullptr;
bool gHtmlHilfeVersucht = false;
kvConHtmlFunktion gHtml[3] = {};

// The HTML help control: through its registration, else by its file name.
HtmlHilfeFunktion HtmlHilfeBinden() {
    if (gHtmlHilfe || gHtmlHilfeVersucht) return gHtmlHilfe;
    gHtmlHilfeVersucht = true;
    char pfad[MAX_PATH] = {};
    LONG laenge = sizeof pfad;
    HMODULE m = nullptr;
    if (::RegQueryValueA(HKEY_CLASSES_ROOT, "CLSID\\{ADB880A6-D8FF-11CF-9377-00AA003B7A11}\\InprocServer32", pfad,
                         &laenge) == ERROR_SUCCESS && pfad[0])
        m = ::LoadLibraryA(pfad);
    if (!m) m = ::LoadLibraryA("hhctrl.ocx");
    if (m) gHtmlHilfe = reinterpret_cast<HtmlHilfeFunktion>(reinterpret_cast<void (*)()>(::GetProcAddress(m, "HtmlHelpA")));
    return gHtmlHilfe;
}

// HH_FTS_QUERY: 32 bytes, the size first, all else 0.
struct Suchanfrage {
    int32_t groesse = 32;
    int32_t rest[7] = {};
};
static_assert(sizeof(Suchanfrage) == 32);

}  // namespace

void HtmlHilfeFunktionSetzen(HtmlHilfeFunktion f) {
    gHtmlHilfe = f;
    gHtmlHilfeVersucht = f != nullptr;
}

void HtmlViewFunktionenSetzen(kvConHtmlFunktion erzeugen, kvConHtmlFunktion navigieren, kvConHtmlFunktion zerstoeren) {
    gHtml[0] = erzeugen;
    gHtml[1] = navigieren;
    gHtml[2] = zerstoeren;
}

OVCONN_API intptr_t _coWinHelp(HWND, const char* hilfedatei, UINT befehl, ULONG_PTR daten) {
    try {
        std::string chm = hilfedatei ? hilfedatei : "";
        if (chm.size() >= 3) chm.replace(chm.size() - 3, 3, "chm");
        if (chm.size() < 3 || ::GetFileAttributesA(chm.c_str()) == INVALID_FILE_ATTRIBUTES)
            return ::WinHelpA(nullptr, hilfedatei, befehl, daten);
        HtmlHilfeFunktion hh = HtmlHilfeBinden();
        if (!hh) return 0;
        switch (befehl) {
        case HELP_CONTEXT:
        case 15:
            return reinterpret_cast<intptr_t>(hh(nullptr, chm.c_str(), 15, daten));
        case HELP_CONTENTS:
            return reinterpret_cast<intptr_t>(hh(nullptr, chm.c_str(), 1, daten));
        case HELP_PARTIALKEY: {
            Suchanfrage anfrage;
            return reinterpret_cast<intptr_t>(hh(nullptr, chm.c_str(), 3, reinterpret_cast<ULONG_PTR>(&anfrage)));
        }
        default:
            return 0;
        }
    } catch (...) {
        return 0;
    }
}

OVCONN_API intptr_t kvConCreateHtmlView(intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    return gHtml[0] ? gHtml[0](a, b, c, d) : 0;
}

OVCONN_API intptr_t kvConHtmlNavigateTo(intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    return gHtml[1] ? gHtml[1](a, b, c, d) : 0;
}

OVCONN_API intptr_t kvConHtmlDestroy(intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
    return gHtml[2] ? gHtml[2](a, b, c, d) : 0;
}
