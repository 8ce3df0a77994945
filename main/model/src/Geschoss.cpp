// Storeys: construction, designation, the six levels, height changes and the storey image.
#include "Geschoss.h"
#include "Texte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <utility>
#include <set>

#include "Chunks.h"
#include "ResTexte.h"
#include "Texturnamen.h"

namespace geschoss_intern {

tGeschossInhaltArt gInhaltArt = nullptr;
tGeschossAbbauMeldung gAbbauMeldung = nullptr;
// A multiset: while a file is read beside the open project, both may hold a storey of one id.
std::multiset<int32_t>& BelegteIDs() {
    static std::multiset<int32_t> ids;
    return ids;
}
const char* gVerweigerung =
    "Dieses Geschoss enthält Elemente, die noch nicht bearbeitet werden können; die Aktion wurde abgebrochen.";

constexpr int32_t kKopf = 712;
constexpr int32_t kMinKopf = 525;

// Run-time texture number to the number of this save's name table and back.
int32_t TexturPersistent(int32_t laufzeit) {
    if (laufzeit <= 1) return laufzeit;
    const char* name = StdTexturnameAusIndex(laufzeit);
    return name ? TexturindexAusName(name, true) : laufzeit;
}
int32_t TexturLaufzeit(int32_t gespeichert) {
    if (gespeichert <= 1) return gespeichert;
    const char* name = TexturnameAusIndex(gespeichert);
    return name ? StdTexturindexAusName(name) : gespeichert;
}

}  // namespace geschoss_intern

// ---- records ---------------------------------------------------------------------------------------

void GRecKodieren(const tGRec& r, uint8_t* z) {
    FeldSSetzen(z, 0, r.dieBelagdicke);
    FeldSSetzen(z, 4, r.dieRohdeckendicke);
    FeldSSetzen(z, 8, r.dieUnterbaudicke);
    FeldSSetzen(z, 12, r.dieFussbodendicke);
    FeldSSetzen(z, 16, r.dieGeschosshoehe);
    std::memcpy(z + 20, r.Reserviert, sizeof r.Reserviert);
    std::memcpy(z + 406, r.derName, sizeof r.derName);
}

void GRecDekodieren(const uint8_t* q, tGRec& r) {
    r.dieBelagdicke = FeldS(q, 0);
    r.dieRohdeckendicke = FeldS(q, 4);
    r.dieUnterbaudicke = FeldS(q, 8);
    r.dieFussbodendicke = FeldS(q, 12);
    r.dieGeschosshoehe = FeldS(q, 16);
    std::memcpy(r.Reserviert, q + 20, sizeof r.Reserviert);
    std::memcpy(r.derName, q + 406, sizeof r.derName);
    r.derName[100] = 0;
}

void SturzhoehenKodieren(const tSturzhoehen& s, uint8_t* z) {
    z[0] = s.festFuerTueren;
    z[1] = s.festFuerFenster;
    z[2] = s.HoehenAbOKRD;
    FeldSSetzen(z, 3, s.shTueren);
    FeldSSetzen(z, 7, s.shFenster);
}

void SturzhoehenDekodieren(const uint8_t* q, tSturzhoehen& s) {
    s.festFuerTueren = q[0];
    s.festFuerFenster = q[1];
    s.HoehenAbOKRD = q[2];
    s.shTueren = FeldS(q, 3);
    s.shFenster = FeldS(q, 7);
}

tSturzhoehen& SturzhoehenVorgabe() {
    static tSturzhoehen s;
    return s;
}

void TexPropsVorgabe(uint8_t* z) {
    std::memset(z, 0, kTexPropsGroesse);
    // Scale 1 in both directions, the texture's own colour.
    FeldSSetzen(z, 1, 1.0f);
    FeldSSetzen(z, 5, 1.0f);
    z[34] = 1;
}

// ---- contents --------------------------------------------------------------------------------------

bool tBewahrterGeschossInhalt::inSpeicherSchreiben(tSpeicherCursor& c) {
    return Bytes.empty() || InSpeicherKopieren(c, Bytes.data(), static_cast<int32_t>(Bytes.size()));
}

