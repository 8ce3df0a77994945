#include "Fenster.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>

#include "Mauerliste.h"
#include "Geschoss.h"
#include "UndoGenerisch.h"
#include "OvVisu.h"
#include "Programmzustand.h"
#include "Speicherabbild.h"
#include "Urmauer.h"

namespace fenster_intern {

constexpr uint32_t kAnzeigeOeffnungsschwung = 0x200000;
constexpr int32_t kClipboardKopf = 12;
// Standard window, general window, general window 2 and the window-construction model's window.
constexpr int32_t kKonstruierbareTypen = 4;

// The part objects the window library has the program make for a built window. The engine
// object stays the library's (it frees it with the handle); the part only refers to it.
struct tTeilobjekt {
    kvobjtyp* objekt = nullptr;
};

int ErzeugeSlapObjekt(kvobjtyp* objekt, void*, char**, void*, void** teil) {
    if (!teil) return 0;
    *teil = new (std::nothrow) tTeilobjekt{objekt};
    return *teil ? 1 : 0;
}

int GibObjektFrei(void** teil) {
    if (!teil || !*teil) return 0;
    delete static_cast<tTeilobjekt*>(*teil);
    *teil = nullptr;
    return 1;
}

// No collector of equal windows yet: the library builds every window's object itself.
int SucheFensterFuerSlap(FensterHandle*, kvobjtyp**, void*) { return 0; }
int GibFensterObjektFrei(kvobjtyp**) { return 0; }

FensterDBCallbacks& Rueckrufe() {
    static FensterDBCallbacks t = [] {
        FensterDBCallbacks c{};
        c.ErzeugeSlapObjekt = &ErzeugeSlapObjekt;
        c.GibObjektFrei = &GibObjektFrei;
        c.SucheFensterFuerSlap = &SucheFensterFuerSlap;
        c.GibFensterObjektFrei = &GibFensterObjektFrei;
        return c;
    }();
    return t;
}

tFenstertypen Laden() {
    tFenstertypen t;
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!b.FensterHoleInfos) return t;
    int32_t anzahl = 0, konst = 0;
    char** namen = nullptr;
    try {
        if (b.FensterSetKonstruierbareTypen) b.FensterSetKonstruierbareTypen(kKonstruierbareTypen, -1);
        if (!b.FensterHoleInfos(&Rueckrufe(), "", &anzahl, &konst, &namen)) return t;
    } catch (...) {
        return t;
    }
    t.geladen = true;
    t.Anzahl = std::max(0, anzahl);
    t.Konstruierbar = std::max(0, konst);
    for (int32_t i = 0; namen && i < t.Anzahl && namen[i]; ++i) t.Namen.emplace_back(namen[i]);
    return t;
}

const tOeffnungsUmriss& Leer() {
    static const tOeffnungsUmriss leer;
    return leer;
}

tV2 Achspunkt(const tkvUrmauer& m, float abstand) {
    tV2 d{m.derEndpunkt.x - m.derAnfangspunkt.x, m.derEndpunkt.y - m.derAnfangspunkt.y};
    V2Normiert(d, d);
    return {m.derAnfangspunkt.x + d.x * abstand, m.derAnfangspunkt.y + d.y * abstand};
}

// The line record {kind, width, red, green, blue} the program gives new windows' face edges.
void Linienvorgabe(uint8_t* satz) {
    FeldLSetzen(satz, 0, 1);
    FeldSSetzen(satz, 4, 0.01f);
    FeldSSetzen(satz, 8, 0);
    FeldSSetzen(satz, 12, 0);
    FeldSSetzen(satz, 16, 0);
}

