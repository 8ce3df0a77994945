#include "Raeumeblock.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "Mauerliste.h"
#include "Raum.h"
#include "Raumdaten.h"
#include "Raumtext.h"

namespace raeumeblock_intern {

constexpr float kWohnFaktor[4] = {1.0f, 0.5f, 0.0f, 0.25f};
constexpr int32_t kKategorie[4] = {0, 1, 2, 1};
constexpr int32_t kGroesstesStilmass = 1256;   // the integer part of 400 pi

int32_t TextBytes(const std::string& s) { return static_cast<int32_t>(s.size()) + 1; }

void Stil(uint8_t* kopf, size_t offset, const tRaumtext& t) { std::memcpy(kopf + offset, t.derTextstil, TextstilGroesse); }

void KopfFuellen(tPersistenterRaum& p, int32_t geschossID, uint8_t* k) {
    tPersRaumDaten& d = RaumDaten(p);
    const tRaumtext& label = *d.dieBeschriftung;
    const tRaumtext& name = *d.dieBeschriftungName;
    FeldLSetzen(k, 0, PersRaumKopfGroesse);
    FeldLSetzen(k, 4, 2);
    FeldLSetzen(k, 8, geschossID);
    FeldLSetzen(k, 12, TextBytes(p.Name));
    FeldLSetzen(k, 16, TextBytes(d.dieBemerkung));
    FeldLSetzen(k, 20, p.Nummer);
    Stil(k, 24, label);
    FeldLSetzen(k, 92, d.dieAZFlags);
    FeldSSetzen(k, 96, label.derAnker.x);
    FeldSSetzen(k, 100, label.derAnker.y);
    FeldLSetzen(k, 104, 1);
    FeldLSetzen(k, 108, d.dieUmschliessungsart);
    std::strncpy(reinterpret_cast<char*>(k + 112), d.dieNutzungsart.c_str(), 15);
    FeldSSetzen(k, 128, d.diePutzstaerke);
    FeldLSetzen(k, 132, d.derPutz);
    FeldLSetzen(k, 136, d.nichtInsRaumbuch);
    FeldLSetzen(k, 140, p.Nummer);
    for (int i = 0; i < 3; ++i) FeldSSetzen(k, 144 + 4 * i, d.dieFuellfarbe[i]);
    FeldLSetzen(k, 156, d.dasFuellmuster);
    FeldLSetzen(k, 160, d.UntenOffen);
    FeldLSetzen(k, 164, d.ObenOffen);
    FeldLSetzen(k, 168, d.UAAutomatisch);
    FeldLSetzen(k, 172, d.dieMateriallisteID);
    const int32_t art = std::min<int32_t>(d.dieWohnflaechenart, 3);
    FeldLSetzen(k, 176, kKategorie[art]);
    FeldLSetzen(k, 180, 1);
    FeldLSetzen(k, 184, d.dieLichtBlobIDs[0]);
    FeldLSetzen(k, 188, d.dieLichtBlobIDs[1]);
    FeldLSetzen(k, 192, art - kKategorie[art]);
    FeldSSetzen(k, 196, kWohnFaktor[art]);
    FeldSSetzen(k, 200, label.derWinkel);
    FeldLSetzen(k, 204, d.dieTransparenz);
    std::memcpy(k + 208, d.derFuellstil, FuellstilGroesse);
    Stil(k, 239, name);
    FeldSSetzen(k, 307, name.derAnker.x);
    FeldSSetzen(k, 311, name.derAnker.y);
    FeldLSetzen(k, 315, 1);
    FeldLSetzen(k, 319, d.TexteZusammen);
    FeldLSetzen(k, 323, d.TexteZusammen ? 0 : name.eigenerText);
    FeldLSetzen(k, 327, d.derRaumtyp.empty() ? 0 : TextBytes(d.derRaumtyp));
    k[331] = d.mitPraefixen;
    for (int32_t i = 0; i < AnzahlPraefixe; ++i)
        FeldLSetzen(k, 332 + 4 * i, d.mitPraefixen ? TextBytes(d.diePraefixe[i]) : 0);
}

// One record as read and checked, before anything is taken.
struct tGelesen {
    uint8_t Kopf[PersRaumKopfGroesse] = {};
    int32_t Kopfgroesse = 0;
    std::string Name, Bemerkung, Raumtyp;
    bool mitRaumtyp = false;
    std::vector<std::string> Praefixe;
};

// A text of n stored bytes (its terminator among them); n = 0 is the empty text.
bool TextLesen(tSpeicherCursor& c, int32_t n, std::string& text, std::string& fehler) {
    if (n < 0 || static_cast<size_t>(n) > c.Rest()) {
        fehler = "Raumdaten: Textlaenge ausserhalb des Blocks";
        return false;
    }
    const char* a = reinterpret_cast<const char*>(c.Hier());
    text.assign(a, strnlen(a, static_cast<size_t>(n)));
    c.Pos += static_cast<size_t>(n);
    return true;
}

// The defaults of a header: what the room has now.
void Vorgaben(tPersistenterRaum& p, uint8_t* k) {
    KopfFuellen(p, 0, k);
    FeldLSetzen(k, 92, 0);
    FeldLSetzen(k, 104, 0);
    FeldLSetzen(k, 132, -1);
    FeldLSetzen(k, 140, 0);
    FeldLSetzen(k, 315, 0);
    FeldLSetzen(k, 327, 0);
    k[331] = 0;
    std::memset(k + 332, 0, 60);
}

bool RecordLesen(tSpeicherCursor& c, tGelesen& r, std::string& fehler) {
    int32_t groesse = 0;
    tSpeicherCursor probe = c;
    if (!LeseL(probe, groesse)) {
        fehler = "Raumdaten: Block endet vor dem Kopf eines Raumes";
        return false;
    }
    if (groesse < PersRaumMindestKopf || static_cast<size_t>(groesse) > c.Rest()) {
        fehler = "Raumdaten: ungueltige Kopfgroesse " + std::to_string(groesse);
        return false;
    }
    r.Kopfgroesse = groesse;
    std::memcpy(r.Kopf, c.Hier(), static_cast<size_t>(std::min(groesse, PersRaumKopfGroesse)));
    c.Pos += static_cast<size_t>(groesse);
    auto feld = [&](size_t offset) { return static_cast<int32_t>(offset) + 4 <= groesse ? FeldL(r.Kopf, offset) : 0; };
    if (!TextLesen(c, feld(12), r.Name, fehler) || !TextLesen(c, feld(16), r.Bemerkung, fehler)) return false;
    const int32_t typ = feld(327);
    r.mitRaumtyp = typ >= 1;
    if (r.mitRaumtyp && !TextLesen(c, typ, r.Raumtyp, fehler)) return false;
    // The prefixes are skipped by their stored lengths.
    if (groesse > 331 && r.Kopf[331]) {
        for (int32_t i = 0; i < AnzahlPraefixe; ++i) {
            std::string t;
            if (!TextLesen(c, feld(332 + 4 * i), t, fehler)) return false;
            r.Praefixe.push_back(t);
        }
    }
    return true;
}

void StilUebernehmen(uint8_t* ziel, const uint8_t* quelle) {
    std::memcpy(ziel, quelle, TextstilGroesse);
    if (std::abs(FeldL(ziel, TextstilGroesse - 4)) > kGroesstesStilmass) FeldLSetzen(ziel, TextstilGroesse - 4, 0);
}

uint8_t Wohnflaechenart(const uint8_t* k) {
    const int32_t summe = FeldL(k, 176) + FeldL(k, 192);
    if (summe >= 0 && summe < 4) return static_cast<uint8_t>(summe);
    const float f = FeldS(k, 196);
    uint8_t best = 0;
    for (uint8_t i = 1; i < 4; ++i)
        if (std::fabs(kWohnFaktor[i] - f) < std::fabs(kWohnFaktor[best] - f)) best = i;
    return best;
}

void Uebernehmen(tPersistenterRaum& p, const tGelesen& r) {
    tPersRaumDaten& d = RaumDaten(p);
    uint8_t k[PersRaumKopfGroesse];
    Vorgaben(p, k);
    // Fields of the stored header win over the defaults; a longer header's tail is not ours.
    std::memcpy(k, r.Kopf, static_cast<size_t>(std::min(r.Kopfgroesse, PersRaumKopfGroesse)));
    if (FeldL(k, 180) == 0) {
        uint8_t v[PersRaumKopfGroesse];
        Vorgaben(p, v);
        std::memcpy(k + 144, v + 144, 32);
        std::memcpy(k + 112, v + 112, 16);
    }
    p.Name = r.Name;
    d.dieBemerkung = r.Bemerkung;
    d.dieAZFlags = FeldL(k, 92);
    tRaumtext& label = *d.dieBeschriftung;
    tRaumtext& name = *d.dieBeschriftungName;
    StilUebernehmen(label.derTextstil, k + 24);
    name.eigenerText = FeldL(k, 323) != 0;
    StilUebernehmen(name.derTextstil, FeldL(k, 4) >= 2 ? k + 239 : k + 24);
    name.derText = p.Name;
    d.TexteZusammen = FeldL(k, 319) != 0;
    char oz[16] = {};
    std::memcpy(oz, k + 112, 15);
    if (*oz) d.dieNutzungsart = oz;
    d.dieUmschliessungsart = static_cast<uint8_t>(std::clamp(FeldL(k, 108), 1, 3));
    d.diePutzstaerke = FeldS(k, 128);
    d.derPutz = FeldL(k, 132);
    d.nichtInsRaumbuch = FeldL(k, 136) != 0;
    for (int i = 0; i < 3; ++i) d.dieFuellfarbe[i] = FeldS(k, 144 + 4 * i);
    d.dasFuellmuster = FeldL(k, 156);
    d.UntenOffen = FeldL(k, 160) != 0;
    d.ObenOffen = FeldL(k, 164) != 0;
    d.UAAutomatisch = FeldL(k, 168) != 0;
    d.dieTransparenz = FeldL(k, 204);
    if (FeldL(k, 4) == 0) {
        const float* f = d.dieFuellfarbe;
        if (f[0] < 1 || f[1] < 1 || f[2] < 1) d.dieTransparenz = 255;
        if ((f[0] == 0 && f[1] == 0) || (f[2] == 0 && d.dasFuellmuster == 6) || (f[0] == 1 && f[1] == 1) ||
            (f[2] == 1 && d.dasFuellmuster == 6))
            d.dieTransparenz = 0;
    }
    std::memcpy(d.derFuellstil, k + 208, FuellstilGroesse);
    d.dieWohnflaechenart = Wohnflaechenart(k);
    label.derWinkel = FeldS(k, 200);
    d.dieMateriallisteID = FeldL(k, 172);
    d.dieLichtBlobIDs[0] = FeldL(k, 184);
    d.dieLichtBlobIDs[1] = FeldL(k, 188);
    label.NeueDaten();
    if (d.TexteZusammen) name.derWinkel = label.derWinkel;
    if (FeldL(k, 315) == 0) {
        label.Positionieren();
    } else {
        if (FeldL(k, 104) != 0) label.NeuePosition({FeldS(k, 96), FeldS(k, 100)});
        if (d.TexteZusammen && !name.eigenerText) name.NeuePosition({label.derAnker.x, FeldS(k, 311)});
    }
    SetzeAZFlags(p, d.dieAZFlags);
    if (!d.TexteZusammen && name.eigenerText) name.NeuePosition({FeldS(k, 307), FeldS(k, 311)});
    d.derRaumtyp = r.mitRaumtyp ? r.Raumtyp : std::string();
    d.mitPraefixen = r.Kopfgroesse > 331 && k[331] != 0;
    for (int32_t i = 0; i < AnzahlPraefixe; ++i)
        d.diePraefixe[i] = i < static_cast<int32_t>(r.Praefixe.size()) ? r.Praefixe[i] : std::string();
}

}  // namespace raeumeblock_intern

