#include "Bauteiltypen.h"

#include <windows.h>

#include <algorithm>
#include <cstring>

#include "Bildarten.h"
#include "Einstellungsgruppen.h"
#include "Meldungen.h"
#include "Elementvorgaben.h"
#include "Speicherabbild.h"
#include "Texturnamen.h"

namespace bauteiltypen_intern {

constexpr uint32_t kIDBauteiltypen = 0x8C0000;
constexpr int32_t kKopf = 16;
constexpr int32_t kSatz = 120;
constexpr int32_t kKurzerSatz = 68;
constexpr const char* kSektion = "Bauteiltypen";
constexpr const char* kFacettenlaenge = "Facettenlänge";

void Stil(uint8_t* z, int32_t stil, float dicke, const float (&farbe)[3], int32_t fuellung, int32_t transparenz) {
    FeldLSetzen(z, 0, stil);
    FeldSSetzen(z, 4, dicke);
    for (int i = 0; i < 3; ++i) FeldSSetzen(z, 8 + 4 * static_cast<size_t>(i), farbe[i]);
    FeldLSetzen(z, 20, fuellung);
    FeldLSetzen(z, 24, transparenz);
}

void StilLesen(const uint8_t* q, int32_t& stil, float& dicke, float (&farbe)[3], int32_t& fuellung, int32_t& transparenz) {
    stil = FeldL(q, 0);
    dicke = FeldS(q, 4);
    for (int i = 0; i < 3; ++i) farbe[i] = FeldS(q, 8 + 4 * static_cast<size_t>(i));
    fuellung = FeldL(q, 20);
    transparenz = FeldL(q, 24);
}

// The fourteen style fields of a settings entry: each style as line style, width, colour, fill
// colour and transparency.
std::string StilText(const tBauteiltyp& t) {
    auto stil = [](int32_t s, float d, const float (&c)[3], int32_t fuellung, int32_t tr) {
        return std::to_string(s) + "," + FloatText(d) + "," + FloatlisteText(c, 3) + "," + std::to_string(fuellung) + "," +
               std::to_string(tr);
    };
    return stil(t.Linienstil1, t.Liniendicke1, t.Linienfarbe1, t.Fuellfarbe1, t.Transparenz1) + "," +
           stil(t.Linienstil2, t.Liniendicke2, t.Linienfarbe2, t.Fuellfarbe2, t.Transparenz2);
}

// Fields that are empty or cannot be converted keep their values.
void StilAusText(const std::string& text, tBauteiltyp& t) {
    std::vector<std::string> f;
    for (size_t a = 0;;) {
        const size_t k = text.find(',', a);
        f.push_back(text.substr(a, k == std::string::npos ? std::string::npos : k - a));
        if (k == std::string::npos) break;
        a = k + 1;
    }
    f.resize(14);
    auto ganz = [&](size_t i, int32_t& w) { TextZuGanzzahl(f[i], w); };
    auto reell = [&](size_t i, float& w) { TextZuFloat(f[i], w); };
    ganz(0, t.Linienstil1);
    reell(1, t.Liniendicke1);
    for (size_t i = 0; i < 3; ++i) reell(2 + i, t.Linienfarbe1[i]);
    ganz(5, t.Fuellfarbe1);
    ganz(6, t.Transparenz1);
    ganz(7, t.Linienstil2);
    reell(8, t.Liniendicke2);
    for (size_t i = 0; i < 3; ++i) reell(9 + i, t.Linienfarbe2[i]);
    ganz(12, t.Fuellfarbe2);
    ganz(13, t.Transparenz2);
}

// A type's surface: the plain keys followed by its number.
void FlaecheLesen(int32_t nr, tOberflaechenDaten& o) { SchlichteOberflaecheLesen(kSektion, o, true, std::to_string(nr)); }
void FlaecheSchreiben(int32_t nr, const tOberflaechenDaten& o) {
    SchlichteOberflaecheSchreiben(kSektion, o, true, std::to_string(nr));
}

// The settings' entry of a name: its fourteen fields and its surface under its number.
void AusEinstellungen(tBauteiltyp& t, int32_t nr) {
    std::string wert;
    if (EinstellungLesen(kSektion, t.Name.c_str(), wert)) StilAusText(wert, t);
    FlaecheLesen(nr, t.Oberflaeche);
}

bool Pruefen(const std::vector<uint8_t>& bild, std::string& fehler) {
    std::vector<tBauteiltyp> typen;
    return BauteiltypenAusBild(bild, typen, fehler);
}

void Uebernehmen(const std::vector<uint8_t>& bild) {
    std::vector<tBauteiltyp> typen;
    std::string fehler;
    Bauteiltypen().clear();
    if (BauteiltypenAusBild(bild, typen, fehler)) Bauteiltypen() = std::move(typen);
}

bool Schreiben(std::vector<uint8_t>& bild) {
    if (Bauteiltypen().empty()) return false;
    bild = BauteiltypenBild(Bauteiltypen());
    return true;
}

// A closed project leaves the program with the settings' types.
void Leeren() { Bauteiltypen() = BauteiltypenAusEinstellungen(); }

}  // namespace bauteiltypen_intern