// The library's stored record of a window behind a head of kopf bytes (empty when it gives none).
std::vector<uint8_t> RecordVon(FensterHandle* h, int32_t kopf) {
    const tFensterbibliothek& b = Fensterbibliothek();
    int32_t n = 0;
    if (!h || !b.FensterHoleSpeichernInfo || !b.FensterHoleBytesZumSpeichern || !b.FensterHoleSpeichernInfo(h, &n) ||
        n <= 0)
        return {};
    std::vector<uint8_t> record(static_cast<size_t>(kopf + n));
    if (!b.FensterHoleBytesZumSpeichern(h, record.data() + kopf)) return {};
    return record;
}

}  // namespace fenster_intern

tOeffnungsUmriss FensterUmriss(const FensterOeffnungsUmriss& q) {
    tOeffnungsUmriss u;
    if (q.anzahl > 0 && q.punkte) {
        u.Punkte.reserve(static_cast<size_t>(q.anzahl));
        for (int32_t i = 0; i < q.anzahl; ++i) u.Punkte.push_back({q.punkte[i].x, q.punkte[i].y});
    }
    u.Tiefe = q.wert > 0 ? q.wert : 1e9f;
    return u;
}

std::string tFenstertypen::Name(int32_t typ) const {
    if (!geladen || typ < 0 || typ >= static_cast<int32_t>(Namen.size())) return "Fenster";
    return Namen[static_cast<size_t>(typ)].substr(0, Namen[static_cast<size_t>(typ)].find('|'));
}

const tFenstertypen& Fenstertypen() {
    static const tFenstertypen t = fenster_intern::Laden();
    return t;
}

bool FensterTypenHolen(int32_t& anzahl, int32_t& konstruierbar, std::vector<std::string>& namen) {
    const tFenstertypen& t = Fenstertypen();
    if (!t.geladen) return false;
    anzahl = t.Anzahl;
    konstruierbar = t.Konstruierbar;
    namen = t.Namen;
    return true;
}

void tFensterBau::Freigeben() {
    if (Handle) FensterHandleLoeschen(Handle);
    if (Ergebnis) FensterErgebnisLoeschen(nullptr, *Ergebnis);
    Handle = nullptr;
    Ergebnis.reset();
}

tFensterBau& tFensterBau::operator=(tFensterBau&& b) noexcept {
    if (this != &b) {
        Freigeben();
        Handle = b.Handle;
        Ergebnis = std::move(b.Ergebnis);
        b.Handle = nullptr;
    }
    return *this;
}

tFensterBau FensterHandleErzeugen(int32_t typ, float dicke, float hoehe, float breite, float hoch, float bruestung) {
    tFensterBau bau;
    const tFensterbibliothek& b = Fensterbibliothek();
    // The library builds through the program's callbacks: hand them over first.
    if (!Fenstertypen().geladen || !b.FensterKonstErzeugeEx) return bau;
    bau.Ergebnis = std::make_unique<FensterErgebnis>();
    try {
        if (!b.FensterKonstErzeugeEx(typ, &bau.Handle, dicke, hoehe, breite, hoch, bruestung, bau.Ergebnis.get()))
            bau.Handle = nullptr;
    } catch (...) {
        bau.Handle = nullptr;
    }
    if (!bau.Handle) {
        bau.Freigeben();
        return bau;
    }
    // The library's loader puts a window with a sill into another state than its maker (the
    // bottom rebate goes): a new window takes that state at once, so that it saves as it will
    // reload.
    const std::vector<uint8_t> record = fenster_intern::RecordVon(bau.Handle, 0);
    if (record.empty()) return bau;
    tFensterBau geladen = FensterAusRecord(dicke, record.data(), static_cast<int32_t>(record.size()));
    return geladen ? std::move(geladen) : std::move(bau);
}

tFensterBau FensterAusRecord(float dicke, const uint8_t* record, int32_t groesse) {
    tFensterBau bau;
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!record || groesse <= 0 || !Fenstertypen().geladen || !b.FensterRekonstruierenBeimLaden) return bau;
    bau.Ergebnis = std::make_unique<FensterErgebnis>();
    try {
        if (!b.FensterRekonstruierenBeimLaden(&bau.Handle, dicke, record, groesse, bau.Ergebnis.get()))
            bau.Handle = nullptr;
    } catch (...) {
        bau.Handle = nullptr;
    }
    if (!bau.Handle) bau.Freigeben();
    return bau;
}

