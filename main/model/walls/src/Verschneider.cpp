#include "Verschneider.h"

#include <windows.h>

#include "Meldungsprotokoll.h"
#include "kverror.h"

namespace verschneider_intern {

template <class Fn>
void Binden(HMODULE modul, const char* name, Fn& fn, bool& alle) {
    fn = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(::GetProcAddress(modul, name)));
    alle = alle && fn != nullptr;
}

tWandVerschneider BindeVerschneider(bool& gebunden) {
    tWandVerschneider v;
    gebunden = false;
    HMODULE modul = ::GetModuleHandleA("OvVisu.dll");
    if (!modul) return v;
    bool alle = true;
    Binden(modul, "SetWallIntersectorVersion", v.SetWallIntersectorVersion, alle);
    Binden(modul, "kvNewWallList", v.kvNewWallList, alle);
    Binden(modul, "kvDelWallList", v.kvDelWallList, alle);
    Binden(modul, "kvAddOneWall", v.kvAddOneWall, alle);
    Binden(modul, "kvGetAllWallCnt", v.kvGetAllWallCnt, alle);
    Binden(modul, "kvGetAllWalls", v.kvGetAllWalls, alle);
    Binden(modul, "kvGetAllWallPnts", v.kvGetAllWallPnts, alle);
    Binden(modul, "kvGetAllWallSegInds", v.kvGetAllWallSegInds, alle);
    gebunden = alle;
    return v;
}

tVerschnitteneWand WandAus(const uint8_t* b) {
    tVerschnitteneWand w;
    w.Wert = static_cast<uint32_t>(FeldL(b, 0));
    for (int i = 0; i < 4; ++i) {
        w.Ecke[i] = FeldL(b, 4 + 4 * i);
        w.Seitenanzahl[i] = FeldL(b, 20 + 4 * i);
    }
    w.ErsterIndex = FeldL(b, 36);
    w.Seitenflags = FeldL(b, 40);
    return w;
}

}  // namespace verschneider_intern

const tWandVerschneider* WandVerschneider() {
    static bool gebunden = false;
    static const tWandVerschneider v = verschneider_intern::BindeVerschneider(gebunden);
    return gebunden ? &v : nullptr;
}

void WandEingabeSatzBauen(const tV2 ecken[4], uint32_t id, uint8_t satz[WandEingabeSatzGroesse]) {
    for (int i = 0; i < 4; ++i) {
        FeldSSetzen(satz, 8 * i, ecken[i].x);
        FeldSSetzen(satz, 8 * i + 4, ecken[i].y);
    }
    FeldLSetzen(satz, 32, static_cast<int32_t>(id));
}

bool VerschnittergebnisHolen(kvwalllisttyp* liste, tVerschnittergebnis& ergebnis) {
    ergebnis.Leeren();
    const tWandVerschneider* v = WandVerschneider();
    if (!v || !liste) return false;
    int32_t nw = 0, np = 0, ni = 0;
    if (!v->kvGetAllWallCnt(liste, &nw, &np, &ni) || nw < 0 || np < 0 || ni < 0) return false;
    // One element more than counted, zero-filled, as the engine's callers always allocate.
    std::vector<uint8_t> waende(static_cast<size_t>(nw + 1) * WandAusgabeSatzGroesse);
    std::vector<uint8_t> punkte(static_cast<size_t>(np + 1) * WandPunktSatzGroesse);
    std::vector<int32_t> indizes(static_cast<size_t>(ni) + 1);
    if (!v->kvGetAllWalls(liste, waende.data()) || !v->kvGetAllWallPnts(liste, punkte.data()))
        return false;
    if (ni != 0 && !v->kvGetAllWallSegInds(liste, indizes.data())) return false;
    ergebnis.Waende.reserve(nw);
    for (int32_t k = 0; k < nw; ++k)
        ergebnis.Waende.push_back(verschneider_intern::WandAus(&waende[static_cast<size_t>(k) * WandAusgabeSatzGroesse]));
    ergebnis.Punkte.reserve(np);
    for (int32_t k = 0; k < np; ++k)
        ergebnis.Punkte.push_back(PunktSatzAus(&punkte[static_cast<size_t>(k) * WandPunktSatzGroesse]));
    indizes.resize(ni);
    ergebnis.Segmentindizes = std::move(indizes);
    return true;
}

std::vector<std::string> VisuFehlerAbholen() {
    std::vector<std::string> texte;
    char text[kvErrorTextBufSize];
    int32_t code = 0;
    while (kvGetErrorEx(&code, text, sizeof text, nullptr, 0, nullptr)) texte.emplace_back(text);
    return texte;
}

void VisuFehlerProtokollieren(const char* anlass) {
    MeldungUmleiten(anlass, nullptr, 0);
    for (const std::string& t : VisuFehlerAbholen()) {
        const std::string zeile = std::string(anlass) + ": " + t;
        MeldungUmleiten(zeile.c_str(), nullptr, 0);
    }
}