bool tBewahrterGeschossInhalt::IstLeer() {
    // An empty wall list: no wall, no virtual wall and no properties bytes.
    if (Bytes.size() < 12) return true;
    const int32_t kopf = FeldL(Bytes.data(), 0);
    for (int32_t off = 8; off + 4 <= kopf && off + 4 <= static_cast<int32_t>(Bytes.size()); off += 4)
        if (off != 4 && FeldL(Bytes.data(), off) != 0) return false;
    return true;
}

bool tBewahrterGeschossInhalt::Bewahrt() {
    // A kept image that holds nothing is as good as a new empty wall list.
    return !IstLeer();
}

void GeschossInhaltArtSetzen(tGeschossInhaltArt art) { geschoss_intern::gInhaltArt = art; }

void GeschossAbbauMeldungSetzen(tGeschossAbbauMeldung meldung) { geschoss_intern::gAbbauMeldung = meldung; }

tGeschossInhalt* GeschossInhaltErzeugen(tkvEinGeschoss* g, tSpeicherCursor* bild) {
    if (geschoss_intern::gInhaltArt) return geschoss_intern::gInhaltArt(g, bild);
    auto* b = new tBewahrterGeschossInhalt;
    if (bild) {
        const size_t rest = bild->Rest();
        b->Bytes.assign(bild->Hier(), bild->Hier() + rest);
        bild->Pos += rest;
    } else {
        b->Bytes.assign(kLeereMauerlisteGroesse, 0);
        FeldLSetzen(b->Bytes.data(), 0, kLeereMauerlisteGroesse);
    }
    return b;
}

const char* BewahrtVerweigerungText() { return geschoss_intern::gVerweigerung; }

// ---- storey ids --------------------------------------------------------------------------------------

int32_t GeschossIDReservieren() {
    auto& ids = geschoss_intern::BelegteIDs();
    int32_t id = 0;
    while (ids.count(id)) ++id;
    ids.insert(id);
    return id;
}

bool GeschossIDBelegen(int32_t id) {
    auto& ids = geschoss_intern::BelegteIDs();
    const bool frei = ids.count(id) == 0;
    ids.insert(id);
    return frei;
}
void GeschossIDFreigeben(int32_t id) {
    auto& ids = geschoss_intern::BelegteIDs();
    auto it = ids.find(id);
    if (it != ids.end()) ids.erase(it);
}
void GeschossIDsZuruecksetzen() { geschoss_intern::BelegteIDs().clear(); }

// ---- kinds ---------------------------------------------------------------------------------------------

const char* GeschossartName(int32_t art) {
    static const char* const kEingebaut[10] = {"Fundament", "Gelände", "Kellergeschoss", "Erdgeschoss",
                                              "Obergeschoss", "Dachgeschoss", "<Geschoss>", "Boden",
                                              "Spitzboden", "Bodenplatte"};
    if (art < 0 || art > 9) return "";
    const char* t = ResText(1509 + art);
    return t && *t ? t : kEingebaut[art];
}

bool GeschossartNummeriert(int32_t art) {
    // The set of unnumbered kinds; every kind above 15 counts as numbered.
    constexpr uint16_t kUnnummeriert = (1u << 0) | (1u << 1) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 8);
    if (art < 0 || art > 15) return true;
    return !(kUnnummeriert & (1u << art));
}

// ---- storey --------------------------------------------------------------------------------------------

tkvEinGeschoss::tkvEinGeschoss(tovpGebaeude* gebaeude, const tSturzhoehen& sturz, float niveau,
                               const tGRec& grec, int32_t id, uint8_t art)
    : dieGeschossart(art), dieGeschossID(id), dasGebaeude(gebaeude), derGRec(grec) {
    GeschossIDBelegen(id);
    if (art != 0 && art != 6) {
        std::memset(derGRec.derName, 0, sizeof derGRec.derName);
        std::strncpy(derGRec.derName, GeschossartName(art), 100);
    }
    derRohfussboden = art == kGeschossartBodenplatte ? niveau : niveau - derGRec.dieFussbodendicke;
    dieOberkante = niveau + derGRec.dieGeschosshoehe - derGRec.dieBelagdicke;
    NeueBezeichnung();
    dieMauerliste = GeschossInhaltErzeugen(this, nullptr);
    for (auto& t : dieAbschlussTexturen) TexPropsVorgabe(t);
    dieSturzhoehen = sturz;
}

