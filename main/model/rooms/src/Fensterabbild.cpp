// The memory image of a window of the window library: a 48-byte header, the library's own
// record, the program's 528-byte record framed by two "Addendum" marks, the texture lists, the
// segment points and the position designation.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "Fenster.h"
#include "Geschoss.h"
#include "Mauerliste.h"
#include "Speicherabbild.h"
#include "Urmauer.h"

namespace fensterabbild_intern {

constexpr int32_t kSegmentpunkt = 24;
constexpr int32_t kBlock = 506;        // the record's inner block, offsets 9 to 514
constexpr int32_t kMindestBlock = 92;  // the label's data at least
constexpr char kMarke[9] = "Addendum";

int32_t Bibliotheksgroesse(const tkvNeuesFenster& f) {
    const tFensterbibliothek& b = Fensterbibliothek();
    int32_t n = 0;
    if (!b.FensterHoleSpeichernInfo || !b.FensterHoleSpeichernInfo(f.Handle(), &n)) return 0;
    return std::max(0, n);
}

int32_t Textgroesse(const tkvNeuesFenster& f) {
    return f.derPositionstext.empty() ? 0 : static_cast<int32_t>(f.derPositionstext.size()) + 1;
}

float Lichthoehe(const tkvNeuesFenster& f) {
    return f.dieGeschossVar ? f.dieGeschossVar->LichteHoehe() : 0;
}

void Linie(uint8_t* z, size_t o, const uint8_t* satz) { std::memcpy(z + o, satz, FensterLinieGroesse); }

// The 528-byte record, field by field.
void ZusatzSchreiben(const tkvNeuesFenster& f, int32_t gesamt, uint8_t* z) {
    std::memset(z, 0, FensterZusatzGroesse);
    std::memcpy(z, kMarke, 9);
    FeldLSetzen(z, 9, kBlock);
    FeldLSetzen(z, 13, kBlock);
    std::memcpy(z + 17, f.derBRHStil, sizeof f.derBRHStil);
    FeldLSetzen(z, 85, f.derBRHVersatz[0]);
    FeldLSetzen(z, 89, f.derBRHVersatz[1]);
    FeldLSetzen(z, 93, f.dieBRHFlags[0] != 0);
    FeldLSetzen(z, 97, f.dieBRHFlags[1] != 0);
    FeldLSetzen(z, 101, f.EID.id);
    std::memcpy(z + 117, f.dieAnimationsmerker, sizeof f.dieAnimationsmerker);
    FeldLSetzen(z, 177, f.mitAchsmass);
    std::memcpy(z + 181, f.dieAchsmassDaten, sizeof f.dieAchsmassDaten);
    FeldLSetzen(z, 341, f.istTuer);
    MehrwandFelderSchreiben(f, z, 345);
    FeldLSetzen(z, 417, gesamt);
    FeldLSetzen(z, 421, Textgroesse(f));
    FeldLSetzen(z, 425, f.dasBRHFormatwort);
    FeldLSetzen(z, 429, f.derAchsmassZustand);
    Linie(z, 433, f.dieLinieInnen);
    Linie(z, 453, f.dieLinieAussen);
    FeldLSetzen(z, 473, f.derLinientyp);
    z[477] = f.dieFuellung;
    Linie(z, 486, f.dieFuellung2D);
    FeldLSetzen(z, 506, f.istGeschossfenster);
    std::memcpy(z + 510, f.dasBRHFormat, sizeof f.dasBRHFormat);
    FeldLSetzen(z, 515, FensterZusatzGroesse);
    std::memcpy(z + 519, kMarke, 9);
}

// The defaults of a record that an older image lacks (or holds only in part).
void ZusatzVorgaben(uint8_t* z) {
    std::memset(z, 0, FensterZusatzGroesse);
    FeldLSetzen(z, 93, 1);
    FeldLSetzen(z, 97, 1);
    FeldLSetzen(z, 369, 1);
    FeldLSetzen(z, 373, 1);
}

bool LinieGueltig(const uint8_t* satz) { return FeldL(satz, 0) >= 1; }

void ZusatzUebernehmen(const uint8_t* z, tkvNeuesFenster& f) {
    std::memcpy(f.derBRHStil, z + 17, sizeof f.derBRHStil);
    f.derBRHVersatz[0] = FeldL(z, 85);
    f.derBRHVersatz[1] = FeldL(z, 89);
    f.dieBRHFlags[0] = FeldL(z, 93) != 0;
    f.dieBRHFlags[1] = FeldL(z, 97) != 0;
    if (const int32_t id = FeldL(z, 101)) f.EID.id = id;
    std::memcpy(f.dieAnimationsmerker, z + 117, sizeof f.dieAnimationsmerker);
    f.mitAchsmass = FeldL(z, 177) != 0;
    std::memcpy(f.dieAchsmassDaten, z + 181, sizeof f.dieAchsmassDaten);
    f.ueberMehrereWaende = FeldL(z, 345) != 0;
    f.derMehrwandBegleiter = static_cast<uint8_t>(FeldL(z, 349));
    f.dieMehrwandRichtung = {FeldS(z, 361), FeldS(z, 365)};
    f.StichAZeigen = FeldL(z, 369) != 0;
    f.StichBZeigen = FeldL(z, 373) != 0;
    for (int i = 0; i < 2; ++i) f.dieMehrwandEnden[i] = {FeldS(z, 377 + 8 * i), FeldS(z, 381 + 8 * i)};
    // The entries are read behind the record; the first word counts them once they are there.
    for (int i = 0; i < 5; ++i) f.dieSegmentpunktWorte[i] = FeldL(z, 393 + 4 * i);
    f.dasBRHFormatwort = FeldL(z, 425);
    f.derAchsmassZustand = FeldL(z, 429);
    if (LinieGueltig(z + 433)) std::memcpy(f.dieLinieInnen, z + 433, FensterLinieGroesse);
    if (LinieGueltig(z + 453)) std::memcpy(f.dieLinieAussen, z + 453, FensterLinieGroesse);
    f.derLinientyp = FeldL(z, 473);
    f.dieFuellung = z[477] != 0;
    // A fill record without a kind or width takes the thin black default.
    if (FeldL(z, 486) != 0 && FeldS(z, 490) > 0) std::memcpy(f.dieFuellung2D, z + 486, FensterLinieGroesse);
    f.istGeschossfenster = FeldL(z, 506) != 0;
    std::memcpy(f.dasBRHFormat, z + 510, sizeof f.dasBRHFormat);
}

// What an image holds, its parts checked against what remains of the input.
struct tTeile {
    int32_t Typ = 0, Bibliothek = 0, Zusatz = 0, Texturen = 0, Punkte = 0, Text = 0;
    size_t Gesamt = 0;
    tV2 Punkt;
    bool Seite = false;
    uint8_t Zusatzdaten[FensterZusatzGroesse];
};

bool Zerlegen(const tSpeicherCursor& c, tTeile& t, std::string& fehler) {
    const uint8_t* a = c.Hier();
    const size_t rest = c.Rest();
    if (!a || rest < static_cast<size_t>(FensterKopfGroesse) || FeldL(a, 0) < FensterKopfGroesse) {
        fehler = "Fenster: Kopf unvollstaendig";
        return false;
    }
    if (FeldL(a, 4) > 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Version zu gro\xDF (%li > %li).", static_cast<long>(FeldL(a, 4)), 0L);
        fehler = text;
        return false;
    }
    const int32_t kopf = FeldL(a, 0), teil2und3 = FeldL(a, 28), texturen = FeldL(a, 24);
    t.Typ = FeldL(a, 12);
    t.Punkt = {FeldS(a, 36), FeldS(a, 40)};
    t.Seite = FeldL(a, 44) != 0;
    if (kopf != FensterKopfGroesse || teil2und3 <= 0 || texturen < 0 ||
        static_cast<size_t>(teil2und3) > rest - FensterKopfGroesse ||
        static_cast<size_t>(texturen) > rest - FensterKopfGroesse - static_cast<size_t>(teil2und3)) {
        fehler = "Fenster: Teile des Abbilds ueber sein Ende hinaus";
        return false;
    }
    ZusatzVorgaben(t.Zusatzdaten);
    t.Bibliothek = teil2und3;
    const uint8_t* teile = a + FensterKopfGroesse;
    // The program's record ends with its mark behind its size; an image without the marks is
    // one of an earlier version, all library record.
    if (teil2und3 >= 13 + 9 && std::memcmp(teile + teil2und3 - 9, kMarke, 9) == 0) {
        const int32_t r = FeldL(teile, static_cast<size_t>(teil2und3 - 13));
        if (r >= 9 + 4 + 13 && r <= teil2und3 && std::memcmp(teile + teil2und3 - r, kMarke, 9) == 0) {
            const uint8_t* z = teile + teil2und3 - r;
            const int32_t block = FeldL(z, 9);
            if (block < kMindestBlock || block > r - 9 - 13) {
                fehler = "Fenster: Zusatzdaten zu kurz";
                return false;
            }
            std::memcpy(t.Zusatzdaten + 9, z + 9, static_cast<size_t>(std::min(block, kBlock)));
            t.Bibliothek = teil2und3 - r;
            t.Zusatz = r;
        }
    }
    t.Texturen = texturen;
    t.Punkte = t.Zusatz ? FeldL(t.Zusatzdaten, 413) : 0;
    t.Text = t.Zusatz ? FeldL(t.Zusatzdaten, 421) : 0;
    const size_t hinten = rest - FensterKopfGroesse - static_cast<size_t>(teil2und3) - static_cast<size_t>(texturen);
    if (t.Bibliothek <= 0 || t.Punkte < 0 || static_cast<size_t>(t.Punkte) > hinten / kSegmentpunkt || t.Text < 0 ||
        static_cast<size_t>(t.Text) > hinten - kSegmentpunkt * static_cast<size_t>(t.Punkte)) {
        fehler = "Fenster: Teile des Abbilds ueber sein Ende hinaus";
        return false;
    }
    t.Gesamt = FensterKopfGroesse + static_cast<size_t>(teil2und3) + static_cast<size_t>(texturen) +
               kSegmentpunkt * static_cast<size_t>(t.Punkte) + static_cast<size_t>(t.Text);
    return true;
}

}  // namespace fensterabbild_intern

