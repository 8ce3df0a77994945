#include "Tuerabbild.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "Fenster.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Tuer.h"
#include "Urmauer.h"
#include "VirtuellesFenster.h"

namespace tuerabbild_intern {

constexpr int32_t kSegmentpunkt = 24;

int32_t Zargenreferenz(const tkvTuer& t) {
    return t.dasZargenInfo->nByteFuerNamenUndSo(t.dieDaten.Blatt, 1);
}

void Eigenschaften(uint8_t* kopf, size_t offset56, size_t offset2, const tTuerDaten& d, bool invertiert) {
    uint8_t satz[TuerDatenGroesse];
    TuerDatenSchreiben(d, satz);
    for (int i = 0; i < 3; ++i) FeldLSetzen(satz, 8 + 4 * i, 1);   // stored references count as chosen
    std::memcpy(kopf + offset56, satz, 56);
    kopf[offset2] = invertiert ? !satz[56] : satz[56];
    kopf[offset2 + 1] = satz[57];
}

tTuerDaten EigenschaftenLesen(const uint8_t* kopf, size_t offset56, size_t offset2, bool invertiert, float bruestung) {
    uint8_t satz[TuerDatenGroesse] = {};
    std::memcpy(satz, kopf + offset56, 56);
    satz[56] = invertiert ? !kopf[offset2] : kopf[offset2];
    satz[57] = kopf[offset2 + 1];
    tTuerDaten d;
    TuerDatenLesen(satz, d);
    d.Bruestung = bruestung;
    return d;
}

// The frame a stored reference names, with the two leaf choices.
tZargenInfo* ZargeAusVerweis(const tAlleZargen& zargen, const uint8_t* ref, size_t laenge, int32_t blatt[2]) {
    if (laenge < 24) return nullptr;
    const int32_t kopf = FeldL(ref, 0), name = FeldL(ref, 12);
    if (kopf < 24 || name <= 0 || static_cast<size_t>(kopf) + static_cast<size_t>(name) > laenge) return nullptr;
    const char* n = reinterpret_cast<const char*>(ref + kopf);
    auto* z = dynamic_cast<tZargenInfo*>(zargen.MitNamen(std::string(n, strnlen(n, static_cast<size_t>(name)))));
    if (!z || !z->AusSpeicher(tSpeicherCursor::Lesen(ref, laenge), blatt, 1)) return nullptr;
    return z;
}

}  // namespace tuerabbild_intern

int32_t TuerAbbildGroesse(const tkvTuer& t) {
    return TuerKopfGroesse + tuerabbild_intern::Zargenreferenz(t) +
           tuerabbild_intern::kSegmentpunkt * static_cast<int32_t>(t.dieSegmentpunkte.size()) +
           (t.derPositionstext.empty() ? 0 : static_cast<int32_t>(t.derPositionstext.size()) + 1);
}

bool TuerAbbildSchreiben(const tkvTuer& t, tSpeicherCursor& c) {
    using namespace tuerabbild_intern;
    const int32_t groesse = TuerAbbildGroesse(t);
    if (c.Rest() < static_cast<size_t>(groesse)) return false;
    const int32_t n = static_cast<int32_t>(t.dieSegmentpunkte.size());
    const int32_t label = t.derPositionstext.empty() ? 0 : static_cast<int32_t>(t.derPositionstext.size()) + 1;
    uint8_t k[TuerKopfGroesse] = {};
    FeldLSetzen(k, 0, TuerKopfGroesse);
    FeldLSetzen(k, 8, t.dieGeschossVar ? t.dieGeschossVar->dieGeschossID : 0);
    FeldSSetzen(k, 12, t.derBezugspunkt.x);
    FeldSSetzen(k, 16, t.derBezugspunkt.y);
    FeldLSetzen(k, 20, t.dieSeite);
    Eigenschaften(k, 24, 80, t.dieDaten, true);
    FeldLSetzen(k, 82, Zargenreferenz(t));
    FeldLSetzen(k, 86, t.EID.id);
    std::memcpy(k + 94, t.dieAnimationsmerker, sizeof t.dieAnimationsmerker);
    FeldSSetzen(k, 142, t.dieDaten.Bruestung);
    std::memcpy(k + 146, t.derBRHStil, sizeof t.derBRHStil);
    FeldSSetzen(k, 214, t.derBRHVersatz.x);
    FeldSSetzen(k, 218, t.derBRHVersatz.y);
    FeldLSetzen(k, 222, t.dieBRHFlags[0]);
    FeldLSetzen(k, 226, t.dieBRHFlags[1]);
    FeldLSetzen(k, 230, t.mitAchsmass);
    std::memcpy(k + 234, t.dieAchsmassDaten, sizeof t.dieAchsmassDaten);
    MehrwandFelderSchreiben(t, k, 394);
    FeldLSetzen(k, 466, groesse - kSegmentpunkt * n);
    FeldLSetzen(k, 470, label);
    std::memcpy(k + 474, t.dieWandeigenschaften, sizeof t.dieWandeigenschaften);
    k[566] = t.WandeigenschaftenGueltig;
    std::memcpy(k + 567, t.dieLinie, sizeof t.dieLinie);
    FeldLSetzen(k, 587, t.dieBauteilart);
    k[591] = t.dieFuellung;
    Eigenschaften(k, 592, 648, t.dieVorVarianteDaten, false);
    std::memcpy(k + 650, t.dieFuellung2D, sizeof t.dieFuellung2D);
    bool ok = InSpeicherKopieren(c, k, TuerKopfGroesse) && t.dasZargenInfo->OrvaninSpeicherSchreiben(c, t.dieDaten.Blatt, 1);
    for (const auto& p : t.dieSegmentpunkte)
        for (const tV2& q : p) ok = ok && SchreibeS(c, q.x) && SchreibeS(c, q.y);
    if (ok && label > 0) ok = TextInSpeicherKopieren(c, t.derPositionstext.c_str());
    return ok;
}

