// Balconies: settings, parapet band and contours, areas, undo steps, memory image, collection
// and registration.
#include "Balkon.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "Bildarten.h"
#include "Chunks.h"
#include "Elementblock.h"
#include "Elementschichten.h"
#include "ExtDC.h"
#include "Fangkandidaten.h"
#include "Geschoss.h"
#include "OvAusbTreppe.h"
#include "Texte.h"
#include "Planzeichnen.h"
#include "Schornstein.h"
#include "Stuetze.h"
#include "Speicherabbild.h"
#include "Undo.h"
#include "UndoGenerisch.h"
#include "Weltbetrachter.h"

namespace balkon_intern {

constexpr float kKleinsterWinkel = 0.000017453292f;
// The texture numbers 1 to 5 in the order of the settings: 1, 2, 3, then 5 before 4.
constexpr int32_t kTexturFolge[5] = {0, 1, 2, 4, 3};

float Kreuz(const tV2& a, const tV2& b) { return a.x * b.y - a.y * b.x; }
tV2 Normale(const tV2& a, const tV2& b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float l = std::hypot(dx, dy);
    return l > 0 ? tV2{-dy / l, dx / l} : tV2{};
}

COLORREF Farbe(const float rgb[3]) {
    auto k = [&](int i) { return static_cast<int>(std::lround(std::clamp(rgb[i], 0.0f, 1.0f) * 255)); };
    return RGB(k(0), k(1), k(2));
}

// The standard railing handle, made once; every balcony holds a copy of its own.
void* StandardGelaender() {
    static VarGelHandle h = [] {
        VarGelHandle n = nullptr;
        return VarGelCreateHandle(&n) ? n : nullptr;
    }();
    return h;
}
void* GelaenderKopie(void* h) {
    VarGelHandle k = nullptr;
    return h && VarGelCopyHandle(static_cast<VarGelHandle>(h), &k) ? k : nullptr;
}

// A texture record in the image: 47 bytes, the facet flag widened to 4, the facet length.
void TexturSchreiben(const uint8_t* t, uint8_t* ziel) {
    std::memcpy(ziel, t, 47);
    FeldLSetzen(ziel, 47, t[47] != 0);
    std::memcpy(ziel + 51, t + 48, 4);
}
void TexturLesen(const uint8_t* quelle, uint8_t* t) {
    std::memcpy(t, quelle, 47);
    t[47] = FeldL(quelle, 47) != 0;
    std::memcpy(t + 48, quelle + 51, 4);
}

int32_t TextGroesse(const std::string& s) { return static_cast<int32_t>(s.size()) + 1; }

bool TextLesen(tSpeicherCursor& c, int32_t n, std::string& s) {
    if (n <= 0) {
        s.clear();
        return true;
    }
    if (static_cast<size_t>(n) > c.Rest()) return false;
    const char* p = reinterpret_cast<const char*>(c.Hier());
    s.assign(p, strnlen(p, static_cast<size_t>(n)));
    c.Pos += static_cast<size_t>(n);
    return true;
}

class tUndoBalkonDBLCLK : public tUndoSelektierbaresVeraendern {
public:
    explicit tUndoBalkonDBLCLK(tBalkonImpl* b)
        : tUndoSelektierbaresVeraendern(b, BalkonUndoResID, UndoBearbeiten, nullptr) {
        Erfassen();
    }
    BalkonDaten dieDaten;
    tLiniendaten dieLinie;
    bool UNDOREDOIntern(int32_t modus) override {
        auto* b = dynamic_cast<tBalkonImpl*>(Element());
        if (!b) return false;
        const BalkonDaten d = b->dieDaten;
        const tLiniendaten l = b->dieLinie;
        if (modus == 0) {
            b->SetzeLiniendaten(dieLinie);
            b->SetzeProps(dieDaten);
            b->SelbstInvalidieren();
        }
        dieDaten = d;
        dieLinie = l;
        return true;
    }
};

using tSchichten = tGeschosselementSchichten<tBalkonImpl, tBalkonSammlung, &AlleBalkone>;

}  // namespace balkon_intern

namespace bki = balkon_intern;

// ---- settings ----------------------------------------------------------------------------------

BalkonDaten::BalkonDaten() {
    std::memset(Kanten, 0xFF, sizeof Kanten);
    for (auto& t : Textur) {
        TexPropsVorgabe(t);
        t[47] = 1;
        FeldSSetzen(t, 48, 0.015f);
    }
}

void BalkonDaten::SetzeKante(int32_t i, bool an) {
    if (i < 0 || i >= 256) return;
    if (an) Kanten[i >> 3] = static_cast<uint8_t>(Kanten[i >> 3] | (1u << (i & 7)));
    else Kanten[i >> 3] = static_cast<uint8_t>(Kanten[i >> 3] & ~(1u << (i & 7)));
}

float BalkonFlaechenfaktor(uint8_t art) {
    switch (art) {
        case 0: return 1.0f;
        case 1: return 0.5f;
        case 3: return 0.25f;
        default: return 0;
    }
}

BalkonDaten& BalkonStandardDaten() {
    static BalkonDaten d;
    return d;
}

tLiniendaten& BalkonStandardLinie() {
    static tLiniendaten l;
    return l;
}

