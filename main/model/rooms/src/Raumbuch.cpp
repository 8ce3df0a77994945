#include "Raumbuch.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "Einheiten.h"
#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "PolyArea.h"
#include "Polygonhilfen.h"
#include "Raum.h"
#include "Raumdaten.h"
#include "Segment.h"
#include "Wandoeffnung.h"

namespace raumbuch_intern {

// The contours that bound the room: its outer contour, then its holes.
std::vector<const tkvKontur*> Konturen(const tkvRaum& raum) {
    std::vector<const tkvKontur*> k;
    if (!raum.dieKontur) return k;
    k.push_back(raum.dieKontur);
    for (int32_t i = 0; i < raum.dieLoecher.Count; ++i) k.push_back(raum.dieLoecher.AtAls<tkvKontur>(i));
    return k;
}

tPersRaumDaten* DatenVon(const tkvRaum& raum) {
    return raum.derPersRaum ? &RaumDaten(*raum.derPersRaum) : nullptr;
}

std::string Zahl(const char* format, float x) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, format && *format ? format : "%.2f", static_cast<double>(x));
    return puffer;
}

// The room book library's split of one outline; false when it gives none.
bool UmrissFormel(const tkvKontur& k, float faktor, std::string& text, double& flaeche) {
    const std::vector<tV2> p = k.V2ArrayLinks();
    if (p.size() < 3) return false;
    std::vector<RBPoint> punkte;
    punkte.reserve(p.size());
    for (const tV2& v : p) punkte.push_back({static_cast<double>(v.x) * faktor, static_cast<double>(v.y) * faktor});
    char puffer[4096] = {};
    if (GetPolyArea(static_cast<int>(punkte.size()), punkte.data(), &flaeche, puffer, sizeof puffer) != 1) return false;
    text = puffer;
    return true;
}

}  // namespace raumbuch_intern

float RaumNiveau(const tkvRaum& raum, int32_t k) {
    tkvEinGeschoss* g = raum.dieMauerliste ? raum.dieMauerliste->dasGeschoss : nullptr;
    if (!g) return 0;
    if (const tPersRaumDaten* d = raumbuch_intern::DatenVon(raum)) {
        if (d->ObenOffen && (k == 2 || k == 3)) return g->dasNiveau(4);
        if (d->UntenOffen && k == 1) return g->dasNiveau(0);
    }
    return g->dasNiveau(k);
}

float RBFlaeche(const tkvRaum& raum, bool) {
    const auto k = raumbuch_intern::Konturen(raum);
    if (k.empty()) return 0;
    float a = k[0]->GetFlaeche();
    for (size_t i = 1; i < k.size(); ++i) a -= k[i]->GetFlaeche();
    return a;
}

float RBVolumen(const tkvRaum& raum) { return (RaumNiveau(raum, 2) - RaumNiveau(raum, 1)) * RBFlaeche(raum, false); }

float RBUmfang(const tkvRaum& raum) {
    float u = 0;
    for (const tkvKontur* k : raumbuch_intern::Konturen(raum))
        for (int32_t i = 0; i < k->AnzahlSegmente(); ++i) u += k->Segment(i)->Laenge();
    return u;
}

bool RBFormelUmfang(const tkvRaum& raum, std::string& text, const char* format, float faktor, int32_t einheit) {
    text.clear();
    char zahl[64];
    for (const tkvKontur* k : raumbuch_intern::Konturen(raum))
        for (int32_t i = 0; i < k->AnzahlSegmente(); ++i) {
            RBZahlFormatieren(zahl, sizeof zahl, format, einheit, k->Segment(i)->Laenge() * faktor);
            if (!text.empty()) text += " + ";
            text += zahl;
        }
    return !text.empty();
}

bool FlaechenFormelInPuffer(const tkvRaum& raum, std::string& text, float faktor, float& wert) {
    text.clear();
    wert = 0;
    const auto k = raumbuch_intern::Konturen(raum);
    double summe = 0;
    for (size_t i = 0; i < k.size(); ++i) {
        std::string teil;
        double a = 0;
        if (!raumbuch_intern::UmrissFormel(*k[i], faktor, teil, a) || teil.empty()) continue;
        if (i == 0) {
            text = teil;
            summe = a;
        } else {
            // A hole's split is subtracted as a whole.
            text += " - (" + teil + ")";
            summe -= a;
        }
    }
    wert = static_cast<float>(summe);
    return !text.empty();
}