tLadeErgebnis TuerAbbildLesen(tSpeicherCursor& c, tkvMauerliste& liste, const tAlleZargen& zargen, std::string& fehler,
                              tkvTuer** ergebnis) {
    using namespace tuerabbild_intern;
    if (ergebnis) *ergebnis = nullptr;
    int32_t kopf = 0;
    tSpeicherCursor p = c;
    if (!LeseL(p, kopf) || kopf < TuerMindestKopf || static_cast<size_t>(kopf) > c.Rest()) {
        fehler = "Tuer: ungueltige Kopfgroesse";
        return tLadeErgebnis::Beschaedigt;
    }
    uint8_t k[TuerKopfGroesse] = {};
    FeldLSetzen(k, 222, 1);
    FeldLSetzen(k, 226, 1);
    std::memcpy(k, c.Hier(), static_cast<size_t>(std::min(kopf, TuerKopfGroesse)));
    const int32_t hinten = FeldL(k, 82), texturen = FeldL(k, 138), n = FeldL(k, 462), label = FeldL(k, 470);
    const size_t rest = c.Rest() - static_cast<size_t>(kopf);
    if (hinten < 0 || static_cast<size_t>(hinten) > rest || texturen < 0 || texturen > hinten || n < 0 ||
        static_cast<size_t>(n) > (rest - static_cast<size_t>(hinten)) / kSegmentpunkt || label < 0 ||
        static_cast<size_t>(label) > rest - static_cast<size_t>(hinten) - kSegmentpunkt * static_cast<size_t>(n)) {
        fehler = "Tuer: Teile des Abbilds ueber sein Ende hinaus";
        return tLadeErgebnis::Beschaedigt;
    }
    const size_t gesamt = static_cast<size_t>(kopf) + static_cast<size_t>(hinten) + kSegmentpunkt * static_cast<size_t>(n) +
                          static_cast<size_t>(label);
    const uint8_t* a = c.Hier();
    auto ueberspringen = [&](const char* grund) {
        fehler = grund;
        c.Pos += gesamt;
        return tLadeErgebnis::Uebersprungen;
    };
    int32_t blatt[2] = {-1, -1};
    tZargenInfo* zarge = ZargeAusVerweis(zargen, a + kopf, static_cast<size_t>(hinten - texturen), blatt);
    if (!zarge) return ueberspringen("Tuer: ihre Zarge ist nicht mehr im Katalog");
    tTuerDaten d = EigenschaftenLesen(k, 24, 80, true, FeldS(k, 142));
    d.Typ = zarge->derTyp;
    d.Blatt[0] = std::max(0, blatt[0]);
    d.Blatt[1] = std::max(0, blatt[1]);
    const tV2 punkt{FeldS(k, 12), FeldS(k, 16)};
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, d.Breite, platz)) return ueberspringen("Tuer: keine Wand an der gespeicherten Stelle");
    std::unique_ptr<tkvTuer> t;
    try {
        t = std::make_unique<tkvTuer>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position, FeldL(k, 20) != 0, d, zarge);
    } catch (const std::exception&) {
        return ueberspringen("Tuer: nicht zu bauen");
    }
    std::memcpy(t->dieAnimationsmerker, k + 94, sizeof t->dieAnimationsmerker);
    std::memcpy(t->derBRHStil, k + 146, sizeof t->derBRHStil);
    t->derBRHVersatz = {FeldS(k, 214), FeldS(k, 218)};
    t->dieBRHFlags[0] = FeldL(k, 222);
    t->dieBRHFlags[1] = FeldL(k, 226);
    t->mitAchsmass = FeldL(k, 230) != 0;
    std::memcpy(t->dieAchsmassDaten, k + 234, sizeof t->dieAchsmassDaten);
    t->ueberMehrereWaende = FeldL(k, 394) != 0;
    t->derMehrwandBegleiter = static_cast<uint8_t>(FeldL(k, 398));
    if (kopf >= 410) t->dieBezugsbreite = FeldS(k, 406);
    t->dieMehrwandRichtung = {FeldS(k, 410), FeldS(k, 414)};
    if (kopf >= 426) t->StichAZeigen = FeldL(k, 418) != 0, t->StichBZeigen = FeldL(k, 422) != 0;
    for (int i = 0; i < 2; ++i) t->dieMehrwandEnden[i] = {FeldS(k, 426 + 8 * i), FeldS(k, 430 + 8 * i)};
    for (int i = 0; i < 5; ++i) t->dieSegmentpunktWorte[i] = FeldL(k, 442 + 4 * i);
    const uint8_t* q = a + kopf + hinten;
    for (int32_t i = 0; i < n; ++i)
        t->dieSegmentpunkte.push_back({tV2{FeldS(q, 24 * i), FeldS(q, 24 * i + 4)}, tV2{FeldS(q, 24 * i + 8), FeldS(q, 24 * i + 12)},
                                       tV2{FeldS(q, 24 * i + 16), FeldS(q, 24 * i + 20)}});
    std::memcpy(t->dieWandeigenschaften, k + 474, sizeof t->dieWandeigenschaften);
    t->WandeigenschaftenGueltig = k[566] != 0;
    if (kopf >= 587) std::memcpy(t->dieLinie, k + 567, sizeof t->dieLinie);
    t->dieBauteilart = FeldL(k, 587);
    t->dieFuellung = k[591] != 0;
    t->dieVorVarianteDaten = kopf >= 650 ? EigenschaftenLesen(k, 592, 648, false, d.Bruestung) : d;
    t->dieVorVarianteDaten.Typ = d.Typ;
    if (kopf >= TuerKopfGroesse) std::memcpy(t->dieFuellung2D, k + 650, sizeof t->dieFuellung2D);
    if (const int32_t id = FeldL(k, 86)) t->EID.id = id;
    if (label > 0) {
        const char* l = reinterpret_cast<const char*>(q + kSegmentpunkt * n);
        t->derPositionstext.assign(l, strnlen(l, static_cast<size_t>(label)));
    }
    tkvTuer* roh = t.get();
    if (!OeffnungenVon(liste).Einfuegen(std::move(t))) return ueberspringen("Tuer: stoesst an eine andere Oeffnung");
    c.Pos += gesamt;
    if (ergebnis) *ergebnis = roh;
    return tLadeErgebnis::Gebaut;
}