// ---- class functions ---------------------------------------------------------------------------

tBalkonInterface* tBalkonInterface::AusPolygon(const BalkonDaten& d, tSimples2DPolygon* umriss,
                                               tkvEinGeschoss* geschoss, const tLiniendaten& linie) {
    if (!umriss) return nullptr;
    try {
        return new tBalkonImpl(d, umriss, geschoss, false, bki::GelaenderKopie(bki::StandardGelaender()), linie);
    } catch (...) {
        return nullptr;
    }
}

tBalkonInterface* tBalkonInterface::AusSpeicher(tSpeicherCursor c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                                std::string& fehler) {
    FortschrittEinsWeiter();
    uint8_t k[kBalkonKopf] = {};
    LiniendatenSchreiben(BalkonStandardLinie(), k + 575);
    for (size_t i = 0; i < 3; ++i) FeldSSetzen(k, 835 + 4 * i, 1.0f);
    FeldLSetzen(k, 851, 255);
    if (!BlockAusSpeicherKopieren(k, c, kBalkonKopfMindestens, kBalkonKopf)) {
        fehler = "Balkon: Kopf zu kurz";
        return nullptr;
    }
    const int32_t gesamt = FeldL(k, 4);
    const int32_t kopf = FeldL(k, 0);
    if (!geschoss) geschoss = gebaeude ? gebaeude->GeschossMitID(FeldL(k, 16)) : nullptr;
    if (!geschoss) {
        fehler = "Balkon: Geschoss " + std::to_string(FeldL(k, 16)) + " unbekannt";
        return nullptr;
    }
    BalkonDaten d = BalkonStandardDaten();
    d.BruestungDicke = FeldS(k, 24);
    d.Gesamthoehe = FeldS(k, 28);
    for (int32_t i = 0; i < 3; ++i) bki::TexturLesen(k + 32 + 55 * i, d.Textur[i]);
    d.MitGelaender = FeldL(k, 197) != 0;
    d.GelaenderWahl = FeldL(k, 201);
    for (size_t i = 0; i < 3; ++i) {
        d.WandLinienfarbe[i] = FeldS(k, 209 + 4 * i);
        d.WandMusterfarbe[i] = FeldS(k, 221 + 4 * i);
        d.BodenLinienfarbe[i] = FeldS(k, 355 + 4 * i);
    }
    d.WandFuellmuster = FeldL(k, 233);
    d.WandLinientyp = FeldL(k, 237);
    d.BodenDicke = FeldS(k, 241);
    bki::TexturLesen(k + 245, d.Textur[4]);
    bki::TexturLesen(k + 300, d.Textur[3]);
    d.BodenFuellmuster = FeldL(k, 367);
    d.Niveau = FeldS(k, 371);
    d.Lage = static_cast<uint8_t>(FeldL(k, 375));
    d.AutoKanten = FeldL(k, 379) != 0;
    std::memcpy(d.Kanten, k + 387, 32);
    d.GelaenderAbstand = FeldS(k, 419);

    std::unique_ptr<tSimples2DPolygon> umriss(tSimples2DPolygon::CreateAusSpeicher(c));
    if (!umriss) {
        fehler = "Balkon: Umriss unlesbar";
        return nullptr;
    }
    BalkonFlaechendaten f;
    std::string name, zweiter, einheit, raumtyp;
    bool mitZweitem = false, mitFlaechendaten = false;
    int32_t azFlags = 9;
    if (gesamt > FeldL(k, 8) + kBalkonKopf) {
        std::string putz2;
        const bool ok = bki::TextLesen(c, FeldL(k, 423), name) && bki::TextLesen(c, FeldL(k, 427), zweiter) &&
                        bki::TextLesen(c, FeldL(k, 439), f.Nutzung1) && bki::TextLesen(c, FeldL(k, 443), f.Nutzung2) &&
                        bki::TextLesen(c, FeldL(k, 455), f.Putz) && bki::TextLesen(c, FeldL(k, 475), einheit) &&
                        bki::TextLesen(c, FeldL(k, 471), putz2);
        if (!ok) {
            fehler = "Balkon: Texte besch\xE4" "digt";
            return nullptr;
        }
        mitZweitem = !zweiter.empty();
        mitFlaechendaten = true;
        azFlags = FeldL(k, 431);
        f.NutzungNr = FeldL(k, 435);
        f.DINBereich = static_cast<uint8_t>(std::clamp(FeldL(k, 447), 0, 3));
        f.PutzDicke = FeldS(k, 451);
        f.NichtInsRaumbuch = FeldL(k, 459) != 0;
        f.Flaechenart = static_cast<uint8_t>(std::clamp(FeldL(k, 463), 0, 3));
        f.Putz2Dicke = FeldS(k, 467);
        f.MitPutz2 = !putz2.empty();
        f.Putz2 = putz2;
    }
    tBalkonImpl* b = nullptr;
    std::string positionsbezeichnung;
    // Position label, railing textures, railing record, room type: read before the balcony is made
    // so that a damaged part leaves nothing behind.
    const int32_t nPosition = FeldL(k, 479);
    std::string gelTexturen[6];
    void* gelaender = nullptr;
    auto ende = [&](const char* grund) -> tBalkonInterface* {
        if (gelaender) VarGelFreeHandle(static_cast<VarGelHandle>(gelaender));
        delete b;
        fehler = grund;
        return nullptr;
    };
    if (!bki::TextLesen(c, nPosition, positionsbezeichnung)) return ende("Balkon: Positionsbezeichnung");
    if (FeldL(k, 487) > 0) {
        tSpeicherCursor t = c;
        for (std::string& s : gelTexturen) {
            char* text = nullptr;
            if (!TextAusSpeicherLesen(t, text)) return ende("Balkon: Gel\xE4ndertexturen");
            s = text ? text : "";
            StrFreigeben(text);
        }
        if (static_cast<size_t>(FeldL(k, 487)) > c.Rest()) return ende("Balkon: Gel\xE4ndertexturen");
        c.Pos += static_cast<size_t>(FeldL(k, 487));
    } else {
        // Images from before the variable railing number the catalogue from 0.
        d.GelaenderWahl += 1;
    }
    const int32_t nGelaender = FeldL(k, 491);
    if (nGelaender > 0) {
        if (static_cast<size_t>(nGelaender) > c.Rest()) return ende("Balkon: Gel\xE4nder");
        VarGelHandle h = nullptr;
        if (!VarGelHandleFromData(&h, c.Hier(), nGelaender) || !h) return ende("Balkon: Gel\xE4nder unlesbar");
        gelaender = h;
        c.Pos += static_cast<size_t>(nGelaender);
    } else {
        gelaender = bki::GelaenderKopie(bki::StandardGelaender());
        if (!gelaender) return ende("Balkon: kein Standardgel\xE4nder");
    }
    if (!bki::TextLesen(c, FeldL(k, 970), raumtyp)) return ende("Balkon: Raumtyp");
    tLiniendaten linie = LiniendatenLesen(k + 575);
    if (linie.Linientyp <= 0) linie = BalkonStandardLinie();
    try {
        b = new tBalkonImpl(d, umriss.get(), geschoss, mitFlaechendaten, gelaender, linie);
    } catch (...) {
        b = nullptr;
        return ende("Balkon: nicht herstellbar");
    }
    umriss.release();
    gelaender = nullptr;
    if (mitFlaechendaten) {
        b->derName = name;
        b->derZweiteText = zweiter;
        b->hatZweitenText = mitZweitem;
        b->dieWohneinheit = einheit;
        b->AZFlags = azFlags;
        const BalkonFlaechendaten alt = b->dieFlaechendaten;
        b->dieFlaechendaten = f;
        b->dieFlaechendaten.Schraffur = alt.Schraffur;
    }
    b->dieFlaechendaten.Transparenz = FeldL(k, 851);
    for (size_t i = 0; i < 3; ++i) b->dieFlaechendaten.Fuellfarbe[i] = FeldS(k, 835 + 4 * i);
    b->dieFlaechendaten.Schraffur = SchraffurdatenLesen(k + 855);
    b->derBauteiltyp = FeldL(k, 595);
    b->BauteiltypAngewandt = k[599] != 0;
    for (int32_t i = 0; i < 5; ++i)
        if (kopf >= 600 + 47 * (i + 1))
            std::memcpy(b->dieGrundDaten.Textur[bki::kTexturFolge[i]], k + 600 + 47 * i, 47);
    for (int32_t i = 0; i < 6; ++i) b->dieGelaenderTexturen[i] = gelTexturen[i];
    b->derRaumtyp = raumtyp;
    b->dieDaten.TextWinkel = FeldS(k, 483);
    std::memcpy(b->dasDatenlabel.Schrift, k + 495, 68);
    b->dasDatenlabel.Anker = {FeldS(k, 563), FeldS(k, 567)};
    std::memcpy(b->dasNamenlabel.Schrift, k + 886, 68);
    b->dasNamenlabel.Anker = {FeldS(k, 954), FeldS(k, 958)};
    b->dasNamenlabel.Zeilenhoehe = FeldL(k, 966);
    b->eigenePraefixe = k[974] != 0;
    for (int32_t i = 0; i < 15; ++i)
        if (!bki::TextLesen(c, FeldL(k, 975 + 4 * static_cast<size_t>(i)), b->diePraefixe[i])) return ende("Balkon: Pr\xE4" "fixe");
    if (!positionsbezeichnung.empty()) b->SetzePositionsbezeichnung(positionsbezeichnung.c_str());
    b->EIDUebernehmen(FeldL(k, 20));
    return b;
}