namespace bti = bauteiltypen_intern;

tOberflaechenDaten OberflaechenPropsInitialisieren() {
    tOberflaechenDaten o;
    for (float& f : o.Farbe) f = 0.7f;
    o.xRaport = o.yRaport = 1.0f;
    o.Breite = o.Hoehe = 1.0f;
    o.OrgMasse = 1;
    o.Textur = 1;
    o.facettieren = 1;
    o.Facettenlaenge = 0.015f;
    return o;
}

void TexPropsBegrenzen(tOberflaechenDaten& o) {
    for (float* f : {&o.xRaport, &o.yRaport, &o.Breite, &o.Hoehe}) {
        if (!(*f > 1e-15f)) *f = 1.0f;
        *f = std::clamp(*f, 0.01f, 100.0f);
    }
}

void OberflaecheKodieren(const tOberflaechenDaten& o, uint8_t* z) {
    std::memset(z, 0, kOberflaecheGroesse);
    z[0] = o.texturiert;
    z[1] = o.mischen;
    for (int i = 0; i < 3; ++i) FeldSSetzen(z, 2 + 4 * static_cast<size_t>(i), o.Farbe[i]);
    FeldSSetzen(z, 14, o.xRaport);
    FeldSSetzen(z, 18, o.yRaport);
    FeldSSetzen(z, 22, o.Drehung);
    FeldSSetzen(z, 26, o.Breite);
    FeldSSetzen(z, 30, o.Hoehe);
    z[34] = o.OrgMasse;
    FeldLSetzen(z, 35, o.Textur);
    FeldSSetzen(z, 39, o.du);
    FeldSSetzen(z, 43, o.dv);
    z[47] = o.facettieren;
    FeldSSetzen(z, 48, o.Facettenlaenge);
}

void OberflaecheDekodieren(const uint8_t* q, tOberflaechenDaten& o) {
    o.texturiert = q[0];
    o.mischen = q[1];
    for (int i = 0; i < 3; ++i) o.Farbe[i] = FeldS(q, 2 + 4 * static_cast<size_t>(i));
    o.xRaport = FeldS(q, 14);
    o.yRaport = FeldS(q, 18);
    o.Drehung = FeldS(q, 22);
    o.Breite = FeldS(q, 26);
    o.Hoehe = FeldS(q, 30);
    o.OrgMasse = q[34];
    o.Textur = FeldL(q, 35);
    o.du = FeldS(q, 39);
    o.dv = FeldS(q, 43);
    o.facettieren = q[47];
    o.Facettenlaenge = FeldS(q, 48);
}

bool tBauteiltyp::operator==(const tBauteiltyp& b) const {
    uint8_t x[kOberflaecheGroesse], y[kOberflaecheGroesse];
    OberflaecheKodieren(Oberflaeche, x);
    OberflaecheKodieren(b.Oberflaeche, y);
    return Name == b.Name && Linienstil1 == b.Linienstil1 && Liniendicke1 == b.Liniendicke1 &&
           std::equal(Linienfarbe1, Linienfarbe1 + 3, b.Linienfarbe1) && Fuellfarbe1 == b.Fuellfarbe1 &&
           Transparenz1 == b.Transparenz1 && Linienstil2 == b.Linienstil2 && Liniendicke2 == b.Liniendicke2 &&
           std::equal(Linienfarbe2, Linienfarbe2 + 3, b.Linienfarbe2) && Fuellfarbe2 == b.Fuellfarbe2 &&
           Transparenz2 == b.Transparenz2 && std::memcmp(x, y, sizeof x) == 0;
}

std::vector<tBauteiltyp>& Bauteiltypen() {
    static std::vector<tBauteiltyp> typen;
    return typen;
}

