#include "Fensterhandle.h"

#include <cstring>

#include "Windowshilfen.h"

namespace fensterhandle_intern {

tFensterbibliothek Binden() {
    tFensterbibliothek b;
    HMODULE m = ProgrammordnerBibliothek("OvAusb.dll");
    b.FensterLoesche = Einsprung<decltype(b.FensterLoesche)>(m, "FensterLoesche");
    b.FensterLoescheFensterErgebnis = Einsprung<decltype(b.FensterLoescheFensterErgebnis)>(m, "FensterLoescheFensterErgebnis");
    b.FensterHoleDBHandle = Einsprung<decltype(b.FensterHoleDBHandle)>(m, "FensterHoleDBHandle");
    b.FensterKonstHoleWerte45 = Einsprung<decltype(b.FensterKonstHoleWerte45)>(m, "FensterKonstHoleWerte45");
    b.FensterFestHoleWerte = Einsprung<decltype(b.FensterFestHoleWerte)>(m, "FensterFestHoleWerte");
    b.DachFensterFestHoleWerte = Einsprung<decltype(b.DachFensterFestHoleWerte)>(m, "DachFensterFestHoleWerte");
#define FENSTERHANDLE_BINDEN(name) b.name = Einsprung<decltype(b.name)>(m, #name)
    FENSTERHANDLE_BINDEN(FensterSetKonstruierbareTypen);
    FENSTERHANDLE_BINDEN(FensterHoleInfos);
    FENSTERHANDLE_BINDEN(FensterKonstErzeugeEx);
    FENSTERHANDLE_BINDEN(FensterKopiereHandle);
    FENSTERHANDLE_BINDEN(FensterNeueWandDicke);
    FENSTERHANDLE_BINDEN(FensterHoleSpeichernInfo);
    FENSTERHANDLE_BINDEN(FensterHoleBytesZumSpeichern);
    FENSTERHANDLE_BINDEN(FensterRekonstruierenBeimLaden);
    FENSTERHANDLE_BINDEN(HoleFensterBezugspunkte);
    FENSTERHANDLE_BINDEN(FensterSurro2D_ErzeugenExEx);
    FENSTERHANDLE_BINDEN(FensterSurro2D_HeapFree);
    FENSTERHANDLE_BINDEN(FensterHoleFlaeche);
#undef FENSTERHANDLE_BINDEN
    return b;
}

// The fields of the flat record are unaligned: each is filled through a local and copied in.
struct tFelder {
    float f9 = 0, f13 = 0, f17 = 0, f21 = 0, f25 = 0, f73 = 0, f77 = 0;
    int32_t l29 = 0, l33 = 0, l37 = 0, l41 = 0, l69 = 0;
    float winkel[6] = {};
    void Ablegen(tFensterWerte& w) const {
        auto f = [&](int o, const void* q, size_t n) { std::memcpy(w.Bytes + o, q, n); };
        f(9, &f9, 4), f(13, &f13, 4), f(17, &f17, 4), f(21, &f21, 4), f(25, &f25, 4), f(29, &l29, 4), f(33, &l33, 4);
        f(37, &l37, 4), f(41, &l41, 4), f(45, winkel, 24), f(69, &l69, 4), f(73, &f73, 4), f(77, &f77, 4);
    }
};

}  // namespace fensterhandle_intern

tFensterbibliothek& Fensterbibliothek() {
    static tFensterbibliothek b = fensterhandle_intern::Binden();
    return b;
}

float tFensterWerte::Breite() const {
    float f;
    std::memcpy(&f, Bytes + 9, 4);
    return f;
}
float tFensterWerte::Hoehe() const {
    float f;
    std::memcpy(&f, Bytes + 13, 4);
    return f;
}
float tFensterWerte::Bruestung() const {
    float f;
    std::memcpy(&f, Bytes + 17, 4);
    return f;
}

int32_t FensterHandleLoeschen(FensterHandle*& handle) {
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!b.FensterLoesche) return 0;
    try {
        return b.FensterLoesche(&handle);
    } catch (...) {
        handle = nullptr;
        return 0;
    }
}

int32_t FensterErgebnisLoeschen(FensterHandle* handle, FensterErgebnis& ergebnis) {
    const tFensterbibliothek& b = Fensterbibliothek();
    int32_t r = 0;
    try {
        if (b.FensterLoescheFensterErgebnis) r = b.FensterLoescheFensterErgebnis(&ergebnis);
    } catch (...) {
        ergebnis = {};
        r = 0;
    }
    if (handle) handle->ergebnis = nullptr;
    return r;
}

int32_t FensterDBHandleFuerFesteDaten(void* katalogdaten, int32_t dach, void** lader) {
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!b.FensterHoleDBHandle) return 0;
    FensterHandle temporaer{};
    temporaer.istKatalog = 1;
    temporaer.istDachfenster = dach;
    if (dach)
        temporaer.dachKatalogDaten = static_cast<DachFensterFestDaten*>(katalogdaten);
    else
        temporaer.katalogDaten = static_cast<FensterFestDaten*>(katalogdaten);
    return b.FensterHoleDBHandle(&temporaer, lader);
}

int32_t FensterWerteHolen(FensterHandle* handle, tFensterWerte& werte) {
    werte = {};
    if (!handle) return 0;
    const tFensterbibliothek& b = Fensterbibliothek();
    fensterhandle_intern::tFelder f;
    int32_t r = 0;
    werte.Bytes[0] = handle->istKatalog == 0 ? 1 : 0;
    if (handle->istKatalog != 0) {
        f.l69 = 1;
        if (handle->istDachfenster != 0) {
            if (b.DachFensterFestHoleWerte) b.DachFensterFestHoleWerte(handle, f.winkel, &f.f9, &f.f13, &f.l37);
            r = 1;
        } else if (b.FensterFestHoleWerte) {
            r = b.FensterFestHoleWerte(handle, &f.f9, &f.f13, &f.f17, &f.l37, &f.l41);
        }
    } else if (b.FensterKonstHoleWerte45) {
        r = b.FensterKonstHoleWerte45(handle, &f.f9, &f.f13, &f.f17, &f.l29, &f.f21, &f.l33, &f.f25, &f.l69, &f.l37,
                                      &f.l41, &f.f73, &f.f77);
    }
    f.Ablegen(werte);
    return r;
}