tBalkonInterface* tBalkonInterface::AusSpeicherEX(tSpeicherCursor& c, tkvEinGeschoss* geschoss, tovpGebaeude* gebaeude,
                                                  std::string& fehler) {
    tBalkonInterface* b = AusSpeicher(c, geschoss, gebaeude, fehler);
    if (b && !BlockUeberspringen(c)) {
        delete b;
        fehler = "Balkon: Bildgr\xF6\xDF" "e";
        return nullptr;
    }
    return b;
}

// ---- element -----------------------------------------------------------------------------------

tBalkonImpl::tBalkonImpl(const BalkonDaten& d, tSimples2DPolygon* umriss, tkvEinGeschoss* geschoss, bool geladen,
                         void* gelaender, const tLiniendaten& linie)
    : tBalkonInterface(umriss, BalkonTypeInfo, 0, geschoss, nullptr, 0),
      dieDaten(d),
      dieGrundDaten(d),
      dasGelaender(gelaender),
      dieLinie(linie) {
    derName = "Balkon";
    if (!geladen) {
        dieFlaechendaten.DINBereich = 3;
        dieFlaechendaten.Flaechenart = 1;
    }
    BeschriftungUpdate();
}

tBalkonImpl::~tBalkonImpl() {
    if (dasGelaender) VarGelFreeHandle(static_cast<VarGelHandle>(dasGelaender));
}