int32_t PersRaumBytes(tPersistenterRaum& p) {
    tPersRaumDaten& d = RaumDaten(p);
    int32_t n = PersRaumKopfGroesse + raeumeblock_intern::TextBytes(p.Name) + raeumeblock_intern::TextBytes(d.dieBemerkung);
    if (!d.derRaumtyp.empty()) n += raeumeblock_intern::TextBytes(d.derRaumtyp);
    if (d.mitPraefixen)
        for (const std::string& s : d.diePraefixe) n += raeumeblock_intern::TextBytes(s);
    return n;
}

bool PersRaumSchreiben(tPersistenterRaum& p, int32_t geschossID, tSpeicherCursor& c) {
    tPersRaumDaten& d = RaumDaten(p);
    if (c.Rest() < static_cast<size_t>(PersRaumBytes(p))) return false;
    uint8_t kopf[PersRaumKopfGroesse] = {};
    raeumeblock_intern::KopfFuellen(p, geschossID, kopf);
    bool ok = InSpeicherKopieren(c, kopf, PersRaumKopfGroesse) && TextInSpeicherKopieren(c, p.Name.c_str()) &&
              TextInSpeicherKopieren(c, d.dieBemerkung.c_str());
    if (!d.derRaumtyp.empty()) ok = ok && TextInSpeicherKopieren(c, d.derRaumtyp.c_str());
    if (d.mitPraefixen)
        for (const std::string& s : d.diePraefixe) ok = ok && TextInSpeicherKopieren(c, s.c_str());
    return ok;
}