tkvEinGeschoss::~tkvEinGeschoss() {
    if (geschoss_intern::gAbbauMeldung) geschoss_intern::gAbbauMeldung(this);
    if (dasGebaeude) dasGebaeude->dieGeschosse.Delete(this);
    GeschossIDFreigeben(dieGeschossID);
    delete dieMauerliste;
    delete[] dieBezeichnung;
    delete[] dieBeschreibung;
}

void tkvEinGeschoss::SetzeBeschreibung(const char* text) {
    delete[] dieBeschreibung;
    dieBeschreibung = StrKopieOderNil(text);
}

int32_t tkvEinGeschoss::derIndex() const {
    return GeschossartNummeriert(dieGeschossart) ? dieArtNummer : 0;
}

void tkvEinGeschoss::NeueBezeichnung() {
    delete[] dieBezeichnung;
    dieBezeichnung = nullptr;
    if (dieGeschossart == 0 || dieGeschossart == 6) {
        dieBezeichnung = StrKopieOderNil(derGRec.derName);
        return;
    }
    char puffer[160];
    if (derIndex() > 0)
        std::snprintf(puffer, sizeof puffer, "%ld. %s", static_cast<long>(derIndex()),
                      GeschossartName(dieGeschossart));
    else
        std::snprintf(puffer, sizeof puffer, "%s", GeschossartName(dieGeschossart));
    dieBezeichnung = StrKopieOderNil(puffer);
}

float tkvEinGeschoss::dasNiveau(int32_t art) {
    const tGRec& r = derGRec;
    switch (art) {
        case 0:
            return dieGeschossart == 0 && derPositionsIndex == 0 ? derRohfussboden + r.dieFussbodendicke
                                                                : derRohfussboden;
        case 1: return istBodenplatte() ? derRohfussboden : derRohfussboden + r.dieFussbodendicke;
        case 2: return dieOberkante - r.dieRohdeckendicke - r.dieUnterbaudicke;
        case 3: return dieOberkante - r.dieRohdeckendicke;
        case 4: return dieOberkante;
        case 5: return dieOberkante + r.dieBelagdicke;
        default: return 0;
    }
}

bool tkvEinGeschoss::inGeschosshoehe(bool& zwischen, float z) {
    const bool drin = derRohfussboden <= z && z < dieOberkante;
    zwischen = drin && dasNiveau(1) < z && z < dasNiveau(2);
    return drin;
}

void tkvEinGeschoss::Hoehenmasse(float& unten, float& oben, float& gUnten, float& gOben) {
    int32_t n = 0;
    if (dasGebaeude)
        for (int32_t i = 0; i < dasGebaeude->Count(); ++i) {
            const uint8_t a = dasGebaeude->Geschoss(i)->dieGeschossart;
            if (a == 0 || a == 9) ++n;
        }
    unten = gUnten = dasNiveau(1);
    if ((dieGeschossart == 0 || dieGeschossart == 9) && derPositionsIndex < n) {
        oben = gOben = dasNiveau(3);
        return;
    }
    oben = gOben = dasNiveau(5);
    if (derPositionsIndex == n && dasGebaeude) {
        tkvEinGeschoss* darunter = n > 0 ? dasGebaeude->Geschoss(n - 1) : nullptr;
        gUnten = darunter ? darunter->dasNiveau(3) : dasNiveau(1);
    }
}