int32_t tBalkonImpl::Anzahl() const {
    if (!dasPolygon) return 0;
    int32_t n = dasPolygon->Anzahl;
    if (n > 1 && V2Gleich(dasPolygon->PunkteFeld[0], dasPolygon->PunkteFeld[n - 1])) --n;
    return n;
}

int32_t tBalkonImpl::modNr(int32_t i) const {
    const int32_t n = Anzahl();
    return n > 0 ? ((i % n) + n) % n : 0;
}

tV2 tBalkonImpl::PunktNr(int32_t i) const { return dasPolygon->PunkteFeld[modNr(i)]; }

bool tBalkonImpl::HoleWandEcken(int32_t i, tV2 ecken[4], bool& vorher, bool& nachher) {
    vorher = WandAnzuzeigen(i - 1);
    nachher = WandAnzuzeigen(i + 1);
    if (!WandAnzuzeigen(i) || Anzahl() < 2) return false;
    const float t = dieDaten.BruestungDicke;
    const float c = dieDaten.Lage == 0 ? 0 : dieDaten.Lage == 2 ? -t : -t / 2;
    const tV2 a = PunktNr(i), b = PunktNr(i + 1);
    const tV2 n = bki::Normale(a, b);
    const tV2 richtung{b.x - a.x, b.y - a.y};
    // One corner of the band at an end point: the mitre with a neighbouring parapet edge, else the
    // plain offset moved along the band line onto the neighbouring edge's line.
    auto ecke = [&](const tV2& p, float versatz, int32_t nachbar, bool nachbarAn, bool amEnde) {
        if (std::fabs(versatz) < 0.0001f) return p;
        const tV2 q = PunktNr(nachbar), r = PunktNr(nachbar + 1);
        const tV2 m = bki::Normale(q, r);
        if (nachbarAn) {
            const float teiler = 1 + n.x * m.x + n.y * m.y;
            if (std::fabs(teiler) > 1e-10f) return tV2{p.x + versatz * (n.x + m.x) / teiler, p.y + versatz * (n.y + m.y) / teiler};
            return tV2{p.x + versatz * n.x, p.y + versatz * n.y};
        }
        const tV2 s{p.x + versatz * n.x, p.y + versatz * n.y};
        const tV2 e{r.x - q.x, r.y - q.y};
        const float k = bki::Kreuz(richtung, e);
        if (std::fabs(k) < 1e-10f) return s;
        // The band line s + u * richtung meets the neighbour's line q + w * e.
        const float w = bki::Kreuz({s.x - q.x, s.y - q.y}, richtung) / -k;
        const float grenze = amEnde ? 1.0f : 0.0f;   // the neighbour's far end
        if ((amEnde && w <= grenze) || (!amEnde && w >= grenze)) return tV2{q.x + w * e.x, q.y + w * e.y};
        return s;
    };
    const float fern = -(t + c), nah = -c;
    ecken[0] = ecke(a, fern, i - 1, vorher, false);
    ecken[1] = ecke(b, fern, i + 1, nachher, true);
    ecken[2] = ecke(b, nah, i + 1, nachher, true);
    ecken[3] = ecke(a, nah, i - 1, vorher, false);
    return true;
}

const std::vector<tV2>* tBalkonImpl::Kontur(int32_t art) {
    if (art < 0 || art > 1) return nullptr;
    if (KonturGueltig[art]) return dieKonturen[art].empty() ? nullptr : &dieKonturen[art];
    std::vector<tV2>& k = dieKonturen[art];
    k.clear();
    const int32_t n = Anzahl();
    if (n < 3) return nullptr;
    for (int32_t i = 0; i < n; ++i) {
        tV2 e[4];
        bool v = false, h = false;
        if (HoleWandEcken(i, e, v, h)) k.push_back(art == 1 ? e[3] : e[0]);
        else if (HoleWandEcken(i - 1, e, v, h)) k.push_back(art == 1 ? e[2] : e[1]);
        else k.push_back(PunktNr(i));
    }
    KonturGueltig[art] = true;
    return &k;
}

void tBalkonImpl::PolygoneLoeschen() {
    KonturGueltig[0] = KonturGueltig[1] = false;
    dieKonturen[0].clear();
    dieKonturen[1].clear();
    derKoerper.Freigeben();
}

float tBalkonImpl::Umfang() {
    const std::vector<tV2>* k = Kontur(1);
    if (!k) return 0;
    float u = 0;
    for (size_t i = 0; i < k->size(); ++i) u += V2Abstand((*k)[i], (*k)[(i + 1) % k->size()]);
    return u;
}

