#include "Urmauer.h"

#include <algorithm>
#include <cmath>

#include "Geschoss.h"
#include "Kontur.h"
#include "MassAnWand.h"
#include "MauerEnde.h"
#include "Mauerliste.h"
#include "MauerUndo.h"
#include "Raum.h"
#include "RoomWallAdder.h"
#include "Segment.h"

namespace urmauer_intern {

bool GleichePunkte(const tV2& a, const tV2& b) { return a.x == b.x && a.y == b.y; }

tV2 Mitte(const tV2& a, const tV2& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

// p lies on the stretch a-b within tol.
bool AufStrecke(const tV2& p, const tV2& a, const tV2& b, float tol) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l2 = dx * dx + dy * dy;
    if (l2 <= 0) return V2Abstand(p, a) <= tol;
    const float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    const float l = std::sqrt(l2);
    if (t * l < -tol || t * l > l + tol) return false;
    const tV2 f{a.x + t * dx, a.y + t * dy};
    return V2Abstand(p, f) <= tol;
}

tV2 Einheit(const tV2& von, const tV2& nach) {
    tV2 d{nach.x - von.x, nach.y - von.y};
    const float l = std::sqrt(d.x * d.x + d.y * d.y);
    if (l > 0) d.x /= l, d.y /= l;
    return d;
}

// Intersection of the lines a1-a2 and b1-b2; false when parallel.
bool Geradenschnitt(const tV2& a1, const tV2& a2, const tV2& b1, const tV2& b2, tV2& s) {
    const float rx = a2.x - a1.x, ry = a2.y - a1.y, qx = b2.x - b1.x, qy = b2.y - b1.y;
    const float n = rx * qy - ry * qx;
    if (std::fabs(n) < 1e-12f) return false;
    const float t = ((b1.x - a1.x) * qy - (b1.y - a1.y) * qx) / n;
    s = {a1.x + t * rx, a1.y + t * ry};
    return true;
}

}  // namespace urmauer_intern

tMauerabbildArt tkvUrmauer::PersistenzVariante = tMauerabbildArt::V3;
int32_t LetzteGeleseneMauerversion = 4;

tkvUrmauer::tkvUrmauer(const tV2& start, const tV2& ende, const tMauerProps& props, tkvEinGeschoss* geschoss,
                       int32_t materialRef, tkvMauerliste* liste)
    : tkvInNurEinemGeschossSelektierbares(MauerTypeInfo, 0, geschoss, nullptr, materialRef),
      dieMauerliste(liste ? liste : MauerlisteVon(geschoss)),
      dieMaterialReferenz(materialRef) {
    if (!Initialisieren(start, ende, props)) throw tStillerAbbruch{};
    dieOrgMProps = props;
    dieLinieUndFuellung = LinieUndFuellungFuerMauertyp(props.Typ);
    dieEnden[0] = tMauerEndeInterfaceEX::Erzeugen(this, 0);
    dieEnden[1] = tMauerEndeInterfaceEX::Erzeugen(this, 1);
}

tkvUrmauer::~tkvUrmauer() {
    MasseFreigeben();
    for (tMauerEndeInterface*& e : dieEnden) {
        delete e;
        e = nullptr;
    }
    ResetFullRoomWall();
    delete dieSegmentTrennPunkte;
    SegmenteAusKonturenEntfernen();
    for (tkvWand*& w : dieWandseiten) {
        delete w;
        w = nullptr;
    }
}

bool tkvUrmauer::Initialisieren(const tV2& start, const tV2& ende, const tMauerProps& props) {
    derAnfangspunkt = start;
    derEndpunkt = ende;
    dieMProps = props;
    const float dx = ende.x - start.x, dy = ende.y - start.y;
    dieLaenge = std::sqrt(dx * dx + dy * dy);
    tV2 n{0, 0};
    if (dieLaenge > MauerMindestlaenge) {
        const float c = props.Dicke / (2 * dieLaenge);
        n = {-dy * c, dx * c};
    }
    dieRohecken[0] = {start.x - n.x, start.y - n.y};
    dieRohecken[1] = {ende.x - n.x, ende.y - n.y};
    dieRohecken[2] = {ende.x + n.x, ende.y + n.y};
    dieRohecken[3] = {start.x + n.x, start.y + n.y};
    for (int i = 0; i < 4; ++i) {
        dieEcken[i] = {dieRohecken[i].x, dieRohecken[i].y, -1, -1};
        tkvSelektierbares::dieEcken[i] = dieRohecken[i];
    }
    return true;
}