// ---- the window ----

tkvNeuesFenster::tkvNeuesFenster(tkvEinGeschoss* geschoss, tkvSegment* links, tkvSegment* rechts, float lambda,
                                 bool seite, int32_t typ, tFensterBau&& bau, bool tuer)
    : tkvSelektierbaresMitWandoeffnung(tuer ? TuerTypeInfo : FensterTypeInfo, geschoss, links, rechts, lambda, seite),
      derTyp(tuer ? 0 : typ),
      istTuer(tuer),
      derBau(std::move(bau)) {
    if (!derBau) throw std::invalid_argument("Fenster ohne Fensterhandle");
    fenster_intern::Linienvorgabe(dieLinieInnen);
    fenster_intern::Linienvorgabe(dieLinieAussen);
    fenster_intern::Linienvorgabe(dieFuellung2D);
    OeffnungenUebernehmen();
    BerechneBreiteUndEcken();
}

void tkvNeuesFenster::OeffnungenUebernehmen() {
    dieInnen = dieAussen = {};
    const FensterErgebnis* e = derBau.Ergebnis.get();
    if (!e || e->anzahlOeffnungen < 1) return;
    if (e->oeffnungInnen) dieInnen = FensterUmriss(e->oeffnungInnen[0]);
    if (e->oeffnungAussen) dieAussen = FensterUmriss(e->oeffnungAussen[0]);
}

// The library's outer outline lies on the face the window's side points to.
const tOeffnungsUmriss& tkvNeuesFenster::OeffnungAussen(int32_t loch) const {
    return loch == 0 ? dieAussen : fenster_intern::Leer();
}

const tOeffnungsUmriss& tkvNeuesFenster::OeffnungInnen(int32_t loch) const {
    return loch == 0 ? dieInnen : fenster_intern::Leer();
}

void tkvNeuesFenster::BerechneBreiteUndEcken() {
    AchseSetzen();
    dasLambdaKopie = dasLambda;
    // The hole and the reference corners from the library.
    tFensterWerte w;
    if (FensterWerteHolen(derBau.Handle, w)) dieLochmasse = {w.Breite(), w.Hoehe(), w.Bruestung()};
    float x[4] = {0, dieLochmasse.Breite, dieLochmasse.Breite, 0};
    const float t = dieMauer ? dieMauer->DieDicke() : 0;
    float y[4] = {-t / 2, -t / 2, t / 2, t / 2};
    const tFensterbibliothek& b = Fensterbibliothek();
    if (b.HoleFensterBezugspunkte) b.HoleFensterBezugspunkte(derBau.Handle, x, y);
    for (int i = 0; i < 4; ++i) dieRefEcken[i] = {x[i], y[i]};
    dieLichteBreite = dieLochmasse.Breite;

    const tV2* R = dieRefEcken;
    const float mitte = (R[0].x + R[1].x) / 2, summe = R[0].x + R[1].x;
    dieGesamtbreite = std::max(R[2].x, R[1].x) - std::min(R[3].x, R[0].x);
    dieAussenbreite = dieGesamtbreite;
    const float vorzeichen = dieSeite ? 1.0f : -1.0f;
    const tV2 d = dieRichtung, n{-d.y, d.x};
    derAchsabstand = dasLambdaKopie - vorzeichen * mitte;
    derGegenpunkt = dieMauer ? fenster_intern::Achspunkt(*dieMauer, derAchsabstand) : derBezugspunkt;
    for (int i = 0; i < 4; ++i)
        dieEcken[i] = {derGegenpunkt.x + R[i].x * d.x + R[i].y * n.x, derGegenpunkt.y + R[i].x * d.y + R[i].y * n.y};
    if (dieMauer) derGegenpunkt = fenster_intern::Achspunkt(*dieMauer, derAchsabstand + vorzeichen * summe);
    dieBezugsbreite = dieLichteBreite;
    ErsatzNeuBerechnen();
}