float tBalkonImpl::Wandflaeche() {
    const std::vector<tV2>* innen = Kontur(1);
    const std::vector<tV2>* aussen = Kontur(0);
    if (!innen) return 0;
    const float h = dieDaten.Gesamthoehe - dieDaten.BodenDicke;
    const size_t n = innen->size();
    float summe = 0;
    for (size_t i = 0; i < n; ++i) {
        const tV2 &a = (*innen)[i], &b = (*innen)[(i + 1) % n];
        bool zaehlt = !aussen;
        if (aussen) {
            // An edge counts where, between the contours, both an x and a y of its ends moved.
            const tV2 &c = (*aussen)[i], &d = (*aussen)[(i + 1) % n];
            const bool x = std::fabs(a.x - c.x) >= 0.001f || std::fabs(b.x - d.x) >= 0.001f;
            const bool y = std::fabs(a.y - c.y) >= 0.001f || std::fabs(b.y - d.y) >= 0.001f;
            zaehlt = x && y;
        }
        if (zaehlt) summe += h * V2Abstand(a, b);
    }
    return summe;
}

float tBalkonImpl::Stuetzenflaeche() {
    const std::vector<tV2>* k = Kontur(1);
    tkvEinGeschoss* g = dasGeschoss();
    if (!k || !g) return 0;
    std::unique_ptr<tSimples2DPolygon> innen(
        tSimples2DPolygon::CreateAusPunkten(k->data(), static_cast<int32_t>(k->size()) - 1, 0, PS_SOLID));
    if (!innen) return 0;
    float summe = 0;
    auto nimm = [&](tovGebautes* e, bool rundMoeglich) {
        if (!e || e->Flaeche() < 0 || !innen->PunktInnen(e->derOrt)) return;
        const tGebautesDaten& d = e->Daten();
        float f = std::fabs(d.Breite - d.Dicke) < 0.001f ? d.Breite * d.Breite : d.Breite * d.Dicke;
        if (rundMoeglich && d.Typ == 0) f *= 3.14159265f / 4;
        summe += f;
    };
    for (tovGebautes* e : AlleStuetzen().ImGeschoss(g)) nimm(e, true);
    for (tovGebautes* e : AlleSchornsteine().ImGeschoss(g)) nimm(e, false);
    return summe;
}

float tBalkonImpl::NettoFlaeche() {
    return dieDaten.Flaeche - Umfang() * dieFlaechendaten.PutzDicke - Stuetzenflaeche();
}

float tBalkonImpl::GewichteteNettoFlaeche() {
    return dieDaten.Flaeche * dieDaten.FFaktor - Umfang() * dieFlaechendaten.PutzDicke - Stuetzenflaeche();
}

void tBalkonImpl::BeschriftungUpdate() {
    PolygoneLoeschen();
    const std::vector<tV2>* k = Kontur(1);
    if (!k) return;
    double f = 0;
    for (size_t i = 0; i < k->size(); ++i) {
        const tV2 &a = (*k)[i], &b = (*k)[(i + 1) % k->size()];
        f += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    dieDaten.Flaeche = static_cast<float>(std::fabs(f) / 2);
    dieDaten.FFaktor = BalkonFlaechenfaktor(dieFlaechendaten.Flaechenart);
}

bool tBalkonImpl::SetzeProps(const BalkonDaten& d) {
    const float flaeche = dieDaten.Flaeche;
    dieDaten = d;
    dieDaten.Flaeche = flaeche;
    BeschriftungUpdate();
    return true;
}

bool tBalkonImpl::Bearbeiten(const BalkonDaten& d, const tLiniendaten& linie) {
    const bool begonnen = UndoschrittBeginnen(3);
    // Design variants are not made by this program yet: the settings from before the first
    // variant follow every edit.
    dieGrundDaten = d;
    SetzeLiniendaten(linie);
    SetzeProps(d);
    SelbstInvalidieren();
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    if (begonnen) UndoschrittBeenden(true);
    return true;
}

bool tBalkonImpl::NichtInsRaumbuch() { return dieFlaechendaten.NichtInsRaumbuch != 0; }

void tBalkonImpl::RotierenUmRefPunkt(const tV2& punkt, float winkel) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return;
    k->DreheUm(punkt, winkel);
    k->GrenzenAktualisieren();
    neuesPolygon(k);
}

void tBalkonImpl::RotiereRelativ(const tV2& zentrum, float winkel) {
    if (std::fabs(winkel) > bki::kKleinsterWinkel) RotierenUmRefPunkt(zentrum, winkel);
}

void tBalkonImpl::UmrissGeaendert() {
    PolygoneLoeschen();
    tkvINEGSmitPolygon::UmrissGeaendert();
    BeschriftungUpdate();
}

void tBalkonImpl::neuesPolygon(tSimples2DPolygon* p) {
    PolygoneLoeschen();
    tkvINEGSmitPolygon::neuesPolygon(p);
    BeschriftungUpdate();
}

kviobjtyp* tBalkonImpl::Instanz3D() {
    tkvEinGeschoss* g = dasGeschoss();
    const std::vector<tV2>* aussen = Kontur(0);
    if (!g || tmpDeaktiviert || !aussen) return nullptr;
    const float oben = g->dasNiveau(1) + dieDaten.Niveau;
    return derKoerper.Instanz(*aussen, oben - dieDaten.BodenDicke, oben);
}