void tkvUrmauer::WaendeEinziehen() {
    for (int i = 0; i < 4; ++i) {
        delete dieWandseiten[i];
        dieWandseiten[i] = new tkvWand(this, static_cast<int16_t>(i), dieRohecken[i], dieRohecken[(i + 1) % 4]);
    }
}

void tkvUrmauer::WaendeVerschieben() {
    for (int i = 0; i < 4; ++i)
        if (dieWandseiten[i]) dieWandseiten[i]->Verschieben(dieRohecken[i], dieRohecken[(i + 1) % 4]);
}

void tkvUrmauer::TransformiereLinear(const tTransformMitDet& t) {
    if (t.Determinante < 0) {
        dieFenstermasseSpiegeln();
        // Mirrored, the old left face lies on the right of the new axis: it becomes face 0 and
        // keeps its segments (and the rooms they remember), in reversed order.
        std::swap(dieWandseiten[0], dieWandseiten[2]);
        for (int16_t i = 0; i < 4; ++i)
            if (dieWandseiten[i]) dieWandseiten[i]->RichtungUmdrehen(t.Matrix, i);
    }
    tV2 a, e;
    V2MitMatrix(derAnfangspunkt, t.Matrix, a);
    V2MitMatrix(derEndpunkt, t.Matrix, e);
    NeueEndenSetzen(a, e);
    BemassungVerschiebenFTWL(nullptr);
}

namespace urmauer_intern {
constexpr int32_t kEreignisEigenschaften = 128;
constexpr int32_t kEreignisGeometrie = 168;
constexpr int32_t kEreignisVerschoben = 8;
}  // namespace urmauer_intern

void tkvUrmauer::NeueMProps(const tMauerProps& props, bool force) {
    using namespace urmauer_intern;
    if (!force && props.Dicke == dieMProps.Dicke) {
        dieMProps.Typ = props.Typ;
        EventAusloesen(kEreignisEigenschaften, false);
        return;
    }
    tMauerProps neu = dieMProps;
    neu.Dicke = props.Dicke;
    neu.Typ = props.Typ;
    neu.MaterialVonUnten = true;
    Initialisieren(derAnfangspunkt, derEndpunkt, neu);
    WaendeVerschieben();
    if (RaumDienste().OeffnungenDickeAendern) RaumDienste().OeffnungenDickeAendern(*this, neu.Dicke);
    EventAusloesen(kEreignisGeometrie, false);
    EventAusloesen(kEreignisEigenschaften, false);
}

void tkvUrmauer::AnNeueEndenAnpassenEXEX(const tV2& start, const tV2& ende) {
    derAnfangspunkt = start;
    derEndpunkt = ende;
    NeueMProps(dieMProps, true);
    lamsMauerberechnen();
}

void tkvUrmauer::AnNeueEndenAnpassenEX(const tV2& start, const tV2& ende, float dx, float dy) {
    derAnfangspunkt = start;
    derEndpunkt = ende;
    // Small shifts are rounding of a drag: the openings keep their places.
    if ((std::fabs(dx) > 0.01f || std::fabs(dy) > 0.01f) && RaumDienste().OeffnungenVerschieben)
        RaumDienste().OeffnungenVerschieben(*this, dx, dy);
    NeueMProps(dieMProps, true);
    lamsMauerberechnen();
    EventMitSegmentenUndFTWlsAusloesen(urmauer_intern::kEreignisVerschoben);
}