void tkvNeuesFenster::ErsatzNeuBerechnen() {
    SymbolGueltig = false;
    dasSymbol.Leeren();
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!derBau.Handle || !b.FensterSurro2D_ErzeugenExEx || !b.FensterSurro2D_HeapFree) return;
    // The library draws the symbol for the wall the window sits in now.
    derBau.Handle->wandDicke = dieMauer ? dieMauer->DieDicke() : derBau.Handle->wandDicke;
    Surro2DDaten s{};
    s.optionen = (AnzeigeSchalter & fenster_intern::kAnzeigeOeffnungsschwung) ? 2 : 0;
    int32_t innen = 0, aussen = 0, frei = 0, erster = -1, anzahl = 0;
    int r = 0;
    try {
        r = b.FensterSurro2D_ErzeugenExEx(derBau.Handle, nullptr, &innen, &aussen, &frei, &erster, &anzahl, &s);
    } catch (...) {
        r = 0;
    }
    if (r) {
        SymbolGueltig = true;
        SymbolPlatzieren(s);
    }
    b.FensterSurro2D_HeapFree(&s);
}

// The library's symbol lies in the opening's frame: x along the wall, y across it from one face.
// It is turned to the window's first edge and moved onto that face at the window's start corner.
void tkvNeuesFenster::SymbolPlatzieren(const Surro2DDaten& s) {
    const tV2* E = dieEcken;
    const tV2 A{(E[0].x + E[3].x) / 2, (E[0].y + E[3].y) / 2}, B{(E[1].x + E[2].x) / 2, (E[1].y + E[2].y) / 2};
    const float L = V2Abstand(A, B);
    if (L == 0 || !s.punkte) return;
    const tV2 u{(B.x - A.x) / L, (B.y - A.y) / L}, n{-u.y, u.x};
    const float halb = (dieMauer ? dieMauer->DieDicke() : derBau.Handle->wandDicke) / 2;
    const float p0 = (E[0].x - A.x) * u.x + (E[0].y - A.y) * u.y;
    const double phi = std::atan2(E[1].y - E[0].y, E[1].x - E[0].x);
    const float c = static_cast<float>(std::cos(phi)), sn = static_cast<float>(std::sin(phi));
    const tV2 basis{A.x + p0 * u.x - halb * n.x, A.y + p0 * u.y - halb * n.y};
    bool erster = true;
    for (int32_t i = 0; i + 1 < s.anzahlPunkte; i += 2) {
        std::vector<tV2> linie;
        for (int32_t k = 0; k < 2; ++k) {
            const float x = s.punkte[2 * (i + k)], y = s.punkte[2 * (i + k) + 1];
            const tV2 q{c * x - sn * y + basis.x, sn * x + c * y + basis.y};
            if (erster) dasSymbol.Min = dasSymbol.Max = q, erster = false;
            dasSymbol.Min = {std::min(dasSymbol.Min.x, q.x), std::min(dasSymbol.Min.y, q.y)};
            dasSymbol.Max = {std::max(dasSymbol.Max.x, q.x), std::max(dasSymbol.Max.y, q.y)};
            linie.push_back(q);
        }
        dasSymbol.Linie(std::move(linie), false);
    }
}

bool tkvNeuesFenster::Flaeche(float& flaeche, std::string& text) const {
    flaeche = 0;
    text.clear();
    const tFensterbibliothek& b = Fensterbibliothek();
    char puffer[257] = {};
    if (!b.FensterHoleFlaeche || !b.FensterHoleFlaeche(derBau.Handle, &flaeche, puffer, sizeof puffer - 1)) return false;
    text = puffer;
    return true;
}