void tBalkonImpl::MaleInDC(tExtDC* dc, void* ansicht, int32_t modus) {
    if (!dc || tmpDeaktiviert) return;
    const bool selektiert = istSelektiert() && modus != 0;
    COLORREF farbe = selektiert ? Markierungsfarbe() : bki::Farbe(dieDaten.WandLinienfarbe);
    if (!selektiert && (modus & kPlanMalenBlass)) farbe = ((farbe >> 2) & 0x3F3F3F) | 0xC0C0C0;
    const tWeltAbbildung abb = AbbildungVon(ansicht);
    HPEN stift = ::CreatePen(PS_SOLID, 0, farbe);
    HGDIOBJ alt = dc->SelectObject(stift);
    auto bild = [&](const tV2& p) {
        int32_t x = 0, y = 0;
        abb.WeltZuBild(p, x, y);
        return POINT{x, y};
    };
    HDC h = dc->DC();
    for (int32_t i = 0; i < Anzahl(); ++i) {
        tV2 e[4];
        bool vorher = false, nachher = false;
        if (!HoleWandEcken(i, e, vorher, nachher)) continue;
        // The band: far line, the end side where the next edge has none, the near line, the
        // start side where the previous edge has none.
        POINT p[4] = {bild(e[0]), bild(e[1]), bild(e[2]), bild(e[3])};
        ::MoveToEx(h, p[0].x, p[0].y, nullptr);
        ::LineTo(h, p[1].x, p[1].y);
        if (!nachher) ::LineTo(h, p[2].x, p[2].y);
        else ::MoveToEx(h, p[2].x, p[2].y, nullptr);
        ::LineTo(h, p[3].x, p[3].y);
        if (!vorher) ::LineTo(h, p[0].x, p[0].y);
    }
    dc->SelectObject(alt);
    ::DeleteObject(stift);
    if (selektiert) tkvINEGSmitPolygon::MaleInDC(dc, ansicht, modus);
}

bool tBalkonImpl::AllgemeinLoeschenIntern(bool& flag) {
    flag = true;
    const int32_t i = AlleBalkone().IndexOf(static_cast<TBPObject*>(this));
    if (i >= 0) AlleBalkone().AtDelete(i);
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    if (!UndoMoeglich() && !UndoRedoLaeuft()) delete this;
    return true;
}

tUndoObjekt* tBalkonImpl::ErzeugeUndoObjektIntern(int32_t art) {
    switch (art) {
        case 0: return new tUndoGeschosselementLoeschen<tBalkonImpl>(this, true, BalkonUndoResID);
        case 1: return new tUndoGeschosselementLoeschen<tBalkonImpl>(this, false, BalkonUndoResID);
        case 3: return new bki::tUndoBalkonDBLCLK(this);
        default: return nullptr;
    }
}

bool tBalkonImpl::inEigenesGeschossEinfuegen(bool, bool mitUndo) {
    if (mitUndo) AlleBalkone().InsertMitUNDO(this);
    else AlleBalkone().Insert(this);
    if (tkvEinGeschoss* g = dasGeschoss()) GeschossOderGebaeudeGeaendert(g, nullptr, 1);
    return AlleBalkone().IndexOf(static_cast<TBPObject*>(this)) >= 0;
}

tkvSelektierbares* tBalkonImpl::KopieVonElement(void* geschoss) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return nullptr;
    void* gel = bki::GelaenderKopie(dasGelaender);
    try {
        auto* b = new tBalkonImpl(dieDaten, k, static_cast<tkvEinGeschoss*>(geschoss), false, gel, dieLinie);
        b->derRaumtyp = derRaumtyp;
        for (int32_t i = 0; i < 6; ++i) b->dieGelaenderTexturen[i] = dieGelaenderTexturen[i];
        b->derBauteiltyp = derBauteiltyp;
        b->BauteiltypAngewandt = BauteiltypAngewandt;
        return b;
    } catch (...) {
        if (gel) VarGelFreeHandle(static_cast<VarGelHandle>(gel));
        return nullptr;
    }
}

bool tBalkonImpl::EinfuegenNachCtrlV(const tV2& punkt) {
    tSimples2DPolygon* k = tSimples2DPolygon::Kopie(dasPolygon);
    if (!k) return false;
    k->GrenzenAktualisieren();
    k->Verschieben({punkt.x - k->PunkteFeld[0].x, punkt.y - k->PunkteFeld[0].y});
    neuesPolygon(k);
    UmrissGeaendert();
    inEigenesGeschossEinfuegen(true, true);
    alleWeltbetrachter().ClipbereichSetzen();
    alleWeltbetrachter().Elementeingefuegt(this, nullptr);
    return true;
}

// ---- memory image ------------------------------------------------------------------------------

std::vector<uint8_t> tBalkonImpl::GelaenderBlock() const {
    uint32_t n = 0;
    if (!dasGelaender || !VarGelDataFromHandleEx(static_cast<VarGelHandle>(dasGelaender), nullptr, &n) || n == 0) return {};
    std::vector<uint8_t> b(n);
    if (!VarGelDataFromHandleEx(static_cast<VarGelHandle>(dasGelaender), b.data(), &n)) return {};
    return b;
}