bool VolumenFormelInPuffer(const tkvRaum& raum, std::string& text, const char* format, float faktor,
                           float& wert) {
    std::string flaeche;
    float a = 0;
    text.clear();
    wert = 0;
    if (!FlaechenFormelInPuffer(raum, flaeche, faktor, a)) return false;
    const float h = (RaumNiveau(raum, 2) - RaumNiveau(raum, 1)) * faktor;
    text = raumbuch_intern::Zahl(format, h) + " \xD7 (" + flaeche + ")";
    wert = h * a;
    return true;
}

tkvSegment* RB_WandNr(const tkvRaum& raum, int32_t n, bool mitVirtuellen) {
    if (n < 0) return nullptr;
    for (const tkvKontur* k : raumbuch_intern::Konturen(raum))
        for (int32_t i = 0; i < k->AnzahlSegmente(); ++i) {
            tkvSegment* s = k->Segment(i);
            // Segments of real walls only: a virtual wall has no wall of its own.
            if (!mitVirtuellen && !s->dieMauer()) continue;
            if (n-- == 0) return s;
        }
    return nullptr;
}

void HoleAnzahlFoTs(const tkvRaum& raum, int32_t& fenster, int32_t& tueren, int32_t& loecher) {
    fenster = tueren = loecher = 0;
    for (const tkvKontur* k : raumbuch_intern::Konturen(raum))
        for (int32_t i = 0; i < k->AnzahlSegmente(); ++i)
            for (const tkvSelektierbaresMitWandoeffnung* o : OeffnungenDesSegments(*k->Segment(i))) {
                if (o->mitEigenerSeite) continue;
                const int32_t typ = o->MeinTyp();
                (typ == OeffnungFenster ? fenster : typ == OeffnungTuer ? tueren : loecher) += typ >= 0 && typ <= 2;
            }
}

bool NichtInsRaumbuch(const tkvRaum& raum) {
    if (!raum.derPersRaum) return true;
    if (RaumDaten(*raum.derPersRaum).nichtInsRaumbuch) return true;
    const tkvEinGeschoss* g = raum.dieMauerliste ? raum.dieMauerliste->dasGeschoss : nullptr;
    return g && g->NichtInsRaumbuch();
}

tkvRaum* RaumAnStelle(tkvRaum& wohnung, const tV2& p, bool& imLoch) {
    imLoch = false;
    if (!wohnung.binDieWohnung()) return nullptr;
    auto* w = static_cast<tkvWohnung*>(&wohnung);
    tkvRaum* antwort = w;
    int32_t tiefe = -1;
    for (int32_t i = 1; i < w->dieRaeume.Count; ++i) {
        tkvRaum* r = w->Raum(i);
        if (!r->dieKontur || !r->dieKontur->PunktInnerhalb(p)) continue;
        // The innermost containing room is surrounded by the most rooms.
        if (r->dieUmgebendenRaeume.Count > tiefe) tiefe = r->dieUmgebendenRaeume.Count, antwort = r;
    }
    for (int32_t i = 0; antwort != w && i < antwort->dieLoecher.Count; ++i)
        if (antwort->dieLoecher.AtAls<tkvKontur>(i)->PunktInnerhalb(p)) imLoch = true;
    return antwort;
}

tV2 KonturSchwerpunkt(const tkvKontur& kontur) {
    const std::vector<tV2> p = kontur.V2ArrayLinks();
    std::vector<tV3> q;
    q.reserve(p.size());
    for (const tV2& v : p) q.push_back({v.x, v.y, 0});
    float flaeche = 0;
    tV2 s;
    V3PolygonSchwerpunkt(q.data(), static_cast<int32_t>(q.size()), flaeche, s);
    if (flaeche == 0 && !p.empty()) V2Schwerpunkt(p.data(), static_cast<int32_t>(p.size()) - 1, s);
    return s;
}