std::vector<uint8_t> tkvNeuesFenster::ClipboardBlock() const {
    std::vector<uint8_t> block = fenster_intern::RecordVon(derBau.Handle, fenster_intern::kClipboardKopf);
    if (block.empty()) return block;
    FeldLSetzen(block.data(), 0, istTuer ? FensterTuerClipboardTyp : FensterTypeInfo);
    FeldLSetzen(block.data(), 4, 1);
    FeldLSetzen(block.data(), 8, static_cast<int32_t>(block.size()) - fenster_intern::kClipboardKopf);
    return block;
}

std::vector<uint8_t> tkvNeuesFenster::Record() const { return fenster_intern::RecordVon(derBau.Handle, 0); }

bool tkvNeuesFenster::NeuerRecord(const std::vector<uint8_t>& record) {
    const float dicke = dieMauer ? dieMauer->DieDicke() : derBau.Handle->wandDicke;
    tFensterBau neu = FensterAusRecord(dicke, record.data(), static_cast<int32_t>(record.size()));
    if (!neu) return false;
    // The instance shows the old handle's object: it goes before that.
    if (dieInstanz.p) kvDelIObj(&dieInstanz.p, nullptr);
    derBau = std::move(neu);
    OeffnungenUebernehmen();
    NeuEinpassen();
    return true;
}

tFensterDialog& FensterDialog() {
    static tFensterDialog dialog;
    return dialog;
}

bool tkvNeuesFenster::DBLCLKIntern() {
    const tFensterbibliothek& b = Fensterbibliothek();
    if (!FensterDialog() || !derBau.Handle || !b.FensterKopiereHandle) return false;
    FensterHandle* kopie = nullptr;
    if (!b.FensterKopiereHandle(derBau.Handle, &kopie) || !kopie) return false;
    bool bestaetigt = false;
    try {
        bestaetigt = FensterDialog()(*this, kopie);
    } catch (...) {
        bestaetigt = false;
    }
    const std::vector<uint8_t> record = bestaetigt ? fenster_intern::RecordVon(kopie, 0) : std::vector<uint8_t>();
    FensterHandleLoeschen(kopie);
    return !record.empty() && NeuerRecord(record);
}

namespace fenster_intern {

// The dialog's edit: undo and redo exchange the window's stored record with the step's.
class tUndoFensterDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoFensterDBLCLK(tkvNeuesFenster* f)
        : tUndoSelektierbaresVeraendern(f, f->UndoResID(), UndoBearbeiten, nullptr) {
        Erfassen();
    }
    std::vector<uint8_t> Gespeichert;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* f = dynamic_cast<tkvNeuesFenster*>(Element());
        if (!f) return false;
        std::vector<uint8_t> jetzt = f->Record();
        if (jetzt.empty() || (modus == 0 && !f->NeuerRecord(Gespeichert))) return false;
        Gespeichert = std::move(jetzt);
        return true;
    }
};

}  // namespace fenster_intern

tUndoObjekt* tkvNeuesFenster::ErzeugeUndoObjektIntern(int32_t art) {
    return art == 3 ? new fenster_intern::tUndoFensterDBLCLK(this) : nullptr;
}

tkvNeuesFenster::tInstanz::~tInstanz() {
    if (p) kvDelIObj(&p, nullptr);
}

// The library's object is in metres: x along the window, y across the wall from its axis, z up
// from the floor (its sill included). It goes to the window's far reference point turned against
// the window's direction, on the storey's floor.
kviobjtyp* tkvNeuesFenster::Instanz3D() {
    kvobjtyp* objekt = derBau.Handle ? derBau.Handle->objekt3D : nullptr;
    if (!objekt) return nullptr;
    if (!dieInstanz.p) {
        kvmat44 einheit = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
        if (!kvMakeGeneralIObj(objekt, 0, nullptr, 0, einheit, &dieInstanz.p) || !dieInstanz.p) {
            dieInstanz.p = nullptr;
            return nullptr;
        }
    }
    const double phi = std::atan2(dieRichtung.y, dieRichtung.x) + 3.14159265358979;
    const float c = static_cast<float>(std::cos(phi)), sn = static_cast<float>(std::sin(phi));
    kvmat44 m = {{c, sn, 0, 0}, {-sn, c, 0, 0}, {0, 0, 1, 0}, {derGegenpunkt.x, derGegenpunkt.y, Niveau(1), 1}};
    kvGeneralSetPosAndTimeOfIObj(dieInstanz.p, m, 0);
    return dieInstanz.p;
}