bool tkvEinGeschoss::NeuerGRec(const tGRec& r, void* sammlung, uint8_t art) {
    const bool geaendert = r.dieGeschosshoehe != derGRec.dieGeschosshoehe ||
                           r.dieRohdeckendicke != derGRec.dieRohdeckendicke;
    const float alteFB = derGRec.dieFussbodendicke;
    dieGeschossart = art;
    derGRec = r;
    derRohfussboden = derRohfussboden + alteFB - r.dieFussbodendicke;
    dieOberkante = derRohfussboden + r.dieFussbodendicke + r.dieGeschosshoehe - r.dieBelagdicke;
    NeueBezeichnung();
    if (dasGebaeude) dasGebaeude->GeschosseNumerieren();
    if (geaendert && dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(sammlung);
    return true;
}

bool tkvEinGeschoss::NeuerGRecEX(const tGRec& r, void* sammlung, uint8_t art, float oberkante, float roh) {
    const bool geaendert = r.dieGeschosshoehe != derGRec.dieGeschosshoehe ||
                           r.dieRohdeckendicke != derGRec.dieRohdeckendicke;
    dieGeschossart = art;
    derGRec = r;
    derRohfussboden = roh;
    dieOberkante = oberkante;
    NeueBezeichnung();
    if (dasGebaeude) dasGebaeude->GeschosseNumerieren();
    if (geaendert && dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(sammlung);
    return true;
}

void tkvEinGeschoss::NeueHoehe(void* sammlung, float h) {
    derGRec.dieGeschosshoehe = h;
    dieOberkante = derRohfussboden + h + derGRec.dieFussbodendicke - derGRec.dieBelagdicke;
    if (sammlung && dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(sammlung);
}

void tkvEinGeschoss::NeueHoeheEX(void* sammlung, float h) {
    derGRec.dieGeschosshoehe = h;
    if (sammlung && dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(sammlung);
}

void tkvEinGeschoss::NeueFussbodendicke(float d) {
    const float alt = derGRec.dieFussbodendicke;
    if (d == alt) return;
    derRohfussboden = derRohfussboden + alt - d;
    derGRec.dieFussbodendicke = d;
    GeschossNeuAufbauen(this, true);
    if (dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(nullptr);
}

void tkvEinGeschoss::NeueFussbodendickeEx(float d) {
    if (d == derGRec.dieFussbodendicke) return;
    derGRec.dieFussbodendicke = d;
    dieOberkante = d + derRohfussboden + derGRec.dieGeschosshoehe - derGRec.dieBelagdicke;
    GeschossNeuAufbauen(this, true);
    if (dieMauerliste) dieMauerliste->AnNeueHoeheAnpassen(nullptr);
}

void tkvEinGeschoss::FuerVerschiebungVorbereiten(bool neuAufbau, float d) {
    dieVerschiebung = d;
    dieVerschiebungOben = d;
    derRohfussboden += d;
    dieOberkante += d;
    if (neuAufbau || d != 0) GeschossNeuAufbauen(this, true);
}

void tkvEinGeschoss::FuerVerschiebungVorbereitenEX(bool neuAufbau, float d) {
    dieVerschiebung = d;
    derRohfussboden += d;
    dieOberkante = derRohfussboden + derGRec.dieGeschosshoehe - derGRec.dieBelagdicke;
    if (neuAufbau || d != 0) GeschossNeuAufbauen(this, true);
}

bool tkvEinGeschoss::WirdDargestellt(const void* filter) {
    if (!filter) return true;
    // The filter is a storey collection; IndexOf does not change it.
    return const_cast<TCollection*>(static_cast<const TCollection*>(filter))->IndexOf(this) >= 0;
}

void tkvEinGeschoss::EventAusloesen(int32_t bits, int32_t) {
    EmpfangeneBits |= bits;
    ++AnzahlEvents;
}

// ---- the storey image ---------------------------------------------------------------------------------

int32_t tkvEinGeschoss::nBytesZumSpeichern() {
    return (dieMauerliste ? dieMauerliste->nBytesZumSpeichern() : 0) +
           StrLaengeSicher(dieBeschreibung) + 713;
}

void tkvEinGeschoss::ErsterTexPropsZuSchreiben(uint8_t* ziel, int32_t i) const {
    std::memcpy(ziel, dieAbschlussTexturen[i], kTexPropsGroesse);
    FeldLSetzen(ziel, kTexPropsTexturfeld,
                geschoss_intern::TexturPersistent(FeldL(dieAbschlussTexturen[i], kTexPropsTexturfeld)));
    ziel[0] = 1;
}

bool tkvEinGeschoss::inSpeicherSchreiben(tSpeicherCursor& c) {
    FortschrittEinsWeiter();
    uint8_t k[geschoss_intern::kKopf] = {};
    const int32_t textLaenge = StrLaengeSicher(dieBeschreibung);
    FeldLSetzen(k, 0, 713 + textLaenge);
    FeldLSetzen(k, 4, 0);
    if (istBodenplatte()) {
        k[8] = 0;
        k[710] = 1;
    } else {
        k[8] = dieGeschossart;
    }
    k[9] = dieGeschossID < 32 && dieGeschossID >= 0 ? static_cast<uint8_t>(dieGeschossID) : 255;
    FeldLSetzen(k, 619, dieGeschossID < 32 && dieGeschossID >= 0 ? static_cast<int32_t>(1u << dieGeschossID)
                                                                 : dieGeschossID);
    FeldSSetzen(k, 10, derRohfussboden);
    FeldSSetzen(k, 14, dieOberkante);
    GRecKodieren(derGRec, k + 18);
    ErsterTexPropsZuSchreiben(k + 525, 0);
    ErsterTexPropsZuSchreiben(k + 572, 1);
    ErsterTexPropsZuSchreiben(k + 640, 2);
    FeldSSetzen(k, 632, derGRec.diePutzdicke);
    FeldLSetzen(k, 636, derGRec.dasPutzmaterial);
    FeldLSetzen(k, 687, textLaenge + 1);
    FeldLSetzen(k, 691, derNumeriererEID);
    FeldLSetzen(k, 695, dieMateriallisteID);
    SturzhoehenKodieren(dieSturzhoehen, k + 699);
    if (!InSpeicherKopieren(c, k, sizeof k)) return false;
    const uint8_t null = 0;
    if (textLaenge > 0 && !InSpeicherKopieren(c, dieBeschreibung, textLaenge + 1)) return false;
    if (textLaenge == 0 && !InSpeicherKopieren(c, &null, 1)) return false;
    return !dieMauerliste || dieMauerliste->inSpeicherSchreiben(c);
}

tkvEinGeschoss* tkvEinGeschoss::AusSpeicherLaden(tovpGebaeude* gebaeude, tSpeicherCursor& c,
                                                 std::string& fehler) {
    FortschrittEinsWeiter();
    uint8_t k[geschoss_intern::kKopf] = {};
    TexPropsVorgabe(k + 525);
    TexPropsVorgabe(k + 572);
    std::memcpy(k + 640, k + 572, kTexPropsGroesse);
    FeldSSetzen(k, 632, tGRec{}.diePutzdicke);
    FeldLSetzen(k, 636, -1);
    if (c.Rest() < 4 || FeldL(c.Hier(), 0) < geschoss_intern::kMinKopf ||
        static_cast<size_t>(FeldL(c.Hier(), 0)) > c.Rest()) {
        fehler = "Geschossabbild zu kurz";
        return nullptr;
    }
    const uint8_t* block = c.Hier();
    const int32_t groesse = FeldL(block, 0);
    std::memcpy(k, block, static_cast<size_t>(std::min(groesse, geschoss_intern::kKopf)));
    c.Pos += static_cast<size_t>(groesse);
    const int32_t textLaenge = groesse >= 691 ? FeldL(k, 687) : 0;
    if (groesse >= 711 && 710 + textLaenge == groesse) k[710] = 0;
    if (FeldL(k, 4) > 1) {
        fehler = "Version zu groß";
        return nullptr;
    }
    const int32_t id = k[9] == 255 ? FeldL(k, 619) : k[9];
    tGRec r;
    GRecDekodieren(k + 18, r);
    r.diePutzdicke = FeldS(k, 632);
    r.dasPutzmaterial = FeldL(k, 636);
    uint8_t art = k[8];
    float niveau = FeldS(k, 10) + r.dieFussbodendicke;
    if (k[710]) {
        art = kGeschossartBodenplatte;
        r.dieFussbodendicke = 0;
        niveau = FeldS(k, 10);
        if (k[711]) niveau -= r.dieBelagdicke;
    }
    tSturzhoehen sturz = SturzhoehenVorgabe();
    // Every header long enough to hold the lintel record carries it.
    if (groesse >= 710) SturzhoehenDekodieren(k + 699, sturz);
    auto* g = new tkvEinGeschoss(gebaeude, sturz, niveau, r, id, art);
    if (!k[711]) {
        // The stored levels are the storey's own (also after a change that set them directly).
        g->derRohfussboden = FeldS(k, 10);
        g->dieOberkante = FeldS(k, 14);
    }
    if (g->dieGeschossart == 0 || g->dieGeschossart == 6) {
        // The name of free kinds is the stored one.
        std::memcpy(g->derGRec.derName, k + 18 + 406, 101);
        g->derGRec.derName[100] = 0;
        g->NeueBezeichnung();
    }
    g->derNumeriererEID = FeldL(k, 691);
    g->dieMateriallisteID = FeldL(k, 695);
    if (textLaenge > 1 && textLaenge <= groesse - geschoss_intern::kMinKopf) {
        std::string text(reinterpret_cast<const char*>(block + groesse - textLaenge),
                         static_cast<size_t>(textLaenge));
        g->SetzeBeschreibung(text.c_str());
    }
    for (int32_t i = 0; i < 2; ++i) {
        uint8_t* t = g->dieAbschlussTexturen[i];
        std::memcpy(t, k + 525 + 47 * i, kTexPropsGroesse);
        FeldLSetzen(t, kTexPropsTexturfeld, t[0] ? geschoss_intern::TexturLaufzeit(FeldL(t, kTexPropsTexturfeld)) : 0);
        t[0] = 1;
    }
    if (ByteSumme(k + 640, kTexPropsGroesse) == 0) {
        std::memcpy(g->dieAbschlussTexturen[2], g->dieAbschlussTexturen[1], kTexPropsGroesse);
    } else {
        uint8_t* t = g->dieAbschlussTexturen[2];
        std::memcpy(t, k + 640, kTexPropsGroesse);
        FeldLSetzen(t, kTexPropsTexturfeld, t[0] ? geschoss_intern::TexturLaufzeit(FeldL(t, kTexPropsTexturfeld)) : 0);
        t[0] = 1;
    }
    // Nothing may reach the old contents while the new ones are read.
    delete std::exchange(g->dieMauerliste, nullptr);
    g->dieMauerliste = GeschossInhaltErzeugen(g, &c);
    if (!g->dieMauerliste) {
        fehler = "Mauerliste nicht lesbar";
        delete g;
        return nullptr;
    }
    return g;
}

tkvEinGeschoss* tkvEinGeschoss::AusSpeicherLaden_KVP(tovpGebaeude* gebaeude, tSpeicherCursor& c,
                                                     std::string& fehler) {
    if (c.Rest() < 517) {
        fehler = "Geschossabbild zu kurz";
        return nullptr;
    }
    const uint8_t* q = c.Hier();
    tGRec r;
    GRecDekodieren(q + 10, r);
    if (!(r.dieFussbodendicke < r.dieGeschosshoehe)) r.dieFussbodendicke = 0.05f;
    c.Pos += 517;
    auto* g = new tkvEinGeschoss(gebaeude, SturzhoehenVorgabe(), FeldS(q, 2), r, q[1], q[0]);
    // Nothing may reach the old contents while the new ones are read.
    delete std::exchange(g->dieMauerliste, nullptr);
    g->dieMauerliste = GeschossInhaltErzeugen(g, &c);
    return g;
}

// ---- change hubs of the model base -------------------------------------------------------------------

uint8_t ProjektWirdGeleert = 0;
uint8_t GebaeudeWirdVerschoben = 0;

void GeschossOderGebaeudeGeaendert(tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude, int32_t) {
    if (ProjektWirdGeleert) return;
    if (ProjektHaken().ProjektGeaendert) ProjektHaken().ProjektGeaendert();
    if (geschoss) ++geschoss->AnzahlAenderungen;
    if (gebaeude) ++gebaeude->AnzahlAenderungen;
}

void GeschossNeuAufbauen(tkvEinGeschoss* geschoss, bool wohnungAbbauen) {
    if (!geschoss) return;
    ++geschoss->AnzahlNeuaufbauten;
    if (ProjektHaken().GeschossNeuAufbauen) ProjektHaken().GeschossNeuAufbauen(geschoss, wohnungAbbauen);
}

void AlleGeschosseNeuAufbauen() {
    TCollection& gebaeude = ProjektGebaeude();
    for (int32_t i = 0; i < gebaeude.Count; ++i) {
        auto* b = gebaeude.AtAls<tovpGebaeude>(i);
        for (int32_t k = 0; b && k < b->Count(); ++k) GeschossNeuAufbauen(b->Geschoss(k), true);
    }
}