void tkvUrmauer::AnNeueEndenAnpassenEXMitUNDO(const tV2& start, const tV2& ende, bool flag, float dx, float dy) {
    tUndoMauerMProps* schritt = nullptr;
    try {
        schritt = new tUndoMauerMProps(this, dx, dy, flag);
    } catch (...) {
        schritt = nullptr;   // recording is locked: the ends move without a step
    }
    tUndoObjekt* u = schritt;
    if (u) ::UndoschrittDefinieren(u);
    AnNeueEndenAnpassenEX(start, ende, dx, dy);
    if (u) ::UndoschrittBeenden(u, true);
}

bool tkvUrmauer::NeueEndenSetzen(const tV2& start, const tV2& ende) {
    if (urmauer_intern::GleichePunkte(start, derAnfangspunkt) && urmauer_intern::GleichePunkte(ende, derEndpunkt))
        return false;
    Initialisieren(start, ende, dieMProps);
    WaendeVerschieben();
    lamsMauerberechnen();
    return true;
}

void tkvUrmauer::lamsMauerberechnen() {
    for (tkvWand* w : dieWandseiten)
        if (w)
            for (int32_t i = 0; i < w->dieSegmente.Count; ++i) w->Segment(i)->lamMauerBerechnen();
}

float tkvUrmauer::Achsenposition(const tV2& p) const {
    if (dieLaenge <= 0) return 0;
    return ((p.x - derAnfangspunkt.x) * (derEndpunkt.x - derAnfangspunkt.x) +
            (p.y - derAnfangspunkt.y) * (derEndpunkt.y - derAnfangspunkt.y)) /
           dieLaenge;
}

bool tkvUrmauer::istInnerhalbPunkt(const tV2& p) const {
    // Inside (or on the border of) the convex outline: never right of an edge of the CCW chain.
    for (int i = 0; i < 4; ++i) {
        const tV2 a = PunktVon(dieEcken[i]), b = PunktVon(dieEcken[(i + 1) % 4]);
        const float k = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (k < -1e-7f) return false;
    }
    return istGueltig();
}

tkvSegment* tkvUrmauer::SegmentNr(int32_t seite, int32_t i) const {
    return dieWandseiten[seite] ? dieWandseiten[seite]->Segment(i) : nullptr;
}

int32_t tkvUrmauer::AnzahlSegmente() const {
    int32_t n = 0;
    for (tkvWand* w : dieWandseiten)
        if (w) n += w->dieSegmente.Count;
    return n;
}

// ---- intersection ----

bool tkvUrmauer::AnOUTWALLAnpassen(const tVerschnittergebnis& ergebnis, const tVerschnitteneWand& satz, int32_t k,
                                   tkvMauerliste* liste) {
    dieVerschneiderNummer = k;
    Zustandsbits |= MauerVerschnitten;
    for (tEckzustand& z : dieEckzustaende) z = {};
    const int32_t np = static_cast<int32_t>(ergebnis.Punkte.size());
    for (int i = 0; i < 4; ++i) {
        const int32_t e = satz.Ecke[i];
        WandPunktSatz p = e >= 0 && e < np ? ergebnis.Punkte[e] : WandPunktSatz{dieRohecken[i].x, dieRohecken[i].y};
        if (p.wallA == -1) p.wallA = k;
        if (p.wallB == -1) p.wallB = k;
        dieEcken[i] = p;
        tkvSelektierbares::dieEcken[i] = PunktVon(p);
    }
    if (!dieWandseiten[0]) WaendeEinziehen();
    int32_t s = satz.ErsterIndex;
    for (int i = 0; i < 4; ++i) {
        const int32_t n = std::max(0, satz.Seitenanzahl[i]);
        if (satz.Seitenflags & (1 << i))
            dieWandseiten[i]->neueSegmente(liste, dieEcken[i], dieEcken[(i + 1) % 4], dieEckzustaende[i],
                                           dieEckzustaende[(i + 1) % 4], s, n, (satz.Seitenflags & (1 << (i + 4))) != 0);
        else
            dieWandseiten[i]->macheUnSichtbar(dieEckzustaende[i], dieEckzustaende[(i + 1) % 4]);
        s += n;
    }
    return true;
}