// ---- placing windows ----

namespace fenster_intern {

// Builds the window element in the place found for it and files it with the wall's openings.
tkvNeuesFenster* Einsetzen(tkvMauerliste& liste, const tOeffnungsplatz& platz, int32_t typ, tFensterBau&& bau,
                           bool tuer) {
    std::unique_ptr<tkvNeuesFenster> f;
    try {
        f = std::make_unique<tkvNeuesFenster>(liste.dasGeschoss, platz.Seg2, platz.Seg0, platz.Position,
                                              platz.Seite != 0, typ, std::move(bau), tuer);
    } catch (const std::exception&) {
        return nullptr;
    }
    tkvNeuesFenster* roh = f.get();
    return OeffnungenVon(liste).Einfuegen(std::move(f)) ? roh : nullptr;
}

float Wandhoehe(const tkvMauerliste& liste) {
    return liste.dasGeschoss ? liste.dasGeschoss->dasNiveau(2) - liste.dasGeschoss->dasNiveau(1) : 2.5f;
}

}  // namespace fenster_intern

tkvNeuesFenster* FensterEinfuegen(tkvMauerliste& liste, const tV2& punkt, const tFensterVorgabe& v) {
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, v.Breite, platz)) return nullptr;
    tFensterBau bau = FensterHandleErzeugen(v.Typ, platz.Mauer->DieDicke(), fenster_intern::Wandhoehe(liste), v.Breite,
                                            v.Hoehe, v.Bruestung);
    if (!bau) return nullptr;
    return fenster_intern::Einsetzen(liste, platz, v.Typ, std::move(bau), false);
}

tkvNeuesFenster* FensterEinfuegenNachCtrlV(tkvMauerliste& liste, const tV2& punkt, const uint8_t* block,
                                           size_t groesse, std::string& fehler) {
    using fenster_intern::kClipboardKopf;
    if (!block || groesse < static_cast<size_t>(kClipboardKopf) ||
        (FeldL(block, 0) != FensterTypeInfo && FeldL(block, 0) != FensterTuerClipboardTyp) || FeldL(block, 4) != 1 ||
        FeldL(block, 8) <= 0 || static_cast<size_t>(FeldL(block, 8)) != groesse - kClipboardKopf) {
        fehler = "Zwischenablage: kein Fenster";
        return nullptr;
    }
    const bool tuer = FeldL(block, 0) == FensterTuerClipboardTyp;
    tkvUrmauer* mauer = MauerAnPosition(liste, punkt);
    if (!mauer) {
        fehler = "Zwischenablage: dort ist keine Wand";
        return nullptr;
    }
    tFensterBau bau = FensterAusRecord(mauer->DieDicke(), block + kClipboardKopf, FeldL(block, 8));
    if (!bau) {
        fehler = "Zwischenablage: das Fenster ist beschaedigt";
        return nullptr;
    }
    // The place needs the window's own width, which only the rebuilt record knows.
    tFensterWerte w;
    FensterWerteHolen(bau.Handle, w);
    tOeffnungsplatz platz;
    if (!OeffnungsplatzAn(liste, punkt, w.Breite(), platz)) {
        fehler = "Zwischenablage: das Fenster passt dort in keine Wand";
        return nullptr;
    }
    const int32_t typ = bau.Handle->typ;
    tkvNeuesFenster* f = fenster_intern::Einsetzen(liste, platz, typ, std::move(bau), tuer);
    if (!f) fehler = "Zwischenablage: das Fenster stoesst an eine andere Oeffnung";
    return f;
}
