#include "Polygonclipper.h"

#include <new>

namespace polygonclipper_intern {

// An engine record of one polygon with holes over the points of the given outlines; it only
// refers to them.
struct Polhol {
    float* konturen[2] = {nullptr, nullptr};
    int32_t anzahlen[2] = {0, 0};
    kvpolholtyp rec{0, konturen, anzahlen};
    explicit Polhol(const tBasispolygon* a, const tBasispolygon* loch = nullptr) {
        Hinzu(a);
        if (loch) Hinzu(loch);
    }
    void Hinzu(const tBasispolygon* p) {
        konturen[rec.count] = reinterpret_cast<float*>(p->PunkteFeld);
        anzahlen[rec.count] = p->Anzahl;
        ++rec.count;
    }
};

bool Brauchbar(const tBasispolygon* p) { return p && p->Anzahl > 2 && p->PunkteFeld; }

// Runs the clip with the engine's minimum point distance at 0.001, restored in every case.
bool Clippen(const kvpolholtyp* clip, const kvpolholtyp* subjekt, int32_t code, int32_t& n, kvpolholtyp*& r) {
    float alt = 0;
    const bool gemerkt = kvGetRoRoClipMinPDist(&alt) != 0;
    kvSetRoRoClipMinPDist(0.001f);
    const bool ok = PolHolsClippenSicher(clip, 1, subjekt, 0, r, n, code);
    if (gemerkt) kvSetRoRoClipMinPDist(alt);
    return ok && n > 0 && r;
}

tBasispolygon* ErsteKontur(const tBasispolygon* a, int32_t n, kvpolholtyp* r) {
    tBasispolygon* p = nullptr;
    if (n > 0 && r && r[0].count > 0 && r[0].counts[0] > 0)
        p = tBasispolygon::CreateAusPunkten(reinterpret_cast<const tV2*>(r[0].conturs[0]), r[0].counts[0] - 1, 0);
    else
        p = tBasispolygon::CreateKopie(a, a->Anzahl);
    if (r) kvFreePolHols2D(n, &r);
    return p;
}

tClipAreaPoly* Flaeche(const tBasispolygon* p, const tKlippflaechenQuelle& q) {
    tClipAreaPoly* f = tClipAreaPoly::Create(p, 0, q.Segment, q.Clipdaten, q.Materialliste, q.Daten);
    if (f) f->LinksrumMachen();
    return f;
}

}  // namespace polygonclipper_intern

namespace pci = polygonclipper_intern;

bool PolHolsClippenSicher(const kvpolholtyp* clipObjekt, int32_t anzahl, const kvpolholtyp* subjekte, int32_t,
                          kvpolholtyp*& ergebnis, int32_t& n, int32_t operation) {
    n = 0;
    ergebnis = nullptr;
    try {
        if (kvClipPolHolAgainstPolHols(clipObjekt, anzahl, subjekte, operation, &n, &ergebnis, nullptr)) return true;
    } catch (...) {
        if (ergebnis) kvFreePolHols2D(n, &ergebnis);
    }
    n = 0;
    ergebnis = nullptr;
    return false;
}

tBasispolygon* PolygonVerschneidung(const tBasispolygon* a, const tBasispolygon* b) {
    if (!pci::Brauchbar(a) || !pci::Brauchbar(b)) return nullptr;
    try {
        pci::Polhol clip(a), subjekt(b);
        int32_t n = 0;
        kvpolholtyp* r = nullptr;
        pci::Clippen(&clip.rec, &subjekt.rec, 1, n, r);
        return pci::ErsteKontur(a, n, r);
    } catch (...) {
        return nullptr;
    }
}

tBasispolygon* PolygonMinusLoch(const tBasispolygon* a, const tBasispolygon* b) {
    if (!pci::Brauchbar(a) || !pci::Brauchbar(b)) return nullptr;
    try {
        pci::Polhol subjekt(a, b);
        int32_t n = 0;
        kvpolholtyp* r = nullptr;
        pci::Clippen(nullptr, &subjekt.rec, 0, n, r);
        return pci::ErsteKontur(a, n, r);
    } catch (...) {
        return nullptr;
    }
}

bool PolygonMitLoch(const tBasispolygon* a, const tBasispolygon* b, int32_t& n, kvpolholtyp*& ergebnis) {
    n = 0;
    ergebnis = nullptr;
    if (!pci::Brauchbar(a) || !pci::Brauchbar(b)) return false;
    pci::Polhol subjekt(a, b);
    return pci::Clippen(nullptr, &subjekt.rec, 0, n, ergebnis);
}

bool PolygonOhneLoch(const tBasispolygon* a, const tBasispolygon* b, int32_t& n, kvpolholtyp*& ergebnis) {
    n = 0;
    ergebnis = nullptr;
    if (!pci::Brauchbar(a) || !pci::Brauchbar(b)) return false;
    pci::Polhol clip(a), subjekt(b);
    return pci::Clippen(&clip.rec, &subjekt.rec, 1, n, ergebnis);
}

tClipAreaPoly** KlippflaechenAusSegment(const tBasispolygon* a, const tBasispolygon* b, int32_t& n,
                                        const tKlippflaechenQuelle& segment) {
    n = 0;
    if (!pci::Brauchbar(a) || !pci::Brauchbar(b)) return nullptr;
    int32_t k = 0;
    kvpolholtyp* r = nullptr;
    pci::Polhol subjekt(a, b);
    pci::Clippen(nullptr, &subjekt.rec, 1, k, r);
    tClipAreaPoly** flaechen = new (std::nothrow) tClipAreaPoly*[k > 0 ? k : 1]();
    if (flaechen && k <= 0) {
        flaechen[0] = pci::Flaeche(a, segment);
        n = flaechen[0] ? 1 : 0;
    }
    for (int32_t i = 0; flaechen && i < k; ++i) {
        if (r[i].count <= 0 || r[i].counts[0] <= 0) continue;
        tBasispolygon* p =
            tBasispolygon::CreateAusPunkten(reinterpret_cast<const tV2*>(r[i].conturs[0]), r[i].counts[0] - 1, 0);
        if (p) flaechen[n] = pci::Flaeche(p, segment);
        if (flaechen[n]) ++n;
        delete p;
    }
    if (r) kvFreePolHols2D(k, &r);
    return flaechen;
}