int32_t FensterAbbildGroesse(const tkvNeuesFenster& f) {
    using namespace fensterabbild_intern;
    const int32_t bib = Bibliotheksgroesse(f);
    if (bib <= 0) return 0;
    return FensterKopfGroesse + bib + FensterZusatzGroesse +
           kSegmentpunkt * static_cast<int32_t>(f.dieSegmentpunkte.size()) + Textgroesse(f);
}

bool FensterAbbildSchreiben(const tkvNeuesFenster& f, tSpeicherCursor& c) {
    using namespace fensterabbild_intern;
    const int32_t groesse = FensterAbbildGroesse(f);
    const tFensterbibliothek& b = Fensterbibliothek();
    if (groesse <= 0 || c.Rest() < static_cast<size_t>(groesse) || !b.FensterHoleBytesZumSpeichern) return false;
    const int32_t bib = Bibliotheksgroesse(f);
    std::vector<uint8_t> record(static_cast<size_t>(bib));
    if (!b.FensterHoleBytesZumSpeichern(f.Handle(), record.data())) return false;
    uint8_t kopf[FensterKopfGroesse] = {};
    FeldLSetzen(kopf, 0, FensterKopfGroesse);
    FeldLSetzen(kopf, 12, f.derTyp);
    FeldSSetzen(kopf, 16, f.dieMauer ? f.dieMauer->DieDicke() : 0);
    FeldSSetzen(kopf, 20, Lichthoehe(f));
    FeldLSetzen(kopf, 28, bib + FensterZusatzGroesse);
    FeldLSetzen(kopf, 32, f.dieGeschossVar ? f.dieGeschossVar->dieGeschossID : 0);
    FeldSSetzen(kopf, 36, f.derBezugspunkt.x);
    FeldSSetzen(kopf, 40, f.derBezugspunkt.y);
    FeldLSetzen(kopf, 44, f.dieSeite);
    uint8_t zusatz[FensterZusatzGroesse];
    ZusatzSchreiben(f, FensterKopfGroesse + bib + FensterZusatzGroesse, zusatz);
    bool ok = InSpeicherKopieren(c, kopf, FensterKopfGroesse) && InSpeicherKopieren(c, record.data(), bib) &&
              InSpeicherKopieren(c, zusatz, FensterZusatzGroesse);
    for (const auto& p : f.dieSegmentpunkte)
        for (const tV2& q : p) ok = ok && SchreibeS(c, q.x) && SchreibeS(c, q.y);
    if (ok && !f.derPositionstext.empty()) ok = TextInSpeicherKopieren(c, f.derPositionstext.c_str());
    return ok;
}