void tkvUrmauer::AnOUTWALLAnpassenAbschliessen() {
    for (tkvWand* w : dieWandseiten)
        if (w) w->NeueSegmenteAbgleichen(dieMauerliste);
}

void tkvUrmauer::WurdeUeberdeckt() {
    for (tkvWand* w : dieWandseiten)
        if (w) w->macheUnSichtbar(dieEckzustaende[w->dieSeite], dieEckzustaende[(w->dieSeite + 1) % 4]);
}

void tkvUrmauer::EventMitSegmentenUndFTWlsAusloesen(int32_t bits) {
    EventAusloesen(bits, false);
    for (tkvWand* w : dieWandseiten)
        for (int32_t i = 0; w && i < w->dieSegmente.Count; ++i) w->Segment(i)->EventAusloesen(bits, false);
    if (RaumDienste().OeffnungenEreignis) RaumDienste().OeffnungenEreignis(*this, bits);
}

void tkvUrmauer::SegmenteAusKonturenEntfernen() {
    for (tkvWand* w : dieWandseiten) {
        if (!w) continue;
        for (TCollection* liste : {&w->dieSegmente, &w->dieAltenSegmente})
            for (int32_t i = 0; i < liste->Count; ++i) {
                auto* s = liste->AtAls<tkvSegment>(i);
                for (tkvKontur*& k : s->meineKonturen)
                    if (k) {
                        k->SegmentVergessen(s);
                        k = nullptr;
                    }
            }
    }
}

bool tkvUrmauer::Exportiere3DVolumen(tMauerLochExport loch, void* lochKontext, tMauerVolumenExport volumen,
                                     void* volumenKontext) {
    tMauerVolumen v;
    bool sichtbar = false;
    for (int i = 0; i < 4; ++i) {
        v.Ecken[i] = PunktVon(dieEcken[i]);
        v.Flaechen[i] = dieWandseiten[i] && dieWandseiten[i]->nAktiveSegmente() > 0 ? 1 : 0;
        sichtbar = sichtbar || v.Flaechen[i];
    }
    if (!sichtbar) return true;
    tkvEinGeschoss* g = dieGeschossVar;
    const float unten = g ? g->dasNiveau(0) : 0, oben = g ? g->dasNiveau(4) : 0;
    v.Niveaus[0] = v.Niveaus[1] = unten;
    v.Niveaus[2] = v.Niveaus[3] = oben;
    v.Hoehe = oben - unten;
    v.Start = derAnfangspunkt;
    v.Ende = derEndpunkt;
    v.Oeffnungen = RaumDienste().OeffnungenZaehlen ? RaumDienste().OeffnungenZaehlen(*this) : 0;
    v.Wandtyp = dieMProps.Typ;
    v.Dicke = DieDicke();
    const bool ok = volumen && volumen(volumenKontext, v) != 0;
    if (loch && RaumDienste().Loecher3DExportieren) RaumDienste().Loecher3DExportieren(*this, loch, lochKontext);
    return ok;
}

void tkvUrmauer::EingabeSatz(uint8_t satz[WandEingabeSatzGroesse]) const {
    WandEingabeSatzBauen(dieRohecken, Kennung(), satz);
}

// ---- openings ----

namespace urmauer_intern {

uint8_t Seitenflag(const tkvSegment* s0, const tkvSegment* s2) {
    if (!s0 || !s2 || !s0->dieKontur() || !s2->dieKontur()) return 1;
    const bool aussen0 = s0->dieKontur()->istAussen();
    const bool aussen2 = s2->dieKontur()->istAussen();
    return !aussen0 && aussen2 ? 0 : 1;
}

}  // namespace urmauer_intern

void tkvUrmauer::BerechneFOTParameter(const tV2& punkt, tkvSegment*& seg2, float w, tkvSegment*& seg0,
                                      float& position, uint8_t& seite) const {
    position = Achsenposition(punkt);
    seg0 = dieWandseiten[0] ? dieWandseiten[0]->kannFTWLEinfuegen(position, w) : nullptr;
    seg2 = dieWandseiten[2] ? dieWandseiten[2]->kannFTWLEinfuegen(position, w) : nullptr;
    seite = urmauer_intern::Seitenflag(seg0, seg2);
}