namespace raeumeblock_intern {
// A storey's records by their keys, so equal models write equal blocks whatever order the
// rebuilds made their records in.
std::vector<tPersistenterRaum*> Geordnet(const tkvMauerliste& l) {
    std::vector<tPersistenterRaum*> p;
    for (int32_t i = 0; i < l.dieFestenRaeume.Count; ++i) p.push_back(l.dieFestenRaeume.Raum(i));
    std::sort(p.begin(), p.end(), [](const tPersistenterRaum* a, const tPersistenterRaum* b) { return a->Nummer < b->Nummer; });
    return p;
}
}  // namespace raeumeblock_intern

int32_t RaeumeblockBytes(const std::vector<tkvMauerliste*>& listen) {
    int32_t n = RaeumeblockKopfGroesse;
    for (tkvMauerliste* l : listen)
        for (int32_t i = 0; l && i < l->dieFestenRaeume.Count; ++i) n += PersRaumBytes(*l->dieFestenRaeume.Raum(i));
    return n;
}

bool RaeumeblockSchreiben(const std::vector<tkvMauerliste*>& listen, tSpeicherCursor& c) {
    int32_t anzahl = 0;
    for (tkvMauerliste* l : listen) anzahl += l ? l->dieFestenRaeume.Count : 0;
    if (!SchreibeL(c, RaeumeblockKopfGroesse) || !SchreibeL(c, 0) || !SchreibeL(c, anzahl)) return false;
    for (tkvMauerliste* l : listen)
        for (tPersistenterRaum* p : l ? raeumeblock_intern::Geordnet(*l) : std::vector<tPersistenterRaum*>())
            if (!PersRaumSchreiben(*p, l->dieGeschossIDNummer, c)) return false;
    return true;
}