int32_t tBalkonImpl::nBytesZumSpeichern() {
    int32_t texte = static_cast<int32_t>(derName.size() + dieFlaechendaten.Nutzung1.size() + dieFlaechendaten.Nutzung2.size() +
                                         dieFlaechendaten.Putz.size() + dieWohneinheit.size()) +
                    5;
    // A missing second text or second plaster still takes its one zero byte.
    texte += bki::TextGroesse(hatZweitenText ? derZweiteText : std::string());
    texte += bki::TextGroesse(dieFlaechendaten.MitPutz2 ? dieFlaechendaten.Putz2 : std::string());
    int32_t gelTexturen = 0;
    for (const std::string& s : dieGelaenderTexturen) gelTexturen += bki::TextGroesse(s);
    int32_t praefixe = 0;
    if (eigenePraefixe)
        for (const std::string& s : diePraefixe) praefixe += bki::TextGroesse(s);
    return kBalkonKopf + dasPolygon->nBytesZumSpeichern() + texte + nByteFuerPositionsbezeichnung() + gelTexturen +
           static_cast<int32_t>(GelaenderBlock().size()) + bki::TextGroesse(derRaumtyp) + praefixe;
}

bool tBalkonImpl::inSpeicherSchreiben(tSpeicherCursor& cursor) {
    const std::vector<uint8_t> gelaender = GelaenderBlock();
    uint8_t k[kBalkonKopf] = {};
    FeldLSetzen(k, 0, kBalkonKopf);
    FeldLSetzen(k, 4, nBytesZumSpeichern());
    FeldLSetzen(k, 8, dasPolygon->nBytesZumSpeichern());
    FeldLSetzen(k, 12, MatListenID(dieMaterialliste));
    tkvEinGeschoss* g = dasGeschoss();
    FeldLSetzen(k, 16, g ? g->dieGeschossID : 0);
    FeldLSetzen(k, 20, EID.id);
    FeldSSetzen(k, 24, dieDaten.BruestungDicke);
    FeldSSetzen(k, 28, dieDaten.Gesamthoehe);
    for (int32_t i = 0; i < 3; ++i) bki::TexturSchreiben(dieDaten.Textur[i], k + 32 + 55 * i);
    FeldLSetzen(k, 197, dieDaten.MitGelaender != 0);
    FeldLSetzen(k, 201, dieDaten.GelaenderWahl);
    for (size_t i = 0; i < 3; ++i) {
        FeldSSetzen(k, 209 + 4 * i, dieDaten.WandLinienfarbe[i]);
        FeldSSetzen(k, 221 + 4 * i, dieDaten.WandMusterfarbe[i]);
        FeldSSetzen(k, 355 + 4 * i, dieDaten.BodenLinienfarbe[i]);
        FeldSSetzen(k, 835 + 4 * i, dieFlaechendaten.Fuellfarbe[i]);
    }
    FeldLSetzen(k, 233, dieDaten.WandFuellmuster);
    FeldLSetzen(k, 237, dieDaten.WandLinientyp);
    FeldSSetzen(k, 241, dieDaten.BodenDicke);
    bki::TexturSchreiben(dieDaten.Textur[4], k + 245);
    bki::TexturSchreiben(dieDaten.Textur[3], k + 300);
    FeldLSetzen(k, 367, dieDaten.BodenFuellmuster);
    FeldSSetzen(k, 371, dieDaten.Niveau);
    FeldLSetzen(k, 375, dieDaten.Lage);
    FeldLSetzen(k, 379, dieDaten.AutoKanten != 0);
    std::memcpy(k + 387, dieDaten.Kanten, 32);
    FeldSSetzen(k, 419, dieDaten.GelaenderAbstand);
    FeldLSetzen(k, 423, bki::TextGroesse(derName));
    FeldLSetzen(k, 427, bki::TextGroesse(hatZweitenText ? derZweiteText : std::string()));
    FeldLSetzen(k, 431, AZFlags);
    FeldLSetzen(k, 435, dieFlaechendaten.NutzungNr);
    FeldLSetzen(k, 439, bki::TextGroesse(dieFlaechendaten.Nutzung1));
    FeldLSetzen(k, 443, bki::TextGroesse(dieFlaechendaten.Nutzung2));
    FeldLSetzen(k, 447, dieFlaechendaten.DINBereich);
    FeldSSetzen(k, 451, dieFlaechendaten.PutzDicke);
    FeldLSetzen(k, 455, bki::TextGroesse(dieFlaechendaten.Putz));
    FeldLSetzen(k, 459, dieFlaechendaten.NichtInsRaumbuch != 0);
    FeldLSetzen(k, 463, dieFlaechendaten.Flaechenart);
    FeldSSetzen(k, 467, dieFlaechendaten.Putz2Dicke);
    FeldLSetzen(k, 471, bki::TextGroesse(dieFlaechendaten.MitPutz2 ? dieFlaechendaten.Putz2 : std::string()));
    FeldLSetzen(k, 475, bki::TextGroesse(dieWohneinheit));
    FeldLSetzen(k, 479, nByteFuerPositionsbezeichnung());
    FeldSSetzen(k, 483, dieDaten.TextWinkel);
    int32_t gelTexturen = 0;
    for (const std::string& s : dieGelaenderTexturen) gelTexturen += bki::TextGroesse(s);
    FeldLSetzen(k, 487, gelTexturen);
    FeldLSetzen(k, 491, static_cast<int32_t>(gelaender.size()));
    std::memcpy(k + 495, dasDatenlabel.Schrift, 68);
    FeldSSetzen(k, 563, dasDatenlabel.Anker.x);
    FeldSSetzen(k, 567, dasDatenlabel.Anker.y);
    FeldLSetzen(k, 571, 1);
    LiniendatenSchreiben(dieLinie, k + 575);
    FeldLSetzen(k, 595, derBauteiltyp);
    k[599] = BauteiltypAngewandt ? 1 : 0;
    for (int32_t i = 0; i < 5; ++i) std::memcpy(k + 600 + 47 * i, dieGrundDaten.Textur[bki::kTexturFolge[i]], 47);
    FeldLSetzen(k, 847, dieFlaechendaten.Darstellung);
    FeldLSetzen(k, 851, dieFlaechendaten.Transparenz);
    SchraffurdatenSchreiben(dieFlaechendaten.Schraffur, k + 855);
    std::memcpy(k + 886, dasNamenlabel.Schrift, 68);
    FeldSSetzen(k, 954, dasNamenlabel.Anker.x);
    FeldSSetzen(k, 958, dasNamenlabel.Anker.y);
    FeldLSetzen(k, 962, 1);
    FeldLSetzen(k, 966, dasNamenlabel.Zeilenhoehe);
    FeldLSetzen(k, 970, bki::TextGroesse(derRaumtyp));
    k[974] = eigenePraefixe ? 1 : 0;
    for (size_t i = 0; i < 15; ++i)
        FeldLSetzen(k, 975 + 4 * i, eigenePraefixe ? bki::TextGroesse(diePraefixe[i]) : 0);
    FortschrittEinsWeiter();
    tSpeicherCursor c = cursor;
    bool ok = InSpeicherKopieren(c, k, kBalkonKopf) && dasPolygon->inSpeicherSchreiben(c);
    for (const std::string* s : {&derName, &derZweiteText, &dieFlaechendaten.Nutzung1, &dieFlaechendaten.Nutzung2,
                                 &dieFlaechendaten.Putz, &dieWohneinheit, &dieFlaechendaten.Putz2}) {
        const std::string text = (s == &derZweiteText && !hatZweitenText) || (s == &dieFlaechendaten.Putz2 && !dieFlaechendaten.MitPutz2)
                                     ? std::string()
                                     : *s;
        ok = ok && TextInSpeicherKopieren(c, text.c_str());
    }
    ok = ok && PositionsbezeichnungInSpeicher(c);
    for (const std::string& s : dieGelaenderTexturen) ok = ok && TextInSpeicherKopieren(c, s.c_str());
    ok = ok && InSpeicherKopieren(c, gelaender.data(), static_cast<int32_t>(gelaender.size()));
    ok = ok && TextInSpeicherKopieren(c, derRaumtyp.c_str());
    if (eigenePraefixe)
        for (const std::string& s : diePraefixe) ok = ok && TextInSpeicherKopieren(c, s.c_str());
    return ok && BlockUeberspringen(cursor);
}