void tkvUrmauer::BerechneFOTParameterEX(const tV2& punkt, tkvSegment*& seg2, float w, float mindestbreite,
                                        tkvSegment*& seg0, float& position, uint8_t& seite) const {
    position = Achsenposition(punkt);
    const tV2 d = urmauer_intern::Einheit(derAnfangspunkt, derEndpunkt);
    const tV2 p1{punkt.x + d.x * w / 2, punkt.y + d.y * w / 2};
    const tV2 p2{punkt.x - d.x * w / 2, punkt.y - d.y * w / 2};
    auto suche = [&](float x) {
        seg0 = dieWandseiten[0] ? dieWandseiten[0]->kannFTWLTeilweiseEinfuegen(x, mindestbreite) : nullptr;
        seg2 = dieWandseiten[2] ? dieWandseiten[2]->kannFTWLTeilweiseEinfuegen(x, mindestbreite) : nullptr;
        return seg0 && seg2;
    };
    if (!suche(position) && !suche(Achsenposition(p1))) suche(Achsenposition(p2));
    seite = urmauer_intern::Seitenflag(seg0, seg2);
}

void tkvUrmauer::BerechneFOTParameterEX2(const tV2& punkt, float mindestbreite, tkvSegment*& seg2, tkvSegment*& seg0,
                                         float& position, float& mitte, uint8_t& seite) const {
    position = Achsenposition(punkt);
    mitte = dieLaenge / 2;
    seg0 = dieWandseiten[0] ? dieWandseiten[0]->kannFTWLTeilweiseEinfuegen(mitte, mindestbreite) : nullptr;
    seg2 = dieWandseiten[2] ? dieWandseiten[2]->kannFTWLTeilweiseEinfuegen(position, mindestbreite) : nullptr;
    seite = urmauer_intern::Seitenflag(seg0, seg2);
}

bool tkvUrmauer::kannFTWLEinfuegenOhneAndere(const tV2& punkt, float w) const {
    if (!istInnerhalbPunkt(punkt)) return false;
    const float x = Achsenposition(punkt);
    return dieWandseiten[2] && dieWandseiten[0] && dieWandseiten[2]->kannFTWLEinfuegen(x, w) &&
           dieWandseiten[0]->kannFTWLEinfuegen(x, w);
}

