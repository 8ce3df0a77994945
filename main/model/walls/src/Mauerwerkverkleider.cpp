#include "Mauerwerkverkleider.h"

#include <algorithm>

#include "Geschoss.h"
#include "Kontur.h"
#include "Mauerliste.h"
#include "Modellhilfen.h"
#include "Raum.h"
#include "Urmauer.h"

namespace mauerwerkverkleider_intern {

// Every cladding clips at the roofs' outside surfaces.
constexpr int32_t kClipModus = 2;
// Room for a wall's outline: its four corners, each corner cut in two.
constexpr int32_t kUmrisspunkte = 8;

tkvWohnung* WohnungVon(const tkvEinGeschoss* g) {
    auto* liste = g ? dynamic_cast<tkvMauerliste*>(g->dieMauerliste) : nullptr;
    return liste ? liste->dieWohnung : nullptr;
}

}  // namespace mauerwerkverkleider_intern

// ---- clipper -------------------------------------------------------------------------------------

tMauerwerkClipper::tMauerwerkClipper(tkvKontur* kontur, tkvRaum* raum, int32_t anzahl)
    : tovpDachclipper(anzahl), dieKontur(kontur), derRaum(raum) {}

std::vector<tkvRaum*> tMauerwerkClipper::Innenraeume(const tkvKontur& kontur, const tkvRaum& raum) {
    std::vector<tkvRaum*> innen;
    for (tkvRaum* r : raum.Innenraeume())
        if (r->dieKontur && kontur.BeziehungZu(*r->dieKontur) == 1) innen.push_back(r);
    return innen;
}

int32_t tMauerwerkClipper::AnzahlEingaben(const tkvKontur& kontur, const tkvRaum& raum, bool erweitert) {
    return erweitert ? static_cast<int32_t>(Innenraeume(kontur, raum).size()) : 0;
}

void tMauerwerkClipper::Einrichten(const Dachliste& daecher, bool erweitert) {
    if (erweitert) innenraeume_ = Innenraeume(*dieKontur, *derRaum);
    SetzeKontur(0, dieKontur->V2ArrayLinks());
    int32_t index = 1;
    for (tkvRaum* r : innenraeume_) SetzeKontur(index++, r->dieKontur->V2ArrayLinks());
    AktualisierenEX(daecher);
    tkvMauerliste* liste = derRaum->dieMauerliste;
    if (!erweitert || !liste) return;
    InitFloorInEx(liste->Count);
    int32_t n = 0;
    for (int32_t i = 0; i < liste->Count; ++i) {
        tkvUrmauer* m = liste->Mauer(i);
        std::vector<tV2> umriss(mauerwerkverkleider_intern::kUmrisspunkte);
        int32_t anzahl = 0;
        m->HoledieKontur(anzahl, umriss.data(), mauerwerkverkleider_intern::kUmrisspunkte);
        if (anzahl < 3) continue;
        umriss.resize(static_cast<size_t>(anzahl));
        SetzeKonturEX(n++, std::move(umriss), m->EID.id);
    }
    AktualisierenEX(daecher);
}

int32_t tMauerwerkClipper::WandregelFuer(int32_t wandID, int32_t dachID) const {
    auto* m = dynamic_cast<tkvUrmauer*>(ObjektZuEID(wandID));
    if (!m) return 0;
    switch (m->mitDaechernVerschneiden) {
        case 1: return 0;   // no roof cuts the wall
        case 2: {
            const auto& aus = m->DaecherNichtClippen;
            return std::find(aus.begin(), aus.end(), dachID) != aus.end() ? 0 : 1;
        }
        default: return 1;
    }
}

float tMauerwerkClipper::Niveau(int32_t art) const {
    return dieKontur && dieKontur->dasGeschoss ? dieKontur->dasGeschoss->dasNiveau(art) : 0;
}

void tMauerwerkClipper::ClipZwischen(const Dachliste& daecher, bool mitIDs, int32_t von, int32_t bis, bool a,
                                     bool stuecke, bool b, bool kanten) {
    using mauerwerkverkleider_intern::kClipModus;
    if (mitIDs)
        ClippeAnDaechernsegIDsEX(daecher, kClipModus, Niveau(von), Niveau(bis), a, stuecke, b, kanten);
    else
        ClippeAnDaechernEX(daecher, kClipModus, Niveau(von), Niveau(bis), a, stuecke, b, kanten);
}