std::vector<tBauteiltyp> EingebauteBauteiltypen() {
    struct tVorgabe {
        const char* Name;
        int32_t Stil;
        COLORREF Fuellung;
        int32_t Transparenz;
        const char* Textur;   // nil: the texture manager's default surface
    };
    static const tVorgabe kTypen[4] = {
        {"Ohne Zuordnung", 1, RGB(0, 0, 0), 255, nullptr},
        {"Bestand", 1, RGB(192, 192, 192), 127, "C:\\Veldo\\Orvan\\Texturen>Farben\\Uni\\Grau02.bmp"},
        {"Abbruch", 15, RGB(255, 255, 0), 127, "C:\\Veldo\\Orvan\\Texturen>Farben\\Uni\\Gelb01.bmp"},
        {"Neubau", 1, RGB(255, 0, 0), 127, "C:\\Veldo\\Orvan\\Texturen>Farben\\Uni\\Rot01.bmp"}};
    std::vector<tBauteiltyp> r;
    for (const tVorgabe& v : kTypen) {
        tBauteiltyp t;
        t.Name = v.Name;
        t.Linienstil1 = t.Linienstil2 = v.Stil;
        t.Liniendicke1 = t.Liniendicke2 = 0.18f;
        t.Fuellfarbe1 = t.Fuellfarbe2 = static_cast<int32_t>(v.Fuellung);
        t.Transparenz1 = t.Transparenz2 = v.Transparenz;
        tOberflaechenDaten& o = t.Oberflaeche;
        o.texturiert = 1;
        o.Farbe[0] = o.Farbe[1] = o.Farbe[2] = 0.75f;
        o.xRaport = o.yRaport = 1.0f;
        o.Breite = o.Hoehe = 1.0f;
        o.OrgMasse = 1;
        o.facettieren = 1;
        o.Facettenlaenge = 0.015f;
        o.Textur = v.Textur ? TexturindexAusName(v.Textur, false) : 1;
        r.push_back(t);
    }
    return r;
}

std::vector<tBauteiltyp> BauteiltypenAusEinstellungen() {
    const std::vector<std::string> schluessel = EinstellungsSchluessel(bti::kSektion);
    std::vector<tBauteiltyp> r;
    bool neu = true;
    for (const std::string& k : schluessel) {
        if (neu) {
            tBauteiltyp t;
            t.Name = k;
            t.Oberflaeche.Textur = 1;   // no texture name stored: the default surface
            r.push_back(t);
            neu = false;
        }
        // The type's block ends with its facet length key.
        if (k == bti::kFacettenlaenge + std::to_string(r.size() - 1)) neu = true;
    }
    for (size_t i = 0; i < r.size(); ++i) {
        tBauteiltyp& t = r[i];
        bti::AusEinstellungen(t, static_cast<int32_t>(i));
        if (t.Linienstil2 <= 0) {
            t.Linienstil2 = 1;
            t.Liniendicke2 = 0.18f;
            t.Linienfarbe2[0] = t.Linienfarbe2[1] = t.Linienfarbe2[2] = 0;
            t.Fuellfarbe2 = 255;
            t.Transparenz2 = 0;
        }
    }
    return r;
}

bool BauteiltypenLesen(bool nurWennLeer) {
    if (nurWennLeer && !Bauteiltypen().empty()) return false;
    Bauteiltypen() = BauteiltypenAusEinstellungen();
    if (!Bauteiltypen().empty()) return true;
    Bauteiltypen() = EingebauteBauteiltypen();
    BauteiltypenSchreiben(false);
    return true;
}

void BauteiltypenSchreiben(bool sektionLeeren) {
    if (sektionLeeren) EinstellungsSektionLoeschen(bti::kSektion);
    const std::vector<tBauteiltyp>& typen = Bauteiltypen();
    for (size_t i = 0; i < typen.size(); ++i) {
        EinstellungSchreiben(bti::kSektion, typen[i].Name.c_str(), bti::StilText(typen[i]));
        bti::FlaecheSchreiben(static_cast<int32_t>(i), typen[i].Oberflaeche);
    }
}