// ---- collection --------------------------------------------------------------------------------

tBalkonImpl* tBalkonSammlung::BalkonNr(int32_t i) const {
    return dynamic_cast<tBalkonImpl*>(static_cast<TBPObject*>(At(i)));
}

std::vector<tBalkonImpl*> tBalkonSammlung::ImGeschoss(tkvEinGeschoss* geschoss) const {
    std::vector<tBalkonImpl*> l;
    for (int32_t i = 0; i < Count; ++i)
        if (tBalkonImpl* b = BalkonNr(i); b && b->dasGeschoss() == geschoss) l.push_back(b);
    return l;
}

tBalkonImpl* tBalkonSammlung::NeuerBalkon(tkvEinGeschoss* geschoss, tSimples2DPolygon* umriss) {
    if (!geschoss || !umriss || umriss->Anzahl < 3) {
        delete umriss;
        return nullptr;
    }
    auto* b = static_cast<tBalkonImpl*>(
        tBalkonInterface::AusPolygon(BalkonStandardDaten(), umriss, geschoss, BalkonStandardLinie()));
    if (!b) {
        delete umriss;
        return nullptr;
    }
    return NeuesElementAufnehmen(b, true) ? b : nullptr;
}

bool tBalkonSammlung::BlockSchreiben(tovpGebaeude* gebaeude, std::vector<uint8_t>& block) {
    return ElementblockSchreiben(*this, gebaeude, block);
}

bool tBalkonSammlung::BlockLesen(tovpGebaeude* gebaeude, const std::vector<uint8_t>& block, std::string& fehler) {
    // The version of this block is not checked.
    return ElementblockLesenUeberspringend(
        block, "Balkone", false,
        [gebaeude](tSpeicherCursor c) -> tkvSelektierbares* {
            std::string grund;
            return tBalkonInterface::AusSpeicher(c, nullptr, gebaeude, grund);
        },
        [this](tkvSelektierbares* e) { Insert(e); }, fehler);
}

tBalkonSammlung& AlleBalkone() {
    static tBalkonSammlung balkone;
    return balkone;
}

void BalkoneAnmelden() { bki::tSchichten::Anmelden(kArtBalkone); }