void tMauerwerkClipper::NachClip(const Dachliste& daecher, bool mitIDs, bool a, bool b) {
    using mauerwerkverkleider_intern::kClipModus;
    if (mitIDs)
        ClippeAnDaechernInternsegIDs(daecher, kClipModus, a, false, b, false, false);
    else
        ClippeAnDaechernIntern(daecher, kClipModus, a, false, b, false, false);
}

void tMauerwerkClipper::SeitenVerkleiden(tMauerwerkAdder& adder, int32_t ziel) {
    tovpGebaeude* haus = dieKontur->dasGeschoss ? dieKontur->dasGeschoss->dasGebaeude : nullptr;
    // Shown roof areas cover the cut walls themselves, unless some roof is shown open.
    if (DachflaechenAnzeigen() && haus && !haus->HatOffeneDaecher()) return;
    const tTexturParameter standard;
    for (int32_t i = 0; i < AnzahlDachstuecke(); ++i) {
        const kvroofpol3dtyp& s = Dachstuecke()[i];
        for (int32_t r = 0; r < s.count; ++r) {
            if (r > 0) adder.NeueKontur();
            adder.AddV3ArrayEX(s.counts[r], s.conturs[r], 1, 1);
        }
        adder.__AddRoomWall(0, &standard, 0, static_cast<uint32_t>(ziel), false, 0);
    }
}

void tMauerwerkClipper::DeckeVerkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* nachbar, int32_t ziel,
                                        bool mitRaeumen) {
    VerkleideEbene(adder, ErgebnisB(), Grundhoehe() + Bandhoehe(), ziel, nachbar, true, mitRaeumen);
}

void tMauerwerkClipper::BodenVerkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* nachbar, int32_t ziel,
                                        bool mitRaeumen) {
    VerkleideEbene(adder, ErgebnisA(), Grundhoehe(), ziel, nachbar, false, mitRaeumen);
}

void tMauerwerkClipper::EbeneSchliessen(tMauerwerkAdder& adder, float z, int32_t ziel, bool oben) {
    // Planar texture coordinates run with x and y; seen from below, x runs the other way.
    adder.TexturSkalieren(oben ? 1.0f : -1.0f, 1.0f);
    adder.AddXYRoomWall(static_cast<uint32_t>(ziel), oben, oben, z, 0);
}

void tMauerwerkClipper::VerkleideEbene(tMauerwerkAdder& adder, const tDachclipErgebnis& e, float z, int32_t ziel,
                                       tkvEinGeschoss* nachbar, bool oben, bool mitRaeumen) {
    std::vector<tPolygonMitLoechern> polygone;
    if (e.Art == 1) {
        tPolygonMitLoechern eingabe;
        for (int32_t i = 0; i < AnzahlKonturen(); ++i) eingabe.push_back(Eingabekontur(i));
        polygone.push_back(std::move(eingabe));
    } else if (e.Art == 2) {
        for (int32_t i = 0; i < e.Anzahl && e.Liste; ++i) polygone.push_back(PolygonAusSatz(e.Liste[i]));
    }
    const tkvWohnung* eigene = derRaum->dieMauerliste ? derRaum->dieMauerliste->dieWohnung : nullptr;
    const tkvWohnung* andere = mauerwerkverkleider_intern::WohnungVon(nachbar);
    // The rooms of a flat open on one side are cut out of the plane, filled with their holes.
    auto offeneRaeume = [&](const tkvWohnung* w, bool seite, bool gefuellt) {
        for (int32_t i = 0; w && i < w->dieRaeume.Count; ++i) {
            tkvRaum* r = w->Raum(i);
            if (r == w || !r->dieKontur || !r->Offen(seite)) continue;
            if (gefuellt) {
                adder.AddKonturEX(*r->dieKontur, oben, &r->dieLoecher, 0, 1, 1);
            } else {
                adder.NeueKontur();
                adder.AddKontur(*r->dieKontur, oben, 0, 1, 1);
            }
        }
    };
    for (const tPolygonMitLoechern& p : polygone) {
        adder.AddPolHol2D(p, !oben, 0, 1, 1);
        // The neighbour storey's outlines are holes: its own claddings close them.
        for (int32_t i = 0; andere && i < andere->dieLoecher.Count; ++i) {
            adder.NeueKontur();
            adder.AddKontur(*andere->dieLoecher.AtAls<tkvKontur>(i), oben, 0, 1, 1);
        }
        if (mitRaeumen) offeneRaeume(eigene, oben, true);
        if (mitRaeumen)
            StueckeRausSchneiden(adder, oben);
        else
            RaumloecherEintragen(adder, oben);
        EbeneSchliessen(adder, z, ziel, oben);
        if (!mitRaeumen) continue;
        // Where a neighbour's room is open towards this plane, the plane shows round it.
        for (int32_t i = 0; andere && i < andere->dieRaeume.Count; ++i) {
            tkvRaum* r = andere->Raum(i);
            if (r == andere || !r->dieKontur || !r->Offen(!oben)) continue;
            adder.AddKontur(*r->dieKontur, oben, 0, 1, 1);
            adder.AddPolHol2DAlsBegrenzer(p, 0, 1, 1);
            offeneRaeume(eigene, oben, true);
            for (int32_t j = 0; j < r->dieLoecher.Count; ++j) {
                adder.NeueKontur();
                adder.AddKontur(*r->dieLoecher.AtAls<tkvKontur>(j), oben, 0, 1, 1);
            }
            EbeneSchliessen(adder, z, ziel, oben);
        }
    }
}