std::vector<uint8_t> BauteiltypenBild(const std::vector<tBauteiltyp>& typen) {
    size_t gesamt = 0;
    for (const tBauteiltyp& t : typen) gesamt += bti::kSatz + t.Name.size() + 1;
    std::vector<uint8_t> b(bti::kKopf + gesamt, 0);
    FeldLSetzen(b.data(), 0, bti::kKopf);
    FeldLSetzen(b.data(), 8, static_cast<int32_t>(typen.size()));
    FeldLSetzen(b.data(), 12, static_cast<int32_t>(gesamt));
    size_t pos = bti::kKopf;
    for (const tBauteiltyp& t : typen) {
        uint8_t* s = b.data() + pos;
        FeldLSetzen(s, 0, bti::kSatz);
        FeldLSetzen(s, 4, 1);
        FeldLSetzen(s, 8, static_cast<int32_t>(t.Name.size() + 1));
        bti::Stil(s + 12, t.Linienstil1, t.Liniendicke1, t.Linienfarbe1, t.Fuellfarbe1, t.Transparenz1);
        OberflaecheKodieren(t.Oberflaeche, s + 40);
        bti::Stil(s + 92, t.Linienstil2, t.Liniendicke2, t.Linienfarbe2, t.Fuellfarbe2, t.Transparenz2);
        std::memcpy(s + bti::kSatz, t.Name.c_str(), t.Name.size() + 1);
        pos += bti::kSatz + t.Name.size() + 1;
    }
    return b;
}

bool BauteiltypenAusBild(const std::vector<uint8_t>& bild, std::vector<tBauteiltyp>& typen, std::string& fehler) {
    typen.clear();
    if (bild.size() < static_cast<size_t>(bti::kKopf) || FeldL(bild.data(), 0) < bti::kKopf ||
        static_cast<size_t>(FeldL(bild.data(), 0)) > bild.size()) {
        fehler = "Kopf zu kurz";
        return false;
    }
    if (!VersionPruefen(FeldL(bild.data(), 4), 0)) {
        fehler = "Version zu groß";
        return false;
    }
    const int32_t n = FeldL(bild.data(), 8);
    size_t pos = static_cast<size_t>(FeldL(bild.data(), 0));
    // Every record needs at least its own three length words: a count beyond that is damage.
    if (n < 0 || static_cast<size_t>(n) > (bild.size() - pos) / 12) {
        fehler = "Anzahl passt nicht";
        return false;
    }
    for (int32_t i = 0; i < n; ++i) {
        if (bild.size() - pos < 12) {
            fehler = "Satz fehlt";
            return false;
        }
        const int32_t groesse = FeldL(bild.data(), pos);
        const int32_t version = FeldL(bild.data(), pos + 4);
        const int32_t name = FeldL(bild.data(), pos + 8);
        if (groesse < 12 || name < 1 || static_cast<size_t>(groesse) + static_cast<size_t>(name) > bild.size() - pos) {
            fehler = "Satz passt nicht in den Block";
            return false;
        }
        if (!VersionPruefen(version, 2)) {
            fehler = "Version zu groß";
            return false;
        }
        // A shorter record leaves the rest of the 120 bytes zero.
        uint8_t s[bti::kSatz] = {};
        std::memcpy(s, bild.data() + pos, std::min<size_t>(static_cast<size_t>(groesse), bti::kSatz));
        tBauteiltyp t;
        bti::StilLesen(s + 12, t.Linienstil1, t.Liniendicke1, t.Linienfarbe1, t.Fuellfarbe1, t.Transparenz1);
        OberflaecheDekodieren(s + 40, t.Oberflaeche);
        bti::StilLesen(s + 92, t.Linienstil2, t.Liniendicke2, t.Linienfarbe2, t.Fuellfarbe2, t.Transparenz2);
        const char* text = reinterpret_cast<const char*>(bild.data() + pos + static_cast<size_t>(groesse));
        t.Name.assign(text, strnlen(text, static_cast<size_t>(name)));
        // The oldest records hold their styles and surface in the settings only.
        if (version == 0) bti::AusEinstellungen(t, i);
        typen.push_back(t);
        pos += static_cast<size_t>(groesse) + static_cast<size_t>(name);
    }
    // The settings' types of other names join with their name and first style.
    for (const tBauteiltyp& e : BauteiltypenAusEinstellungen()) {
        if (std::any_of(typen.begin(), typen.end(), [&](const tBauteiltyp& t) { return t.Name == e.Name; })) continue;
        tBauteiltyp t;
        t.Name = e.Name;
        t.Linienstil1 = e.Linienstil1;
        t.Liniendicke1 = e.Liniendicke1;
        std::copy(e.Linienfarbe1, e.Linienfarbe1 + 3, t.Linienfarbe1);
        t.Fuellfarbe1 = e.Fuellfarbe1;
        t.Transparenz1 = e.Transparenz1;
        typen.push_back(t);
    }
    return true;
}

void BauteiltypenAnmelden() {
    ProjektbildArtAnmelden(bti::kIDBauteiltypen, {&bti::Schreiben, &bti::Pruefen, &bti::Uebernehmen, &bti::Leeren});
}