void tkvUrmauer::FuelleFensterMauerliste(TCollection& liste, const tV2& d0, float w0, const tV2& c0) {
    using namespace urmauer_intern;
    liste.DeleteAll();
    tV2 C = c0, D = d0;
    float W = w0;
    auto ende = [&](float s) { return tV2{C.x + D.x * W * s, C.y + D.y * W * s}; };
    dieFensterenden[0] = ende(0.5f);
    dieFensterenden[1] = ende(-0.5f);
    const bool e1drin = istInnerhalbPunkt(dieFensterenden[0]);
    const bool e2drin = istInnerhalbPunkt(dieFensterenden[1]);
    if (e1drin && e2drin) {
        const tV2 r = Einheit(dieFensterenden[0], dieFensterenden[1]);
        if (!(r.x == D.x && r.y == D.y)) std::swap(dieFensterenden[0], dieFensterenden[1]);
        return;
    }
    int slot = 0;
    bool drin = false;
    if (e1drin != e2drin) {
        dieFensterenden[0] = e1drin ? dieFensterenden[0] : dieFensterenden[1];
        liste.Insert(static_cast<TBPObject*>(this));
        drin = true;
        slot = 1;
    }
    // A wall met twice means the chain leads back: the walk stops there.
    bool fehlschlag = false;
    auto schritt = [&](tkvUrmauer*& aktuell, bool& richtungStart) -> bool {
        const tV2 S = Mitte(PunktVon(aktuell->dieEcken[0]), PunktVon(aktuell->dieEcken[3]));
        const tV2 F = Mitte(PunktVon(aktuell->dieEcken[1]), PunktVon(aktuell->dieEcken[2]));
        const tV2 E1 = ende(0.5f), E2 = ende(-0.5f);
        const tV2 R = richtungStart ? S : F, R2 = richtungStart ? F : S;
        if (!AufStrecke(R, E1, E2, 0.0001f)) return false;
        const WandPunktSatz* c = aktuell->dieEcken;
        tkvUrmauer* gefunden = nullptr;
        bool vorwaerts = true;
        tkvMauerliste* ml = aktuell->dieMauerliste;
        for (int32_t i = 0; ml && i < ml->Count && !gefunden; ++i) {
            auto* m = ml->Mauer(i);
            if (m == aktuell) continue;
            auto g = [&](int a, int b) { return GleichePunkte(PunktVon(c[a]), PunktVon(m->dieEcken[b])); };
            if (!richtungStart) {
                if ((g(1, 0) && g(2, 3)) || g(2, 0) || g(1, 3)) gefunden = m, vorwaerts = true;
                else if ((g(1, 2) && g(2, 1)) || g(2, 2) || g(1, 1)) gefunden = m, vorwaerts = false;
            } else {
                if ((g(0, 1) && g(3, 2)) || g(0, 2) || g(3, 1)) gefunden = m, vorwaerts = false;
                else if ((g(0, 3) && g(3, 0)) || g(0, 0) || g(3, 3)) gefunden = m, vorwaerts = true;
            }
        }
        if (!gefunden) {
            liste.DeleteAll();
            fehlschlag = true;
            return false;
        }
        // A wall met a second time closes a ring of walls: the walk ends there.
        if (gefunden == this || liste.IndexOf(static_cast<TBPObject*>(gefunden)) >= 0) return false;
        liste.Insert(static_cast<TBPObject*>(gefunden));
        W = richtungStart ? V2Abstand(S, E2) : V2Abstand(E1, F);
        const tV2 NS = Mitte(PunktVon(gefunden->dieEcken[0]), PunktVon(gefunden->dieEcken[3]));
        const tV2 NF = Mitte(PunktVon(gefunden->dieEcken[1]), PunktVon(gefunden->dieEcken[2]));
        const tV2 fern = vorwaerts ? NF : NS;
        tV2 J = R;
        if (!AufStrecke(R, fern, R2, 0.0001f) && !Geradenschnitt(R2, R, NS, NF, J)) J = R;
        const tV2 d = Einheit(NS, NF);
        C = vorwaerts ? tV2{J.x + d.x * W / 2, J.y + d.y * W / 2} : tV2{J.x - d.x * W / 2, J.y - d.y * W / 2};
        D = d;
        richtungStart = !vorwaerts;
        aktuell = gefunden;
        return true;
    };
    tkvUrmauer* aktuell = this;
    bool richtungStart = true;
    bool startVerlaengert = false;
    while (schritt(aktuell, richtungStart)) {
        dieFensterenden[slot] = ende(richtungStart ? -0.5f : 0.5f);
        startVerlaengert = true;
    }
    if (fehlschlag) return;
    if (!drin) liste.Insert(static_cast<TBPObject*>(this));
    aktuell = this;
    C = c0, D = d0, W = w0;
    richtungStart = false;
    bool tauschen = startVerlaengert;
    bool endeVerlaengert = false;
    while (schritt(aktuell, richtungStart)) {
        dieFensterenden[1] = ende(richtungStart ? -0.5f : 0.5f);
        endeVerlaengert = true;
        if (startVerlaengert) tauschen = false;
    }
    if (tauschen && !endeVerlaengert) std::swap(dieFensterenden[0], dieFensterenden[1]);
}

// ---- deletion and undo ----

bool tkvUrmauer::AllgemeinLoeschenIntern(bool& flag) {
    flag = false;
    if (!dieMauerliste) return false;
    // The general deletion has opened this wall's step already (a step is open exactly then).
    return dieMauerliste->MauerLoeschen(this, UndoMoeglich(), false);
}

tUndoObjekt* tkvUrmauer::ErzeugeUndoObjektIntern(int32_t art) {
    return new tUndoMauerLoeschenOderEinfuegen(this, art == 0);
}