void tMauerwerkClipper::StueckeRausSchneiden(tMauerwerkAdder&, bool) {}

void tMauerwerkClipper::RaumloecherEintragen(tMauerwerkAdder&, bool) {}

void tBodenDeckenVerkleider::RaumloecherEintragen(tMauerwerkAdder& adder, bool oben) {
    if (BinAnDerDecke() != oben) return;
    for (tkvRaum* r : Innenraeume(*dieKontur, *derRaum)) {
        adder.NeueMarkierteKontur(r->dieRaumnummer);
        adder.AddKontur(*r->dieKontur, oben, 0, 1, 1);
    }
}

// ---- members -------------------------------------------------------------------------------------

void tDeckenAbschlussVerkleider::Clip(const Dachliste& daecher, bool mitIDs) {
    ClipZwischen(daecher, mitIDs, 3, 4, false, true, true, false);
    NachClip(daecher, mitIDs, true, false);
}
void tDeckenAbschlussVerkleider::AktualisierenEX(const Dachliste& daecher) { Clip(daecher, true); }
void tDeckenAbschlussVerkleider::Aktualisieren(const Dachliste& daecher) { Clip(daecher, false); }

void tDeckenAbschlussVerkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss*, tkvEinGeschoss* oben,
                                            int32_t ziel) {
    if (oben) return;
    SeitenVerkleiden(adder, ziel);
    DeckeVerkleiden(adder, nullptr, ziel, false);
    if (ErgebnisA().Art == 2 && HatInnenraeume()) BodenVerkleiden(adder, nullptr, ziel, true);
}

void tBodenAbschlussVerkleider::ClipBoden(const Dachliste& daecher, bool mitIDs) {
    ClipZwischen(daecher, mitIDs, 0, 1, true, true, false, false);
    NachClip(daecher, mitIDs, false, true);
}
void tBodenAbschlussVerkleider::AktualisierenEX(const Dachliste& daecher) { ClipBoden(daecher, true); }
void tBodenAbschlussVerkleider::Aktualisieren(const Dachliste& daecher) { ClipBoden(daecher, false); }

void tBodenAbschlussVerkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss*,
                                           int32_t ziel) {
    if (unten) return;
    SeitenVerkleiden(adder, ziel);
    if (ErgebnisB().Art != 1 && HatInnenraeume()) DeckeVerkleiden(adder, nullptr, ziel, true);
    BodenVerkleiden(adder, nullptr, ziel, false);
}

void tDeckenverkleider::Aktualisieren(const Dachliste& daecher) {
    ClipZwischen(daecher, false, 3, 4, true, true, true, true);
}

void tDeckenverkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss*, tkvEinGeschoss* oben, int32_t ziel) {
    if (!oben) return;
    SeitenVerkleiden(adder, ziel);
    DeckeVerkleiden(adder, oben, ziel, true);
    if (ErgebnisA().Art == 2 && HatInnenraeume()) BodenVerkleiden(adder, nullptr, ziel, true);
}

void tBodenVerkleider::Aktualisieren(const Dachliste& daecher) {
    ClipZwischen(daecher, false, 0, 1, true, true, true, false);
}

void tBodenVerkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss*, int32_t ziel) {
    if (!unten) return;
    SeitenVerkleiden(adder, ziel);
    BodenVerkleiden(adder, unten, ziel, true);
    if (ErgebnisB().Art == 2 && HatInnenraeume()) DeckeVerkleiden(adder, nullptr, ziel, true);
}

void tMauerVerkleider::AktualisierenEX(const Dachliste& daecher) {
    ClipZwischen(daecher, true, 1, 3, false, true, true, false);
}
void tMauerVerkleider::Aktualisieren(const Dachliste& daecher) {
    ClipZwischen(daecher, false, 1, 3, false, true, false, false);
}
void tMauerVerkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss*, tkvEinGeschoss*, int32_t ziel) {
    SeitenVerkleiden(adder, ziel);
}

// ---- sets ----------------------------------------------------------------------------------------

tMauerwerkVerkleider::tMauerwerkVerkleider(tkvKontur* kontur, tkvRaum* raum, const Dachliste& daecher)
    : dieKontur(kontur) {
    using C = tMauerwerkClipper;
    derMauerVerkleider = C::Erzeugen<tMauerVerkleider>(kontur, raum, daecher, true);
    derDAbschlussverkleider = C::Erzeugen<tDeckenAbschlussVerkleider>(kontur, raum, daecher, true);
    derBAbschlussverkleider = C::Erzeugen<tBodenAbschlussVerkleider>(kontur, raum, daecher, true);
    if (raum && raum->binDieWohnung()) {
        derDeckenVerkleider = C::Erzeugen<tDeckenverkleider>(kontur, raum, daecher, false);
        derBodenVerkleider = C::Erzeugen<tBodenVerkleider>(kontur, raum, daecher, false);
    }
}

void tMauerwerkVerkleider::Aktualisieren(const Dachliste& daecher) {
    for (tMauerwerkClipper* c : std::initializer_list<tMauerwerkClipper*>{
             derMauerVerkleider.get(), derDAbschlussverkleider.get(), derBAbschlussverkleider.get(),
             derDeckenVerkleider.get(), derBodenVerkleider.get()})
        if (c) c->Aktualisieren(daecher);
}

void tMauerwerkVerkleider::Verkleiden(tMauerwerkAdder& adder, tkvEinGeschoss* unten, tkvEinGeschoss* oben,
                                      const tVerkleidungsziele& ziele) {
    const std::pair<tMauerwerkClipper*, int32_t> glieder[] = {
        {derMauerVerkleider.get(), ziele.Wand},       {derDAbschlussverkleider.get(), ziele.Decke},
        {derBAbschlussverkleider.get(), ziele.Boden}, {derDeckenVerkleider.get(), ziele.Decke},
        {derBodenVerkleider.get(), ziele.Boden}};
    for (const auto& [c, ziel] : glieder)
        if (c) c->Verkleiden(adder, unten, oben, ziel);
}

tMehrereMauerwerkVerkleider::tMehrereMauerwerkVerkleider(tkvRaum* raum, const Dachliste& daecher) : derRaum(raum) {
    for (int32_t i = 0; raum && i < raum->dieLoecher.Count; ++i)
        dieVerkleider.push_back(
            std::make_unique<tMauerwerkVerkleider>(raum->dieLoecher.AtAls<tkvKontur>(i), raum, daecher));
}

void tMehrereMauerwerkVerkleider::Aktualisieren(const Dachliste& daecher) {
    for (auto& v : dieVerkleider) v->Aktualisieren(daecher);
}

void tMehrereMauerwerkVerkleider::Verkleiden(tkvEinGeschoss* unten, tkvEinGeschoss* oben,
                                             const tVerkleidungsziele& ziele) {
    tMauerwerkAdder adder;
    for (auto& v : dieVerkleider) v->Verkleiden(adder, unten, oben, ziele);
}