tLadeErgebnis FensterAbbildLesen(tSpeicherCursor& c, tkvMauerliste& liste, std::string& fehler,
                                 tkvNeuesFenster** ergebnis) {
    using namespace fensterabbild_intern;
    if (ergebnis) *ergebnis = nullptr;
    tTeile t;
    if (!Zerlegen(c, t, fehler)) return tLadeErgebnis::Beschaedigt;
    const uint8_t* a = c.Hier();
    auto ueberspringen = [&](const char* grund) {
        fehler = grund;
        c.Pos += t.Gesamt;
        return tLadeErgebnis::Uebersprungen;
    };
    tkvUrmauer* mauer = MauerAnPosition(liste, t.Punkt);
    if (!mauer) return ueberspringen("Fenster: keine Wand an der gespeicherten Stelle");
    tFensterBau bau = FensterAusRecord(mauer->DieDicke(), a + FensterKopfGroesse, t.Bibliothek);
    if (!bau) return ueberspringen("Fenster: die Fensterbibliothek baut es nicht");
    tFensterWerte w;
    FensterWerteHolen(bau.Handle, w);
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, t.Punkt, w.Breite(), platz)) return ueberspringen("Fenster: passt nicht mehr in seine Wand");
    const bool tuer = FeldL(t.Zusatzdaten, 341) != 0;
    std::unique_ptr<tkvNeuesFenster> f;
    try {
        f = std::make_unique<tkvNeuesFenster>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position, t.Seite,
                                              tuer ? 0 : t.Typ, std::move(bau), tuer);
    } catch (const std::exception&) {
        return ueberspringen("Fenster: nicht zu bauen");
    }
    ZusatzUebernehmen(t.Zusatzdaten, *f);
    if (t.Zusatz && FeldS(t.Zusatzdaten, 357) > 0) f->dieBezugsbreite = FeldS(t.Zusatzdaten, 357);
    const uint8_t* q = a + FensterKopfGroesse + t.Bibliothek + t.Zusatz + t.Texturen;
    for (int32_t i = 0; i < t.Punkte; ++i)
        f->dieSegmentpunkte.push_back({tV2{FeldS(q, 24 * i), FeldS(q, 24 * i + 4)}, tV2{FeldS(q, 24 * i + 8), FeldS(q, 24 * i + 12)},
                                       tV2{FeldS(q, 24 * i + 16), FeldS(q, 24 * i + 20)}});
    if (t.Text > 0) {
        const char* l = reinterpret_cast<const char*>(q + kSegmentpunkt * t.Punkte);
        f->derPositionstext.assign(l, strnlen(l, static_cast<size_t>(t.Text)));
    }
    tkvNeuesFenster* roh = f.get();
    if (!OeffnungenVon(liste).Einfuegen(std::move(f))) return ueberspringen("Fenster: stoesst an eine andere Oeffnung");
    c.Pos += t.Gesamt;
    if (ergebnis) *ergebnis = roh;
    return tLadeErgebnis::Gebaut;
}