bool RaeumeblockLesen(const std::vector<tkvMauerliste*>& listen, tSpeicherCursor& c, std::string& fehler,
                      int32_t* genommen) {
    using namespace raeumeblock_intern;
    if (genommen) *genommen = 0;
    tSpeicherCursor k = c;
    int32_t kopf = 0, reserve = 0, anzahl = 0;
    if (!LeseL(k, kopf) || kopf < RaeumeblockKopfGroesse || static_cast<size_t>(kopf) > c.Rest() ||
        !LeseL(k, reserve) || !LeseL(k, anzahl) || anzahl < 0) {
        fehler = "Raumdaten: ungueltiger Blockkopf";
        return false;
    }
    k.Pos = c.Pos + static_cast<size_t>(kopf);
    if (static_cast<size_t>(anzahl) > k.Rest() / PersRaumMindestKopf) {
        fehler = "Raumdaten: mehr Raeume angegeben als der Block fasst";
        return false;
    }
    std::vector<tGelesen> records(static_cast<size_t>(anzahl));
    for (tGelesen& r : records)
        if (!RecordLesen(k, r, fehler)) return false;
    // The records of each storey by their load keys, looked up once per stored record.
    std::unordered_map<int32_t, std::unordered_map<int32_t, tPersistenterRaum*>> nachSchluessel;
    for (tkvMauerliste* l : listen) {
        if (!l || nachSchluessel.count(l->dieGeschossIDNummer)) continue;
        auto& m = nachSchluessel[l->dieGeschossIDNummer];
        for (int32_t i = l->dieFestenRaeume.Count - 1; i >= 0; --i)
            if (tPersistenterRaum* p = l->dieFestenRaeume.Raum(i); p->derLaderaum != 0) m[p->derLaderaum] = p;
    }
    int32_t n = 0;
    for (const tGelesen& r : records) {
        auto g = nachSchluessel.find(FeldL(r.Kopf, 8));
        if (g == nachSchluessel.end()) continue;
        auto p = g->second.find(FeldL(r.Kopf, 20));
        if (p == g->second.end()) continue;
        Uebernehmen(*p->second, r);
        ++n;
    }
    for (tkvMauerliste* l : listen)
        if (l) Durchnumerieren(l->dieFestenRaeume);
    c.Pos = k.Pos;
    if (genommen) *genommen = n;
    return true;
}
