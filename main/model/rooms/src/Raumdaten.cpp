#include "Raumdaten.h"

#include <cctype>
#include <cstdio>

#include "Fenster.h"
#include "Oeffnungsloeschung.h"
#include "Kontur.h"
#include "MassAnWand.h"
#include "Mauerliste.h"
#include "ResTexte.h"
#include "RauminfoRaeume.h"
#include "RaumHochziehen.h"
#include "Raeumebloecke.h"
#include "Raumplan.h"
#include "Raumtext.h"
#include "Urmauer.h"
#include "VirtuellesFenster.h"
#include "Wandoeffnung.h"
#include "Wohneinheiten.h"

namespace raumdaten_intern {

constexpr int32_t kTextRaumN = 4192;
constexpr int32_t kTextUnbenannt = 4264;

std::string Text(int32_t id, const char* ersatz) {
    const char* t = ResText(id);
    return t && *t ? t : ersatz;
}

bool GleichOhneGross(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

void Erzeugt(tPersistenterRaum& p, tkvRaum&) {
    tPersRaumDaten& d = RaumDaten(p);
    p.Name = RaumnameMitNummer(p.dieMauerliste ? NaechsteFreieRaumnummer(p.dieMauerliste->dieFestenRaeume) : 1);
    d.dieAZFlags = RaumVorgaben().AZFlags;
    d.TexteZusammen = RaumVorgaben().TexteZusammen;
    d.diePutzstaerke = RaumVorgaben().Putzstaerke;
}

void Gebunden(tPersistenterRaum& p, tkvRaum&) {
    UAUpdaten(p);
    RaumDaten(p).dieBeschriftung->NeueDaten();
}

// The openings follow their walls' new segments.
void NachAufbau(tkvMauerliste& liste) {
    if (OeffnungsregisterVorhanden(liste)) OeffnungenVon(liste).SegmenteSuchen();
}

}  // namespace raumdaten_intern

tPersRaumDaten::tPersRaumDaten() = default;
tPersRaumDaten::~tPersRaumDaten() = default;

tRaumVorgaben& RaumVorgaben() {
    static tRaumVorgaben vorgaben;
    return vorgaben;
}

tPersRaumDaten& RaumDaten(tPersistenterRaum& p) {
    if (!p.dieDaten) {
        auto* d = new tPersRaumDaten;
        d->dieBeschriftung = std::make_unique<tRaumtext>(&p, false);
        d->dieBeschriftungName = std::make_unique<tRaumtext>(&p, true);
        p.dieDaten = d;
    }
    return *static_cast<tPersRaumDaten*>(p.dieDaten);
}

namespace raumdaten_intern {
// Air spaces and galleries: the room's stored switches say where floors and ceilings stay open.
bool Offen(const tkvRaum& raum, bool oben) {
    const auto* d = raum.derPersRaum ? dynamic_cast<const tPersRaumDaten*>(raum.derPersRaum->dieDaten) : nullptr;
    return d && (oben ? d->ObenOffen : d->UntenOffen);
}
int32_t OeffnungenZaehlen(const tkvUrmauer& mauer) {
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return 0;
    const tkvFTWLSammlung* s = OeffnungenVon(*liste).Sammlung(const_cast<tkvUrmauer*>(&mauer), false);
    return s ? s->Count : 0;
}

// The one path by which a wall's openings move along it (wall ends adapted, walls moved).
void OeffnungenVerschieben(tkvUrmauer& mauer, float andere, float selektierte) {
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return;
    if (tkvFTWLSammlung* s = OeffnungenVon(*liste).Sammlung(&mauer, false)) s->VerschiebenEX(andere, selektierte);
}

// What the walls need of openings their dimension points bind to.
void MassOeffnungen(tkvUrmauer& mauer, std::vector<void*>& oeffnungen) {
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return;
    if (const tkvFTWLSammlung* s = OeffnungenVon(*liste).Sammlung(&mauer, false))
        for (int32_t i = 0; i < s->Count; ++i) oeffnungen.push_back(static_cast<void*>(s->Oeffnung(i)));
}

bool MassPunkte(void* oeffnung, tkvUrmauer*& mauer, tV2 ecken[4], tV2 achse[3]) {
    auto* o = static_cast<tkvSelektierbaresMitWandoeffnung*>(oeffnung);
    if (!o || !o->dieMauer) return false;
    mauer = o->dieMauer;
    for (int32_t i = 0; i < 4; ++i) ecken[i] = o->dieEcken[i];
    // Across the wall through the reference point: left face, axis, right face.
    const tV2 n{-o->dieRichtung.y, o->dieRichtung.x};
    const float h = mauer->DieDicke() / 2;
    achse[0] = {o->derBezugspunkt.x + h * n.x, o->derBezugspunkt.y + h * n.y};
    achse[1] = o->derBezugspunkt;
    achse[2] = {o->derBezugspunkt.x - h * n.x, o->derBezugspunkt.y - h * n.y};
    return true;
}

// Every opening of the wall exports its hole through the callback.
bool Loecher3DExportieren(const tkvUrmauer& mauer, int32_t (*loch)(void*, const void*), void* kontext) {
    tkvMauerliste* liste = mauer.dieMauerliste;
    if (!liste || !OeffnungsregisterVorhanden(*liste)) return true;
    const tkvFTWLSammlung* s = OeffnungenVon(*liste).Sammlung(const_cast<tkvUrmauer*>(&mauer), false);
    tLochExportAuftrag auftrag{loch, kontext};
    bool ok = true;
    for (int32_t i = 0; s && i < s->Count; ++i) ok = s->Oeffnung(i)->Exportiere3DLoecher(&auftrag) && ok;
    return ok;
}

}  // namespace raumdaten_intern

namespace raumdaten_intern {
// A wall that leaves the plan (deleted with undo) takes its openings' notice along.
void OeffnungenEreignis(tkvUrmauer& mauer, int32_t bits) {
    if (!mauer.dieMauerliste || !OeffnungsregisterVorhanden(*mauer.dieMauerliste)) return;
    if (tkvFTWLSammlung* s = OeffnungenVon(*mauer.dieMauerliste).Sammlung(&mauer, false))
        for (int32_t i = 0; i < s->Count; ++i) s->Oeffnung(i)->EventAusloesen(bits, false);
}
}  // namespace raumdaten_intern

void RaeumeAnmelden() {
    tRaumDienste d;
    d.Erzeugt = &raumdaten_intern::Erzeugt;
    d.Gebunden = &raumdaten_intern::Gebunden;
    d.NachAufbau = &raumdaten_intern::NachAufbau;
    d.OeffnungenMalen = &OeffnungenDerMauerMalen;
    d.Instanzen3D = &OeffnungsInstanzen3D;
    d.ListeAbgebaut = &OeffnungsregisterFreigeben;
    d.RaeumeFuellen = &RaeumeFuellen;
    d.RaumtexteMalen = &RaumtexteDerListeMalen;
    d.OeffnungenUmhaengen = &OeffnungenUmhaengen;
    d.Offen = &raumdaten_intern::Offen;
    d.Hochziehen = &RaumHochziehen;
    d.OeffnungenEreignis = &raumdaten_intern::OeffnungenEreignis;
    d.OeffnungenVerschieben = &raumdaten_intern::OeffnungenVerschieben;
    d.AusWohneinheitEntfernen = [](tPersistenterRaum& p) { WechselWohneinheit(p, nullptr, true); };
    d.VirtuelleKopienLoeschen = [](tkvUrmauer& m) { VirtuelleKopienDerMauerLoeschen(m); };
    d.VirtuelleFensterNeuBerechnen = &VirtuelleFensterNeuBerechnen;
    d.OeffnungenZaehlen = &raumdaten_intern::OeffnungenZaehlen;
    d.Loecher3DExportieren = &raumdaten_intern::Loecher3DExportieren;
    RaumDiensteSetzen(d);
    tOeffnungsMassDienste m;
    m.Oeffnungen = &raumdaten_intern::MassOeffnungen;
    m.Punkte = &raumdaten_intern::MassPunkte;
    OeffnungsMassDiensteSetzen(m);
    RauminfoQuelleSetzen(&RaeumeRauminfoQuelle());
    RaeumeBloeckeAnmelden();
}

std::vector<void*> RaeumeDesGeschosses(tkvEinGeschoss* geschoss) {
    std::vector<void*> raeume;
    tkvMauerliste* liste = geschoss ? MauerlisteVon(geschoss) : nullptr;
    if (!liste || !liste->dieWohnung) return raeume;
    const TCollection& alle = liste->dieWohnung->dieRaeume;
    raeume.reserve(static_cast<size_t>(alle.Count));
    for (int32_t i = 0; i < alle.Count; ++i) raeume.push_back(alle.At(i));
    return raeume;
}

std::string RaumnameMitNummer(int32_t n) {
    const std::string format = raumdaten_intern::Text(raumdaten_intern::kTextRaumN, "Raum %d");
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, format.c_str(), n);
    return puffer;
}