int32_t nBytesMitKopf(const tkvSelektierbaresMitWandoeffnung& o) {
    if (const auto* t = dynamic_cast<const tkvTuer*>(&o)) return HuelleGroesse + TuerAbbildGroesse(*t);
    if (const auto* f = dynamic_cast<const tkvNeuesFenster*>(&o)) {
        const int32_t n = FensterAbbildGroesse(*f);
        return n > 0 ? HuelleGroesse + n : 0;
    }
    if (dynamic_cast<const tkvVirtuellesFenster*>(&o)) return HuelleGroesse + VirtuellesFensterGroesse;
    return 0;
}

bool FoTMitKopfSchreiben(const tkvSelektierbaresMitWandoeffnung& o, tSpeicherCursor& c) {
    const int32_t n = nBytesMitKopf(o);
    if (n == 0 || c.Rest() < static_cast<size_t>(n)) return false;
    if (const auto* t = dynamic_cast<const tkvTuer*>(&o))
        return SchreibeL(c, HuelleGroesse) && SchreibeL(c, 0) && SchreibeL(c, HuelleTuer) && TuerAbbildSchreiben(*t, c);
    if (const auto* f = dynamic_cast<const tkvNeuesFenster*>(&o))
        return SchreibeL(c, HuelleGroesse) && SchreibeL(c, 0) && SchreibeL(c, HuelleNeuesFenster) &&
               FensterAbbildSchreiben(*f, c);
    auto& v = const_cast<tkvSelektierbaresMitWandoeffnung&>(o);
    return SchreibeL(c, HuelleGroesse) && SchreibeL(c, 0) && SchreibeL(c, HuelleVirtuellesFenster) && v.inSpeicherSchreiben(c);
}

tLadeErgebnis FoTMitKopfLesen(tSpeicherCursor& c, tkvMauerliste& liste, const tAlleZargen& zargen, std::string& fehler) {
    tSpeicherCursor k = c;
    int32_t groesse = 0, version = 0, art = 0;
    if (!LeseL(k, groesse) || !LeseL(k, version) || !LeseL(k, art) || groesse != HuelleGroesse || version != 0) {
        fehler = "Oeffnung: ungueltige Huelle";
        return tLadeErgebnis::Beschaedigt;
    }
    if (art != HuelleTuer && art != HuelleNeuesFenster && art != HuelleVirtuellesFenster) {
        fehler = "Oeffnung: unbekannte Art " + std::to_string(art);
        return tLadeErgebnis::Beschaedigt;
    }
    if (art == HuelleTuer) {
        const tLadeErgebnis e = TuerAbbildLesen(k, liste, zargen, fehler);
        if (e != tLadeErgebnis::Beschaedigt) c = k;
        return e;
    }
    if (art == HuelleVirtuellesFenster) {
        const tLadeErgebnis e = VirtuellesFensterLesen(k, liste, fehler);
        if (e != tLadeErgebnis::Beschaedigt) c = k;
        return e;
    }
    const tLadeErgebnis e = FensterAbbildLesen(k, liste, fehler);
    if (e != tLadeErgebnis::Beschaedigt) c = k;
    return e;
}