int32_t NaechsteFreieRaumnummer(const tPersistenteRaeume& feste) {
    using namespace raumdaten_intern;
    const int32_t k = feste.Count;
    if (k == 0) return 1;
    // "Raum %d" split at its number: a name counts when it is the text before, the number and
    // the text after (compared without regard to case). Rebuilds name every new record, so this
    // runs once per record over all records: it allocates nothing.
    const std::string format = Text(kTextRaumN, "Raum %d");
    const size_t platz = format.find("%d");
    const std::string vorn = platz == std::string::npos ? format : format.substr(0, platz);
    const std::string hinten = platz == std::string::npos ? std::string() : format.substr(platz + 2);
    auto gleich = [](const char* a, const std::string& b) {
        for (size_t i = 0; i < b.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
        return true;
    };
    std::vector<bool> belegt(static_cast<size_t>(k) + 1, false);
    for (int32_t i = 0; i < k; ++i) {
        const std::string& name = feste.Raum(i)->Name;
        if (name.size() <= vorn.size() + hinten.size() || !gleich(name.c_str(), vorn) ||
            !gleich(name.c_str() + name.size() - hinten.size(), hinten))
            continue;
        // The digits between, without sign or leading zero (as the format prints them).
        const char* z = name.c_str() + vorn.size();
        const size_t n = name.size() - vorn.size() - hinten.size();
        if (n > 9 || (n > 1 && z[0] == '0')) continue;
        int32_t v = 0;
        size_t j = 0;
        while (j < n && std::isdigit(static_cast<unsigned char>(z[j]))) v = 10 * v + (z[j++] - '0');
        if (j == n && v <= k) belegt[v] = true;
    }
    for (int32_t n = 1; n <= k; ++n)
        if (!belegt[n]) return n;
    return k + 1;
}

void Durchnumerieren(tPersistenteRaeume& feste) {
    const std::string unbenannt = raumdaten_intern::Text(raumdaten_intern::kTextUnbenannt, "<unbenannt>");
    for (int32_t i = 0; i < feste.Count; ++i) {
        tPersistenterRaum* p = feste.Raum(i);
        if (!raumdaten_intern::GleichOhneGross(p->Name, unbenannt)) continue;
        p->Name = RaumnameMitNummer(NaechsteFreieRaumnummer(feste));
        SetzeAZFlags(*p, RaumDaten(*p).dieAZFlags);
    }
}

void UAUpdaten(tPersistenterRaum& p) {
    tPersRaumDaten& d = RaumDaten(p);
    if (!d.UAAutomatisch) return;
    d.dieUmschliessungsart = d.ObenOffen ? 3 : 1;
}

void SetzeAZFlags(tPersistenterRaum& p, int32_t bits) {
    UAUpdaten(p);
    tPersRaumDaten& d = RaumDaten(p);
    d.dieAZFlags = bits;
    d.dieBeschriftung->NeueDaten();
}

void WechselWohneinheit(tPersistenterRaum& p, tovpWohneinheit* einheit, bool erzwingen) {
    tPersRaumDaten& d = RaumDaten(p);
    if (!erzwingen && einheit == d.dieWohneinheit) return;
    if (d.dieWohneinheit) d.dieWohneinheit->RaumEntfernen(p.Nummer);
    d.dieWohneinheit = einheit;
    if (einheit) einheit->RaumHinzufuegen(p.Nummer);
    SetzeAZFlags(p, d.dieAZFlags);
}

void Setze(tPersistenterRaum& p, const std::string& name, const std::string& bemerkung) {
    tPersRaumDaten& d = RaumDaten(p);
    p.Name = name;
    d.dieBemerkung = bemerkung;
    d.dieBeschriftungName->derText = name;
    d.dieBeschriftung->NeueDaten();
}
